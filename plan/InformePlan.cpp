#include "plan/InformePlan.h"

#include "base/Conversion.h"
#include "os/Archivos.h"

#include <ostream>

namespace {

// Field filling counts bytes; a text longer than its field is kept whole and
// pushes the rest of the line to the right.
std::string Izq(const std::string& x, int64_t n)
{
    return x + Espacios(n - static_cast<int64_t>(x.size()));
}
std::string Der(const std::string& x, int64_t n)
{
    return Espacios(n - static_cast<int64_t>(x.size())) + x;
}
std::string Der(int64_t x, int64_t n) { return Der(EnteroTexto(x), n); }

const std::string kBorde = "+" + std::string(77, '-') + "+";
const std::string kRaya = "|" + std::string(77, '-') + "|";
const std::string kVacia = "|" + std::string(77, ' ') + "|";
const std::string kMediaRaya = "|" + std::string(38, '-') + "+" + std::string(38, '-') + "|";
const std::string kRayaTabla =
    "|-------+-------------+--------+-------------------------------+------+-------|";

// Minutes, distance and fuel of one phase: " 17 Min.  79 Nm    1983 Lb  |".
std::string Fase(int64_t min, int64_t nm, int64_t lb)
{
    return Der(min, 3) + " Min. " + Der(nm, 3) + " Nm  " + Der(lb, 6) + " Lb  |";
}

// Course and distance columns of a leg row.
std::string RumboDistancia(const TramoPlan& t)
{
    return "| " + Izq(t.Rumbo, 5) + "| " + Izq(t.Distancia, 6) + "|";
}

}  // namespace

std::string InformePlanDeVuelo(const Estado& e, const Cabecera& c)
{
    return InformePlanDeVuelo(CalcularPlan(e, c), e, c);
}

