#pragma once
// Plans made by other programs: the simulators' XML plan (.pln), the FMS plan
// (.fms, versions 3 and 1100), the open planners' plan (.lnmpln), a flight
// planning service's OFP (.xml), the GPS units' plan (.fpl) and the old GPS
// plan (.PLN) this program writes. Each reader takes the file's text and
// gives a PlanAjeno; AplicarPlanAjeno turns it into the header and route.
#include "core/Estado.h"
#include "formats/ArchivoPlan.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A position in millionths of a degree, north and east positive.
struct PosicionMicro {
    int64_t Lat = 0, Lon = 0;
    bool operator==(const PosicionMicro&) const = default;
};

enum class TipoAjeno { Aeropuerto, VOR, NDB, Fijo, Usuario };

// One point of the plan as the file gives it.
struct PuntoAjeno {
    std::string Ident;
    TipoAjeno Tipo = TipoAjeno::Fijo;
    std::optional<PosicionMicro> Posicion;
    std::string Aerovia;  // airway flown to reach the point; empty when direct
    bool operator==(const PuntoAjeno&) const = default;
};

struct PlanAjeno {
    std::string Salida, Destino;  // airport identifiers; empty when the plan has none
    std::optional<int64_t> CruceroPies;
    std::optional<bool> VFR;
    ProcedimientosVuelo Procedimientos;
    std::vector<PuntoAjeno> Puntos;  // the route between the airports
    std::vector<std::string> NoUsado;  // what the reader itself passed over
    bool operator==(const PlanAjeno&) const = default;
};

enum class FormatoAjeno { PlanXML, FMS, Lnmpln, OFP, FPL, PLN };

// Most route points a plan of another program may bring: as many as a plan
// file of ours holds. The readers stop at the first point past it.
inline constexpr size_t kMaxPuntosAjeno = kMaxFilasPlan;

// The readers. Each takes the whole file and throws ErrorNavirox with a
// Spanish message when the text is not a plan of its format, when its route
// has more than kMaxPuntosAjeno points or when a point lies beyond 90
// degrees of latitude or 180 of longitude (AnadirPuntoAjeno).
PlanAjeno LeerPlanXMLAjeno(std::string_view texto);
PlanAjeno LeerFMSAjeno(std::string_view texto);
PlanAjeno LeerLnmplnAjeno(std::string_view texto);
PlanAjeno LeerOFPAjeno(std::string_view texto);
PlanAjeno LeerFPLAjeno(std::string_view texto);
PlanAjeno LeerPLNAjeno(std::string_view texto);

// The format of a file by its contents (the name is not looked at): an XML
// document by its root element, the others by their first line. Nothing
// when it is none of them.
std::optional<FormatoAjeno> FormatoDePlanAjeno(std::string_view texto);

// Reads a plan of any of the formats; throws ErrorNavirox naming the
// formats when the text is none of them, saying so when it is UTF-16, and
// when its cruising altitude is above FL999.
PlanAjeno LeerPlanAjeno(std::string_view texto);
// The same from a stream, read whole (at most 64 MiB).
PlanAjeno LeerPlanAjeno(std::istream& in);
// The same from a file: ErrorArchivo when it cannot be opened, and every
// other failure names the file (LeyendoPlan).
PlanAjeno LeerPlanAjenoArchivo(const std::string& ruta);

// Millionths of a degree of a decimal text ("-3.5605", "40.472", "+2"),
// rounded; nothing when it is not a plain decimal number within 0..360.
std::optional<int64_t> MicrogradosDeDecimal(std::string_view texto);

// Pieces the readers share.
// Appends a point to the plan's route. Throws ErrorNavirox when the route
// holds kMaxPuntosAjeno points already, or when the point's position lies
// beyond 90 degrees of latitude or 180 of longitude, naming the point.
void AnadirPuntoAjeno(PlanAjeno& p, PuntoAjeno pt);
// The refusal of a plan whose route has more than kMaxPuntosAjeno points.
ErrorNavirox ErrorDemasiadosPuntos();
// A position from its latitude and longitude in decimal degrees, or in
// degrees, minutes and seconds as MicrogradosDeGMS reads them, of any size:
// AnadirPuntoAjeno refuses one off the globe, which a reader must not pass
// over as a point without a position. Nothing when either text is not a
// number.
std::optional<PosicionMicro> PosicionDeDecimales(std::string_view lat, std::string_view lon);
std::optional<PosicionMicro> PosicionDeGMS(std::string_view lat, std::string_view lon);
// Whole number of a decimal text ("35000", "35000.00"), rounded; nothing
// when it is not one or is beyond a million.
std::optional<int64_t> EnteroDeDecimal(std::string_view texto);
// Millionths of a degree of "N40\xB0 28' 19.20\"" or "N40* 28.32'": a
// hemisphere letter, then degrees, minutes and seconds (the last ones
// optional, each a decimal number) separated by anything else.
std::optional<int64_t> MicrogradosDeGMS(std::string_view texto);
// A runway from its number and its side as the XML plans write them
// ("27", "RIGHT" -> "27R"); empty when it is none.
std::string PistaDeNumeroYLado(std::string_view numero, std::string_view lado);
// A runway as written ("RW27R", "27R", "09") in the program's form.
std::string PistaDeNombre(std::string_view texto);
// A point type from the words the formats use (AIRPORT, VOR, NDB, INT,
// WAYPOINT, USER...), capitals ignored; anything else is a fix.
TipoAjeno TipoDeNombre(std::string_view texto);

// A latitude or longitude in display form, exact to the hundredth of a
// minute, from millionths of a degree.
std::string LatitudDeMicro(int64_t micro);
std::string LongitudDeMicro(int64_t micro);

// Puts the plan into the state and header, replacing the route: the
// airports found in the database, the cruising level (hundreds of feet) and
// flight rules when the file gives them, the procedures, and one row per
// point: a beacon or fix of the database with that identifier within 1 NM
// of the file's position (the nearest to the previous point when the file
// gives none), else a town of that route identifier within 1 NM, else a
// point by coordinates. An airway is kept when it lists both ends of its
// leg. Answers one Spanish message listing what could not be used, or
// nothing. Throws only ErrorConversion for a database coordinate that is
// not a number.
std::optional<std::string> AplicarPlanAjeno(const PlanAjeno& p, Estado& e, Cabecera& c);

// "Cargar" and the command line in one call: a plan of the program's own
// (.PLA) is read and applied as always; a plan of another program by its
// reader and AplicarPlanAjeno, whose message it answers. The format comes
// from the contents, whatever the name. Throws ErrorArchivo when the file
// cannot be read and ErrorNavirox as the readers do, naming the file
// (LeyendoPlan); the whole file is read before anything is applied.
std::optional<std::string> CargarPlanCualquiera(const std::string& ruta, Estado& e, Cabecera& c);

// File types of the open dialog: every plan it reads, then each kind alone.
std::vector<std::string> FiltrosPlanesCargar();
