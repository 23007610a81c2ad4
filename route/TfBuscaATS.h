#pragma once
// "Seleccionar Aerovia y punto de salida": lists the airways through the
// entry point (EntradaAerovia), then the exit points of the airway selected;
// a double-click on an exit, or Enter in the exit list, hands AeroviaElegida
// and the stretch back.
#include "core/Estado.h"
#include "qt/AccesibleQt.h"
#include "route/InsercionAerovia.h"

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class Servicios;

class TfBuscaATS : public QDialog {
    Q_OBJECT
public:
    // Lists the airways offered for estado.EntradaAerovia at once, with the
    // first one selected and its exits listed.
    TfBuscaATS(Estado& estado, Servicios& servicios, QWidget* padre);

    PanelValor* Panel1 = nullptr;     // the entry point
    QListWidget* ListBox1 = nullptr;  // airways
    QListWidget* ListBox2 = nullptr;  // exit points of the selected airway

    // The selection of ListBox1 changed, by mouse or keyboard: the exits of
    // the selected airway are listed (none when no line is selected).
    void ListBox1Click();
    // Double-click, or Enter in ListBox2: the stretch up to the selected exit
    // handed over, dialog closed.
    void ListBox2DblClick();

private:
    Estado& estado_;
    Servicios& servicios_;
    std::vector<std::string> aerovias_;   // line k of ListBox1
    std::vector<SalidaAerovia> salidas_;  // line k of ListBox2
};
