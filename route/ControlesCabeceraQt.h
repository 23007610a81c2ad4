#pragma once
// The flight header's checks: departure, destination, flight level and
// aircraft, run in that chain as the focus leaves each of them.
#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class Servicios;
class Ventana;
struct Estado;
struct RegistroAeropuerto;

class ControlesCabecera {
public:
    struct Controles {
        QLineEdit* salida;
        QLabel* nombreSalida;  // the departure's name, shown as its check finds it
        QLineEdit* destino;
        QLabel* nombreDestino;
        QLineEdit* nivel;
        QComboBox* aeronave;  // the aircraft list
    };

    // Starts listening to the focus moves of the application.
    ControlesCabecera(Estado& estado, Servicios& servicios, Ventana& ventana,
                      const Controles& controles);

    // The checks run as the focus leaves each control.
    void ComprobarSalida();    // the departure airport: its name, or the field emptied
    void ComprobarDestino();   // the destination airport, likewise
    void ComprobarNivel();     // the flight level: a whole number, or the field emptied
    void ComprobarAeronave();  // an aircraft chosen: the actions enabled

    // Moves the focus without running the check of the control it comes from.
    void MoverFoco(QWidget* destino);

private:
    // A check runs when the focus goes from its control to another control
    // of the main window.
    void AlCambiarFoco(QWidget* antes, QWidget* ahora);
    void BuscarAeropuerto(QLineEdit& campo, QLabel& panel, RegistroAeropuerto& registro,
                          QWidget* siguiente, bool dibujar);

    Estado& estado_;
    Servicios& servicios_;
    Ventana& ventana_;
    Controles controles_;
    bool moviendoFoco_ = false;
    QObject vida_;  // the connection goes with the controller
};
