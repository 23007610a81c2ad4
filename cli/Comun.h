#pragma once
// What the commands of navirox-cli share: texts for the terminal and the
// restore of a saved plan over the database.
#include "core/CargaDatos.h"
#include "core/Conversion.h"

#include <string>
#include <string_view>
#include <vector>

// Texts reach the terminal through Utf8DeCp1252 of core/Conversion.h.

// Notices of files cut at their table's capacity, on stderr.
void MostrarAvisos(const std::vector<AvisoCapacidad>& avisos);

// The database of `carpetaDatos` and the plan file `plan`, restored as the
// "Cargar" button does, without moving any focus or running the header
// checks. The whole file is read before anything is applied; failures throw.
void RestaurarPlan(const std::string& carpetaDatos, const std::string& plan, Estado& e,
                   Cabecera& c);
