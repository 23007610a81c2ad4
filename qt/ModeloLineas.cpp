/*
 * The model holds only a count and a function: data calls linea_ for each row a view asks for, and
 * Poner swaps both inside a reset.
 */
#include "qt/ModeloLineas.h"

void ModeloLineas::Poner(int cuantas, std::function<QString(int)> linea)
{
    beginResetModel();
    cuantas_ = cuantas;
    linea_ = std::move(linea);
    endResetModel();
}

void ModeloLineas::Vaciar() { Poner(0, {}); }

int ModeloLineas::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : cuantas_;
}

QVariant ModeloLineas::data(const QModelIndex& indice, int rol) const
{
    if (rol != Qt::DisplayRole || !indice.isValid() || indice.row() >= cuantas_) return {};
    return linea_(indice.row());
}
