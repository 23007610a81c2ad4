#pragma once
// The aircraft buttons beside the aircraft list: edit and add.
#include <QObject>

class QAbstractButton;
class QComboBox;
class QWidget;
class Servicios;
class Ventana;
struct Estado;

class ControlesAeronaves {
public:
    struct Controles {
        QAbstractButton* editar;  // "Editar datos de aeronave"
        QAbstractButton* nueva;   // "Anadir nueva aeronave"
        QComboBox* lista;         // the aircraft list
    };

    // Gives the two buttons their glyphs, hints and names and connects
    // their clicks.
    ControlesAeronaves(Estado& estado, Servicios& servicios, Ventana& ventana,
                       const Controles& controles);

    // "Editar datos de aeronave": the edit dialog for the chosen aircraft,
    // or a message when none is chosen.
    void EditarAeronaveElegida();
    // "Anadir nueva aeronave": the new-aircraft dialog, or a message when the
    // table is full (no dialog opens then).
    void AnadirAeronave();

    // The same handlers on any list and owner, for windows and tests alike.
    static void EditarAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                               QWidget* padre);
    static void NuevaAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                              QWidget* padre);

private:
    Estado& estado_;
    Servicios& servicios_;
    Ventana& ventana_;
    Controles controles_;
    QObject vida_;  // the connections go with the controller
};
