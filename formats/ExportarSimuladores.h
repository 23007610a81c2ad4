#pragma once
// Export of the route for the simulators in use today: the XML flight plan
// (.pln, UTF-8 with a byte order mark) of the current desktop simulator and
// the X-Plane 11/12 FMS plan (.fms, version 1100). Both carry the airports as
// first and last point.
#include "core/Estado.h"
#include "os/Archivos.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What a point is for the simulator. Route rows do not tell a fix from a town
// or a point typed as coordinates (all are "FIX"): a row is a beacon or fix of
// the database only when Radioayudas holds a row of the same identifier and
// latitude; every other row is a user point, which the simulator takes where
// the file puts it.
enum class ClasePunto { Aeropuerto, VOR, NDB, Fijo, Usuario };

struct PuntoExportado {
    ClasePunto Clase = ClasePunto::Usuario;
    std::string Ident;              // a user point's blanks become "_"
    std::string Latitud, Longitud;  // display form, as the row holds them
    int64_t AltitudPies = 0;
    std::string Aerovia;  // airway flown to reach the point, trimmed; empty when direct
    std::string Region;   // two-letter ICAO region of a beacon or fix
};

// The departure, every route row and the destination, in order.
// Altitudes (ft): the airports' elevations for the airports; for the route
// rows, the flight level times 100 (or the level of the last change along the
// route at or before the row), except the last row, which takes the
// header's altitude at the last fix, where the descent of the report ends.
// Rows flown during the climb are written at the cruising altitude they climb
// to: the plan holds no computed top of climb or descent, which would need the
// aircraft's rates, and both simulators build their own profile. Airways are
// left out in a VFR flight. Throws ErrorConversion for a flight level,
// elevation or last-fix altitude that is not a whole number.
std::vector<PuntoExportado> PuntosExportados(const Estado& e, const Cabecera& c);

// "N40\xB0 28' 19.20\"" style position of the XML plan (Windows-1252 degree
// sign here; the writer turns it into UTF-8): degrees and minutes without
// leading zeros, seconds with two decimals. Exact from the hundredths of a
// minute of the display form.
std::string PosicionXML(std::string_view latitud, std::string_view longitud, int64_t altitudPies);

// Decimal degrees with six decimals ("40.472000", "-3.560500") of a latitude
// or longitude in display form.
std::string GradosDecimales(std::string_view coordenada);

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

// Throws what writing the XML or FMS plan of the same flight would throw
// (ErrorConversion for a flight level, elevation, last-fix altitude or
// coordinate that cannot be read), so that every export refuses the same
// plans.
void ComprobarExportable(const Estado& e, const Cabecera& c);

// Write the texts to `ruta` through EscribirArchivoSeguro (old file kept on
// failure); the whole text is made before the file is touched. The caller
// runs ComprobarPlan first.
void EscribirPlanXML(const Estado& e, const Cabecera& c, const std::string& ruta,
                     const Disco& disco = DiscoLocal());
void EscribirFMS(const Estado& e, const Cabecera& c, const std::string& ruta,
                 const Disco& disco = DiscoLocal());
