// The FMS plan (.fms): "I" or "A", the version (3 or 1100), then for 1100
// the keyed lines (CYCLE, ADEP or DEP, DEPRWY, SID, SIDTRANS, ADES or DES,
// DESRWY, STAR, STARTRANS, APP, APPTRANS, NUMENR) and one line per point:
// type, identifier, airway or DRCT (1100 only), altitude, latitude and
// longitude in decimal degrees. Types: 1 airport, 2 NDB, 3 VOR, 11 fix, 28
// a point by coordinates.
#include "formats/LectoresAjenos.h"

#include "base/Conversion.h"
#include "base/Errores.h"

#include <optional>
#include <utility>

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
    const std::string t =
        Cp1252DeUtf8(texto.substr(0, 3) == "\xEF\xBB\xBF" ? texto.substr(3) : texto);
    PlanAjeno p;
    ProcedimientosVuelo& pr = p.Procedimientos;
    bool v3 = false;
    // Version 3 names no airports: the first and last airport points are
    // they. The last point waits until the next one shows it is not.
    std::optional<PuntoAjeno> pendiente;
    std::optional<std::string> salidaV3;
    bool primero = true;
    // Line by line, the words of one at a time: a file of a million points
    // stops at the first point past the most a route holds.
    size_t i = 0, k = 0;
    for (; i <= t.size(); ++k) {
        const size_t fin = t.find('\n', i);
        const std::vector<std::string> w =
            Palabras(std::string_view(t).substr(i, fin == std::string::npos ? fin : fin - i));
        i = fin == std::string::npos ? t.size() + 1 : fin + 1;
        // The file gives altitudes by point only: the highest is the cruise.
        if (w.size() >= 5 && LeerEntero(w[0]))
            if (const auto alt = EnteroDeDecimal(w[w.size() - 3]))
                if (!p.CruceroPies || *alt > *p.CruceroPies) p.CruceroPies = alt;
        if (k == 1) {
            if (w.empty() || (w[0] != "1100" && w[0] != "3"))
                throw ErrorNavirox("El plan FMS no es de la versi\xF3n 3 ni de la 1100.");
            v3 = w[0] == "3";
        }
        if (k < 2 || w.empty()) continue;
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
            pt.Posicion = PosicionDeDecimales(w[4], w[5]);
            if (via == "ADEP" || via == "ADES") continue;  // the airports themselves
            if (via != "DRCT" && via != "DEP" && via != "DES" && w[2] != pr.Sid && w[2] != pr.Star)
                pt.Aerovia = w[2];
            AnadirPuntoAjeno(p, std::move(pt));
        } else if (v3 && w.size() == 5 && LeerEntero(w[0]) && k > 3) {
            PuntoAjeno pt;
            pt.Tipo = TipoFMS(w[0]);
            pt.Ident = w[1];
            pt.Posicion = PosicionDeDecimales(w[3], w[4]);
            if (std::exchange(primero, false) && pt.Tipo == TipoAjeno::Aeropuerto) {
                salidaV3 = pt.Ident;
                continue;
            }
            if (pendiente) AnadirPuntoAjeno(p, std::move(*pendiente));
            pendiente = std::move(pt);
        }
    }
    if (k < 2) throw ErrorNavirox("El plan FMS no es de la versi\xF3n 3 ni de la 1100.");
    if (salidaV3) p.Salida = *salidaV3;
    if (pendiente && pendiente->Tipo == TipoAjeno::Aeropuerto) p.Destino = pendiente->Ident;
    else if (pendiente) AnadirPuntoAjeno(p, std::move(*pendiente));
    if (p.CruceroPies && *p.CruceroPies <= 0) p.CruceroPies.reset();
    return p;
}
