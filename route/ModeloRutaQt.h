#pragma once
// The route list's model: one row per FilaRuta of estado.Ruta, eight columns,
// in display order. The rows live in the state; the model only shows them.
#include "core/Estado.h"

#include <QAbstractTableModel>

#include <vector>

class ModeloRuta : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloRuta(Estado& estado, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // Tells the views what changed in estado.Ruta since the last call. Rows
    // appended at the end (also with the texts of the last row changed, as an
    // airway stretch does), one row deleted, or texts changed in place keep
    // the selection where a list widget would keep it (a deleted row loses
    // it); anything else resets the view and clears the selection. Texts
    // changed in place are announced for the rows from the first to the last
    // that changed.
    void Actualizar();

private:
    // Takes the texts of `filas`, exactly as many rows as shown, announcing
    // the rows that changed.
    void CambiarEnSuSitio(const std::vector<FilaRuta>& filas);

    Estado& estado_;
    std::vector<FilaRuta> mostradas_;  // the rows the views were last told about
};
