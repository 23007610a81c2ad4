#include "route/ControlesRutaQt.h"

#include "ui/TfMain.h"

ControlesRuta::ControlesRuta(TfMain& ventana) : ventana_(ventana) {}
ControlesRuta::~ControlesRuta() = default;

