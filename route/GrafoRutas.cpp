#include "route/GrafoRutas.h"

#include "core/Conversion.h"
#include "core/Coordenadas.h"
#include "route/InsercionAerovia.h"
#include "route/TextoRuta.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace {

constexpr double kRadian = std::numbers::pi / 180;

// Degrees of a stored coordinate (integer millionths); nothing when the text
// is not a number.
std::optional<double> Grados(std::string_view almacenada)
{
    const std::optional<int32_t> v = LeerEntero(almacenada);
    if (!v) return std::nullopt;
    return *v / 1e6;
}

// Cell of a value counted from the edge, 0 to n - 1 (NaN gives 0).
int Celda(double v, uint32_t n)
{
    if (!(v >= 0)) return 0;
    if (v >= n) return static_cast<int>(n) - 1;
    return static_cast<int>(v);
}

// Longitude in [-180, 180).
double Normalizada(double lon)
{
    const double r = std::fmod(lon + 180, 360);
    return (r < 0 ? r + 360 : r) - 180;
}

// Legs counted by start point, then placed: the usual compressed rows.
template <class Desde>
std::vector<uint32_t> Inicios(size_t puntos, size_t tramos, Desde desde)
{
    std::vector<uint32_t> inicio(puntos + 1, 0);
    for (size_t i = 0; i < tramos; ++i) ++inicio[desde(i) + 1];
    for (size_t p = 0; p < puntos; ++p) inicio[p + 1] += inicio[p];
    return inicio;
}

}  // namespace

Esfera EsferaDeGrados(double latitud, double longitud)
{
    const double f = latitud * kRadian, l = longitud * kRadian;
    return {std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)};
}

double MillasEntre(const Esfera& a, const Esfera& b)
{
    // From the chord: exact for short legs, where the cosine of the arc
    // would lose the digits.
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    const double cuerda = std::sqrt(dx * dx + dy * dy + dz * dz);
    return 2 * std::asin(std::min(1.0, cuerda / 2)) / kRadian * kMillasPorGrado;
}

Rejilla::Rejilla(const std::vector<double>& latitudes, const std::vector<double>& longitudes)
{
    std::vector<std::pair<uint32_t, uint32_t>> orden(latitudes.size());
    for (size_t i = 0; i < latitudes.size(); ++i) {
        const auto fila = static_cast<uint32_t>(Celda(latitudes[i] + 90, kFilas));
        const auto columna =
            static_cast<uint32_t>(Celda(Normalizada(longitudes[i]) + 180, kColumnas));
        orden[i] = {fila * kColumnas + columna, static_cast<uint32_t>(i)};
    }
    std::sort(orden.begin(), orden.end());
    celdas_.resize(orden.size());
    puntos_.resize(orden.size());
    for (size_t i = 0; i < orden.size(); ++i) std::tie(celdas_[i], puntos_[i]) = orden[i];
}

Rejilla::RangoCeldas Rejilla::Rango(double latitud, double longitud, double millas) const
{
    RangoCeldas r;
    if (!(millas >= 0) || !std::isfinite(latitud) || !std::isfinite(longitud)) return r;
    // The arc in degrees, a hair wider so that rounding never loses a cell.
    const double arco = millas / kMillasPorGrado + 1e-6;
    const double sur = latitud - arco, norte = latitud + arco;
    r.Fila0 = static_cast<uint32_t>(Celda(sur + 90, kFilas));
    r.Fila1 = static_cast<uint32_t>(Celda(norte + 90, kFilas));
    r.Columna0 = 0;
    r.Columnas = kColumnas;
    if (norte >= 90 || sur <= -90 || arco >= 90) return r;  // a pole inside: all longitudes
    // Widest longitude of a circle of that arc around the place.
    const double s = std::sin(arco * kRadian) / std::cos(latitud * kRadian);
    if (s >= 1) return r;
    const double ancho = std::asin(s) / kRadian + 1e-6;
    const int oeste = static_cast<int>(std::floor(Normalizada(longitud) - ancho + 180));
    const int este = static_cast<int>(std::floor(Normalizada(longitud) + ancho + 180));
    const int columnas = static_cast<int>(kColumnas);
    if (este - oeste + 1 < columnas) {
        r.Columna0 = static_cast<uint32_t>(((oeste % columnas) + columnas) % columnas);
        r.Columnas = static_cast<uint32_t>(este - oeste + 1);
    }
    return r;
}

