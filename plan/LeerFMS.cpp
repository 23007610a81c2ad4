// The FMS plan (.fms): "I" or "A", the version (3 or 1100), then for 1100
// the keyed lines (CYCLE, ADEP or DEP, DEPRWY, SID, SIDTRANS, ADES or DES,
// DESRWY, STAR, STARTRANS, APP, APPTRANS, NUMENR) and one line per point:
// type, identifier, airway or DRCT (1100 only), altitude, latitude and
// longitude in decimal degrees. Types: 1 airport, 2 NDB, 3 VOR, 11 fix, 28
// a point by coordinates.
#include "plan/PlanAjeno.h"

#include "base/Conversion.h"
#include "base/Errores.h"

namespace {

std::vector<std::string> Palabras(std::string_view linea)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && static_cast<unsigned char>(linea[i]) <= 0x20) ++i;
        const size_t ini = i;
        while (i < linea.size() && static_cast<unsigned char>(linea[i]) > 0x20) ++i;
        if (i > ini) r.emplace_back(linea.substr(ini, i - ini));
    }
    return r;
}

TipoAjeno TipoFMS(const std::string& t)
{
    if (t == "1") return TipoAjeno::Aeropuerto;
    if (t == "2") return TipoAjeno::NDB;
    if (t == "3") return TipoAjeno::VOR;
    if (t == "28") return TipoAjeno::Usuario;
    return TipoAjeno::Fijo;
}

}  // namespace

PlanAjeno LeerFMSAjeno(std::string_view texto)
{
    // The file is UTF-8; a Windows-1252 one passes unchanged.
    const std::string t = Cp1252DeUtf8(texto.substr(0, 3) == "\xEF\xBB\xBF" ? texto.substr(3) : texto);
    std::vector<std::vector<std::string>> lineas;
    size_t i = 0;
    while (i <= t.size()) {
        const size_t fin = t.find('\n', i);
        lineas.push_back(Palabras(std::string_view(t).substr(i, fin == std::string::npos ? fin : fin - i)));
        if (fin == std::string::npos) break;
        i = fin + 1;
    }
    if (lineas.size() < 2 || lineas[1].empty() || (lineas[1][0] != "1100" && lineas[1][0] != "3"))
        throw ErrorNavirox("El plan FMS no es de la versi\xF3n 3 ni de la 1100.");
    const bool v3 = lineas[1][0] == "3";
    PlanAjeno p;
    ProcedimientosVuelo& pr = p.Procedimientos;
    std::vector<PuntoAjeno> puntos;
    for (size_t k = 2; k < lineas.size(); ++k) {
        const std::vector<std::string>& w = lineas[k];
        if (w.empty()) continue;
        const std::string clave = MayusculasCp1252(w[0]);
        const std::string valor = w.size() > 1 ? w[1] : "";
        if (clave == "ADEP") p.Salida = valor;
        else if (clave == "ADES") p.Destino = valor;
        else if (clave == "DEPRWY") pr.PistaSalida = PistaDeNombre(valor);
        else if (clave == "DESRWY") pr.PistaDestino = PistaDeNombre(valor);
        else if (clave == "SID") pr.Sid = valor;
        else if (clave == "STAR") pr.Star = valor;
        else if (clave == "SIDTRANS" || clave == "STARTRANS")
            p.NoUsado.push_back("la transici\xF3n " + valor);
        else if (clave == "APP") p.NoUsado.push_back("la aproximaci\xF3n " + valor);
        else if (!v3 && w.size() == 6 && LeerEntero(w[0])) {
            PuntoAjeno pt;
            pt.Tipo = TipoFMS(w[0]);
            pt.Ident = w[1];
            const std::string via = MayusculasCp1252(w[2]);
            const auto lat = MicrogradosDeDecimal(w[4]), lon = MicrogradosDeDecimal(w[5]);
            if (lat && lon) pt.Posicion = PosicionMicro{*lat, *lon};
            if (via == "ADEP" || via == "ADES") continue;  // the airports themselves
            if (via != "DRCT" && via != "DEP" && via != "DES" && w[2] != pr.Sid && w[2] != pr.Star)
                pt.Aerovia = w[2];
            puntos.push_back(std::move(pt));
        } else if (v3 && w.size() == 5 && LeerEntero(w[0]) && k > 3) {
            PuntoAjeno pt;
            pt.Tipo = TipoFMS(w[0]);
            pt.Ident = w[1];
            const auto lat = MicrogradosDeDecimal(w[3]), lon = MicrogradosDeDecimal(w[4]);
            if (lat && lon) pt.Posicion = PosicionMicro{*lat, *lon};
            puntos.push_back(std::move(pt));
        }
    }
    // Version 3 names no airports: the first and last airport points are they.
    if (v3 && !puntos.empty() && puntos.front().Tipo == TipoAjeno::Aeropuerto) {
        p.Salida = puntos.front().Ident;
        puntos.erase(puntos.begin());
    }
    if (v3 && !puntos.empty() && puntos.back().Tipo == TipoAjeno::Aeropuerto) {
        p.Destino = puntos.back().Ident;
        puntos.pop_back();
    }
    // The file gives altitudes by point only: the highest is the cruise.
    for (const std::vector<std::string>& w : lineas) {
        if (w.size() < 5 || !LeerEntero(w[0])) continue;
        if (const auto alt = EnteroDeDecimal(w[w.size() - 3]))
            if (!p.CruceroPies || *alt > *p.CruceroPies) p.CruceroPies = alt;
    }
    if (p.CruceroPies && *p.CruceroPies <= 0) p.CruceroPies.reset();
    p.Puntos = std::move(puntos);
    return p;
}
