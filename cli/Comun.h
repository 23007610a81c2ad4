#pragma once
// What the commands of navirox-cli share: texts for the terminal and the
// restore of a saved plan over the database.
#include "base/Conversion.h"
#include "core/CargaDatos.h"
#include "core/Ubicacion.h"

#include <exception>
#include <optional>

#include <string>
#include <string_view>
#include <vector>

// Texts reach the terminal through Utf8DeCp1252 of core/Conversion.h.

// An error as the terminal shows it, with the line under it that names what
// is wrong: UTF-8, the control characters of the
// input it quotes escaped (line feeds stay), and running out of memory said
// in Spanish.
std::string TextoError(const std::exception& e);

// Notices of files cut at their table's capacity, on stderr.
void MostrarAvisos(const std::vector<AvisoCapacidad>& avisos);

// The database a command reads: the folder given with --datos, with the
// aeronaves.pln in it, or else the one the program itself would use (beside
// the executable, the user's own or the installed one).
UbicacionDatos DatosDeOrden(const std::optional<std::string>& datos, const std::string& carpetaExe);

// The database of `datos` and the plan file `plan`, restored as the
// "Cargar" button does, without moving any focus or running the header
// checks. The whole file is read before anything is applied; failures throw.
void RestaurarPlan(const UbicacionDatos& datos, const std::string& plan, Estado& e, Cabecera& c);
