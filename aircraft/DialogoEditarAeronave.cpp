#include "aircraft/DialogoEditarAeronave.h"

#include "core/Aeronaves.h"
#include "qt/Servicios.h"

#include <QComboBox>

namespace {

// Laid out for 120 dpi, "Verdana" 15 px.
DisenoFicha DisenoEdicion()
{
    return {QStringLiteral("Modificaci\u00f3n Datos de Aeronave"),
            120,
            15,
            // The flight plan's box below "Ratios:" and as large; the dialog
            // and its button go down by the box and a gap of 8.
            QSize(452, 732 + 107),
            {QRect(10, 10, 434, 247), QRect(7, 266, 435, 159), QRect(7, 433, 435, 159),
             QRect(7, 601, 435, 99), QRect(7, 601 + 99 + 8, 435, 99)},
            QRect(187, 709 + 107, 80, 21),
            true,
            5};
}

}  // namespace

DialogoEditarAeronave::DialogoEditarAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                                             QWidget* padre)
    : FichaAeronave(DisenoEdicion(), estado, servicios, lista, padre)
{
    setObjectName(QStringLiteral("dialogoEditarAeronave"));
}

int DialogoEditarAeronave::FilaElegida() const
{
    return FilaAeronave(estado_, lista_.currentIndex());
}

void DialogoEditarAeronave::showEvent(QShowEvent* e)
{
    FichaAeronave::showEvent(e);
    // Only the first showing fills the fields: later ones (after an error
    // box, say) must not wipe what the user typed.
    if (!activado_) {
        activado_ = true;
        LlenarCampos();
    }
}

void DialogoEditarAeronave::LlenarCampos()
{
    if (const int fila = FilaElegida()) PonerCampos(estado_.Aeronaves[fila - 1]);
}

void DialogoEditarAeronave::Aceptar()
{
    const int fila = FilaElegida();
    if (!fila) {
        servicios_.Mensaje(this, TextoSinAeronave());
        return;
    }
    GuardarYCerrar(fila - 1, [&] {
        ModificarAeronave(estado_, fila, LeerCampos(), servicios_.Disco());  // Mlw from its field
    });
}
