#pragma once
// The map picture told in words for whoever cannot see it.
#include "core/Estado.h"

#include <string>

// "Ruta de <salida> a <destino>", the first and last route points when there
// are any, and the database layers shown. Windows-1252.
std::string DescripcionMapa(const Estado& e);
