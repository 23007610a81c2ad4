/*
 * Ties the three export formats to their dialog texts, extensions, proposed names and writers, and
 * picks a format from a command-line name or a file name. ExportarPlan runs ComprobarPlan and only
 * then hands off to EscribirExportacion, which passes control to one of the three writers. In each
 * switch, PlnAntiguo breaks out to the statement after it, so every value returns something.
 */
#include "formats/FormatoExportacion.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/Exportacion.h"
#include "formats/ExportarFS.h"
#include "formats/ExportarSimuladores.h"

std::vector<FormatoExportacion> FormatosExportacion()
{
    // The order here is the dialog's file-type order, and the first entry is preselected.
    return {FormatoExportacion::PlnAntiguo, FormatoExportacion::XmlActual, FormatoExportacion::Fms};
}

std::string FiltroExportacion(FormatoExportacion f)
{
    switch (f) {
    case FormatoExportacion::XmlActual: return "Plan XML de simulador actual (*.pln)";
    case FormatoExportacion::Fms: return "Plan FMS de X-Plane 11/12 (*.fms)";
    case FormatoExportacion::PlnAntiguo: break;
    }
    return "Planes de Vuelo MS Flight Simulator  (*.PLN)";
}

std::string ExtensionExportacion(FormatoExportacion f)
{
    switch (f) {
    case FormatoExportacion::XmlActual: return "pln";
    case FormatoExportacion::Fms: return "fms";
    case FormatoExportacion::PlnAntiguo: break;
    }
    return "PLN";
}

std::string NombrePropuestoExportacion(const Estado& e, const Cabecera& c, FormatoExportacion f)
{
    return NombrePropuesto(e, c, ExtensionExportacion(f));
}

std::optional<FormatoExportacion> FormatoDeNombre(std::string_view nombre)
{
    if (nombre == "pln") return FormatoExportacion::PlnAntiguo;
    if (nombre == "xml") return FormatoExportacion::XmlActual;
    if (nombre == "fms") return FormatoExportacion::Fms;
    return std::nullopt;
}

FormatoExportacion FormatoDeArchivo(std::string_view ruta)
{
    // Only the last four characters are compared, upper-cased: "Ruta.Fms" gives ".FMS" and so Fms.
    // A name shorter than four characters gives "" and therefore PlnAntiguo.
    const std::string ext = ruta.size() >= 4 ? MayusculasCp1252(ruta.substr(ruta.size() - 4)) : "";
    if (ext == ".FMS") return FormatoExportacion::Fms;
    // Today's simulators read only the XML plan: a .pln asks for it unless
    // the old format is named.
    if (ext == ".PLN") return FormatoExportacion::XmlActual;
    // A name ending in ".PLN" has already returned XmlActual, so the old format is reached only by
    // other extensions or by FormatoDeNombre("pln").
    return FormatoExportacion::PlnAntiguo;
}

FormatoExportacion FormatoExportacionPorOmision() { return FormatoExportacion::XmlActual; }

void ExportarPlan(const Estado& e, const Cabecera& c, FormatoExportacion f, const std::string& ruta,
                  const Disco& disco)
{
    // The check comes before any writer runs, so a failing plan throws without touching the file
    // at `ruta`.
    if (const auto fallo = ComprobarPlan(c, e)) throw ErrorNavirox(*fallo);
    EscribirExportacion(e, c, f, ruta, disco);
}

void EscribirExportacion(const Estado& e, const Cabecera& c, FormatoExportacion f,
                         const std::string& ruta, const Disco& disco)
{
    switch (f) {
    case FormatoExportacion::XmlActual: EscribirPlanXML(e, c, ruta, disco); return;
    case FormatoExportacion::Fms: EscribirFMS(e, c, ruta, disco); return;
    case FormatoExportacion::PlnAntiguo: break;
    }
    EscribirPLN(e, c, ruta, disco);
}
