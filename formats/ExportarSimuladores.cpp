/*
 * Writes the flight as the simulators' XML plan and as the FMS plan, version 1100. Both writers
 * take their points from PuntosExportados and build the whole text in memory in Windows-1252, with
 * CR LF after each line. They then convert it to UTF-8 with Utf8DeCp1252; only the XML plan is
 * preceded by a byte order mark. TextoPlanXML and TextoFMS collect that output in a string, and
 * EscribirPlanXML and EscribirFMS hand the finished string to the Disco's EscribirSeguro.
 */
#include "formats/ExportarSimuladores.h"

#include "base/Conversion.h"
#include "os/Archivos.h"

#include <functional>
#include <sstream>

namespace {

// Text and attribute values: the XML markup characters as entities. Control
// bytes other than tab, line feed and carriage return cannot appear in an XML
// document at all and become "?".
std::string EscaparXML(std::string_view t)
{
    std::string r;
    for (const char ch : t) {
        switch (ch) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&apos;"; break;
        case '\t': r += "&#9;"; break;
        case '\n': r += "&#10;"; break;
        case '\r': r += "&#13;"; break;
        // Bytes from 0x7F up pass unchanged, so Windows-1252 letters reach the final conversion to
        // UTF-8 intact.
        default: r += static_cast<unsigned char>(ch) < 0x20 ? '?' : ch;
        }
    }
    return r;
}

std::string TextoCabeceraXML(const char* etiqueta, const std::string& valor)
{
    return std::string("<") + etiqueta + ">" + EscaparXML(valor) + "</" + etiqueta + ">";
}

// Usuario, and any value outside the enum, leaves the switch and gets "User".
const char* TipoWaypointXML(ClasePunto c)
{
    switch (c) {
    case ClasePunto::Aeropuerto: return "Airport";
    case ClasePunto::VOR: return "VOR";
    case ClasePunto::NDB: return "NDB";
    case ClasePunto::Fijo: return "Intersection";
    case ClasePunto::Usuario: break;
    }
    return "User";
}

// Numeric point type of the FMS line: airport 1, NDB 2, VOR 3, fix 11, and 28 for a user point,
// which falls through to the final return.
const char* TipoFMS(ClasePunto c)
{
    switch (c) {
    case ClasePunto::Aeropuerto: return "1";
    case ClasePunto::NDB: return "2";
    case ClasePunto::VOR: return "3";
    case ClasePunto::Fijo: return "11";
    case ClasePunto::Usuario: break;
    }
    return "28";
}

// The runway designator of the XML plan for the letter after the number.
const char* LadoPistaXML(char lado)
{
    switch (lado) {
    case 'L': return "LEFT";
    case 'R': return "RIGHT";
    case 'C': return "CENTER";
    default: return "";
    }
}

// Number and designator elements of a runway such as "27R" or "09".
void ElementosPistaXML(const std::function<void(const std::string&)>& linea,
                       const std::string& pista)
{
    if (pista.empty()) return;
    // A last character that is not a digit is the side letter. "27R" gives number 27 and RIGHT;
    // "09" gives 9, because the number is read as an integer and written back without its leading
    // zero. A letter other than L, R or C gives an empty designator.
    const bool conLado = !EsDigito(pista.back());
    const std::string numero = pista.substr(0, pista.size() - (conLado ? 1 : 0));
    linea(TextoCabeceraXML("RunwayNumberFP", EnteroTexto(TextoAEntero(numero))));
    if (conLado) linea(TextoCabeceraXML("RunwayDesignatorFP", LadoPistaXML(pista.back())));
}

// Accented capitals and small letters of Windows-1252 as their plain letter;
// 0 for any other byte above the ASCII range.
char LetraSinAcento(unsigned char b)
{
    // Both tables are indexed by the byte minus 0xC0 or 0xE0. The entries 'x', 'T' and 's'
    // (capitals) and '/' and 't' (small letters) mark bytes without a plain letter, which come
    // back as 0 and are dropped by the caller.
    static const char* const kMayusculas = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTs";
    static const char* const kMinusculas = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    if (b >= 0xC0 && b <= 0xDF) {
        const char c = kMayusculas[b - 0xC0];
        return c == 'x' || c == 'T' || c == 's' ? 0 : c;
    }
    if (b >= 0xE0) {
        const char c = kMinusculas[b - 0xE0];
        return c == '/' || c == 't' ? 0 : c;
    }
    return 0;
}

// Feet with six decimals, as the FMS plan writes its altitudes.
std::string AltitudFMS(int64_t pies) { return EnteroTexto(pies) + ".000000"; }

}  // namespace

