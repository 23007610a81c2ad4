#pragma once
// "Seleccionar Punto de Ruta VFR": finds towns by any part of their name and
// hands the one double-clicked (or chosen with Enter) to the route as
// PuntoElegido.
#include "core/Estado.h"
#include "route/BuscaPuntos.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QListWidget;
class Servicios;

class TfBuscaVFR : public QDialog {
    Q_OBJECT
public:
    // Failures are shown through `servicios`.
    TfBuscaVFR(Estado& estado, Servicios& servicios, QWidget* padre);

    QLineEdit* Edit1 = nullptr;
    QListWidget* ListBox1 = nullptr;

    void Edit1Exit();  // town search, list refilled
    // Double-click, or Enter in the list: selected town handed over, dialog closed.
    void ListBox1DblClick();

private:
    Estado& estado_;
    Servicios& servicios_;
    std::vector<EntradaPoblacion> entradas_;  // line k belongs to entradas_[k]
};
