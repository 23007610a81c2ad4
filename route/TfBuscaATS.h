#pragma once
// "Seleccionar Aerovía y punto de salida": lists the airways through the
// entry point (EntradaAerovia), then the exit points of the airway clicked;
// a double-click on an exit hands AeroviaElegida and the stretch back.
#include "core/Estado.h"
#include "route/InsercionAerovia.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class Servicios;

class TfBuscaATS : public QDialog {
    Q_OBJECT
public:
    // Lists the airways offered for estado.EntradaAerovia at once.
    TfBuscaATS(Estado& estado, Servicios& servicios, QWidget* padre);

    QLabel* Panel1 = nullptr;        // the entry point
    QListWidget* ListBox1 = nullptr; // airways
    QListWidget* ListBox2 = nullptr; // exit points of the selected airway

    void ListBox1Click();     // a line of ListBox1 became selected: exits listed
    void ListBox2DblClick();  // stretch up to the selected exit handed over, dialog closed

private:
    Estado& estado_;
    Servicios& servicios_;
    std::vector<std::string> aerovias_;   // line k of ListBox1
    std::vector<SalidaAerovia> salidas_;  // line k of ListBox2
};
