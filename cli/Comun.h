#pragma once
// What the commands of navirox-cli share: texts for the terminal and the
// restore of a saved plan over the database.
#include "core/CargaDatos.h"
#include "core/Ubicacion.h"

#include <optional>

#include <string>
#include <string_view>
#include <vector>

// Windows-1252 to UTF-8, as the terminal speaks. The five bytes that code
// page leaves undefined pass through as the control characters of the same
// number.
std::string Utf8DeCp1252(std::string_view texto);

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
