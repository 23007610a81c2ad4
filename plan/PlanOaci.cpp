/*
 * Builds the ICAO flight plan from a computed plan. ComponerPlanOaci gathers each item's value
 * from the chosen aircraft, the header and the state, using DesignadorTipo, HoraFueraCalzos and
 * the local helpers Cifras and Identificacion. It keeps these values as items in filing order,
 * then joins the same texts into the message lines, each cut by Partir. A value the message cannot
 * hold throws ErrorNavirox before anything is returned.
 */
#include "plan/PlanOaci.h"

#include "base/Conversion.h"
#include "base/Errores.h"

#include <chrono>
#include <string_view>

namespace {

// Longest line of a message on the aeronautical networks.
constexpr size_t kAnchoMensaje = 69;

// A whole number in `cifras` digits with leading zeros; ErrorNavirox with
// `mensaje` when it is negative or has more digits.
std::string Cifras(int64_t n, size_t cifras, const char* mensaje)
{
    // A negative number gives an empty text, so it throws just as one with too many digits does:
    // 450 in 4 digits gives "0450", while 12345 throws.
    std::string s = n >= 0 ? EnteroTexto(n) : std::string();
    if (s.empty() || s.size() > cifras) throw ErrorNavirox(mensaje);
    return std::string(cifras - s.size(), '0') + s;
}

// Letters and digits only, in capitals: "EC-ABC" is filed as ECABC.
std::string Identificacion(const Aeronave& a)
{
    std::string r;
    for (const char ch : MayusculasCp1252(Recortar(a.Matricula)))
        if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) r += ch;
    return r;
}

// The message's lines cut at blanks so that none passes kAnchoMensaje; a
// word longer than that stays whole on a line of its own.
void Partir(const std::string& linea, std::vector<std::string>& lineas)
{
    std::string actual;
    size_t desde = 0;
    // Testing with <= makes the last word count too: for it, find gives npos, fin becomes the
    // line's size and desde then passes it.
    while (desde <= linea.size()) {
        size_t fin = linea.find(' ', desde);
        if (fin == std::string::npos) fin = linea.size();
        const std::string palabra = linea.substr(desde, fin - desde);
        // The first word of a line always goes in. With 60 characters held, a 9-letter word gives
        // 60+1+9 = 70 > 69, so it starts the next line.
        if (!actual.empty() && actual.size() + 1 + palabra.size() > kAnchoMensaje) {
            lineas.push_back(actual);
            actual = palabra;
        } else {
            actual += (actual.empty() ? "" : " ") + palabra;
        }
        desde = fin + 1;
    }
    lineas.push_back(actual);
}

}  // namespace

FechaVuelo FechaHoyUtc()
{
    using namespace std::chrono;
    // system_clock counts Unix time, so the day taken by floor<days> is the UTC day.
    const year_month_day hoy{floor<days>(system_clock::now())};
    return {static_cast<int>(hoy.year()), static_cast<int>(static_cast<unsigned>(hoy.month())),
            static_cast<int>(static_cast<unsigned>(hoy.day()))};
}

std::string DesignadorTipo(const Aeronave& a)
{
    const std::string tipo = MayusculasCp1252(Recortar(a.Tipo));
    // " b738/m " gives "B738". With no '/', find gives npos and the whole type is kept.
    return std::string(Recortar(tipo.substr(0, tipo.find('/'))));
}

std::string HoraFueraCalzos(const Cabecera& c)
{
    const std::string_view slot = Recortar(c.Slot);
    if (slot.empty()) return "1000";
    const bool cifras = slot.size() == 4 && slot.find_first_not_of("0123456789") == slot.npos;
    // The hour is compared as two-character text: "23" passes and "24" throws. Only the first
    // minute digit is checked, so "1060" throws at its '6'.
    if (!cifras || slot.substr(0, 2) > "23" || slot[2] > '5')
        throw ErrorNavirox(" El slot debe ser una hora HHMM (por ejemplo 1030)");
    return std::string(slot);
}

PlanOaci ComponerPlanOaci(const CalculoPlan& p, const Estado& e, const Cabecera& c,
                          const DatosPlanOaci& d)
{
    const Aeronave& a = AeronaveElegida(e, c);
    const std::string ident = Identificacion(a);
    // Any flight type other than "VFR" is filed under I. The G added in item 8 is the
    // general-aviation flight type.
    const std::string reglas = p.TipoVuelo == "VFR" ? "V" : "I";
    const std::string tipo = DesignadorTipo(a) + "/" + EstelaAeronave(a);
    const std::string equipo = EquipoAeronave(a);
    const std::string salida = e.Salida.Ident + HoraFueraCalzos(c);
    const std::string velocidad =
        "N" + Cifras(TextoAEntero(a.Tas_Crucero), 4,
                     " La velocidad de crucero no cabe en el plan OACI (0 a 9999 nudos)");
    const std::string nivel =
        "F" + Cifras(TextoAEntero(c.Nivel), 3,
                     " El nivel de vuelo no cabe en el plan OACI (FL000 a FL999)");
    // An empty route is filed as DCT, so item 15 never ends at the level.
    const std::string ruta = velocidad + nivel + " " + (p.RutaFPL.empty() ? "DCT" : p.RutaFPL);
    const std::string alternativo(Recortar(d.Alternativo));
    const std::string destino =
        e.Destino.Ident + p.Eet + (alternativo.empty() ? "" : " " + alternativo);
    // The date parts are written with two digits each: 2024, 3, 7 gives DOF/240307.
    std::string otros = "DOF/" + Cifras(d.Fecha.Anio % 100, 2, "") + Cifras(d.Fecha.Mes, 2, "") +
                        Cifras(d.Fecha.Dia, 2, "");
    // A registration with no letters or digits gives no REG/, and item 7 is then empty.
    if (!ident.empty()) otros += " REG/" + ident;
    // Endurance: the fuel on board at the cruise flow, in hours and minutes.
    std::string suplementaria = "P/TBN";
    const double flujo = TasaPorMinuto(TextoAEntero(a.Flw_Crucero));
    // The fuel divided by the per-minute flow gives minutes: 6000 Lb at 100 Lb/min gives 60.
    // Without a positive flow only P/TBN is filed.
    if (flujo > 0 && p.LbTotal >= 0)
        suplementaria = "E/" + TextoEet(RedondearPar(static_cast<double>(p.LbTotal) / flujo)) +
                        " " + suplementaria;

    PlanOaci r;
    r.Casillas = {
        {"7", "Identificaci\xF3n de la aeronave", ident},
        {"8", "Reglas y tipo de vuelo", reglas + "G"},
        {"9", "Tipo de aeronave y estela", tipo},
        {"10", "Equipo", equipo},
        {"13",
         "Aer\xF3"
         "dromo de salida y hora",
         salida},
        {"15", "Velocidad, nivel y ruta", ruta},
        {"16", "Destino, duraci\xF3n y alternativo", destino},
        {"18", "Otros datos", otros},
        {"19", "Informaci\xF3n suplementaria", suplementaria},
    };
    // Items 7 and 8 share the first line, and 9 and 10 the second. Every later line opens with a
    // dash, and only the last line closes the parenthesis.
    for (const std::string& linea :
         {"(FPL-" + ident + "-" + reglas + "G", "-" + tipo + "-" + equipo, "-" + salida, "-" + ruta,
          "-" + destino, "-" + otros, "-" + suplementaria + ")"})
        Partir(linea, r.Mensaje);
    return r;
}
