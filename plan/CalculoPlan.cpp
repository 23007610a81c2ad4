#include "plan/CalculoPlan.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/Aeronaves.h"
#include "core/DistanciaRumbo.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// Values that no aircraft or route can reach only come from absurd texts;
// they stop the action instead of wrapping around.
[[noreturn]] void FueraDeRango() { throw ErrorNavirox("Integer overflow"); }

int64_t Sumar(int64_t a, int64_t b)
{
    if ((b > 0 && a > INT64_MAX - b) || (b < 0 && a < INT64_MIN - b)) FueraDeRango();
    return a + b;
}

int64_t Restar(int64_t a, int64_t b)
{
    if ((b < 0 && a > INT64_MAX + b) || (b > 0 && a < INT64_MIN + b)) FueraDeRango();
    return a - b;
}

// Making whole: nearest integer, halves to the even neighbour.
int64_t R(double x)
{
    if (!(std::fabs(x) < 9.2e18)) FueraDeRango();
    return RedondearPar(x);
}

// Quotient in double precision of a whole number by a divisor that may be 0.
double Dividir(double dividendo, double divisor)
{
    if (divisor == 0.0) throw ErrorDivisionCero();
    return dividendo / divisor;
}

// Whole nautical miles of a leg text "  55NM": the text without its last two
// characters.
int64_t MillasDeTexto(const std::string& distancia)
{
    const std::string_view t(distancia);
    return TextoAEntero(t.substr(0, t.size() >= 2 ? t.size() - 2 : 0));
}

// The header's fields and the chosen aircraft's values, each named when it
// is not a whole number.
int64_t Nivel(const Cabecera& c)
{
    return EnteroDeCampo(c.Nivel, "el campo \xABNivel de vuelo\xBB",
                         "el nivel de crucero en cientos de pies (por ejemplo 350)");
}

int64_t AltitudFix(const Cabecera& c)
{
    return EnteroDeCampo(c.AltitudFix, "el campo \253Altitud \xFAltimo Fix\xBB",
                         "la altitud del \xFAltimo punto de la ruta en pies (por ejemplo 3000)");
}

int64_t Carga(const Cabecera& c)
{
    return EnteroDeCampo(c.Carga, "el campo \253Carga de Pago\xBB",
                         "la carga en libras (0 si no lleva)");
}

// The departure's elevation in feet, as its row of the airports or the
// saved plan gave it.
int64_t ElevacionSalida(const Estado& e)
{
    return EnteroDeCampo(e.Salida.Elevacion,
                         "la elevaci\xF3n del aeropuerto de salida \xAB" + e.Salida.Ident + "\xBB",
                         "su elevaci\xF3n en pies en la fila de " + e.Salida.Ident +
                             " de airports.txt, elija de nuevo el aeropuerto");
}

// A value of the aircraft's section in aeronaves.pln.
int32_t ValorAeronave(const Estado& e, const Aeronave& a, const std::string& valor,
                      std::string_view clave)
{
    if (const auto v = LeerEntero(valor)) return *v;
    const std::string archivo = RutaEnTexto(
        e.ArchivoAeronaves.empty() ? e.CarpetaDatos + "aeronaves.pln" : e.ArchivoAeronaves);
    return EnteroDeCampo(valor,
                         "el valor " + std::string(clave) + " de la aeronave \xAB" +
                             a.Identificacion + "\xBB en " + archivo,
                         "un n\xFAmero entero con \253Editar datos de aeronave\xBB");
}

}  // namespace

float TasaPorMinuto(int32_t porHora) { return static_cast<float>(porHora / 60.0); }

const Aeronave& AeronaveElegida(const Estado& e, const Cabecera& c)
{
    const int32_t fila = FilaAeronave(e, c.Aeronave);
    if (!fila) throw ErrorNavirox(" No se eligi\xF3 ninguna aeronave");
    return e.Aeronaves[static_cast<size_t>(fila - 1)];
}

std::string TextoEet(int64_t minutos)
{
    // A negative total (a flight level below the airports, say) keeps its
    // sign in front of the hours and minutes, -5 -> "-0005", as every other
    // negative result is printed: a time that cannot be filed shows as one.
    // The magnitude is taken unsigned, so no total overflows.
    const bool negativo = minutos < 0;
    const uint64_t total =
        negativo ? 0 - static_cast<uint64_t>(minutos) : static_cast<uint64_t>(minutos);
    // Whole hours are taken out while more than 59 minutes remain.
    const auto horas = static_cast<int64_t>(total / 60), resto = static_cast<int64_t>(total % 60);
    auto dos = [](int64_t n) {
        std::string s = EnteroTexto(n);
        return s.size() == 1 ? "0" + s : s;
    };
    return (negativo ? "-" : "") + dos(horas) + dos(resto);
}

