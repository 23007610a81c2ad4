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
        QLineEdit* salida;      // Edit1
        QLabel* nombreSalida;   // Panel1
        QLineEdit* destino;     // Edit2
        QLabel* nombreDestino;  // Panel2
        QLineEdit* nivel;       // Edit3
        QComboBox* aeronave;    // ComboBox1
    };

    // Starts listening to the focus moves of the application.
    ControlesCabecera(Estado& estado, Servicios& servicios, Ventana& ventana,
                      const Controles& controles);

    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void ComboBox1Exit();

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
