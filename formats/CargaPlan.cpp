/*
 * Loads flight plans written by other programs and maps them onto the program's state. TextoPlan
 * reads the text whole, and FormatoDePlanAjeno tells its format from the XML root element or the
 * first lines. The text then goes to the matching reader, and LeerPlanAjeno refuses a cruise level
 * above kNivelMaximo. Importador turns each foreign point into a route row by matching it against
 * the database. The order is: a beacon or fix of that name within one nautical mile, then a town
 * within one mile, else a bare coordinate point. It then lays each airway between consecutive rows
 * and gathers everything it could not use into one message. CargarPlanCualquiera sends any text of
 * no foreign format to the program's own reader instead.
 */
#include "formats/CargaPlan.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/ArchivoPlan.h"
#include "formats/ExportarSimuladores.h"
#include "formats/LectorXML.h"
#include "formats/LectoresAjenos.h"
#include "os/Archivos.h"
#include "route/BuscaPuntos.h"
#include "route/CabeceraVuelo.h"
#include "route/EdicionRuta.h"
#include "route/InsercionAerovia.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <sstream>

namespace {

// Degrees times a million, rounded: 40.4168 gives 40416800.
PosicionMicro MicroDeGrados(const PosicionGrados& g)
{
    return {std::llround(g.Lat * 1e6), std::llround(g.Lon * 1e6)};
}

// Great-circle distance in nautical miles.
double MillasEntre(const PosicionMicro& a, const PosicionMicro& b)
{
    // kRad turns millionths of a degree into radians, and 3440.065 is the Earth's mean radius in
    // nautical miles. fmin keeps rounding from pushing s above 1, where asin of its root would
    // give NaN.
    constexpr double kRad = 3.14159265358979323846 / 180 / 1e6;
    const double la1 = static_cast<double>(a.Lat) * kRad, la2 = static_cast<double>(b.Lat) * kRad;
    const double dLa = la2 - la1, dLo = static_cast<double>(b.Lon - a.Lon) * kRad;
    const double s = std::sin(dLa / 2) * std::sin(dLa / 2) +
                     std::cos(la1) * std::cos(la2) * std::sin(dLo / 2) * std::sin(dLo / 2);
    return 2 * 3440.065 * std::asin(std::sqrt(std::fmin(1.0, s)));
}

std::optional<PosicionMicro> PosicionDeTabla(const TablaTexto& t, int32_t fila, int colLat,
                                             int colLon)
{
    // Both fields must read as whole numbers in millionths of a degree; otherwise the row takes no
    // part in the distance test.
    const auto lat = LeerEntero(t.Campo(fila, colLat));
    const auto lon = LeerEntero(t.Campo(fila, colLon));
    if (!lat || !lon) return std::nullopt;
    return PosicionMicro{*lat, *lon};
}

std::optional<PosicionMicro> PosicionDeFila(const FilaRuta& f)
{
    const auto g = PosicionDeTextos(f[ColRuta::Latitud], f[ColRuta::Longitud]);
    if (!g) return std::nullopt;
    return MicroDeGrados(*g);
}

// An identifier as a plan of another program may have made it from ours:
// capitals, letters without accents, blanks as "_".
std::string Normalizado(std::string_view ident)
{
    // A result of "WP0" is taken as no identifier, so it never matches a town.
    const std::string r = IdentUsuarioXML(MayusculasCp1252(ident), 0);
    return r == "WP0" ? std::string() : r;
}

// "#" ends a field of the plan file and control bytes have no place in a
// route row: neither survives into one.
std::string Limpio(std::string_view t)
{
    std::string r;
    // Bytes from 0x80 up stay. For example, " AB#C\t" loses the "#" and the tab and is trimmed to
    // "ABC".
    for (const char ch : t)
        if (ch != '#' && static_cast<unsigned char>(ch) >= 0x20) r += ch;
    return std::string(Recortar(r));
}

class Importador {
public:
    Importador(const PlanAjeno& p, Estado& e, Cabecera& c) : p_(p), e_(e), c_(c) {}

