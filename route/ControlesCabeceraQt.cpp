#include "route/ControlesCabeceraQt.h"

#include "qt/Protegido.h"
#include "qt/Ventana.h"
#include "route/CabeceraVuelo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

ControlesCabecera::ControlesCabecera(Estado& estado, Servicios& servicios, Ventana& ventana,
                                     const Controles& controles)
    : estado_(estado), servicios_(servicios), ventana_(ventana), controles_(controles)
{
    QObject::connect(qApp, &QApplication::focusChanged, &vida_,
                     [this](QWidget* antes, QWidget* ahora) { AlCambiarFoco(antes, ahora); });
}

void ControlesCabecera::MoverFoco(QWidget* destino)
{
    const bool antes = moviendoFoco_;
    moviendoFoco_ = true;
    destino->setFocus(Qt::OtherFocusReason);
    moviendoFoco_ = antes;
}

// By the keyboard, a click or a move made by a handler. Focus going to a
// dialog, a message box, the aircraft list's drop-down or another program
// runs nothing, and neither does the move a check itself makes.
void ControlesCabecera::AlCambiarFoco(QWidget* antes, QWidget* ahora)
{
    if (moviendoFoco_ || !antes || !ahora || antes == ahora) return;
    if (ahora->window() != ventana_.Widget()) return;
    if (antes == controles_.salida) ComprobarSalida();
    else if (antes == controles_.destino) ComprobarDestino();
    else if (antes == controles_.nivel) ComprobarNivel();
    else if (antes == controles_.aeronave) ComprobarAeronave();
}

void ControlesCabecera::BuscarAeropuerto(QLineEdit& campo, QLabel& panel,
                                         RegistroAeropuerto& registro, QWidget* siguiente,
                                         bool dibujar)
{
    Protegido(servicios_, ventana_.Widget(), [&] {
        const int32_t fila = ::BuscarAeropuerto(estado_.Aeropuertos, ACp1252(campo.text()));
        if (!fila) {
            campo.clear();
            MoverFoco(&campo);
            return;
        }
        // A coordinate that does not convert stops here with the name shown,
        // the earlier fields set and the focus not moved.
        panel.setText(DeCp1252(estado_.Aeropuertos.Campo(fila, ColAeropuerto::Nombre)));
        LeerAeropuerto(estado_.Aeropuertos, fila, registro);
        MoverFoco(siguiente);
        if (dibujar) ventana_.DibujarMapa();
    });
}

void ControlesCabecera::ComprobarSalida()
{
    BuscarAeropuerto(*controles_.salida, *controles_.nombreSalida, estado_.Salida,
                     controles_.destino, false);
}

void ControlesCabecera::ComprobarDestino()
{
    BuscarAeropuerto(*controles_.destino, *controles_.nombreDestino, estado_.Destino,
                     controles_.nivel, true);
}

void ControlesCabecera::ComprobarNivel()
{
    if (NivelValido(ACp1252(controles_.nivel->text()))) {
        MoverFoco(controles_.aeronave);
    } else {
        controles_.nivel->clear();
        MoverFoco(controles_.nivel);
    }
}

void ControlesCabecera::ComprobarAeronave()
{
    if (controles_.aeronave->currentIndex() == -1) MoverFoco(controles_.aeronave);
    else ventana_.HabilitarAcciones(true);
}
