// The open planners' plan (.lnmpln): LittleNavmap/Flightplan with a Header
// (FlightplanType, CruisingAlt), Procedures (SID, STAR, Approach, each with
// Name, Runway, Transition) and Waypoints, each with Ident, Region, Airway
// (the airway that reaches it), Type and a Pos element whose attributes Lat
// and Lon are decimal degrees; the first and last are the airports.
#include "formats/LectoresAjenos.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/LectorXML.h"

PlanAjeno LeerLnmplnAjeno(std::string_view texto)
{
    const NodoXML raiz = LeerXML(texto);
    const NodoXML* fp = raiz.Hijo("Flightplan");
    if (!fp) throw ErrorNavirox("El plan .lnmpln no tiene el elemento Flightplan.");
    PlanAjeno p;
    if (const NodoXML* h = fp->Hijo("Header")) {
        p.CruceroPies = EnteroDeDecimal(h->TextoDe("CruisingAlt"));
        const std::string tipo = MayusculasCp1252(h->TextoDe("FlightplanType"));
        if (tipo == "VFR" || tipo == "IFR") p.VFR = tipo == "VFR";
    }
    ProcedimientosVuelo& pr = p.Procedimientos;
    if (const NodoXML* proc = fp->Hijo("Procedures")) {
        if (const NodoXML* sid = proc->Hijo("SID")) {
            pr.Sid = sid->TextoDe("Name");
            pr.PistaSalida = PistaDeNombre(sid->TextoDe("Runway"));
            if (const std::string t = sid->TextoDe("Transition"); !t.empty())
                p.NoUsado.push_back("la transici\xF3n " + t);
        }
        if (const NodoXML* star = proc->Hijo("STAR")) {
            pr.Star = star->TextoDe("Name");
            pr.PistaDestino = PistaDeNombre(star->TextoDe("Runway"));
            if (const std::string t = star->TextoDe("Transition"); !t.empty())
                p.NoUsado.push_back("la transici\xF3n " + t);
        }
        if (const NodoXML* app = proc->Hijo("Approach")) {
            if (const std::string r = PistaDeNombre(app->TextoDe("Runway")); !r.empty())
                pr.PistaDestino = r;
            p.NoUsado.push_back("la aproximaci\xF3n " + app->TextoDe("Name") + " " +
                                app->TextoDe("ARINC"));
        }
    }
    const NodoXML* lista = fp->Hijo("Waypoints");
    const std::vector<const NodoXML*> w =
        lista ? lista->Todos("Waypoint") : std::vector<const NodoXML*>();
    for (size_t k = 0; k < w.size(); ++k) {
        const NodoXML& n = *w[k];
        PuntoAjeno pt;
        pt.Ident = n.TextoDe("Ident");
        pt.Tipo = TipoDeNombre(n.TextoDe("Type"));
        pt.Aerovia = n.TextoDe("Airway");
        if (const NodoXML* pos = n.Hijo("Pos"))
            pt.Posicion = PosicionDeDecimales(pos->Atributo("Lat"), pos->Atributo("Lon"));
        if ((k == 0 || k + 1 == w.size()) && pt.Tipo == TipoAjeno::Aeropuerto) {
            (k == 0 ? p.Salida : p.Destino) = pt.Ident;
            continue;
        }
        AnadirPuntoAjeno(p, std::move(pt));
    }
    return p;
}
