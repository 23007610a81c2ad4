// A flight planning service's operational flight plan (OFP, XML): origin and
// destination (icao_code, plan_rwy), general/initial_altitude in feet, and
// navlog/fix with ident, type, via_airway (the airway that reaches the fix,
// DCT when direct, the procedure's name on its fixes), is_sid_star, pos_lat
// and pos_long. The departure's last fix (reached by the procedure) is the
// route's first point; the arrival's fixes come after the route's last point,
// which is reached by an airway. The other fixes of the procedures and the
// top of climb and of descent have no row.
#include "formats/LectoresAjenos.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/LectorXML.h"

PlanAjeno LeerOFPAjeno(std::string_view texto)
{
    const NodoXML raiz = LeerXML(texto);
    PlanAjeno p;
    ProcedimientosVuelo& pr = p.Procedimientos;
    if (const NodoXML* o = raiz.Hijo("origin")) {
        p.Salida = o->TextoDe("icao_code");
        pr.PistaSalida = PistaDeNombre(o->TextoDe("plan_rwy"));
    }
    if (const NodoXML* d = raiz.Hijo("destination")) {
        p.Destino = d->TextoDe("icao_code");
        pr.PistaDestino = PistaDeNombre(d->TextoDe("plan_rwy"));
    }
    if (const NodoXML* g = raiz.Hijo("general"))
        p.CruceroPies = EnteroDeDecimal(g->TextoDe("initial_altitude"));
    p.VFR = false;
    const NodoXML* navlog = raiz.Hijo("navlog");
    if (!navlog) throw ErrorNavirox("El OFP no tiene el elemento navlog con los puntos de la ruta.");
    struct Fijo {
        PuntoAjeno Punto;
        bool Procedimiento;
    };
    std::vector<Fijo> fijos;
    for (const NodoXML* n : navlog->Todos("fix")) {
        PuntoAjeno pt;
        pt.Ident = n->TextoDe("ident");
        const std::string tipo = MayusculasCp1252(n->TextoDe("type"));
        if (tipo == "LTLG" && (pt.Ident == "TOC" || pt.Ident == "TOD")) continue;
        pt.Tipo = tipo == "WPT" ? TipoAjeno::Fijo : TipoDeNombre(tipo);
        pt.Posicion = PosicionDeDecimales(n->TextoDe("pos_lat"), n->TextoDe("pos_long"));
        const std::string via = n->TextoDe("via_airway");
        const bool proc = n->TextoDe("is_sid_star") == "1";
        // On a procedure's fixes the name of the procedure, taken below.
        if (proc || MayusculasCp1252(via) != "DCT") pt.Aerovia = via;
        fijos.push_back({std::move(pt), proc});
    }
    // The airports at the ends of the log.
    if (!fijos.empty() && fijos.back().Punto.Tipo == TipoAjeno::Aeropuerto &&
        fijos.back().Punto.Ident == p.Destino)
        fijos.pop_back();
    if (!fijos.empty() && fijos.front().Punto.Tipo == TipoAjeno::Aeropuerto &&
        fijos.front().Punto.Ident == p.Salida)
        fijos.erase(fijos.begin());
    size_t ini = 0, fin = fijos.size();
    while (ini < fin && fijos[ini].Procedimiento) ++ini;
    if (ini > 0) {
        pr.Sid = fijos[ini - 1].Punto.Aerovia;
        --ini;  // where the departure ends, the route begins
        fijos[ini].Punto.Aerovia.clear();
    }
    while (fin > ini + 1 && fijos[fin - 1].Procedimiento) --fin;
    if (fin < fijos.size()) pr.Star = fijos[fin].Punto.Aerovia;
    for (size_t k = ini; k < fin; ++k) {
        if (k > ini && fijos[k].Procedimiento) fijos[k].Punto.Aerovia.clear();
        AnadirPuntoAjeno(p, std::move(fijos[k].Punto));
    }
    return p;
}
