/*
 * Searches the beacon and fix table by the identifier typed and hands the point picked to the
 * flight state. Leaving Edit1 runs Edit1Exit, which fills filas_ with table rows and gives the
 * list model a count and a function that builds line k from filas_[k] only when that line is
 * shown. A double-click maps the selected line back through filas_ into PuntoElegido and closes
 * the dialog.
 */
#include "route/TfBuscaIFR.h"

#include "route/BuscaPuntos.h"
#include "qt/EstiloDialogosQt.h"
#include "qt/ModeloLineas.h"
#include "qt/Protegido.h"
#include "qt/Texto.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListView>

TfBuscaIFR::TfBuscaIFR(Estado& estado, Servicios& servicios, QWidget* padre)
    : QDialog(padre), estado_(estado), servicios_(servicios)
{
    PrepararDialogoRuta(*this, QStringLiteral("Seleccionar Punto de Ruta IFR"), 470, 302);
    auto* grupo1 = CrearGrupo(this, QStringLiteral("Punto de ruta a a\u00f1adir:"), 8, 8, 454, 49);
    const QString etiqueta = QStringLiteral("Introducir Vor, Ndb o Fijo:");
    CrearEtiqueta(grupo1, etiqueta, 10, 22);
    Edit1 = CrearCampo(grupo1, QStringLiteral("Edit1"), etiqueta, 5, 190, 18, 57);
    auto* grupo2 =
        CrearGrupo(this, QStringLiteral("Seleccione Fijo o Radioayuda:"), 8, 62, 454, 233);
    lineas_ = new ModeloLineas(this);
    ListBox1 = CrearListaDeModelo(grupo2, lineas_, QStringLiteral("ListBox1"), grupo2->title(), 8,
                                  16, 441, 209);
    Edit1->setFocus();
    // The identifier index is made as the dialog opens (once per table), so
    // even the first search typed only reads it.
    estado_.Radioayudas.Indice(ColRadioayuda::Ident);

    AlSalirDe(Edit1, this, [this] { Edit1Exit(); });
    AlDobleClic(ListBox1, [this] { ListBox1DblClick(); });
}

void TfBuscaIFR::Edit1Exit()
{
    // Both are emptied before the search, so a search that fails leaves an empty list rather than
    // lines pointing at rows of the previous search.
    filas_.clear();
    lineas_->Vaciar();
    Protegido(servicios_, this, [&] {
        filas_ = FilasRadioayuda(estado_.Radioayudas, ACp1252(Edit1->text()));
        // The dialog is modal: the table stays as it is while the lines are shown.
        lineas_->Poner(static_cast<int>(filas_.size()), [this](int k) {
            return DeCp1252(LineaRadioayuda(
                PuntoDeRadioayuda(estado_.Radioayudas, filas_[static_cast<size_t>(k)])));
        });
    });
}

void TfBuscaIFR::ListBox1DblClick()
{
    const int k = LineaSeleccionada(*ListBox1);
    // With no line selected, or a line past the end of filas_, nothing is handed over and the
    // dialog stays open.
    if (k < 0 || k >= static_cast<int>(filas_.size())) return;
    estado_.PuntoElegido = PuntoDeRadioayuda(estado_.Radioayudas, filas_[static_cast<size_t>(k)]);
    estado_.PuntoAceptado = true;
    accept();
}