    std::optional<std::string> Aplicar()
    {
        // Each airport clears its record and header field first, so an airport not found leaves
        // both empty rather than holding the previous plan's.
        Aeropuerto(p_.Salida, "salida", e_.Salida, c_.ApSalida);
        Aeropuerto(p_.Destino, "destino", e_.Destino, c_.ApDestino);
        // Feet become hundreds rounded half up and padded to three digits: 8500 gives 85, so
        // "085", and 35040 gives "350". A missing or non-positive altitude leaves the level as it
        // was.
        if (p_.CruceroPies && *p_.CruceroPies > 0) {
            std::string n = EnteroTexto((*p_.CruceroPies + 50) / 100);
            if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
            c_.Nivel = n;
        }
        // Without flight rules in the plan, the current ones stay.
        if (p_.VFR) c_.VFR = *p_.VFR;
        ProcedimientosVuelo pr;
        pr.PistaSalida = Limpio(p_.Procedimientos.PistaSalida);
        pr.Sid = Limpio(p_.Procedimientos.Sid);
        pr.Star = Limpio(p_.Procedimientos.Star);
        pr.PistaDestino = Limpio(p_.Procedimientos.PistaDestino);
        // The departure airport seeds anterior_, so a first point without a position is placed
        // nearest to it.
        if (!e_.Salida.Latitud.empty())
            if (const auto g = PosicionDeTextos(e_.Salida.Latitud, e_.Salida.Longitud))
                anterior_ = MicroDeGrados(*g);
        std::vector<FilaRuta> filas;
        std::vector<std::string> aerovias;
        for (const PuntoAjeno& pt : p_.Puntos) {
            auto f = Fila(pt);
            // A point that cannot be placed is left out of the route and named in the message. Its
            // airway is left out too, because aerovias stays aligned with filas.
            if (!f) {
                noUsado_.push_back("el punto " + Limpio(pt.Ident) +
                                   ", sin posici\xF3n y que no est\xE1 en la base de datos");
                continue;
            }
            // anterior_ follows each kept row. If that row's coordinates do not read back, it
            // becomes empty and the next point without a position is sorted with no reference.
            anterior_ = PosicionDeFila(*f);
            filas.push_back(std::move(*f));
            aerovias.push_back(Limpio(pt.Aerovia));
        }
        std::optional<AeroviasPorNombre> porNombre;  // made for the first airway
        for (size_t k = 1; k < filas.size(); ++k) {
            // The airway named on point k leads into it, so it is written on row k-1; k starts at
            // 1 because the first point has nothing before it. Under VFR no airway is laid at all.
            if (aerovias[k].empty() || p_.VFR.value_or(false)) continue;
            FilaRuta& desde = filas[k - 1];
            // Padded or cut to five characters: "UN10" becomes "UN10 ".
            desde[ColRuta::ATS] = (aerovias[k] + "     ").substr(0, 5);
            // The airway index is built only when the first airway needs it, then reused for the
            // rest.
            if (!porNombre) porNombre.emplace(e_.Aerovias);
            // When TramoEnAerovia refuses the leg, the airway is cleared from the row and reported
            // as not joining the two points.
            if (TramoEnAerovia(e_.Aerovias, *porNombre, desde, filas[k])) continue;
            desde[ColRuta::ATS].clear();
            noUsado_.push_back("la aerov\355a " + aerovias[k] + " de " + desde[ColRuta::Ident] +
                               " a " + filas[k][ColRuta::Ident] + ", que no los une");
        }
        e_.Ruta = std::move(filas);
        // Level changes of the earlier route are dropped along with its rows.
        e_.NivelesRuta.clear();
        e_.Procedimientos = pr;
        // The reader's own leftovers come first, then the ones found here. nullopt means
        // everything was used.
        std::vector<std::string> todo = p_.NoUsado;
        todo.insert(todo.end(), noUsado_.begin(), noUsado_.end());
        if (todo.empty()) return std::nullopt;
        std::string m = "Del plan no se ha podido usar:";
        for (const std::string& s : todo) m += "\n- " + s;
        return m;
    }

private:
    void Aeropuerto(const std::string& ident, const char* cual, RegistroAeropuerto& r,
                    std::string& campo)
    {
        r = {};
        campo.clear();
        const std::string id = Limpio(ident);
        if (id.empty()) {
            noUsado_.push_back(std::string("el aeropuerto de ") + cual + ", que el plan no da");
            return;
        }
        // BuscarAeropuerto gives 0 for an identifier that is not in the table.
        const int32_t fila = BuscarAeropuerto(e_.Aeropuertos, id);
        if (fila == 0) {
            noUsado_.push_back(std::string("el aeropuerto de ") + cual + " " + id +
                               ", que no est\xE1 en la base de datos");
            return;
        }
        LeerAeropuerto(e_.Aeropuertos, fila, r);
        campo = id;
    }