BandaNiveles LeerBanda(std::string_view texto)
{
    const size_t guion = texto.find('-');
    if (guion == std::string_view::npos || guion == 0 || guion + 1 == texto.size()) return {};
    for (size_t i = 0; i < texto.size(); ++i)
        if (i != guion && (texto[i] < '0' || texto[i] > '9')) return {};
    const auto base = LeerEntero(texto.substr(0, guion));
    const auto tope = LeerEntero(texto.substr(guion + 1));
    if (!base || !tope) return {};
    return {*base, *tope};
}

GrafoAerovias ConstruirGrafoAerovias(const Estado& e)
{
    GrafoAerovias g;
    const TablaTexto& t = e.Aerovias;
    const TablaTexto& ra = e.Radioayudas;
    const bool conNiveles = t.Columnas() >= ColAerovia::Niveles;

    // Identifier and latitude of an airway point to its point, once each.
    std::unordered_map<std::string, uint32_t> puntoDe;
    std::unordered_map<std::string, uint32_t> aeroviaDe;
    auto punto = [&](const PuntoAerovia& p) {
        std::string clave = p.Ident;
        clave += '|';
        clave += p.Latitud;
        const auto [it, nuevo] = puntoDe.try_emplace(std::move(clave), kNinguno);
        if (!nuevo) return it->second;
        const int32_t fila = FilaDeRadioayuda(ra, p.Ident, p.Latitud);
        if (fila == 0) return kNinguno;
        const auto lat = Grados(ra.Campo(fila, ColRadioayuda::Latitud));
        const auto lon = Grados(ra.Campo(fila, ColRadioayuda::Longitud));
        if (!lat || !lon) return kNinguno;
        it->second = static_cast<uint32_t>(g.Fila.size());
        g.Fila.push_back(fila);
        g.Latitud.push_back(*lat);
        g.Longitud.push_back(*lon);
        g.Lugar.push_back(EsferaDeGrados(*lat, *lon));
        return it->second;
    };

    struct Crudo {
        uint32_t desde, hasta, aerovia;
        BandaNiveles banda;
    };
    std::vector<Crudo> crudos;
    for (int32_t fila = 1; fila <= t.Cuenta(); ++fila) {
        const std::string_view desc = t.Campo(fila, ColAerovia::Descripcion);
        const std::string_view nombre = NombreCompletoAerovia(desc);
        const auto [it, nueva] =
            aeroviaDe.try_emplace(std::string(nombre), static_cast<uint32_t>(g.Nombre.size()));
        if (nueva) {
            g.Nombre.emplace_back(nombre);
            g.Ats.push_back(NombreAerovia(desc));
            g.FilasAerovia.emplace_back();
        }
        const uint32_t aerovia = it->second;
        g.FilasAerovia[aerovia].push_back(fila);
        std::string_view niveles = conNiveles ? t.Campo(fila, ColAerovia::Niveles) : "";
        uint32_t anterior = kNinguno;
        bool primero = true;
        for (const PuntoAerovia& p : PuntosDeAerovia(t, fila)) {
            const uint32_t actual = punto(p);
            if (!primero) {
                // The band of the leg that ends here: the next field of the list.
                const size_t barra = niveles.find('|');
                const BandaNiveles banda = LeerBanda(niveles.substr(0, barra));
                niveles = barra == std::string_view::npos ? "" : niveles.substr(barra + 1);
                if (anterior != kNinguno && actual != kNinguno && anterior != actual)
                    crudos.push_back({anterior, actual, aerovia, banda});
            }
            primero = false;
            anterior = actual;
        }
    }

    // Points whose every leg was left out go too.
    std::vector<uint32_t> nuevo(g.Puntos(), kNinguno);
    for (const Crudo& c : crudos) nuevo[c.desde] = nuevo[c.hasta] = 0;
    size_t n = 0;
    for (size_t p = 0; p < nuevo.size(); ++p) {
        if (nuevo[p] == kNinguno) continue;
        nuevo[p] = static_cast<uint32_t>(n);
        g.Fila[n] = g.Fila[p];
        g.Latitud[n] = g.Latitud[p];
        g.Longitud[n] = g.Longitud[p];
        g.Lugar[n] = g.Lugar[p];
        ++n;
    }
    g.Fila.resize(n);
    g.Latitud.resize(n);
    g.Longitud.resize(n);
    g.Lugar.resize(n);
    for (Crudo& c : crudos) {
        c.desde = nuevo[c.desde];
        c.hasta = nuevo[c.hasta];
    }
    g.InicioTramos = Inicios(n, crudos.size(), [&](size_t i) { return crudos[i].desde; });
    std::vector<uint32_t> siguiente(g.InicioTramos.begin(), g.InicioTramos.end() - 1);
    const size_t m = crudos.size();
    g.Hasta.resize(m);
    g.Aerovia.resize(m);
    g.Banda.resize(m);
    g.Millas.resize(m);
    g.EstadoLlegada.resize(m);
    std::vector<uint64_t> estados;
    estados.reserve(m);
    for (const Crudo& c : crudos) {
        const uint32_t i = siguiente[c.desde]++;
        g.Hasta[i] = c.hasta;
        g.Aerovia[i] = c.aerovia;
        g.Banda[i] = c.banda;
        g.Millas[i] = MillasEntre(g.Lugar[c.desde], g.Lugar[c.hasta]);
        estados.push_back(uint64_t{c.hasta} << 32 | c.aerovia);
    }
    // One state per point and airway that reaches it, in point order.
    std::sort(estados.begin(), estados.end());
    estados.erase(std::unique(estados.begin(), estados.end()), estados.end());
    g.PuntoEstado.resize(estados.size());
    g.AeroviaEstado.resize(estados.size());
    for (size_t s = 0; s < estados.size(); ++s) {
        g.PuntoEstado[s] = static_cast<uint32_t>(estados[s] >> 32);
        g.AeroviaEstado[s] = static_cast<uint32_t>(estados[s]);
    }
    for (size_t i = 0; i < m; ++i) {
        const uint64_t clave = uint64_t{g.Hasta[i]} << 32 | g.Aerovia[i];
        g.EstadoLlegada[i] = static_cast<uint32_t>(
            std::lower_bound(estados.begin(), estados.end(), clave) - estados.begin());
    }
    g.Cerca = Rejilla(g.Latitud, g.Longitud);
    return g;
}

