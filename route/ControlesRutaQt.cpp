#include "route/ControlesRutaQt.h"

#include "route/EdicionRuta.h"
#include "route/InsercionAerovia.h"
#include "route/TfBuscaATS.h"
#include "route/TfBuscaIFR.h"
#include "route/TfBuscaVFR.h"
#include "route/TfNuevoCOR.h"
#include "qt/Protegido.h"
#include "ui/TfMain.h"

#include <QRadioButton>
#include <QToolButton>

#include <utility>

ControlesRuta::ControlesRuta(TfMain& ventana) : ventana_(ventana)
{
    using Manejador = void (ControlesRuta::*)();
    const std::pair<int, Manejador> botones[] = {
        {7, &ControlesRuta::SpeedButton7Click},   {8, &ControlesRuta::SpeedButton8Click},
        {9, &ControlesRuta::SpeedButton9Click},   {10, &ControlesRuta::SpeedButton10Click},
        {11, &ControlesRuta::SpeedButton11Click}, {12, &ControlesRuta::SpeedButton12Click},
    };
    for (const auto& [n, manejador] : botones) {
        QToolButton* b = ventana_.SpeedButton[static_cast<size_t>(n)];
        if (!b) continue;
        conexiones_.push_back(QObject::connect(b, &QAbstractButton::clicked, b,
                                               [this, m = manejador] { (this->*m)(); }));
    }
}

ControlesRuta::~ControlesRuta()
{
    for (const auto& c : conexiones_) QObject::disconnect(c);
}

void ControlesRuta::AgregarElegido(QDialog& dialogo)
{
    Estado& e = ventana_.estado;
    e.PuntoAceptado = false;
    ventana_.servicios.MostrarModal(dialogo);
    if (e.PuntoAceptado) AgregarPunto(e, e.PuntoElegido);
}

void ControlesRuta::Redibujar(std::optional<int> seleccion)
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        ventana_.RutaCambiada();
        if (seleccion) ventana_.SeleccionarFila(*seleccion);
        ventana_.DibujarMapa();
    });
}

void ControlesRuta::SpeedButton7Click()
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        if (ventana_.RadioButton1->isChecked()) {
            TfBuscaVFR d(ventana_.estado, &ventana_, &ventana_.servicios);
            AgregarElegido(d);
        }
        if (ventana_.RadioButton2->isChecked()) {
            TfBuscaIFR d(ventana_.estado, &ventana_, &ventana_.servicios);
            AgregarElegido(d);
        }
    });
    Redibujar();
}

void ControlesRuta::SpeedButton8Click()
{
    std::string aviso;
    Protegido(ventana_.servicios, &ventana_, [&] {
        Estado& e = ventana_.estado;
        if (!ventana_.RadioButton2->isChecked() || e.UltimaFila() == -1) return;
        e.EntradaAerovia = e.Ruta.back()[ColRuta::Ident];
        TfBuscaATS d(e, &ventana_);
        e.PuntoAceptado = false;
        ventana_.servicios.MostrarModal(d);
        if (!e.PuntoAceptado) return;
        const std::vector<std::string> omitidos = InsertarTramo(e);
        if (!omitidos.empty()) aviso = TextoPuntosOmitidos(omitidos);
    });
    Redibujar();
    // Told after the redraw, so the route the user reads about is on screen.
    if (!aviso.empty()) ventana_.servicios.Mensaje(&ventana_, DeCp1252(aviso));
}

void ControlesRuta::SpeedButton9Click()
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        TfNuevoCOR d(ventana_.estado, &ventana_);
        AgregarElegido(d);
    });
    Redibujar();
}

void ControlesRuta::SpeedButton10Click()
{
    const int i = ventana_.FilaSeleccionada();
    Protegido(ventana_.servicios, &ventana_, [&] { SubirPunto(ventana_.estado, i); });
    // The selection stays at the same position, now showing the other point.
    Redibujar(i >= 0 ? std::optional<int>(i) : std::nullopt);
}

void ControlesRuta::SpeedButton11Click()
{
    const int i = ventana_.FilaSeleccionada();
    Protegido(ventana_.servicios, &ventana_, [&] { BajarPunto(ventana_.estado, i); });
    Redibujar(i >= 0 ? std::optional<int>(i) : std::nullopt);
}

void ControlesRuta::SpeedButton12Click()
{
    const int i = ventana_.FilaSeleccionada();
    bool borrada = false;
    Protegido(ventana_.servicios, &ventana_, [&] { borrada = EliminarPunto(ventana_.estado, i); });
    // No row is selected after a deletion, so a second press deletes nothing
    // the user has not chosen.
    Redibujar(borrada ? std::optional<int>(-1) : std::nullopt);
}