// Keeps at most ten characters: ASCII letters, digits and "_" as they are, blanks as "_", accented
// letters as their plain letter, and every other byte is dropped. For example, "Base Ávila 2"
// becomes "Base_Avila" and stops at ten.
std::string IdentUsuarioXML(std::string_view ident, size_t posicion)
{
    std::string r;
    for (const char ch : ident) {
        if (r.size() == 10) break;
        const unsigned char b = static_cast<unsigned char>(ch);
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
            ch == '_')
            r += ch;
        else if (ch == ' ')
            r += '_';
        else if (const char letra = LetraSinAcento(b))
            r += letra;
    }
    // Nothing left, or only underscores: "WP" plus the point's index in the exported list, so the
    // fourth point gives "WP3".
    if (r.find_first_not_of('_') == std::string::npos)
        r = "WP" + EnteroTexto(static_cast<int64_t>(posicion));
    return r;
}

std::string TipoRutaXML(const Cabecera& c, const std::vector<PuntoExportado>& puntos)
{
    // IFR: a level above 180 is HighAlt, and "180" itself is LowAlt. VFR: "VOR" when any point is
    // a VOR or NDB beacon, else "Direct".
    if (!c.VFR) return TextoAEntero(c.Nivel) > 180 ? "HighAlt" : "LowAlt";
    for (const PuntoExportado& p : puntos)
        if (p.Clase == ClasePunto::VOR || p.Clase == ClasePunto::NDB) return "VOR";
    return "Direct";
}

