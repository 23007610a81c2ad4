#include "plan/Briefing.h"

#include "base/Conversion.h"

#include <array>
#include <cstdlib>

namespace {

// A value that grows along the route: given at the ends of the phases, in
// NM from the departure, and straight between them.
struct Nudo {
    int64_t nm = 0;
    int64_t valor = 0;
};
using Perfil = std::array<Nudo, 5>;

// Value at `nm`. Where a phase has no length its whole value is taken at its
// point, so the destination always gets the last knot's value exactly.
double ValorEn(const Perfil& perfil, int64_t nm)
{
    size_t k = 0;
    while (k + 1 < perfil.size() && perfil[k + 1].nm <= nm) ++k;
    if (k + 1 == perfil.size()) return static_cast<double>(perfil[k].valor);
    const Nudo& a = perfil[k];
    const Nudo& b = perfil[k + 1];
    return static_cast<double>(a.valor) + static_cast<double>(b.valor - a.valor) *
                                              static_cast<double>(nm - a.nm) /
                                              static_cast<double>(b.nm - a.nm);
}

// Knots at the top of climb, the top of descent, the last fix and the
// destination, with the phases' values added up. A profile whose phases
// overlap (a route shorter than its climb and descent: negative cruise) has
// no place for each phase on the route; its total is then spread over the
// legs by their length.
Perfil PerfilDe(const CalculoPlan& p, int64_t asc, int64_t cru, int64_t des, int64_t app,
                int64_t total)
{
    const int64_t fin = p.NmTotal;
    if (p.NmAscenso < 0 || p.NmCrucero < 0 || p.NmDescenso < 0 || fin <= 0)
        return {Nudo{0, 0}, {0, 0}, {0, 0}, {0, 0}, {fin, total}};
    return {Nudo{0, 0},
            {p.NmAscenso, asc},
            {p.NmAscenso + p.NmCrucero, asc + cru},
            {fin - p.NmApp, asc + cru + des},
            {fin, asc + cru + des + app}};
}

FaseVuelo FaseEn(const CalculoPlan& p, int64_t nm, bool ultimo)
{
    if (ultimo) return FaseVuelo::Aproximacion;
    // In double: absurd aircraft values give phases near the 64-bit limits.
    const auto d = [](int64_t x) { return static_cast<double>(x); };
    if (nm <= p.NmAscenso) return FaseVuelo::Ascenso;
    if (d(nm) > d(p.NmTotal) - d(p.NmApp) - d(p.NmDescenso)) return FaseVuelo::Descenso;
    return FaseVuelo::Crucero;
}

std::string Dos(int n) { return n < 10 ? "0" + EnteroTexto(n) : EnteroTexto(n); }

}  // namespace

std::string HorasMinutos(int64_t minutos)
{
    const int64_t m = std::llabs(minutos);
    return (minutos < 0 ? "-" : "") + EnteroTexto(m / 60) + ":" + Dos(static_cast<int>(m % 60));
}

const char* NombreFase(FaseVuelo f)
{
    switch (f) {
    case FaseVuelo::Ascenso: return "Ascenso";
    case FaseVuelo::Crucero: return "Crucero";
    case FaseVuelo::Descenso: return "Descenso";
    case FaseVuelo::Aproximacion: break;
    }
    return "Aproximaci\xF3n";
}

Briefing ComponerBriefing(const Estado& e, const Cabecera& c)
{
    return ComponerBriefing(e, c, DatosPlanOaci{FechaHoyUtc(), ""});
}

Briefing ComponerBriefing(const Estado& e, const Cabecera& c, const DatosPlanOaci& d)
{
    Briefing b;
    b.Plan = CalcularPlan(e, c);
    const CalculoPlan& p = b.Plan;
    const Aeronave& a = AeronaveElegida(e, c);
    b.Oaci = ComponerPlanOaci(p, e, c, d);

    b.TextoVersion = e.TextoVersion;
    b.Airac = e.Airac;
    b.AiracDetalle = e.AiracDetalle;
    b.Vuelo = b.Oaci.Casillas.front().Valor;
    b.Aeronave = a.Identificacion;
    b.Tipo = a.Tipo;
    b.Matricula = a.Matricula;
    b.Salida = e.Salida;
    b.Destino = e.Destino;
    b.Alternativo = std::string(Recortar(d.Alternativo));
    b.Nivel = "FL" + c.Nivel;
    b.Reglas = p.TipoVuelo;
    b.Fecha = Dos(d.Fecha.Dia) + "/" + Dos(d.Fecha.Mes) + "/" + EnteroTexto(d.Fecha.Anio);
    b.Slot = c.Slot;
    b.SSR = c.SSR;
    b.Eobt = HoraFueraCalzos(c);
    b.Ruta = p.RutaFPL.empty() ? "DCT" : p.RutaFPL;
    b.Reserva = a.Reserva;
    b.Dow = a.Dow;
    b.Carga = c.Carga;
    b.Mtow = a.Mtow;
    b.Mlw = a.Mlw;
    b.AltitudFix = c.AltitudFix;

    // Times and fuel at each point are read off the profile at the point's
    // distance and rounded there; each leg takes the difference of its two
    // ends, so the legs add up to the totals and the last point keeps the
    // reserve.
    const Perfil tiempo =
        PerfilDe(p, p.MinAscenso, p.MinCrucero, p.MinDescenso, p.MinApp, p.MinTotal);
    const Perfil consumo = PerfilDe(p, p.LbAscenso, p.LbCrucero, p.LbDescenso, p.LbApp, p.LbViaje);
    int64_t nm = 0, minAntes = 0;
    const size_t n = p.TramosPlan.size();
    for (size_t i = 0; i < n; ++i) {
        const TramoPlan& t = p.TramosPlan[i];
        const bool ultimo = i + 1 == n;
        LineaNavegacion l;
        l.Ident = t.Ident;
        l.Freq = t.Freq;
        l.Rumbo = t.Rumbo;
        l.Distancia = std::string(Recortar(t.Distancia));
        const std::string_view millas(t.Distancia);
        l.Millas = TextoAEntero(millas.substr(0, millas.size() >= 2 ? millas.size() - 2 : 0));
        if (ultimo) {
            l.Tipo = "APT";
            l.Nombre = e.Destino.Nombre;
        } else {
            l.Tipo = e.Ruta[i][ColRuta::Tipo];
            l.Nombre = e.Ruta[i][ColRuta::Nombre];
        }
        // The airway of a leg is named on the row where the leg starts.
        const std::string via = i == 0 ? "" : std::string(Recortar(e.Ruta[i - 1][ColRuta::ATS]));
        l.Via = via.empty() ? "DCT" : via;
        nm += l.Millas;
        l.MinAcumulados = RedondearPar(ValorEn(tiempo, nm));
        l.MinTramo = l.MinAcumulados - minAntes;
        minAntes = l.MinAcumulados;
        l.LbRestantes = p.LbTotal - RedondearPar(ValorEn(consumo, nm));
        l.Fase = FaseEn(p, nm, ultimo);
        l.CambioDeFase = i == 0 || l.Fase != b.Navegacion.back().Fase;
        b.Navegacion.push_back(std::move(l));
    }
    return b;
}
