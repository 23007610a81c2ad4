#pragma once
// The output buttons: report, simulator export, save and load of plan files.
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
    TfMain& ventana_;
};
