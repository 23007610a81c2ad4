#pragma once
// The output buttons: report, simulator export, save and load of plan files.
#include "core/Estado.h"

#include <QString>

#include <string>

class TfMain;

class ControlesPlan {
public:
    explicit ControlesPlan(TfMain& ventana);
    ~ControlesPlan();

    void SpeedButton13Click();  // "Visualizar / Imprimir Plan de Vuelo"
    void SpeedButton14Click();  // "Exportar Plan de Vuelo al GPS de Flight Simulator"
    void SpeedButton22Click();  // "Guardar"
    void SpeedButton23Click();  // "Cargar"

private:
    void GuardarComo(const QString& filtro, const char* extension,
                     void (*escribir)(const Estado&, const Cabecera&, const std::string&));

    TfMain& ventana_;
};
