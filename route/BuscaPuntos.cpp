/*
 * Finds towns by part of their name and beacons by exact identifier in the text tables. It turns
 * found rows into listed entries, route points and display lines, and can reorder the rows nearest
 * first to where the route ends. The row searches return 1-based table rows, and the Buscar
 * functions build their entries from those rows in the same order. The Cercanas searches chain a
 * row search, ReferenciaBusqueda and OrdenarPorCercania. Each found row's stored coordinates are
 * read during the search, so a bad one throws then rather than later.
 */
#include "route/BuscaPuntos.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/Coordenadas.h"
#include "core/DistanciaRumbo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Capital of every Windows-1252 byte, so that a row's name is compared
// without making a new text for it.
std::array<char, 256> TablaMayusculas()
{
    // Rebuilt on each call. The search text goes through the same MayusculasCp1252, so both sides
    // are compared in the same capitals.
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const char b = static_cast<char>(c);
        t[static_cast<size_t>(c)] = MayusculasCp1252(std::string_view(&b, 1))[0];
    }
    return t;
}

}  // namespace

std::vector<int32_t> FilasPoblacion(const TablaTexto& poblaciones, std::string_view texto)
{
    std::vector<int32_t> r;
    // An empty text would be found in every name, so it matches none instead.
    if (texto.empty()) return r;
    const std::array<char, 256> mayus = TablaMayusculas();
    const std::string buscado = MayusculasCp1252(texto);
    const size_t m = buscado.size();
    // Compared byte by byte through the table: no text is made for a row
    // that does not match.
    auto contiene = [&](std::string_view n) {
        // Each start position whose byte matches the first searched byte is extended byte by byte.
        // A name shorter than the text never enters the loop. For example, "manca" becomes "MANCA"
        // and matches "SALAMANCA" from index 4.
        for (size_t i = 0; i + m <= n.size(); ++i) {
            if (mayus[static_cast<unsigned char>(n[i])] != buscado[0]) continue;
            size_t j = 1;
            while (j < m && mayus[static_cast<unsigned char>(n[i + j])] == buscado[j]) ++j;
            if (j == m) return true;
        }
        return false;
    };
    for (int32_t fila = 1; fila <= poblaciones.Cuenta(); ++fila) {
        const std::string_view n = poblaciones.Campo(fila, ColPoblacion::Nombre);
        if (!contiene(n)) continue;
        // The converted values are discarded; these calls are made only for their throw.
        EnteroDeTabla(poblaciones.Campo(fila, ColPoblacion::Latitud));
        EnteroDeTabla(poblaciones.Campo(fila, ColPoblacion::Longitud));
        r.push_back(fila);
    }
    return r;
}

EntradaPoblacion EntradaDePoblacion(const TablaTexto& poblaciones, int32_t fila)
{
    return {std::string(poblaciones.Campo(fila, ColPoblacion::Nombre)),
            LatitudTexto(poblaciones.Campo(fila, ColPoblacion::Latitud)),
            LongitudTexto(poblaciones.Campo(fila, ColPoblacion::Longitud))};
}

std::vector<EntradaPoblacion> BuscarPoblaciones(const TablaTexto& poblaciones,
                                                std::string_view texto)
{
    const std::vector<int32_t> filas = FilasPoblacion(poblaciones, texto);
    std::vector<EntradaPoblacion> r;
    r.reserve(filas.size());
    for (int32_t fila : filas) r.push_back(EntradaDePoblacion(poblaciones, fila));
    return r;
}

std::string LineaPoblacion(const EntradaPoblacion& e)
{
    return e.Nombre + " -  ( " + e.Latitud + " - " + e.Longitud + " )";
}

PuntoRuta PuntoDePoblacion(const EntradaPoblacion& e)
{
    // substr keeps a shorter name whole: "Soria" stays "Soria", while "Salamanca" becomes "Salam".
    return {e.Nombre.substr(0, 5), "FIX", e.Nombre, "", e.Latitud, e.Longitud, "ESP"};
}

std::vector<int32_t> FilasRadioayuda(const TablaTexto& radioayudas, std::string_view ident)
{
    // The index visits the rows of that identifier only, in table order.
    const IndiceColumna& indice = radioayudas.Indice(ColRadioayuda::Ident);
    // An identifier with no rows gives primera 0, so both loops are skipped and the result is
    // empty.
    const int32_t primera = indice.Primera(radioayudas, ident);
    size_t n = 0;
    // The first pass only counts the rows in the chain.
    for (int32_t fila = primera; fila != 0; fila = indice.Siguiente(fila)) ++n;
    std::vector<int32_t> r;
    r.reserve(n);  // hundreds of thousands of rows are not copied again and again
    for (int32_t fila = primera; fila != 0; fila = indice.Siguiente(fila)) {
        // A coordinate that cannot be shown fails now, as listing the row would.
        EnteroDeTabla(radioayudas.Campo(fila, ColRadioayuda::Latitud));
        EnteroDeTabla(radioayudas.Campo(fila, ColRadioayuda::Longitud));
        r.push_back(fila);
    }
    return r;
}

