#include "plan/ControlesPlanQt.h"

#include "ui/TfMain.h"

ControlesPlan::ControlesPlan(TfMain& ventana) : ventana_(ventana) {}
ControlesPlan::~ControlesPlan() = default;