    std::optional<FilaRuta> Fila(const PuntoAjeno& pt)
    {
        const std::string id = Limpio(pt.Ident);
        if (!pt.Posicion) return SinPosicion(id);
        const PosicionMicro& pos = *pt.Posicion;
        // A beacon or fix of the database at that place.
        const TablaTexto& ra = e_.Radioayudas;
        // The first row in FilasRadioayuda's order that lies within one nautical mile wins. A
        // point of that name farther away is not used.
        for (const int32_t fila : FilasRadioayuda(ra, id)) {
            const auto p = PosicionDeTabla(ra, fila, ColRadioayuda::Latitud, ColRadioayuda::Longitud);
            if (p && MillasEntre(*p, pos) <= 1.0) return FilaDeTramo(ra, fila, "");
        }
        // A town whose route identifier the file kept.
        const std::string normal = Normalizado(id);
        const TablaTexto& pb = e_.Poblaciones;
        for (const int32_t fila : Pueblos(normal)) {
            const auto p = PosicionDeTabla(pb, fila, ColPoblacion::Latitud, ColPoblacion::Longitud);
            if (p && MillasEntre(*p, pos) <= 1.0) {
                const PuntoRuta t = PuntoDePoblacion(EntradaDePoblacion(pb, fila));
                // The town's seven texts fill the row, and the last field is left empty, as for
                // the other new rows.
                return FilaRuta{t[0], t[1], t[2], t[3], t[4], t[5], t[6], ""};
            }
        }
        // A point by coordinates, as the coordinates dialog makes it.
        const std::string nombre = id.empty() ? "PUNTO" : id;
        // A point without a name is called PUNTO. Its coordinates are written back from millionths
        // of a degree in the display form.
        return FilaRuta{nombre, "FIX", nombre, "", LatitudDeMicro(pos.Lat),
                        LongitudDeMicro(pos.Lon), "LE", ""};
    }

    // Without a position only the database can place the point: of several
    // of that identifier, the nearest to the previous point.
    std::optional<FilaRuta> SinPosicion(const std::string& id)
    {
        const TablaTexto& ra = e_.Radioayudas;
        std::vector<int32_t> filas = FilasRadioayuda(ra, id);
        // With no database point of that name, the caller drops the point and reports it.
        if (filas.empty()) return std::nullopt;
        std::optional<PosicionGrados> ref;
        // ref stays empty when no earlier point could be placed.
        if (anterior_)
            ref = PosicionGrados{static_cast<double>(anterior_->Lat) / 1e6,
                                 static_cast<double>(anterior_->Lon) / 1e6};
        OrdenarPorCercania(ra, ColRadioayuda::Latitud, ColRadioayuda::Longitud, filas, ref);
        // The front row after sorting is taken.
        return FilaDeTramo(ra, filas.front(), "");
    }

    // The rows of the towns whose route identifier, as a plan of another
    // program makes it, is `normal`, in table order; the index is made for
    // the first point that asks, so that a long route does not go through
    // the whole table for each of its points.
    std::span<const int32_t> Pueblos(const std::string& normal)
    {
        // An identifier that normalises to nothing matches no town.
        if (normal.empty()) return {};
        // The index is built at most once per Importador, on the first call. With an empty town
        // table it is never built, and every call gives an empty span.
        if (pueblos_.empty() && e_.Poblaciones.Cuenta() > 0) {
            const TablaTexto& pb = e_.Poblaciones;
            pueblos_.reserve(static_cast<size_t>(pb.Cuenta()));
            for (int32_t fila = 1; fila <= pb.Cuenta(); ++fila)
                pueblos_.emplace_back(
                    Normalizado(pb.Campo(fila, ColPoblacion::Nombre).substr(0, 5)), fila);
            // Sorting the pairs orders equal keys by row, so each group keeps table order.
            std::sort(pueblos_.begin(), pueblos_.end());
            // The rows are copied in the same order into a flat array, so one span can hold a
            // whole group.
            for (const auto& [n, fila] : pueblos_) filasPueblos_.push_back(fila);
        }
        const auto menor = [](const std::pair<std::string, int32_t>& a, const std::string& n) {
            return a.first < n;
        };
        // lower_bound finds the first pair with the key and the walk forward finds the end of the
        // run. The same offsets then index filasPueblos_.
        const auto ini = std::lower_bound(pueblos_.begin(), pueblos_.end(), normal, menor);
        auto fin = ini;
        while (fin != pueblos_.end() && fin->first == normal) ++fin;
        return std::span<const int32_t>(filasPueblos_)
            .subspan(static_cast<size_t>(ini - pueblos_.begin()), static_cast<size_t>(fin - ini));
    }

