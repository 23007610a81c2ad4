// The simulators' XML plan (.pln): FlightPlan.FlightPlan with its airports,
// level and flight rules, and one ATCWaypoint per point, the first and last
// being the airports. Procedures sit on the points where they end or begin,
// or (in the newer flight bags' files) in DepartureDetails and ArrivalDetails.
#include "formats/LectoresAjenos.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/LectorXML.h"

namespace {

// Latitude is the text before the first comma and longitude the text up to the second comma, or to
// the end when there is none: then c2 is npos and c2 - c1 - 1 wraps to a huge count, which substr
// cuts at the end of the string. Anything after the second comma is ignored, and a text with no
// comma gives nothing.
std::optional<PosicionMicro> PosicionMundo(const std::string& t)
{
    const size_t c1 = t.find(',');
    if (c1 == std::string::npos) return std::nullopt;
    const size_t c2 = t.find(',', c1 + 1);
    return PosicionDeGMS(std::string_view(t).substr(0, c1),
                         std::string_view(t).substr(c1 + 1, c2 - c1 - 1));
}

// Joins the number and side elements of a node, so "27" and "RIGHT" give "27R"; empty when they
// make no runway.
std::string PistaDe(const NodoXML& n)
{
    return PistaDeNumeroYLado(n.TextoDe("RunwayNumberFP"), n.TextoDe("RunwayDesignatorFP"));
}

// Overwrites the procedure and runway only with non-empty values, so a details element that lacks
// one keeps what earlier steps set; a missing element changes nothing.
void Detalles(const NodoXML* d, std::string& procedimiento, std::string& pista, const char* clave)
{
    if (!d) return;
    if (const std::string p = d->TextoDe(clave); !p.empty()) procedimiento = p;
    if (const std::string r = PistaDe(*d); !r.empty()) pista = r;
}

}  // namespace

PlanAjeno LeerPlanXMLAjeno(std::string_view texto)
{
    const NodoXML raiz = LeerXML(texto);
    const NodoXML* fp = raiz.Hijo("FlightPlan.FlightPlan");
    if (!fp) throw ErrorNavirox("El plan XML no tiene el elemento FlightPlan.FlightPlan.");
    PlanAjeno p;
    p.Salida = fp->TextoDe("DepartureID");
    p.Destino = fp->TextoDe("DestinationID");
    p.CruceroPies = EnteroDeDecimal(fp->TextoDe("CruisingAlt"));
    const std::string tipo = MayusculasCp1252(fp->TextoDe("FPType"));
    if (tipo == "VFR" || tipo == "IFR") p.VFR = tipo == "VFR";
    ProcedimientosVuelo& pr = p.Procedimientos;
    // DeparturePosition sets the departure runway first, so DepartureDetails and any point's
    // DepartureFP, applied later, take precedence over it.
    pr.PistaSalida = PistaDeNombre(fp->TextoDe("DeparturePosition"));
    Detalles(fp->Hijo("DepartureDetails"), pr.Sid, pr.PistaSalida, "DepartureFP");
    Detalles(fp->Hijo("ArrivalDetails"), pr.Star, pr.PistaDestino, "ArrivalFP");
    if (const NodoXML* a = fp->Hijo("ApproachDetails"))
        p.NoUsado.push_back("la aproximaci\xF3n " + a->TextoDe("ApproachTypeFP"));
    const std::vector<const NodoXML*> w = fp->Todos("ATCWaypoint");
    for (size_t k = 0; k < w.size(); ++k) {
        const NodoXML& n = *w[k];
        PuntoAjeno pt;
        const NodoXML* icao = n.Hijo("ICAO");
        // The identifier comes from ICAO/ICAOIdent, and from the id attribute when that is empty
        // or absent.
        pt.Ident = icao ? icao->TextoDe("ICAOIdent") : "";
        if (pt.Ident.empty()) pt.Ident = n.Atributo("id");
        pt.Tipo = TipoDeNombre(n.TextoDe("ATCWaypointType"));
        pt.Posicion = PosicionMundo(n.TextoDe("WorldPosition"));
        pt.Aerovia = n.TextoDe("ATCAirway");
        const bool extremo = k == 0 || k + 1 == w.size();
        // A point carrying both DepartureFP and ArrivalFP counts only as a departure point,
        // because the checks run in this order.
        if (const std::string sid = n.TextoDe("DepartureFP"); !sid.empty()) {
            pr.Sid = sid;
            if (const std::string r = PistaDe(n); !r.empty()) pr.PistaSalida = r;
        } else if (const std::string star = n.TextoDe("ArrivalFP"); !star.empty()) {
            pr.Star = star;
            if (const std::string r = PistaDe(n); !r.empty()) pr.PistaDestino = r;
        } else if (const std::string app = n.TextoDe("ApproachTypeFP"); !app.empty()) {
            p.NoUsado.push_back("la aproximaci\xF3n " + app + " a " + PistaDe(n));
            // The continue also skips the airport test below, so an approach point at either end
            // never fills Salida or Destino.
            continue;  // a point of the approach, which has no row here
        } else if (k + 1 == w.size() && pt.Tipo == TipoAjeno::Aeropuerto) {
            if (const std::string r = PistaDe(n); !r.empty()) pr.PistaDestino = r;
        }
        // An end airport fills a missing DepartureID or DestinationID and is then dropped. An end
        // airport that differs from the header stays as a route point: with DestinationID "LEMD"
        // and a last point "LEBL", LEBL is appended.
        if (extremo && pt.Tipo == TipoAjeno::Aeropuerto) {
            std::string& aeropuerto = k == 0 ? p.Salida : p.Destino;
            if (aeropuerto.empty()) aeropuerto = pt.Ident;
            if (aeropuerto == pt.Ident) continue;
        }
        AnadirPuntoAjeno(p, std::move(pt));
    }
    return p;
}