CalculoPlan CalcularPlan(const Estado& e, const Cabecera& c)
{
    CalculoPlan p;
    const Aeronave& a = AeronaveElegida(e, c);

    // 1. Flight rules.
    p.TipoVuelo = c.VFR ? "VFR" : "IFR";

    // Rates are single-precision per-minute values; products and quotients
    // are taken in double from them and the whole operands, then made whole.
    auto valor = [&](const std::string& v, std::string_view clave) {
        return ValorAeronave(e, a, v, clave);
    };
    auto porMinuto = [&](const std::string& v, std::string_view clave) {
        return static_cast<double>(TasaPorMinuto(valor(v, clave)));
    };

    // 2. Climb: from the departure elevation up to the flight level (ft). A
    // plan read from a route text or another planner may have no level: the
    // user is told which field is missing rather than of a failed number.
    if (c.Nivel.empty()) throw ErrorNavirox(" No se introdujo nivel de vuelo");
    const int64_t nivelPies = 100 * Nivel(c);
    const int64_t alturaAscenso = nivelPies - ElevacionSalida(e);
    p.MinAscenso =
        R(Dividir(static_cast<double>(alturaAscenso), valor(a.Fpm_Ascenso, "Fpm_Ascenso")));
    p.NmAscenso = R(static_cast<double>(p.MinAscenso) * porMinuto(a.Tas_Ascenso, "Tas_Ascenso"));
    p.LbAscenso = R(static_cast<double>(p.MinAscenso) * porMinuto(a.Flw_Ascenso, "Flw_Ascenso"));

    // 3. Descent: from the flight level down to the last fix's altitude (ft).
    const int64_t alturaDescenso = nivelPies - AltitudFix(c);
    p.MinDescenso =
        R(Dividir(static_cast<double>(alturaDescenso), valor(a.Fpm_Descenso, "Fpm_Descenso")));
    p.NmDescenso =
        R(static_cast<double>(p.MinDescenso) * porMinuto(a.Tas_Descenso, "Tas_Descenso"));
    p.LbDescenso =
        R(static_cast<double>(p.MinDescenso) * porMinuto(a.Flw_Descenso, "Flw_Descenso"));

    // 4. Route texts.
    TextosRuta textos = TextosDeRuta(e.Ruta);
    p.RutaFPL = std::move(textos.RutaFPL);
    p.PlanLinea1 = std::move(textos.PlanLinea1);
    p.PlanLinea2 = std::move(textos.PlanLinea2);

    // 5. Legs, from the departure through every row to the destination.
    std::string lat = e.Salida.Latitud, lon = e.Salida.Longitud;
    auto tramo = [&](const std::string& ident, const std::string& freq, const std::string& lat2,
                     const std::string& lon2) {
        TramoPlan t{ident, freq, RumboTexto(lat, lat2, lon, lon2),
                    DistanciaNM(lat, lat2, lon, lon2)};
        const int64_t nm = MillasDeTexto(t.Distancia);
        p.NmTotal = Sumar(p.NmTotal, nm);
        p.TramosPlan.push_back(std::move(t));
        lat = lat2;
        lon = lon2;
        return nm;
    };
    for (const FilaRuta& f : e.Ruta)
        tramo(f[ColRuta::Ident], f[ColRuta::Freq], f[ColRuta::Latitud], f[ColRuta::Longitud]);
    p.NmApp = tramo(e.Destino.Ident, "", e.Destino.Latitud, e.Destino.Longitud);

    // 6. Cruise: the distance left.
    p.NmCrucero = Restar(Restar(Restar(p.NmTotal, p.NmAscenso), p.NmDescenso), p.NmApp);
    p.MinCrucero =
        R(Dividir(static_cast<double>(p.NmCrucero), porMinuto(a.Tas_Crucero, "Tas_Crucero")));
    p.LbCrucero = R(static_cast<double>(p.MinCrucero) * porMinuto(a.Flw_Crucero, "Flw_Crucero"));

    // 7. Approach: the last leg.
    p.MinApp = R(Dividir(static_cast<double>(p.NmApp), porMinuto(a.Tas_App, "Tas_App")));
    p.LbApp = R(static_cast<double>(p.MinApp) * porMinuto(a.Flw_App, "Flw_App"));

    // 8. Totals.
    p.MinTotal = Sumar(Sumar(Sumar(p.MinAscenso, p.MinCrucero), p.MinDescenso), p.MinApp);
    p.LbViaje = Sumar(Sumar(Sumar(p.LbAscenso, p.LbCrucero), p.LbDescenso), p.LbApp);
    p.LbTotal = Sumar(valor(a.Reserva, "Reserva"), p.LbViaje);

    // 9. Weights; no limit is checked.
    const int64_t dow = valor(a.Dow, "Dow");
    const int64_t carga = Carga(c);
    p.Zfw = dow + carga;
    p.Tow = Sumar(p.Zfw, p.LbTotal);
    p.Lw = Restar(p.Tow, p.LbViaje);

    // 10. Elapsed time for the ICAO message.
    p.Eet = TextoEet(p.MinTotal);
    return p;
}
