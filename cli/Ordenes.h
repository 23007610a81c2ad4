#pragma once
// The commands of navirox-cli as data: their arguments and options, in the
// order the usage lists them. The executable and the drawing module read the
// same declarations.
#include "cli/Opciones.h"

#include <string_view>
#include <vector>

const std::vector<Orden>& Ordenes();

// The command of that name, or null.
const Orden* BuscarOrden(std::string_view nombre);
