#pragma once
// "Modificacion Datos de Aeronave": shows the aircraft chosen in the aircraft
// list, stores the changed texts in its row, rewrites aeronaves.pln and
// refills the list with the same aircraft chosen.
#include "aircraft/FichaAeronaveQt.h"

class DialogoEditarAeronave : public FichaAeronave {
    Q_OBJECT
public:
    DialogoEditarAeronave(Estado& estado, Servicios& servicios, QComboBox& lista, QWidget* padre);

    // Fills the fields from the chosen row; runs once, when first shown.
    void LlenarCampos();
    // "Aceptar". If the file cannot be written the row gets its old texts
    // back, the failure is shown and the dialog stays open with what was typed.
    void Aceptar() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Table row of the aircraft chosen in the list, 0 when there is none.
    int FilaElegida() const;
    bool activado_ = false;
};