GrafoBalizas ConstruirGrafoBalizas(const Estado& e)
{
    GrafoBalizas g;
    const TablaTexto& ra = e.Radioayudas;
    for (int32_t fila = 1; fila <= ra.Cuenta(); ++fila) {
        const std::string_view tipo = ra.Campo(fila, ColRadioayuda::Tipo);
        if (tipo != "VOR" && tipo != "NDB") continue;
        const auto lat = Grados(ra.Campo(fila, ColRadioayuda::Latitud));
        const auto lon = Grados(ra.Campo(fila, ColRadioayuda::Longitud));
        if (!lat || !lon) continue;
        g.Fila.push_back(fila);
        g.Latitud.push_back(*lat);
        g.Longitud.push_back(*lon);
        g.Lugar.push_back(EsferaDeGrados(*lat, *lon));
    }
    g.Cerca = Rejilla(g.Latitud, g.Longitud);
    return g;
}

void EnlazarBalizas(GrafoBalizas& g, const Estado& e, double millas)
{
    if (g.TramoMaximo == millas) return;
    const size_t n = g.Puntos();
    // Where each beacon is shown, which is where the route text measures
    // from when it picks one of several points of the same name.
    std::vector<std::optional<PosicionGrados>> mostrada(n);
    for (size_t p = 0; p < n; ++p) mostrada[p] = PosicionMostrada(e.Radioayudas, g.Fila[p]);
    Homonimos homonimos(e.Radioayudas);
    std::vector<std::pair<uint32_t, uint32_t>> tramos;
    std::vector<double> largo;
    for (uint32_t u = 0; u < n; ++u) {
        g.Cerca.Cercanos(g.Latitud[u], g.Longitud[u], millas, [&](uint32_t v) {
            if (v == u) return;
            const double d = MillasEntre(g.Lugar[u], g.Lugar[v]);
            if (d > millas || !mostrada[u]) return;
            if (!homonimos.TextoNombra(g.Fila[v], *mostrada[u])) return;
            tramos.emplace_back(u, v);
            largo.push_back(d);
        });
    }
    g.InicioTramos = Inicios(n, tramos.size(), [&](size_t i) { return tramos[i].first; });
    // Cercanos visits the starts in order, so the legs are already in place.
    g.Hasta.resize(tramos.size());
    for (size_t i = 0; i < tramos.size(); ++i) g.Hasta[i] = tramos[i].second;
    g.Millas = std::move(largo);
    g.TramoMaximo = millas;
}

