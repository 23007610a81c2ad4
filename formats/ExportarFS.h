#pragma once
// Export of the route as a flight simulator plan (.PLN, application version
// 9.0.30612), and the checks and proposed file name that the export and the
// plan file save share.
#include "core/Estado.h"
#include "os/Archivos.h"

#include <optional>
#include <string>

// The six header and route checks, in order; the message of the first that
// fails (each begins with a blank), or nothing when all pass.
std::optional<std::string> ComprobarPlan(const Cabecera& c, const Estado& e);

// "VFR" or "IFR" from the header's flight rules.
std::string TextoTipoVuelo(const Cabecera& c);

// Proposed file name: Matricula + " " + VFR/IFR + " " + departure name +
// " to " + destination name + "." + extension ("PLN" or "PLA"). Characters a
// file name cannot hold (path separators, : * ? " < > | and control bytes)
// become "_", so the proposal never names another folder. An empty
// Matricula is used when no aircraft is chosen.
std::string NombrePropuesto(const Estado& e, const Cabecera& c, const std::string& extension);

// Waypoint type letter of a route row's type: "VOR" -> "V", "NDB" -> "N",
// "FIX" -> "I"; any other type is written as "I" (intersection).
std::string LetraTipoWaypoint(const std::string& tipo);

// The .PLN file's bytes, CR LF after every line. Makes no checks.
std::string TextoPLN(const Estado& e, const Cabecera& c);

// Writes TextoPLN to `ruta` through EscribirArchivoSeguro (old file kept on
// failure). The caller runs ComprobarPlan first; a plan the XML and FMS
// exports refuse (ComprobarExportable) is refused before anything is written.
void EscribirPLN(const Estado& e, const Cabecera& c, const std::string& ruta,
                 const Disco& disco = DiscoLocal());
