#pragma once
// The lines of a list made one by one as the view shows them, so that a
// search with hundreds of thousands of matches is listed at once.
#include <QAbstractListModel>

#include <functional>

class ModeloLineas : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // `cuantas` lines, line k being `linea(k)`; the views start anew.
    void Poner(int cuantas, std::function<QString(int)> linea);
    void Vaciar();

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

private:
    int cuantas_ = 0;
    std::function<QString(int)> linea_;
};
