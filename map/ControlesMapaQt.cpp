#include "map/ControlesMapaQt.h"

#include "ui/TfMain.h"

ControlesMapa::ControlesMapa(TfMain& ventana) : ventana_(ventana) {}
ControlesMapa::~ControlesMapa() = default;
void ControlesMapa::DibujarMapa() {}
