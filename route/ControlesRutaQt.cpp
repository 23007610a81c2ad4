#include "route/ControlesRutaQt.h"

#include "qt/Protegido.h"
#include "qt/Ventana.h"
#include "route/EdicionRuta.h"
#include "route/InsercionAerovia.h"
#include "route/TfBuscaATS.h"
#include "route/TfBuscaIFR.h"
#include "route/TfBuscaVFR.h"
#include "route/TfNuevoCOR.h"

#include <QAbstractButton>

#include <utility>

ControlesRuta::ControlesRuta(Estado& estado, Servicios& servicios, Ventana& ventana,
                             const Botones& botones)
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
