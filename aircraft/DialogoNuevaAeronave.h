#pragma once
// "Anadir una nueva Aeronave": appends a row to the aircraft table, rewrites
// aeronaves.pln and refills the aircraft list, keeping its choice.
#include "aircraft/FichaAeronaveQt.h"

class DialogoNuevaAeronave : public FichaAeronave {
    Q_OBJECT
public:
    DialogoNuevaAeronave(Estado& estado, Servicios& servicios, QComboBox& lista, QWidget* padre);

    // "Aceptar". If the file cannot be written the row is taken back out, the
    // failure is shown and the dialog stays open with what was typed.
    void Aceptar() override;
};
