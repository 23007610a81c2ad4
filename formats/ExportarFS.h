#pragma once
// Export of the route as a flight simulator plan (.PLN, application version
// 9.0.30612). The checks and the proposed file name it shares with the other
// exports and the plan file are in Exportacion.
#include "core/Estado.h"
#include "os/Archivos.h"

#include <string>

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
