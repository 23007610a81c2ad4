#pragma once
// A plan made by another program, as its reader gives it: airports, level,
// flight rules, procedures and the points of the route with the positions
// the file gives, in millionths of a degree; and the pieces the readers
// (LectoresAjenos) share to build one. CargaPlan picks the reader of a file
// and turns the plan into the header and route.
#include "core/Estado.h"
#include "formats/ArchivoPlan.h"

#include <cstddef>
#include <cstdint>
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

// Most route points a plan of another program may bring: as many as a plan
// file of ours holds. The readers stop at the first point past it.
inline constexpr size_t kMaxPuntosAjeno = kMaxFilasPlan;

// Millionths of a degree of a decimal text ("-3.5605", "40.472", "+2"),
// rounded; nothing when it is not a plain decimal number within 0..360.
std::optional<int64_t> MicrogradosDeDecimal(std::string_view texto);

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