    const PlanAjeno& p_;
    Estado& e_;
    Cabecera& c_;
    std::optional<PosicionMicro> anterior_;
    std::vector<std::string> noUsado_;
    std::vector<std::pair<std::string, int32_t>> pueblos_;  // sorted by identifier, then row
    std::vector<int32_t> filasPueblos_;                     // the rows in that order
};

// The name of the root element of an XML text, without its prefix.
std::string Raiz(std::string_view t)
{
    size_t i = 0;
    while ((i = t.find('<', i)) != std::string_view::npos) {
        if (t.substr(i, 2) == "<?" || t.substr(i, 2) == "<!") {
            // "<?" and "<!" tags are skipped by moving one past their "<" and searching again. The
            // first other tag gives the name, and "ns:OFP" yields "OFP".
            ++i;
            continue;
        }
        size_t fin = i + 1;
        while (fin < t.size() && t[fin] != ' ' && t[fin] != '>' && t[fin] != '/' &&
               t[fin] != '\r' && t[fin] != '\n' && t[fin] != '\t')
            ++fin;
        std::string_view n = t.substr(i + 1, fin - i - 1);
        const size_t dos = n.rfind(':');
        if (dos != std::string_view::npos) n.remove_prefix(dos + 1);
        return std::string(n);
    }
    return {};
}

// The whole text of a plan file; one larger than any plan is refused before
// the rest of it is read.
std::string TextoPlan(std::istream& in)
{
    std::string t;
    // read fails on a last, short chunk, so gcount is also checked to keep those bytes.
    char trozo[65536];
    while (in.read(trozo, sizeof trozo) || in.gcount() > 0) {
        t.append(trozo, static_cast<size_t>(in.gcount()));
        // Checked after each 64 KB chunk, so reading stops soon after the text passes 64 MB
        // instead of loading the whole file.
        if (t.size() > (64u << 20))
            throw ErrorNavirox("El archivo es demasiado grande para ser un plan de vuelo.");
    }
    // bad() means a read failure rather than the end of the file.
    if (in.bad()) throw ErrorArchivo("Read error", "");
    return t;
}

}  // namespace

std::optional<FormatoAjeno> FormatoDePlanAjeno(std::string_view t)
{
    // A UTF-8 byte-order mark is skipped before the first character is looked at.
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    const size_t ini = t.find_first_not_of(" \t\r\n");
    if (ini == std::string_view::npos) return std::nullopt;
    t.remove_prefix(ini);
    if (t[0] == '<') {
        const std::string raiz = Raiz(t);
        if (raiz == "SimBase.Document") return FormatoAjeno::PlanXML;
        if (raiz == "LittleNavmap") return FormatoAjeno::Lnmpln;
        if (raiz == "OFP") return FormatoAjeno::OFP;
        if (raiz == "flight-plan") return FormatoAjeno::FPL;
        return std::nullopt;
    }
    const size_t fin = t.find('\n');
    const std::string primera = MayusculasCp1252(Recortar(t.substr(0, fin)));
    if (primera == "[FLIGHTPLAN]") return FormatoAjeno::PLN;
    // For FMS, the first line must be "I" or "A" and the second "1100 VERSION" or "3 VERSION", in
    // any case after trimming.
    if ((primera == "I" || primera == "A") && fin != std::string_view::npos) {
        const std::string_view resto = t.substr(fin + 1);
        const std::string segunda = MayusculasCp1252(Recortar(resto.substr(0, resto.find('\n'))));
        if (segunda == "1100 VERSION" || segunda == "3 VERSION") return FormatoAjeno::FMS;
    }
    return std::nullopt;
}

