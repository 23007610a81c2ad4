#pragma once
// The three simulator exports behind one entry: the old GPS plan (.PLN), the XML plan of the current desktop simulator (.pln) and the
// X-Plane 11/12 FMS plan (.fms). The window offers them as the file types of
// one save dialog; the command line names them by option or extension.
#include "core/Estado.h"
#include "os/Archivos.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FormatoExportacion { PlnAntiguo, XmlActual, Fms };

// The formats in the order of the save dialog's file types; the first is
// preselected.
std::vector<FormatoExportacion> FormatosExportacion();

// File-type text of the save dialog: "Planes de Vuelo MS Flight Simulator  (*.PLN)",
// "Plan XML de simulador actual (*.pln)", "Plan FMS de X-Plane 11/12 (*.fms)".
std::string FiltroExportacion(FormatoExportacion f);

// Extension without the dot: "PLN", "pln", "fms".
std::string ExtensionExportacion(FormatoExportacion f);

// Proposed file name with the format's extension (see NombrePropuesto).
std::string NombrePropuestoExportacion(const Estado& e, const Cabecera& c, FormatoExportacion f);

// Format named on the command line: "pln", "xml" or "fms"; nothing otherwise.
std::optional<FormatoExportacion> FormatoDeNombre(std::string_view nombre);

// Format taken from a file name, capitals ignored: ".fms" gives the FMS plan,
// ".pln" the XML plan, every other name the old format.
FormatoExportacion FormatoDeArchivo(std::string_view ruta);

// The format offered when none was used before: the XML plan that today's
// simulators read.
FormatoExportacion FormatoExportacionPorOmision();

// Runs the header and route checks and writes the chosen format to `ruta`.
// A failed check throws ErrorNavirox with its message and writes nothing;
// conversion and file failures throw as the writers do, and an older file of
// that name is kept.
void ExportarPlan(const Estado& e, const Cabecera& c, FormatoExportacion f, const std::string& ruta,
                  const Disco& disco = DiscoLocal());

// Writes the chosen format to `ruta` without the checks, which the caller
// has run (ComprobarPlan).
void EscribirExportacion(const Estado& e, const Cabecera& c, FormatoExportacion f,
                         const std::string& ruta, const Disco& disco = DiscoLocal());
