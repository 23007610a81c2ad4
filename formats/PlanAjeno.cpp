/*
 * Converts the texts that other programs' plans hold into the plan's values: coordinates in
 * millionths of a degree, decimal or in degrees, minutes and seconds, whole numbers, runways and
 * point types, and also writes coordinates back in display form. Microgrados is the decimal parser
 * under the rest, and GMS builds each part on it. The Posicion functions read coordinates without
 * a bound, so a point off the globe reaches AnadirPuntoAjeno, which refuses it by name, instead of
 * arriving without a position. AnadirPuntoAjeno also enforces the route's point limit.
 */
#include "formats/PlanAjeno.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/ArchivoPlan.h"
#include "route/TextoRuta.h"

namespace {

// Rounds to hundredths of a minute, then splits them. For 40472000: h = (242832000 + 500) / 1000 =
// 242832, giving 40 degrees, 2832 / 100 = 28 minutes and 32 hundredths, so "N40* 28.32'".
std::string DeMicro(int64_t micro, char positiva, char negativa)
{
    const int64_t a = micro < 0 ? -micro : micro;
    // Hundredths of a minute: a millionth of a degree is 0.006 of them.
    const int64_t h = (a * 6 + 500) / 1000;
    return std::string(1, micro < 0 ? negativa : positiva) + EnteroTexto(h / 6000) + "* " +
           DosCifras(h % 6000 / 100) + "." + DosCifras(h % 100) + "'";
}

// Millionths of a degree of a plain decimal number of at most `cifrasMax`
// whole digits and at most `maximo` millionths, rounded.
std::optional<int64_t> Microgrados(std::string_view t, size_t cifrasMax, int64_t maximo)
{
    // An optional sign, up to cifrasMax whole digits, then an optional point and fraction. Only
    // the first six decimals are kept; the seventh alone decides rounding, so "40.4720005" gives
    // 40472001. A bare "." or "+" has no digits and is refused, while "5." reads as 5000000.
    t = Recortar(t);
    bool negativo = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negativo = t[0] == '-';
        t.remove_prefix(1);
    }
    int64_t entero = 0, frac = 0;
    size_t cifras = 0, decimales = 0;
    size_t i = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++cifras) {
        if (cifras >= cifrasMax) return std::nullopt;
        entero = entero * 10 + (t[i] - '0');
    }
    bool redondeoArriba = false;
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            if (decimales < 6) frac = frac * 10 + (t[i] - '0');
            else if (decimales == 6) redondeoArriba = t[i] >= '5';
            ++decimales;
        }
    }
    // Checking the whole degrees before multiplying by a million keeps the product in range. The
    // later test on v catches the fraction: with maximo 360000000, "360.5" passes here but fails
    // at v > maximo.
    if (i != t.size() || cifras + decimales == 0 || entero > maximo / 1000000) return std::nullopt;
    for (size_t k = decimales; k < 6; ++k) frac *= 10;
    int64_t v = entero * 1000000 + frac + (redondeoArriba ? 1 : 0);
    if (v > maximo) return std::nullopt;
    return negativo ? -v : v;
}

// A coordinate of any size, for telling one off the globe from a text that
// is no number: nine whole digits, far past any degree, still fit.
std::optional<int64_t> MicrogradosSinLimite(std::string_view t)
{
    // Even 999999999 whole degrees times 3600 in GMS stays below the int64 limit.
    return Microgrados(t, 9, 999999999999999);
}

// MicrogradosDeGMS, with the bound of its hemisphere only when `acotado`.
std::optional<int64_t> GMS(std::string_view t, bool acotado)
{
    // After the hemisphere letter come up to three numbers separated by anything else. Without the
    // bound, the degrees are read with no size limit; minutes and seconds go through
    // MicrogradosDeDecimal and must then be below 60.
    t = Recortar(t);
    if (t.empty()) return std::nullopt;
    const char h = static_cast<char>(MayusculasCp1252(t.substr(0, 1))[0]);
    if (h != 'N' && h != 'S' && h != 'E' && h != 'W') return std::nullopt;
    // Degrees, minutes and seconds, each as millionths.
    int64_t partes[3] = {0, 0, 0};
    size_t n = 0, i = 1;
    while (i < t.size() && n < 3) {
        while (i < t.size() && !((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) ++i;
        const size_t ini = i;
        while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) ++i;
        // An empty run means the text held nothing more to read; at least one number, the degrees,
        // is required below.
        if (i == ini) break;
        const std::string_view parte = t.substr(ini, i - ini);
        const auto v =
            n == 0 && !acotado ? MicrogradosSinLimite(parte) : MicrogradosDeDecimal(parte);
        if (!v) return std::nullopt;
        partes[n++] = *v;
    }
    if (n == 0 || partes[1] >= 60000000 || partes[2] >= 60000000) return std::nullopt;
    // Millionths of a second of arc, then of a degree, to the nearest.
    const int64_t s = partes[0] * 3600 + partes[1] * 60 + partes[2];
    // For "N40* 28.32'": s = 40000000 * 3600 + 28320000 * 60 = 145699200000, and (s + 1800) / 3600
    // = 40472000.
    const int64_t micro = (s + 1800) / 3600;
    const int64_t limite = h == 'N' || h == 'S' ? 90000000 : 180000000;
    // The bound includes its end, so "N90" passes and anything past 90 degrees north or south is
    // refused.
    if (acotado && micro > limite) return std::nullopt;
    return h == 'S' || h == 'W' ? -micro : micro;
}

// Degrees of millionths as a message writes them: "300", "-95.5".
std::string GradosTexto(int64_t micro)
{
    // Trailing zeros of the fraction are dropped after padding it to six digits: 1500 gives
    // "0.0015" and -95500000 gives "-95.5".
    const int64_t a = micro < 0 ? -micro : micro;
    std::string r = (micro < 0 ? "-" : "") + EnteroTexto(a / 1000000);
    if (a % 1000000 == 0) return r;
    std::string frac = EnteroTexto(a % 1000000);
    frac.insert(0, 6 - frac.size(), '0');
    return r + "." + frac.substr(0, frac.find_last_not_of('0') + 1);
}

}  // namespace

