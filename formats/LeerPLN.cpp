// The old GPS plan (.PLN) as this program writes it: an INI section
// [flightplan] with type, cruising_altitude, departure_id, destination_id and
// waypoint.N = region, identifier, , identifier, type letter, latitude,
// longitude, altitude, airway. The airway on a waypoint is the one flown
// from it to the next, as the route rows hold it.
#include "formats/LectoresAjenos.h"

#include "base/Conversion.h"
#include "base/Errores.h"

#include <map>

namespace {

std::vector<std::string> Campos(std::string_view t)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (true) {
        const size_t coma = t.find(',', i);
        r.emplace_back(Recortar(t.substr(i, coma == std::string_view::npos ? coma : coma - i)));
        if (coma == std::string_view::npos) return r;
        i = coma + 1;
    }
}

}  // namespace

PlanAjeno LeerPLNAjeno(std::string_view texto)
{
    PlanAjeno p;
    std::map<int32_t, std::vector<std::string>> puntos;
    size_t i = 0;
    bool seccion = false;
    while (i < texto.size()) {
        const size_t fin = texto.find('\n', i);
        const std::string_view linea =
            Recortar(texto.substr(i, fin == std::string_view::npos ? fin : fin - i));
        i = fin == std::string_view::npos ? texto.size() : fin + 1;
        if (!linea.empty() && linea[0] == '[') {
            seccion = MayusculasCp1252(linea) == "[FLIGHTPLAN]";
            continue;
        }
        const size_t igual = linea.find('=');
        if (!seccion || igual == std::string_view::npos) continue;
        const std::string clave = MayusculasCp1252(Recortar(linea.substr(0, igual)));
        const std::string_view valor = Recortar(linea.substr(igual + 1));
        if (clave == "TYPE") {
            const std::string t = MayusculasCp1252(valor);
            if (t == "VFR" || t == "IFR") p.VFR = t == "VFR";
        } else if (clave == "CRUISING_ALTITUDE") {
            p.CruceroPies = EnteroDeDecimal(valor);
        } else if (clave == "DEPARTURE_ID") {
            p.Salida = Campos(valor)[0];
        } else if (clave == "DESTINATION_ID") {
            p.Destino = Campos(valor)[0];
        } else if (clave.rfind("WAYPOINT.", 0) == 0) {
            const auto n = LeerEntero(std::string_view(clave).substr(9));
            if (!n || *n < 0) continue;
            // The route's points and the airports at its ends.
            if (puntos.size() >= kMaxPuntosAjeno + 2 && !puntos.count(*n))
                throw ErrorDemasiadosPuntos();
            puntos[*n] = Campos(valor);
        }
    }
    if (puntos.empty() && p.Salida.empty())
        throw ErrorNavirox("El plan .PLN no tiene la secci\xF3n [flightplan] con sus puntos.");
    std::string aerovia;  // the previous waypoint's: the one that reaches this one
    size_t k = 0;
    for (const auto& [n, f] : puntos) {
        const bool extremo = k == 0 || k + 1 == puntos.size();
        ++k;
        PuntoAjeno pt;
        pt.Ident = f.size() > 1 ? f[1] : "";
        pt.Tipo = TipoDeNombre(f.size() > 4 ? f[4] : "");
        if (f.size() > 6) pt.Posicion = PosicionDeGMS(f[5], f[6]);
        pt.Aerovia = aerovia;
        aerovia = f.size() > 8 ? f[8] : "";
        if (extremo && pt.Tipo == TipoAjeno::Aeropuerto &&
            (pt.Ident == p.Salida || pt.Ident == p.Destino))
            continue;
        AnadirPuntoAjeno(p, std::move(pt));
    }
    return p;
}
