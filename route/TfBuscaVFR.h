#pragma once
// "Seleccionar Punto de Ruta VFR": finds towns by any part of their name and
// hands the one double-clicked (or chosen with Enter) to the route as
// PuntoElegido.
#include "core/Estado.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QListView;
class ModeloLineas;
class Servicios;

class TfBuscaVFR : public QDialog {
    Q_OBJECT
public:
    // Failures are shown through `servicios`.
    TfBuscaVFR(Estado& estado, Servicios& servicios, QWidget* padre);

    QLineEdit* Edit1 = nullptr;
    QListView* ListBox1 = nullptr;  // its lines are made as they are shown

    void Edit1Exit();  // town search, list refilled
    // Double-click, or Enter in the list: selected town handed over, dialog closed.
    void ListBox1DblClick();

private:
    Estado& estado_;
    Servicios& servicios_;
    ModeloLineas* lineas_ = nullptr;
    std::vector<int32_t> filas_;  // line k shows town row filas_[k]
};
