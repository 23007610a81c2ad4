#pragma once
// A route point typed as coordinates: identification, hemisphere letters and
// degrees, minutes and seconds of latitude and longitude.
#include "core/Estado.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The nine input fields, in the order they are checked.
namespace CampoCOR {
enum { Ident = 0, HemLat, GradLat, MinLat, SegLat, HemLon, GradLon, MinLon, SegLon, Cuenta };
}
using CamposCoordenadas = std::array<std::string, CampoCOR::Cuenta>;

struct ComprobacionCoordenadas {
    CamposCoordenadas Campos;                  // number fields rewritten as read
    std::array<bool, CampoCOR::Cuenta> Mal{};  // fields to mark
    std::optional<PuntoRuta> Punto;            // only when no field is marked
};

// A number field: leading blanks, a sign, then the leading digits; reading
// stops at the first other character; no digit at all reads as 0.
int LeerNumeroCampo(std::string_view texto);

// Hundredths of a minute for whole seconds: seconds * 100 / 60 to the nearest
// whole number, at least two digits ("02" for 1 s, "100" for 60 s).
std::string CentesimasDeSegundos(int segundos);

// Reads, rewrites and checks the fields; on success the point is
// ident, "FIX", ident, "", latitude, longitude, "LE".
ComprobacionCoordenadas ComprobarCoordenadas(const CamposCoordenadas& campos);
