#pragma once
// The output buttons: report, simulator export, save and load of plan files.
#include "core/Estado.h"
#include "os/Archivos.h"

#include <QObject>
#include <QString>

#include <string>

class QAbstractButton;
class Servicios;
class Ventana;

class ControlesPlan {
public:
    // "Visualizar / Imprimir Plan de Vuelo", "Exportar Plan de Vuelo al GPS
    // de Flight Simulator", "Guardar", "Cargar", "Imprimir briefing..." and
    // "Guardar briefing PDF...".
    struct Botones {
        QAbstractButton *informe, *exportar, *guardar, *cargar, *imprimirBriefing,
            *guardarBriefingPdf;
    };

    ControlesPlan(Estado& estado, Servicios& servicios, Ventana& ventana, const Botones& botones);

    void VisualizarPlan();  // "Visualizar / Imprimir Plan de Vuelo"
    void ExportarPlan();    // "Exportar Plan de Vuelo al GPS de Flight Simulator"
    void GuardarPlan();     // "Guardar"
    void CargarPlan();      // "Cargar"
    // The briefing of the plan with the map as shown: through the print
    // preview, or written as a PDF where the pilot says. A plan the report
    // cannot be made of gives the report's message before any dialog.
    void ImprimirBriefing();    // "Imprimir briefing..."
    void GuardarBriefingPdf();  // "Guardar briefing PDF..."

private:
    using Escritor = void (*)(const Estado&, const Cabecera&, const std::string&, const Disco&);
    void GuardarComo(const QString& filtro, const char* extension, Escritor escribir);

    Estado& estado_;
    Servicios& servicios_;
    Ventana& ventana_;
    QObject vida_;  // the connections go with the controller
};
