#include "aircraft/DialogoNuevaAeronave.h"

#include "core/Aeronaves.h"
#include "qt/Servicios.h"

#include <QComboBox>

namespace {

// Laid out for 96 dpi, "Verdana" 11 px.
DisenoFicha DisenoNuevo()
{
    return {QStringLiteral("A\u00f1adir una nueva Aeronave"),
            96,
            11,
            // The flight plan's box below "Ratios:" and as large; the dialog
            // and its button go down by the box and a gap of 7.
            QSize(367, 570 + 88),
            {QRect(8, 8, 353, 177), QRect(6, 192, 353, 129), QRect(6, 328, 353, 129),
             QRect(6, 464, 353, 81), QRect(6, 464 + 81 + 7, 353, 81)},
            QRect(152, 552 + 88, 65, 17),
            false,
            3};
}

}  // namespace

DialogoNuevaAeronave::DialogoNuevaAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                                           QWidget* padre)
    : FichaAeronave(DisenoNuevo(), estado, servicios, lista, padre)
{
    setObjectName(QStringLiteral("dialogoNuevaAeronave"));
}

void DialogoNuevaAeronave::Aceptar()
{
    // The button that opens this dialog refuses a full table; this guard
    // keeps a 501st row out whatever the way in.
    if (TablaAeronavesLlena(estado_)) {
        servicios_.Mensaje(this, TextoTablaLlena());
        return;
    }
    // The list keeps its choice.
    GuardarYCerrar(lista_.currentIndex(), [&] {
        AgregarAeronave(estado_, LeerCampos(), servicios_.Disco());  // Mlw stays empty
    });
}