std::string InformePlanDeVuelo(const CalculoPlan& p, const Estado& e, const Cabecera& c)
{
    const Aeronave& a = AeronaveElegida(e, c);
    const RegistroAeropuerto& s = e.Salida;
    const RegistroAeropuerto& d = e.Destino;
    std::string r;
    auto linea = [&r](const std::string& l) { r += l + "\r\n"; };

    linea(kBorde);
    linea("|  PLAN DE VUELO REALIZADO CON: " + e.TextoVersion + "    Airac: " + e.Airac + " (" +
          e.AiracDetalle + ")  |");
    linea(kRaya);
    linea("| VUELO: " + p.TipoVuelo + " | AERONAVE: " + Izq(a.Identificacion, 38) + "| NIVEL: FL" +
          Izq(c.Nivel, 4) + "|");
    linea(kRaya);
    linea("| AEROPUERTO DE SALIDA:       " + s.Ident + " - " + Izq(s.Nombre, 26) +
          "| SSR:   " + Izq(c.SSR, 4) + "  |");
    linea(kRaya);
    linea("| AEROPUERTO DE DESTINO:      " + d.Ident + " - " + Izq(d.Nombre, 26) +
          "| SLOT:  " + Izq(c.Slot, 4) + "  |");
    linea(kRaya);
    linea("| PLAN DE VUELO: " + Izq(p.PlanLinea1, 61) + "|");
    linea(kRaya);
    linea("| " + Izq(p.PlanLinea2, 76) + "|");
    linea(kRaya);

    // Leg table: departure, one row per route point, destination.
    linea("| " + s.Ident + "  |             |" + Der(s.Elevacion, 5) +
          "ft |                               |      |       |");
    linea(kRayaTabla);
    for (size_t i = 0; i + 1 < p.TramosPlan.size(); ++i) {
        const TramoPlan& t = p.TramosPlan[i];
        linea("| " + Izq(t.Ident, 6) + "|    " + Izq(t.Freq, 9) + "|" + std::string(8, ' ') + "|" +
              std::string(31, ' ') + RumboDistancia(t));
        linea(kRayaTabla);
    }
    const TramoPlan& ultimo = p.TramosPlan.back();
    linea("| " + d.Ident + "  |" + std::string(13, ' ') + "|" + Der(d.Elevacion, 5) + "ft |" +
          std::string(31, ' ') + RumboDistancia(ultimo));
    linea(kRaya);
    linea(kVacia);
    linea(kRaya);

    // Profile.
    linea("| EOC: " + Der(p.NmAscenso, 3) + " Nm de la salida             | BOD: " +
          Der(p.NmDescenso, 3) + " Nm antes ultimo fijo        |");
    linea(kMediaRaya);
    linea("| ASCENSO: " + Fase(p.MinAscenso, p.NmAscenso, p.LbAscenso) +
          " CRUCERO: " + Fase(p.MinCrucero, p.NmCrucero, p.LbCrucero));
    linea(kMediaRaya);
    linea("| DESCENSO:" + Fase(p.MinDescenso, p.NmDescenso, p.LbDescenso) +
          " APP:     " + Fase(p.MinApp, p.NmApp, p.LbApp));
    linea(kRaya);
    linea(kVacia);
    linea(kRaya);

    // Totals, fuel and weights (Lb, min, NM).
    linea("| TIEMPO:  " + Der(p.MinTotal, 3) + " Min     |       DISTANCIA: " + Der(p.NmTotal, 5) +
          " Nm      |     FUEL: " + Der(p.LbViaje, 6) + " Lb |");
    linea(kRaya);
    linea("| FUEL:  " + Der(p.LbViaje, 6) + " Lb     |       RESERVAS:  " + Der(a.Reserva, 5) +
          " Lb      |    TOTAL: " + Der(p.LbTotal, 6) + " Lb |");
    linea(kRaya);
    linea(kVacia);
    linea(kRaya);
    linea("| DOW = " + Der(a.Dow, 6) + " Lb | PayLoad = " + Der(c.Carga, 6) +
          " Lb | Fuel = " + Der(p.LbTotal, 6) + " Lb | MTOW = " + Der(a.Mtow, 6) + " Lb |");
    const std::string margen(59, ' ');
    linea("|" + std::string(58, '-') + "|  TOW = " + Der(p.Tow, 6) + " Lb |");
    linea(margen + "|  MLW = " + Der(a.Mlw, 6) + " Lb |");
    linea(margen + "|   LW = " + Der(p.Lw, 6) + " Lb |");
    linea("Plan de Vuelo para Eurocontrol:" + std::string(28, ' ') + "|  ZFW = " + Der(p.Zfw, 6) +
          " Lb |");
    linea(margen + "|" + std::string(18, '-') + "|");

    // ICAO flight plan message: identification and rules (IFR, general
    // aviation), type, departure at 1000, speed N0 + knots, level and route,
    // destination with the elapsed time and the departure as alternate.
    if (p.TipoVuelo == "IFR") {
        linea("-(FPL-" + a.Matricula + "-IG");
        linea("-" + a.Tipo);
        linea("-" + s.Ident + "1000");
        linea("-N0" + a.Tas_Crucero + "FL" + c.Nivel + " " + p.RutaFPL);
        linea("-" + d.Ident + p.Eet + " " + s.Ident);
        linea("- )");
        linea("");
    } else {
        linea(kVacia);
    }
    linea(kRaya);
    linea("| Nota: los rumbos son geogr\341ficos, No usar en vuelo real, solo en simulaci\xF3n |");
    linea("|                    Celestrovia, L\xEDneas A\xE9reas Virtuales                     |");
    linea(kBorde);
    return r;
}

void EscribirPlanDeVuelo(const Estado& e, const Cabecera& c, const std::string& ruta,
                         const Disco& disco)
{
    // Everything is computed before the file is touched: a failed conversion
    // or division leaves an earlier report as it was.
    const std::string texto = InformePlanDeVuelo(e, c);
    disco.EscribirSeguro(ruta, [&texto](std::ostream& out) { out << texto; });
}
