#include "route/ControlesRutaQt.h"

#include "core/Errores.h"
#include "qt/Protegido.h"
#include "qt/Ventana.h"
#include "route/EdicionRuta.h"
#include "route/InsercionAerovia.h"
#include "route/TfBuscaATS.h"
#include "route/TfBuscaIFR.h"
#include "route/TfBuscaVFR.h"
#include "route/TfNuevoCOR.h"
#include "route/TextoRuta.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <functional>

#include <utility>

namespace {
// Hands a widget's key presses to a function that says whether it took them.
class FiltroTeclas : public QObject {
public:
    FiltroTeclas(QObject* padre, std::function<bool(QKeyEvent&)> f)
        : QObject(padre), f_(std::move(f))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::KeyPress && f_(*static_cast<QKeyEvent*>(e));
    }

private:
    std::function<bool(QKeyEvent&)> f_;
};
}  // namespace

ControlesRuta::ControlesRuta(Estado& estado, Servicios& servicios, Ventana& ventana,
                             const Botones& botones, QWidget* lista)
    : estado_(estado), servicios_(servicios), ventana_(ventana)
{
    using Manejador = void (ControlesRuta::*)();
    const std::pair<QAbstractButton*, Manejador> conexiones[] = {
        {botones.anadir, &ControlesRuta::SpeedButton7Click},
        {botones.aerovia, &ControlesRuta::SpeedButton8Click},
        {botones.coordenadas, &ControlesRuta::SpeedButton9Click},
        {botones.subir, &ControlesRuta::SpeedButton10Click},
        {botones.bajar, &ControlesRuta::SpeedButton11Click},
        {botones.eliminar, &ControlesRuta::SpeedButton12Click},
    };
    for (const auto& [boton, manejador] : conexiones)
        ConectarProtegido(boton, &QAbstractButton::clicked, &vida_, servicios_, ventana_.Widget(),
                          [this, m = manejador] { (this->*m)(); });

    // The list's own keys and context menu; the actions belong to the list.
    const std::pair<const char*, QKeySequence::StandardKey> acciones[] = {
        {"Pegar ruta", QKeySequence::Paste}, {"Copiar ruta", QKeySequence::Copy}};
    for (const auto& [texto, tecla] : acciones) {
        auto* accion = new QAction(QString::fromLatin1(texto), lista);
        accion->setShortcut(tecla);
        accion->setShortcutContext(Qt::WidgetShortcut);
        lista->addAction(accion);
        const bool pegar = tecla == QKeySequence::Paste;
        ConectarProtegido(accion, &QAction::triggered, &vida_, servicios_, ventana_.Widget(),
                          [this, pegar] { pegar ? PegarRuta() : CopiarRuta(); });
    }
    lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The same keys reach the list when its window is not the active one
    // (then no shortcut fires).
    lista->installEventFilter(new FiltroTeclas(lista, [this](QKeyEvent& k) {
        const bool pegar = k.matches(QKeySequence::Paste);
        if (!pegar && !k.matches(QKeySequence::Copy)) return false;
        Protegido(servicios_, ventana_.Widget(), [&] { pegar ? PegarRuta() : CopiarRuta(); });
        return true;
    }));
}

void ControlesRuta::PegarRuta()
{
    const std::string texto = ACp1252(QGuiApplication::clipboard()->text());
    if (texto.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ErrorNavirox("El portapapeles no tiene ninguna ruta que pegar.");
    Cabecera c = ventana_.LeerCabecera();
    const int antes = estado_.UltimaFila();
    if (const auto fallos = PegarTextoRuta(estado_, c, texto, false)) {
        const QString pregunta =
            DeCp1252(*fallos) +
            QStringLiteral("\n\n\u00bfA\u00f1adir a la ruta lo que se ha entendido?");
        if (!servicios_.Preguntar(ventana_.Widget(), pregunta)) return;
        PegarTextoRuta(estado_, c, texto, true);
    }
    ventana_.MostrarCabecera(c);
    // The first point added is shown, so the pilot sees where the text joined.
    Redibujar(estado_.UltimaFila() > antes ? std::optional<int>(antes + 1) : std::nullopt);
}

void ControlesRuta::CopiarRuta()
{
    QGuiApplication::clipboard()->setText(DeCp1252(RutaParaCopiar(estado_)));
}

void ControlesRuta::AgregarElegido(QDialog& dialogo)
{
    estado_.PuntoAceptado = false;
    servicios_.MostrarModal(dialogo);
    if (estado_.PuntoAceptado) AgregarPunto(estado_, estado_.PuntoElegido);
}

void ControlesRuta::Redibujar(std::optional<int> seleccion)
{
    Protegido(servicios_, ventana_.Widget(), [&] {
        ventana_.RutaCambiada();
        if (seleccion) ventana_.SeleccionarFila(*seleccion);
        ventana_.DibujarMapa();
    });
}

void ControlesRuta::SpeedButton7Click()
{
    Protegido(servicios_, ventana_.Widget(), [&] {
        if (ventana_.LeerCabecera().VFR) {
            TfBuscaVFR d(estado_, servicios_, ventana_.Widget());
            AgregarElegido(d);
        } else {
            TfBuscaIFR d(estado_, servicios_, ventana_.Widget());
            AgregarElegido(d);
        }
    });
    Redibujar();
}

void ControlesRuta::SpeedButton8Click()
{
    std::string aviso;
    Protegido(servicios_, ventana_.Widget(), [&] {
        if (ventana_.LeerCabecera().VFR || estado_.UltimaFila() == -1) return;
        estado_.EntradaAerovia = estado_.Ruta.back()[ColRuta::Ident];
        TfBuscaATS d(estado_, servicios_, ventana_.Widget());
        estado_.PuntoAceptado = false;
        servicios_.MostrarModal(d);
        if (!estado_.PuntoAceptado) return;
        const std::vector<std::string> omitidos = InsertarTramo(estado_);
        if (!omitidos.empty()) aviso = TextoPuntosOmitidos(omitidos);
    });
    Redibujar();
    // Told after the redraw, so the route the user reads about is on screen.
    if (!aviso.empty()) servicios_.Mensaje(ventana_.Widget(), DeCp1252(aviso));
}

void ControlesRuta::SpeedButton9Click()
{
    Protegido(servicios_, ventana_.Widget(), [&] {
        TfNuevoCOR d(estado_, servicios_, ventana_.Widget());
        AgregarElegido(d);
    });
    Redibujar();
}

void ControlesRuta::SpeedButton10Click()
{
    const int i = ventana_.FilaSeleccionada();
    Protegido(servicios_, ventana_.Widget(), [&] { SubirPunto(estado_, i); });
    // The selection stays at the same position, now showing the other point.
    Redibujar(i >= 0 ? std::optional<int>(i) : std::nullopt);
}

void ControlesRuta::SpeedButton11Click()
{
    const int i = ventana_.FilaSeleccionada();
    Protegido(servicios_, ventana_.Widget(), [&] { BajarPunto(estado_, i); });
    Redibujar(i >= 0 ? std::optional<int>(i) : std::nullopt);
}

void ControlesRuta::SpeedButton12Click()
{
    const int i = ventana_.FilaSeleccionada();
    bool borrada = false;
    Protegido(servicios_, ventana_.Widget(), [&] { borrada = EliminarPunto(estado_, i); });
    // No row is selected after a deletion, so a second press deletes nothing
    // the user has not chosen.
    Redibujar(borrada ? std::optional<int>(-1) : std::nullopt);
}
