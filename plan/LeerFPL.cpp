// The GPS units' plan (.fpl): flight-plan with a waypoint-table (each
// waypoint's identifier, type, country-code, lat and lon in decimal degrees)
// and a route of route-points that name them; no airways, levels or
// procedures. The first and last points are the airports when they are ones.
#include "plan/PlanAjeno.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "plan/LectorXML.h"

PlanAjeno LeerFPLAjeno(std::string_view texto)
{
    const NodoXML raiz = LeerXML(texto);
    const NodoXML* tabla = raiz.Hijo("waypoint-table");
    const NodoXML* ruta = raiz.Hijo("route");
    if (!tabla || !ruta) throw ErrorNavirox("El plan .fpl no tiene tabla de puntos o ruta.");
    const std::vector<const NodoXML*> puntos = tabla->Todos("waypoint");
    const std::vector<const NodoXML*> pasos = ruta->Todos("route-point");
    PlanAjeno p;
    for (size_t k = 0; k < pasos.size(); ++k) {
        const NodoXML& r = *pasos[k];
        PuntoAjeno pt;
        pt.Ident = r.TextoDe("waypoint-identifier");
        const std::string tipo = r.TextoDe("waypoint-type");
        const std::string pais = r.TextoDe("waypoint-country-code");
        pt.Tipo = TipoDeNombre(tipo);
        for (const NodoXML* w : puntos) {
            if (w->TextoDe("identifier") != pt.Ident || w->TextoDe("type") != tipo ||
                w->TextoDe("country-code") != pais)
                continue;
            const auto lat = MicrogradosDeDecimal(w->TextoDe("lat"));
            const auto lon = MicrogradosDeDecimal(w->TextoDe("lon"));
            if (lat && lon) pt.Posicion = PosicionMicro{*lat, *lon};
            break;
        }
        if ((k == 0 || k + 1 == pasos.size()) && pt.Tipo == TipoAjeno::Aeropuerto) {
            (k == 0 ? p.Salida : p.Destino) = pt.Ident;
            continue;
        }
        p.Puntos.push_back(std::move(pt));
    }
    return p;
}