PuntoRuta PuntoDeRadioayuda(const TablaTexto& radioayudas, int32_t fila)
{
    // The text fields are copied out of the table unchanged; only the coordinates are converted to
    // display form.
    auto campo = [&](int col) { return std::string(radioayudas.Campo(fila, col)); };
    return {campo(ColRadioayuda::Ident),
            campo(ColRadioayuda::Tipo),
            campo(ColRadioayuda::Nombre),
            campo(ColRadioayuda::Frecuencia),
            LatitudTexto(radioayudas.Campo(fila, ColRadioayuda::Latitud)),
            LongitudTexto(radioayudas.Campo(fila, ColRadioayuda::Longitud)),
            campo(ColRadioayuda::Region)};
}

std::vector<PuntoRuta> BuscarRadioayudas(const TablaTexto& radioayudas, std::string_view ident)
{
    const std::vector<int32_t> filas = FilasRadioayuda(radioayudas, ident);
    std::vector<PuntoRuta> r;
    r.reserve(filas.size());
    for (int32_t fila : filas) r.push_back(PuntoDeRadioayuda(radioayudas, fila));
    return r;
}

std::string LineaRadioayuda(const PuntoRuta& p)
{
    return p[ColRuta::Ident] + " - " + p[ColRuta::Tipo] + " - " + p[ColRuta::Nombre] + " - " +
           p[ColRuta::Freq] + " - " + p[ColRuta::Reg] + " -  ( " + p[ColRuta::Latitud] + " - " +
           p[ColRuta::Longitud] + " )";
}

std::optional<PosicionGrados> PosicionDeTextos(const std::string& latitud,
                                               const std::string& longitud)
{
    try {
        // Both conversions are inside the try, so either one failing gives nothing.
        return PosicionGrados{LatitudGrados(latitud), LongitudGrados(longitud)};
    } catch (const ErrorNavirox&) {
        return std::nullopt;
    }
}

double Lejania(const PosicionGrados& a, const PosicionGrados& b)
{
    return DistanciaPlanaNM(a.Lat - b.Lat, a.Lon - b.Lon, (a.Lat + b.Lat) / 2);
}

std::optional<PosicionGrados> ReferenciaBusqueda(const Estado& e)
{
    // The last route point is tried first; if its texts do not read, the search falls back to the
    // departure airport instead of giving up.
    if (!e.Ruta.empty()) {
        const FilaRuta& f = e.Ruta.back();
        if (auto p = PosicionDeTextos(f[ColRuta::Latitud], f[ColRuta::Longitud])) return p;
    }
    // With no departure latitude there is no reference at all.
    if (e.Salida.Latitud.empty()) return std::nullopt;
    return PosicionDeTextos(e.Salida.Latitud, e.Salida.Longitud);
}

void OrdenarPorCercania(const TablaTexto& t, int colLat, int colLon, std::vector<int32_t>& filas,
                        const std::optional<PosicionGrados>& ref)
{
    // Fewer than two rows need no order, and without a reference no distance can be measured.
    if (!ref || filas.size() < 2) return;
    std::vector<std::pair<double, int32_t>> d;
    d.reserve(filas.size());
    for (const int32_t fila : filas) {
        const auto lat = LeerEntero(t.Campo(fila, colLat));
        const auto lon = LeerEntero(t.Campo(fila, colLon));
        // Rows are checked when listed; one that cannot be read goes last.
        const double lejania = lat && lon ? Lejania(*ref, {*lat / 1e6, *lon / 1e6}) : 1e300;
        d.emplace_back(lejania, fila);
    }
    // stable_sort keeps table order among equal distances, and so also among the unread rows,
    // which all sit at 1e300.
    std::stable_sort(d.begin(), d.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < d.size(); ++k) filas[k] = d[k].second;
}

std::vector<int32_t> FilasPoblacionCercanas(const Estado& e, std::string_view texto)
{
    std::vector<int32_t> filas = FilasPoblacion(e.Poblaciones, texto);
    OrdenarPorCercania(e.Poblaciones, ColPoblacion::Latitud, ColPoblacion::Longitud, filas,
                       ReferenciaBusqueda(e));
    return filas;
}

std::vector<int32_t> FilasRadioayudaCercanas(const Estado& e, std::string_view ident)
{
    std::vector<int32_t> filas = FilasRadioayuda(e.Radioayudas, ident);
    OrdenarPorCercania(e.Radioayudas, ColRadioayuda::Latitud, ColRadioayuda::Longitud, filas,
                       ReferenciaBusqueda(e));
    return filas;
}
