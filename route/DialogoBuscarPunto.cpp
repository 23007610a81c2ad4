/*
 * One dialog class serves both searches through a TextosBusquedaPunto table chosen by TextosDe.
 * The table's sizes and texts lay out the dialog, and its three function pointers find rows, make
 * a list line from a row, and make a route point from a row. Buscar keeps the rows found in filas_
 * and gives ModeloLineas a count and a callback, so each line is built from filas_ only when the
 * list asks for it. ElegirLinea maps the selected line back to its row through filas_ and accepts.
 * Elegir runs the dialog modally and answers the chosen point.
 */
#include "route/DialogoBuscarPunto.h"

#include "qt/EstiloDialogosQt.h"
#include "qt/ModeloLineas.h"
#include "qt/Protegido.h"
#include "qt/Texto.h"
#include "route/BuscaPuntos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListView>

// The two searches: the dialog's texts and sizes, and the table read.
struct TextosBusquedaPunto {
    const char* titulo;
    int ancho, alto;  // of the dialog; its groups are as wide
    const char* etiqueta;
    // largo is passed to CrearCampo as the field's maximum, and xCampo and anchoCampo as its x and
    // width; the field's y is fixed at 18.
    int largo, xCampo, anchoCampo;
    const char* tituloLista;
    int anchoLista;
    // Answers table rows in the order the list is to show them.
    std::vector<int32_t> (*filas)(const Estado&, std::string_view texto);
    // Both take one of the rows answered by filas: one makes its list text, the other its route
    // point.
    std::string (*linea)(const Estado&, int32_t fila);
    PuntoRuta (*punto)(const Estado&, int32_t fila);
};

namespace {

// Declared here because the two tables it returns are defined at the end of the file, after the
// constructor that uses them.
const TextosBusquedaPunto& TextosDe(DialogoBuscarPunto::Busqueda b);

}  // namespace

// textos_ refers to one of the two static tables, so it outlives every dialog.
DialogoBuscarPunto::DialogoBuscarPunto(const Estado& estado, Busqueda busqueda,
                                       Servicios& servicios, QWidget* padre)
    : QDialog(padre), textos_(TextosDe(busqueda)), estado_(estado), servicios_(servicios)
{
    const TextosBusquedaPunto& t = textos_;
    PrepararDialogoRuta(*this, QString::fromUtf8(t.titulo), t.ancho, t.alto);
    auto* grupoCampo =
        CrearGrupo(this, QStringLiteral("Punto de ruta a a\u00f1adir:"), 8, 8, t.ancho - 16, 49);
    const QString etiqueta = QString::fromUtf8(t.etiqueta);
    CrearEtiqueta(grupoCampo, etiqueta, 10, 22);
    campoBusqueda = CrearCampo(grupoCampo, QStringLiteral("campoBusqueda"), etiqueta, t.largo,
                               t.xCampo, 18, t.anchoCampo);
    auto* grupoLista = CrearGrupo(this, QString::fromUtf8(t.tituloLista), 8, 62, t.ancho - 16, 233);
    lineas_ = new ModeloLineas(this);
    listaPuntos = CrearListaDeModelo(grupoLista, lineas_, QStringLiteral("listaPuntos"),
                                     grupoLista->title(), 8, 16, t.anchoLista, 209);
    campoBusqueda->setFocus();
    // The identifier index is made as the dialog opens (once per table), so
    // even the first search typed only reads it.
    if (busqueda == Busqueda::IFR) estado_.Radioayudas.Indice(ColRadioayuda::Ident);

    // Enter searches as leaving the field does.
    AlSalirDe(campoBusqueda, this, [this] { Buscar(); });
    connect(campoBusqueda, &QLineEdit::returnPressed, this, [this] { Buscar(); });
    AlDobleClic(listaPuntos, [this] { ElegirLinea(); });
}

std::optional<PuntoRuta> DialogoBuscarPunto::Elegir(const Estado& estado, Busqueda busqueda,
                                                    Servicios& servicios, QWidget* padre)
{
    DialogoBuscarPunto d(estado, busqueda, servicios, padre);
    servicios.MostrarModal(d);
    return d.Eleccion();
}

void DialogoBuscarPunto::Buscar()
{
    // filas_ and the lines are emptied before the search runs. If the search fails inside
    // Protegido, the list is left empty and shows no lines for rows of an earlier search.
    filas_.clear();
    lineas_->Vaciar();
    Protegido(servicios_, this, [&] {
        filas_ = textos_.filas(estado_, ACp1252(campoBusqueda->text()));
        // The count is filas_.size(), and the callback reads filas_[k] only when line k is drawn.
        // filas_ changes only in this method, and the model is refilled here at the same time.
        lineas_->Poner(static_cast<int>(filas_.size()), [this](int k) {
            return DeCp1252(textos_.linea(estado_, filas_[static_cast<size_t>(k)]));
        });
    });
}

void DialogoBuscarPunto::ElegirLinea()
{
    const int k = LineaSeleccionada(*listaPuntos);
    // LineaSeleccionada can give a negative index, and it can also give an index past the rows
    // found; either way nothing is chosen and the dialog stays open.
    if (k < 0 || k >= static_cast<int>(filas_.size())) return;
    eleccion_ = textos_.punto(estado_, filas_[static_cast<size_t>(k)]);
    accept();
}

namespace {

// IFR: the field takes at most 5 characters. The groups are 470 - 16 = 454 wide and hold the
// 441-wide list at x 8.
const TextosBusquedaPunto kIfr = {
    "Seleccionar Punto de Ruta IFR",
    470,
    302,
    "Introducir Vor, Ndb o Fijo:",
    5,
    190,
    57,
    "Seleccione Fijo o Radioayuda:",
    441,
    [](const Estado& e, std::string_view t) { return FilasRadioayudaCercanas(e, t); },
    [](const Estado& e, int32_t fila) {
        return LineaRadioayuda(PuntoDeRadioayuda(e.Radioayudas, fila));
    },
    [](const Estado& e, int32_t fila) { return PuntoDeRadioayuda(e.Radioayudas, fila); },
};

// VFR: the field takes up to 30 characters of a town's name, at x 214 and 169 wide.
const TextosBusquedaPunto kVfr = {
    "Seleccionar Punto de Ruta VFR",
    410,
    301,
    "Nombre de punto o Poblaci\u00f3n:",
    30,
    214,
    169,
    "Seleccione Poblacion:",
    377,
    [](const Estado& e, std::string_view t) { return FilasPoblacionCercanas(e, t); },
    [](const Estado& e, int32_t fila) {
        return LineaPoblacion(EntradaDePoblacion(e.Poblaciones, fila));
    },
    [](const Estado& e, int32_t fila) {
        return PuntoDePoblacion(EntradaDePoblacion(e.Poblaciones, fila));
    },
};

const TextosBusquedaPunto& TextosDe(DialogoBuscarPunto::Busqueda b)
{
    // Any value other than IFR selects the VFR table.
    return b == DialogoBuscarPunto::Busqueda::IFR ? kIfr : kVfr;
}

}  // namespace