std::optional<int64_t> MicrogradosDeDecimal(std::string_view t)
{
    // At most four whole digits and at most 360 degrees.
    return Microgrados(t, 4, 360000000);
}

// Rounds on the first decimal only, away from zero. Checking entero[0] catches "-0.5", whose
// integer part reads as 0 yet must round to -1. The fraction must be digits only, and an empty
// integer part such as ".5" is refused.
std::optional<int64_t> EnteroDeDecimal(std::string_view t)
{
    t = Recortar(t);
    const size_t punto = t.find('.');
    const std::string_view entero = t.substr(0, punto);
    const std::string_view frac = punto == std::string_view::npos ? "" : t.substr(punto + 1);
    for (const char ch : frac)
        if (ch < '0' || ch > '9') return std::nullopt;
    const auto v = LeerEntero(entero);
    // Integer parts containing x, X or $ are refused whatever LeerEntero makes of them.
    if (!v || entero.empty() || entero.find_first_of("xX$") != std::string_view::npos ||
        *v > 1000000 || *v < -1000000)
        return std::nullopt;
    const bool arriba = !frac.empty() && frac[0] >= '5';
    return *v + (arriba ? (*v < 0 || entero[0] == '-' ? -1 : 1) : 0);
}

std::optional<int64_t> MicrogradosDeGMS(std::string_view t) { return GMS(t, true); }

std::optional<PosicionMicro> PosicionDeDecimales(std::string_view lat, std::string_view lon)
{
    // Unbounded on purpose: a latitude of 95 is kept here so that AnadirPuntoAjeno can reject it
    // with the point named.
    const auto la = MicrogradosSinLimite(lat), lo = MicrogradosSinLimite(lon);
    if (!la || !lo) return std::nullopt;
    return PosicionMicro{*la, *lo};
}

std::optional<PosicionMicro> PosicionDeGMS(std::string_view lat, std::string_view lon)
{
    const auto la = GMS(lat, false), lo = GMS(lon, false);
    if (!la || !lo) return std::nullopt;
    return PosicionMicro{*la, *lo};
}

ErrorNavirox ErrorDemasiadosPuntos()
{
    return ErrorNavirox(
        "El plan tiene m\xE1s puntos de ruta de los que caben en una ruta: el m\xE1ximo es " +
        EnteroTexto(static_cast<int64_t>(kMaxPuntosAjeno)) + ".");
}

void AnadirPuntoAjeno(PlanAjeno& p, PuntoAjeno pt)
{
    // The count is tested before the position, and points are numbered from 1 in the message.
    if (p.Puntos.size() >= kMaxPuntosAjeno) throw ErrorDemasiadosPuntos();
    if (const auto& pos = pt.Posicion; pos && (pos->Lat < -90000000 || pos->Lat > 90000000 ||
                                               pos->Lon < -180000000 || pos->Lon > 180000000)) {
        std::string quien = "El punto " + EnteroTexto(static_cast<int64_t>(p.Puntos.size()) + 1) +
                            " de la ruta del plan";
        if (const std::string id = IdentEnMensaje(pt.Ident); !id.empty()) quien += " (" + id + ")";
        // When both coordinates are out of range, only the latitude is reported.
        const bool latitud = pos->Lat < -90000000 || pos->Lat > 90000000;
        throw CoordenadaFueraDeRango(quien, latitud, GradosTexto(latitud ? pos->Lat : pos->Lon));
    }
    p.Puntos.push_back(std::move(pt));
}

std::string PistaDeNumeroYLado(std::string_view numero, std::string_view lado)
{
    const std::string l = MayusculasCp1252(Recortar(lado));
    // Any other side word adds no letter, so "27" and "MIDDLE" give just "27".
    const std::string letra = l == "LEFT" ? "L" : l == "RIGHT" ? "R" : l == "CENTER" ? "C" : "";
    return PistaDeNombre(std::string(Recortar(numero)) + letra);
}

std::string PistaDeNombre(std::string_view texto)
{
    // A text PistaDeTexto does not accept gives an empty runway.
    return PistaDeTexto(MayusculasCp1252(Recortar(texto))).value_or("");
}

TipoAjeno TipoDeNombre(std::string_view texto)
{
    const std::string t = MayusculasCp1252(Recortar(texto));
    // DME and VORDME count as VOR; any unlisted word, including INT or WAYPOINT, falls to Fijo.
    if (t == "AIRPORT" || t == "APT" || t == "A") return TipoAjeno::Aeropuerto;
    if (t == "VOR" || t == "V" || t == "VORDME" || t == "DME") return TipoAjeno::VOR;
    if (t == "NDB" || t == "N") return TipoAjeno::NDB;
    if (t == "USER" || t == "USER WAYPOINT" || t == "U" || t == "LTLG" || t == "LATLON")
        return TipoAjeno::Usuario;
    return TipoAjeno::Fijo;
}

std::string LatitudDeMicro(int64_t micro) { return DeMicro(micro, 'N', 'S'); }
std::string LongitudDeMicro(int64_t micro) { return DeMicro(micro, 'E', 'W'); }
