/*
 * Keeps the route list's rows in step with estado.Ruta. mostradas_ holds the copy the views were
 * last told about. Actualizar compares it with the state and reports the change in the narrowest
 * form the views accept: appended rows, one removed row, rows changed in place, or, failing those,
 * a full reset. CambiarEnSuSitio is the shared step that copies texts over shown rows of equal
 * count and announces only the changed span.
 */
#include "route/ModeloRutaQt.h"

#include "qt/Texto.h"

#include <algorithm>

namespace {
// Header k names column k, the same index data() uses into a FilaRuta.
const char* const kCabeceras[8] = {"Ident.",  "Tipo",     "Nombre", "Freq.",
                                   "Latitud", "Longitud", "Reg",    "ATS"};
}  // namespace

ModeloRuta::ModeloRuta(Estado& estado, QObject* padre)
    : QAbstractTableModel(padre), estado_(estado), mostradas_(estado.Ruta)
{
}

int ModeloRuta::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(mostradas_.size());
}

int ModeloRuta::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 8; }

QVariant ModeloRuta::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= 8) return {};
    // Tooltips show the same text as the cell, so a clipped long name can still be read.
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole) return {};
    const FilaRuta& fila = mostradas_[static_cast<size_t>(indice.row())];
    return DeCp1252(fila[static_cast<size_t>(indice.column())]);
}

QVariant ModeloRuta::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole || seccion < 0 || seccion >= 8)
        return {};
    return QString::fromLatin1(kCabeceras[seccion]);
}

Qt::ItemFlags ModeloRuta::flags(const QModelIndex& indice) const
{
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ModeloRuta::CambiarEnSuSitio(const std::vector<FilaRuta>& filas)
{
    // Only the rows from the first to the last that differ are announced, so
    // a view can bring the moved points into sight.
    const auto primera = std::mismatch(filas.begin(), filas.end(), mostradas_.begin()).first;
    if (primera == filas.end()) return;
    const auto ultima = std::mismatch(filas.rbegin(), filas.rend(), mostradas_.rbegin()).first;
    const int desde = static_cast<int>(primera - filas.begin());
    // Example: shown A B C D, new A X Y D: primera is index 1; from the back D matches and Y
    // differs, rend minus that iterator is 3, so hasta is 2 and rows 1 to 2 are announced.
    const int hasta = static_cast<int>(filas.rend() - ultima) - 1;
    // Needs filas no longer than mostradas_; callers pass exactly as many rows as shown.
    std::copy(filas.begin(), filas.end(), mostradas_.begin());
    emit dataChanged(index(desde, 0), index(hasta, 7));
}

void ModeloRuta::Actualizar()
{
    const std::vector<FilaRuta>& nuevas = estado_.Ruta;
    const size_t antes = mostradas_.size();
    const size_t ahora = nuevas.size();

    // Rows appended, maybe with the texts of the last row shown changed (an
    // airway stretch names its airway in the entry row).
    const size_t fijas = antes > 0 ? antes - 1 : 0;
    if (ahora > antes &&
        std::equal(mostradas_.begin(), mostradas_.begin() + static_cast<std::ptrdiff_t>(fijas),
                   nuevas.begin())) {
        // Changes to the old rows are announced before the insertion, while both lists still have
        // the same length.
        const std::vector<FilaRuta> previas(nuevas.begin(),
                                            nuevas.begin() + static_cast<std::ptrdiff_t>(antes));
        CambiarEnSuSitio(previas);
        beginInsertRows({}, static_cast<int>(antes), static_cast<int>(ahora - 1));
        mostradas_ = nuevas;
        endInsertRows();
        return;
    }
    if (ahora + 1 == antes) {
        // The first position where they differ is the deleted row, if the
        // rest moved up by one place.
        const auto dif = std::mismatch(nuevas.begin(), nuevas.end(), mostradas_.begin());
        // When the deleted row is the last, the mismatch runs to the end of nuevas, fila equals
        // ahora, and the range checked next is empty.
        const size_t fila = static_cast<size_t>(dif.first - nuevas.begin());
        if (std::equal(nuevas.begin() + static_cast<std::ptrdiff_t>(fila), nuevas.end(),
                       mostradas_.begin() + static_cast<std::ptrdiff_t>(fila + 1))) {
            beginRemoveRows({}, static_cast<int>(fila), static_cast<int>(fila));
            mostradas_ = nuevas;
            endRemoveRows();
            return;
        }
    }
    if (ahora == antes) {
        CambiarEnSuSitio(nuevas);
        return;
    }
    // Any other change, such as reordering or several deletions, cannot be told apart, so the
    // views rebuild from scratch.
    beginResetModel();
    mostradas_ = nuevas;
    endResetModel();
}
