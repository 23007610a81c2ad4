/*
 * Searches the towns by the text typed and hands the town picked to the flight state as a route
 * point. Leaving Edit1 runs Edit1Exit, which keeps the matching table rows in filas_ and lets the
 * list model build line k from filas_[k] only when it is shown. A double-click turns the selected
 * row into a point and closes the dialog.
 */
#include "route/TfBuscaVFR.h"

#include "route/BuscaPuntos.h"
#include "qt/EstiloDialogosQt.h"
#include "qt/ModeloLineas.h"
#include "qt/Protegido.h"
#include "qt/Texto.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListView>

TfBuscaVFR::TfBuscaVFR(Estado& estado, Servicios& servicios, QWidget* padre)
    : QDialog(padre), estado_(estado), servicios_(servicios)
{
    PrepararDialogoRuta(*this, QStringLiteral("Seleccionar Punto de Ruta VFR"), 410, 301);
    auto* grupo1 = CrearGrupo(this, QStringLiteral("Punto de ruta a a\u00f1adir:"), 8, 8, 394, 49);
    const QString etiqueta = QStringLiteral("Nombre de punto o Poblaci\u00f3n:");
    CrearEtiqueta(grupo1, etiqueta, 10, 22);
    Edit1 = CrearCampo(grupo1, QStringLiteral("Edit1"), etiqueta, 30, 214, 18, 169);
    auto* grupo2 = CrearGrupo(this, QStringLiteral("Seleccione Poblacion:"), 8, 62, 394, 233);
    lineas_ = new ModeloLineas(this);
    ListBox1 = CrearListaDeModelo(grupo2, lineas_, QStringLiteral("ListBox1"), grupo2->title(), 8,
                                  16, 377, 209);
    Edit1->setFocus();

    AlSalirDe(Edit1, this, [this] { Edit1Exit(); });
    AlDobleClic(ListBox1, [this] { ListBox1DblClick(); });
}

void TfBuscaVFR::Edit1Exit()
{
    // Emptied first, so a failed search shows no lines for the rows of an earlier one.
    filas_.clear();
    lineas_->Vaciar();
    Protegido(servicios_, this, [&] {
        filas_ = FilasPoblacion(estado_.Poblaciones, ACp1252(Edit1->text()));
        // The dialog is modal: the table stays as it is while the lines are shown.
        lineas_->Poner(static_cast<int>(filas_.size()), [this](int k) {
            return DeCp1252(LineaPoblacion(
                EntradaDePoblacion(estado_.Poblaciones, filas_[static_cast<size_t>(k)])));
        });
    });
}

void TfBuscaVFR::ListBox1DblClick()
{
    const int k = LineaSeleccionada(*ListBox1);
    // With no line selected, or one past the end of filas_, nothing is handed over and the dialog
    // stays open.
    if (k < 0 || k >= static_cast<int>(filas_.size())) return;
    estado_.PuntoElegido =
        PuntoDePoblacion(EntradaDePoblacion(estado_.Poblaciones, filas_[static_cast<size_t>(k)]));
    estado_.PuntoAceptado = true;
    accept();
}
