#include "route/ModeloRutaQt.h"

#include "qt/Texto.h"

#include <algorithm>

namespace {
const char* const kCabeceras[8] = {"Ident.", "Tipo", "Nombre", "Freq.",
                                   "Latitud", "Longitud", "Reg", "ATS"};
}  // namespace

ModeloRuta::ModeloRuta(Estado& estado, QObject* padre)
    : QAbstractTableModel(padre), estado_(estado), mostradas_(estado.Ruta)
{
}

int ModeloRuta::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(mostradas_.size());
}

int ModeloRuta::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : 8;
}

QVariant ModeloRuta::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= 8) return {};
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

void ModeloRuta::Actualizar()
{
    const std::vector<FilaRuta>& nuevas = estado_.Ruta;
    const size_t antes = mostradas_.size();
    const size_t ahora = nuevas.size();

    if (ahora > antes && std::equal(mostradas_.begin(), mostradas_.end(), nuevas.begin())) {
        beginInsertRows({}, static_cast<int>(antes), static_cast<int>(ahora - 1));
        mostradas_ = nuevas;
        endInsertRows();
        return;
    }
    if (ahora + 1 == antes) {
        // The first position where they differ is the deleted row, if the
        // rest moved up by one place.
        const auto dif = std::mismatch(nuevas.begin(), nuevas.end(), mostradas_.begin());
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
        if (mostradas_ == nuevas) return;
        mostradas_ = nuevas;
        if (ahora > 0) emit dataChanged(index(0, 0), index(static_cast<int>(ahora) - 1, 7));
        return;
    }
    beginResetModel();
    mostradas_ = nuevas;
    endResetModel();
}
