#pragma once
// Export of the route for the simulators in use today: the XML flight plan
// (.pln, UTF-8 with a byte order mark) of the current desktop simulator and
// the X-Plane 11/12 FMS plan (.fms, version 1100). Both carry the airports as
// first and last point. The points, their positions and the check every
// export runs are in Exportacion.
#include "core/Estado.h"
#include "formats/Exportacion.h"
#include "os/Archivos.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Identifier of a user point in the XML plan: letters, digits and "_" only
// (blanks become "_", accented letters their plain letter, anything else is
// left out), at most 10 of them, as the older simulators require of a plan
// they load; "WP" and the point's position in the plan (departure 0) when
// nothing but "_" is left.
std::string IdentUsuarioXML(std::string_view ident, size_t posicion);

// RouteType of the XML plan: HighAlt above FL180, else LowAlt; a VFR plan VOR
// when it flies to a beacon, else Direct.
std::string TipoRutaXML(const Cabecera& c, const std::vector<PuntoExportado>& puntos);

// The XML plan's bytes: byte order mark, UTF-8, CR LF after every line.
// Makes no checks.
void EscribirTextoPlanXML(std::ostream& out, const Estado& e, const Cabecera& c);
std::string TextoPlanXML(const Estado& e, const Cabecera& c);

// The FMS plan's bytes: UTF-8, CR LF after every line. Makes no checks.
void EscribirTextoFMS(std::ostream& out, const Estado& e, const Cabecera& c);
std::string TextoFMS(const Estado& e, const Cabecera& c);

// Write the texts to `ruta` through EscribirArchivoSeguro (old file kept on
// failure); the whole text is made before the file is touched. The caller
// runs ComprobarPlan first.
void EscribirPlanXML(const Estado& e, const Cabecera& c, const std::string& ruta,
                     const Disco& disco = DiscoLocal());
void EscribirFMS(const Estado& e, const Cabecera& c, const std::string& ruta,
                 const Disco& disco = DiscoLocal());
