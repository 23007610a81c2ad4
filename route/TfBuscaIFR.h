#pragma once
// "Seleccionar Punto de Ruta IFR": finds beacons and fixes by their exact
// identifier and hands the one double-clicked (or chosen with Enter) to the
// route as PuntoElegido.
#include "core/Estado.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QListView;
class ModeloLineas;
class Servicios;

class TfBuscaIFR : public QDialog {
    Q_OBJECT
public:
    // Failures are shown through `servicios`.
    TfBuscaIFR(Estado& estado, Servicios& servicios, QWidget* padre);

    QLineEdit* Edit1 = nullptr;
    QListView* ListBox1 = nullptr;  // its lines are made as they are shown

    void Edit1Exit();  // identifier search, list refilled
    // Double-click, or Enter in the list: selected point handed over, dialog closed.
    void ListBox1DblClick();

private:
    Estado& estado_;
    Servicios& servicios_;
    ModeloLineas* lineas_ = nullptr;
    std::vector<int32_t> filas_;  // line k shows beacon row filas_[k]
};