std::optional<PosicionGrados> PosicionMostrada(const TablaTexto& radioayudas, int32_t fila)
{
    const std::string_view lat = radioayudas.Campo(fila, ColRadioayuda::Latitud);
    const std::string_view lon = radioayudas.Campo(fila, ColRadioayuda::Longitud);
    if (!LeerEntero(lat) || !LeerEntero(lon)) return std::nullopt;
    return PosicionDeTextos(LatitudTexto(lat), LongitudTexto(lon));
}

bool NombrePorTexto(std::string_view ident)
{
    if (ident.empty() || ident == "DCT" || ident == "SID" || ident == "STAR") return false;
    for (const char ch : ident)
        if (static_cast<unsigned char>(ch) <= 0x20 || ch == '/') return false;
    return MayusculasCp1252(ident) == ident;
}

bool Homonimos::TextoNombra(int32_t fila, const PosicionGrados& anterior)
{
    auto it = grupoDeFila_.find(fila);
    if (it == grupoDeFila_.end()) {
        // The rows of the identifier in table order, as the text's search
        // lists them.
        const std::string_view ident = ra_.Campo(fila, ColRadioayuda::Ident);
        const IndiceColumna& indice = ra_.Indice(ColRadioayuda::Ident);
        std::vector<Candidato> grupo;
        std::vector<int32_t> filas;
        for (int32_t f = indice.Primera(ra_, ident); f != 0; f = indice.Siguiente(f)) {
            filas.push_back(f);
            if (const auto lugar = PosicionMostrada(ra_, f)) grupo.push_back({f, *lugar});
        }
        uint32_t id = kNinguno;
        if (!NombrePorTexto(ident)) {
            id = kNinguno - 1;  // never read as that point
        } else if (filas.size() > 1) {
            id = static_cast<uint32_t>(grupos_.size());
            grupos_.push_back(std::move(grupo));
        }
        for (const int32_t f : filas) grupoDeFila_[f] = id;
        it = grupoDeFila_.find(fila);
    }
    if (it->second == kNinguno) return true;
    if (it->second == kNinguno - 1) return false;
    int32_t mejor = 0;
    double menor = 0;
    for (const Candidato& c : grupos_[it->second]) {
        // The squared difference of latitude alone already bounds the value.
        const double dLat = anterior.Lat - c.Lugar.Lat;
        if (mejor != 0 && dLat * dLat >= menor) continue;
        const double d = Lejania(anterior, c.Lugar);
        if (mejor == 0 || d < menor) {
            mejor = c.Fila;
            menor = d;
        }
    }
    return mejor == fila;
}
