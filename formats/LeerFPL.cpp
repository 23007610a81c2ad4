// The GPS units' plan (.fpl): flight-plan with a waypoint-table (each
// waypoint's identifier, type, country-code, lat and lon in decimal degrees)
// and a route of route-points that name them; no airways, levels or
// procedures. The first and last points are the airports when they are ones.
#include "formats/LectoresAjenos.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/LectorXML.h"

#include <map>
#include <tuple>

PlanAjeno LeerFPLAjeno(std::string_view texto)
{
    const NodoXML raiz = LeerXML(texto);
    const NodoXML* tabla = raiz.Hijo("waypoint-table");
    const NodoXML* ruta = raiz.Hijo("route");
    if (!tabla || !ruta) throw ErrorNavirox("El plan .fpl no tiene tabla de puntos o ruta.");
    // The table's waypoints by identifier, type and country, the first of
    // each: a route point finds its own without going through the table.
    using Clave = std::tuple<std::string, std::string, std::string>;
    std::map<Clave, const NodoXML*> puntos;
    for (const NodoXML* w : tabla->Todos("waypoint"))
        puntos.try_emplace(
            Clave{w->TextoDe("identifier"), w->TextoDe("type"), w->TextoDe("country-code")}, w);
    const std::vector<const NodoXML*> pasos = ruta->Todos("route-point");
    PlanAjeno p;
    for (size_t k = 0; k < pasos.size(); ++k) {
        const NodoXML& r = *pasos[k];
        PuntoAjeno pt;
        pt.Ident = r.TextoDe("waypoint-identifier");
        const std::string tipo = r.TextoDe("waypoint-type");
        pt.Tipo = TipoDeNombre(tipo);
        const auto w = puntos.find(Clave{pt.Ident, tipo, r.TextoDe("waypoint-country-code")});
        if (w != puntos.end())
            pt.Posicion = PosicionDeDecimales(w->second->TextoDe("lat"), w->second->TextoDe("lon"));
        if ((k == 0 || k + 1 == pasos.size()) && pt.Tipo == TipoAjeno::Aeropuerto) {
            (k == 0 ? p.Salida : p.Destino) = pt.Ident;
            continue;
        }
        AnadirPuntoAjeno(p, std::move(pt));
    }
    return p;
}