namespace {

PlanAjeno LeerDeFormato(std::string_view texto)
{
    // UTF-16 text is refused before detection, which compares single bytes.
    RechazarUtf16(texto);
    const auto f = FormatoDePlanAjeno(texto);
    if (!f)
        throw ErrorNavirox(
            "El archivo no es un plan de vuelo que se pueda leer: se leen los planes XML de "
            "simulador (.pln), FMS (.fms), .lnmpln, OFP (.xml), .fpl y los .PLN antiguos.");
    switch (*f) {
    case FormatoAjeno::PlanXML: return LeerPlanXMLAjeno(texto);
    case FormatoAjeno::FMS: return LeerFMSAjeno(texto);
    case FormatoAjeno::Lnmpln: return LeerLnmplnAjeno(texto);
    case FormatoAjeno::OFP: return LeerOFPAjeno(texto);
    case FormatoAjeno::FPL: return LeerFPLAjeno(texto);
    // The PLN case breaks so that its reader runs after the switch.
    case FormatoAjeno::PLN: break;
    }
    return LeerPLNAjeno(texto);
}

}  // namespace

PlanAjeno LeerPlanAjeno(std::string_view texto)
{
    // The check uses the same (+50)/100 rounding as Importador, so the refused value is exactly
    // the level that would have been set.
    PlanAjeno p = LeerDeFormato(texto);
    // Hundreds of feet, as AplicarPlanAjeno rounds them; a level of none or
    // below is not taken at all.
    if (p.CruceroPies && (*p.CruceroPies + 50) / 100 > kNivelMaximo)
        throw ErrorNavirox("El plan da un nivel de crucero de " + EnteroTexto(*p.CruceroPies) +
                           " pies, por encima de FL" + EnteroTexto(kNivelMaximo) + ".");
    return p;
}

// The stream form reads the text whole, with TextoPlan's size limit, and then parses it.
PlanAjeno LeerPlanAjeno(std::istream& in) { return LeerPlanAjeno(TextoPlan(in)); }

PlanAjeno LeerPlanAjenoArchivo(const std::string& ruta)
{
    const auto in = AbrirLectura(ruta);
    return LeyendoPlan(ruta, [&] { return LeerPlanAjeno(*in); });
}

std::optional<std::string> AplicarPlanAjeno(const PlanAjeno& p, Estado& e, Cabecera& c)
{
    return Importador(p, e, c).Aplicar();
}

std::optional<std::string> CargarPlanCualquiera(const std::string& ruta, Estado& e, Cabecera& c)
{
    std::optional<PlanAjeno> ajeno;
    PlanArchivo propio;
    const auto in = AbrirLectura(ruta);
    // The format is decided inside LeyendoPlan, so a failure of either reader names the file.
    // Nothing is applied until reading has ended, so a failed read leaves the state untouched.
    LeyendoPlan(ruta, [&] {
        const std::string texto = TextoPlan(*in);
        RechazarUtf16(texto);
        // Any text that is not one of the foreign formats is read as the program's own plan.
        if (FormatoDePlanAjeno(texto)) {
            ajeno = LeerPlanAjeno(texto);
            return;
        }
        std::istringstream s(texto);
        propio = LeerPlan(s);
    });
    // Foreign plans may report what was not used; the program's own plans report nothing.
    if (ajeno) return AplicarPlanAjeno(*ajeno, e, c);
    AplicarPlan(propio, e, c);
    return std::nullopt;
}

std::vector<std::string> FiltrosPlanesCargar()
{
    // The first filter covers every accepted extension at once; the rest are one format each.
    return {"Planes de vuelo (*.PLA *.pln *.PLN *.fms *.lnmpln *.xml *.fpl)",
            "Planes de Vuelo Navirox  (*.PLA)",
            "Plan XML de simulador o GPS antiguo (*.pln *.PLN)",
            "Plan FMS de X-Plane (*.fms)",
            "Plan .lnmpln (*.lnmpln)",
            "OFP de planificador (*.xml)",
            "Plan de GPS (*.fpl)"};
}
