#include "aircraft/ControlesAeronavesQt.h"

#include "ui/TfMain.h"

ControlesAeronaves::ControlesAeronaves(TfMain& ventana) : ventana_(ventana) {}
ControlesAeronaves::~ControlesAeronaves() = default;