void EscribirTextoPlanXML(std::ostream& out, const Estado& e, const Cabecera& c)
{
    // Any ErrorConversion from PuntosExportados is thrown here, before a line is built. front()
    // and back() are the departure and destination, which PuntosExportados always adds.
    const std::vector<PuntoExportado> puntos = PuntosExportados(e, c);
    const int64_t nivel = TextoAEntero(c.Nivel);
    const RegistroAeropuerto& s = e.Salida;
    const RegistroAeropuerto& d = e.Destino;
    // Built in Windows-1252 and turned into UTF-8 as a whole.
    std::string t;
    auto linea = [&t](int sangria, const std::string& l) {
        t += std::string(4 * sangria, ' ') + l + "\r\n";
    };
    linea(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    linea(0, "<SimBase.Document Type=\"AceXML\" version=\"1,0\">");
    linea(1, "<Descr>AceXML Document</Descr>");
    linea(1, "<FlightPlan.FlightPlan>");
    linea(2, TextoCabeceraXML("Title", s.Ident + " to " + d.Ident));
    linea(2, TextoCabeceraXML("FPType", TextoTipoVuelo(c)));
    linea(2, TextoCabeceraXML("RouteType", TipoRutaXML(c, puntos)));
    // Only the header's level is used here; level changes along the route show only in the
    // waypoints' altitudes.
    linea(2, TextoCabeceraXML("CruisingAlt", EnteroTexto(100 * static_cast<int64_t>(nivel))));
    linea(2, TextoCabeceraXML("DepartureID", s.Ident));
    linea(2, "<DepartureLLA>" + PosicionXML(s.Latitud, s.Longitud, puntos.front().AltitudPies) +
                 "</DepartureLLA>");
    linea(2, TextoCabeceraXML("DestinationID", d.Ident));
    linea(2, "<DestinationLLA>" + PosicionXML(d.Latitud, d.Longitud, puntos.back().AltitudPies) +
                 "</DestinationLLA>");
    linea(2, TextoCabeceraXML("Descr", s.Ident + ", " + d.Ident));
    const ProcedimientosVuelo& proc = e.Procedimientos;
    if (!proc.PistaSalida.empty())
        linea(2, TextoCabeceraXML("DeparturePosition", proc.PistaSalida));
    linea(2, TextoCabeceraXML("DepartureName", s.Nombre));
    linea(2, TextoCabeceraXML("DestinationName", d.Nombre));
    linea(2, "<AppVersion>");
    linea(3, "<AppVersionMajor>11</AppVersionMajor>");
    linea(3, "<AppVersionBuild>282174</AppVersionBuild>");
    linea(2, "</AppVersion>");
    auto linea3 = [&linea](const std::string& l) { linea(3, l); };
    // k is 0 for the departure, 1 for the first route row, size - 2 for the last route row and
    // size - 1 for the destination.
    for (size_t k = 0; k < puntos.size(); ++k) {
        const PuntoExportado& p = puntos[k];
        const std::string id =
            p.Clase == ClasePunto::Usuario ? IdentUsuarioXML(p.Ident, k) : p.Ident;
        linea(2, "<ATCWaypoint id=\"" + EscaparXML(id) + "\">");
        linea(3, TextoCabeceraXML("ATCWaypointType", TipoWaypointXML(p.Clase)));
        linea(3, "<WorldPosition>" + PosicionXML(p.Latitud, p.Longitud, p.AltitudPies) +
                     "</WorldPosition>");
        if (!p.Aerovia.empty()) linea(3, TextoCabeceraXML("ATCAirway", p.Aerovia));
        // The procedures end at the first route point and begin at the last;
        // their runways go with them, the destination's on the airport when
        // no arrival is named.
        if (k == 1 && !proc.Sid.empty()) {
            linea(3, TextoCabeceraXML("DepartureFP", proc.Sid));
            ElementosPistaXML(linea3, proc.PistaSalida);
        }
        if (k + 2 == puntos.size() && !proc.Star.empty()) {
            linea(3, TextoCabeceraXML("ArrivalFP", proc.Star));
            ElementosPistaXML(linea3, proc.PistaDestino);
        }
        // Without a STAR, the destination runway goes on the destination waypoint itself.
        if (k + 1 == puntos.size() && proc.Star.empty()) ElementosPistaXML(linea3, proc.PistaDestino);
        // User points are found by their position alone.
        if (p.Clase != ClasePunto::Usuario) {
            linea(3, "<ICAO>");
            if (p.Clase != ClasePunto::Aeropuerto && !p.Region.empty())
                linea(4, TextoCabeceraXML("ICAORegion", p.Region));
            linea(4, TextoCabeceraXML("ICAOIdent", p.Ident));
            linea(3, "</ICAO>");
        }
        linea(2, "</ATCWaypoint>");
    }
    linea(1, "</FlightPlan.FlightPlan>");
    linea(0, "</SimBase.Document>");
    // The text is converted as a whole after the BOM, matching the UTF-8 encoding the declaration
    // names.
    out << "\xEF\xBB\xBF" << Utf8DeCp1252(t);
}

std::string TextoPlanXML(const Estado& e, const Cabecera& c)
{
    std::ostringstream s;
    EscribirTextoPlanXML(s, e, c);
    return s.str();
}

void EscribirTextoFMS(std::ostream& out, const Estado& e, const Cabecera& c)
{
    const std::vector<PuntoExportado> puntos = PuntosExportados(e, c);
    std::string t;
    auto linea = [&t](const std::string& l) { t += l + "\r\n"; };
    linea("I");
    linea("1100 Version");
    // The cycle is written as Estado holds it; an empty Airac leaves "CYCLE " with nothing after
    // it.
    linea("CYCLE " + e.Airac);
    const ProcedimientosVuelo& proc = e.Procedimientos;
    auto opcional = [&linea](const char* clave, const std::string& valor) {
        if (!valor.empty()) linea(clave + valor);
    };
    linea("ADEP " + e.Salida.Ident);
    // Empty procedures and runways are left out. A runway gets "RW" before it, so "27R" gives
    // "DEPRWY RW27R".
    opcional("DEPRWY RW", proc.PistaSalida);
    opcional("SID ", proc.Sid);
    linea("ADES " + e.Destino.Ident);
    opcional("DESRWY RW", proc.PistaDestino);
    opcional("STAR ", proc.Star);
    // The count includes both airports, one per line written below.
    linea("NUMENR " + EnteroTexto(static_cast<int64_t>(puntos.size())));
    for (size_t i = 0; i < puntos.size(); ++i) {
        const PuntoExportado& p = puntos[i];
        // Airports are marked ADEP and ADES, and a leg without an airway is marked DRCT.
        // PuntosExportados empties the airway in a VFR flight, so every VFR leg is DRCT.
        const std::string via = i == 0                   ? "ADEP"
                                : i + 1 == puntos.size() ? "ADES"
                                : p.Aerovia.empty()      ? "DRCT"
                                                         : p.Aerovia;
        // A VOR at FL350 reached by an airway gives "3", the ident, the airway, "35000.000000" and
        // both positions in decimal degrees. A user point keeps the "_" that PuntosExportados put
        // for its blanks.
        linea(std::string(TipoFMS(p.Clase)) + " " + p.Ident + " " + via + " " +
              AltitudFMS(p.AltitudPies) + " " + GradosDecimales(p.Latitud) + " " +
              GradosDecimales(p.Longitud));
    }
    // Unlike the XML plan, no byte order mark is written.
    out << Utf8DeCp1252(t);
}

std::string TextoFMS(const Estado& e, const Cabecera& c)
{
    std::ostringstream s;
    EscribirTextoFMS(s, e, c);
    return s.str();
}

void EscribirPlanXML(const Estado& e, const Cabecera& c, const std::string& ruta,
                     const Disco& disco)
{
    // The text is built before EscribirSeguro is called, so a failing conversion throws before the
    // file is opened.
    const std::string texto = TextoPlanXML(e, c);
    disco.EscribirSeguro(ruta, [&texto](std::ostream& out) { out << texto; });
}

void EscribirFMS(const Estado& e, const Cabecera& c, const std::string& ruta, const Disco& disco)
{
    const std::string texto = TextoFMS(e, c);
    disco.EscribirSeguro(ruta, [&texto](std::ostream& out) { out << texto; });
}
