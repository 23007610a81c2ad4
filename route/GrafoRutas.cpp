#include "route/GrafoRutas.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"
#include "os/Hilos.h"
#include "os/Memoria.h"
#include "route/InsercionAerovia.h"
#include "route/TextoRuta.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <numbers>
#include <optional>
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

// A row's latitude and longitude in degrees; NaN where not a number.
struct Coordenadas {
    double Lat, Lon;
};
Coordenadas CoordenadasDe(const TablaTexto& ra, int32_t fila)
{
    constexpr double kNada = std::numeric_limits<double>::quiet_NaN();
    const auto lat = Grados(ra.Campo(fila, ColRadioayuda::Latitud));
    const auto lon = Grados(ra.Campo(fila, ColRadioayuda::Longitud));
    return {lat ? *lat : kNada, lon ? *lon : kNada};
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
template <class Vector = std::vector<uint32_t>, class Desde>
Vector Inicios(size_t puntos, size_t tramos, Desde desde)
{
    Vector inicio(puntos + 1, 0);
    for (size_t i = 0; i < tramos; ++i) ++inicio[desde(i) + 1];
    for (size_t p = 0; p < puntos; ++p) inicio[p + 1] += inicio[p];
    return inicio;
}

// The airway points by identifier and latitude text, each given a number
// the first time it is named; later, the first Radioayudas row whose
// identifier and latitude are the same texts: the row the airway dialog
// takes. Built for a world of airways, where nearly every look-up misses
// the processor's caches: both texts packed into two numbers kept in the
// table itself, so that a look-up reads one place in memory, which is asked
// for ahead (Anticipar) while earlier look-ups run; and a filter of bits
// that turns away at once the rows of Radioayudas that are no airway point.
// Texts that do not pack (long identifiers, latitudes in display form) go
// to a plain map.
class PuntosNombrados {
public:
    // An identifier of up to eight bytes and a latitude of up to sixteen
    // characters of "0123456789-+", packed; Lat is 0 for other texts.
    struct Clave {
        uint64_t Ident = 0, Lat = 0;
        bool Empaquetada() const { return Lat != 0; }
    };

    // `huecos`: how many slots will be named at most.
    explicit PuntosNombrados(size_t huecos)
    {
        // A point is named by two slots or more (the end of one leg, the
        // start of the next): room for half the slots, grown should the
        // table fill past three quarters. A smaller table misses the
        // caches less.
        size_t n = 1024;
        while (n < huecos / 2) n *= 2;
        Dimensionar(n);
        size_t bits = 4096;
        while (bits < 8 * huecos) bits *= 2;
        filtro_.assign(bits / 64, 0);
        mascaraFiltro_ = bits - 1;
    }

    static Clave ClaveDe(std::string_view ident, std::string_view lat)
    {
        if (ident.size() > 8 || lat.empty() || lat.size() > 16) return {};
        uint64_t a = 0, b = 0;
        for (size_t i = 0; i < ident.size(); ++i)
            a |= uint64_t{static_cast<unsigned char>(ident[i])} << (8 * i);
        for (size_t i = 0; i < lat.size(); ++i) {
            const char c = lat[i];
            const uint64_t d = c >= '0' && c <= '9' ? uint64_t(c - '0' + 1)
                               : c == '-'           ? 11
                               : c == '+'           ? 12
                                                    : 0;
            if (d == 0) return {};
            b |= d << (4 * i);
        }
        return {a, b};
    }

    size_t Cuenta() const { return cuenta_; }
    // A point's row found on naming it (by the dialog's own look-up), or 0.
    int32_t FilaConocida(size_t p) const { return p < conocidas_.size() ? conocidas_[p] : 0; }

    void Anticipar(const Clave& k) const
    {
#if defined(__GNUC__)
        if (k.Empaquetada()) __builtin_prefetch(&tabla_[Lugar(Hash(k))]);
#else
        (void)k;
#endif
    }

    // The number of the point that `k` (made from ident and latitud) names.
    uint32_t Numero(const TablaTexto& ra, const Clave& k, std::string_view ident,
                    std::string_view latitud)
    {
        if (!k.Empaquetada()) return NumeroLargo(ra, ident, latitud);
        const uint64_t h = Hash(k);
        for (size_t i = Lugar(h);; i = (i + 1) & mascara_) {
            Entrada& x = tabla_[i];
            if (x.Numero1 == 0) {
                if (4 * (enTabla_ + 1) > 3 * (mascara_ + 1)) {
                    Crecer();
                    return Numero(ra, k, ident, latitud);
                }
                ++enTabla_;
                x = {k.Ident, k.Lat, static_cast<uint32_t>(++cuenta_)};
                filtro_[(h & mascaraFiltro_) >> 6] |= uint64_t{1} << (h & 63);
                return x.Numero1 - 1;
            }
            if (x.Ident == k.Ident && x.Lat == k.Lat) return x.Numero1 - 1;
        }
    }

    // The first row of each point among rows `desde` to `hasta` of the
    // table, into `filas` (by point; 0 when none), with its coordinates in
    // degrees (NaN when not numbers), read here while the row is at hand
    // rather than later out of order. Only reads this object, so two
    // threads may each take part of the table.
    void BuscarFilas(const TablaTexto& ra, int32_t desde, int32_t hasta,
                     VectorBloques<int32_t>& filas, VectorBloques<Coordenadas>& lugares) const
    {
        filas.assign(cuenta_, 0);
        lugares.resize(cuenta_);
        // In blocks: the keys of a block first, asking for the places of
        // those the filter lets by, then the look-ups.
        constexpr int32_t kBloque = 32;
        struct Candidato {
            int32_t fila;
            Clave k;
            uint64_t h;
        };
        Candidato candidatos[kBloque];
        for (int32_t inicio = desde; inicio <= hasta; inicio += kBloque) {
            const int32_t fin = std::min(hasta, inicio + kBloque - 1);
            int n = 0;
            for (int32_t fila = inicio; fila <= fin; ++fila) {
                const std::string_view ident = ra.Campo(fila, ColRadioayuda::Ident);
                const std::string_view latitud = ra.Campo(fila, ColRadioayuda::Latitud);
                const Clave k = ClaveDe(ident, latitud);
                if (!k.Empaquetada()) {
                    if (largos_.empty()) continue;
                    const auto it = largos_.find(TextoLargo(ident, latitud));
                    if (it != largos_.end() && it->second != kNinguno) Anotar(ra, fila, it->second, filas, lugares);
                    continue;
                }
                const uint64_t h = Hash(k);
                if (!(filtro_[(h & mascaraFiltro_) >> 6] >> (h & 63) & 1)) continue;
                candidatos[n++] = {fila, k, h};
#if defined(__GNUC__)
                __builtin_prefetch(&tabla_[Lugar(h)]);
#endif
            }
            for (int c = 0; c < n; ++c) {
                const Candidato& x = candidatos[c];
                for (size_t i = Lugar(x.h); tabla_[i].Numero1 != 0; i = (i + 1) & mascara_) {
                    if (tabla_[i].Ident != x.k.Ident || tabla_[i].Lat != x.k.Lat) continue;
                    Anotar(ra, x.fila, tabla_[i].Numero1 - 1, filas, lugares);
                    break;
                }
            }
        }
    }

private:
    struct Entrada {
        uint64_t Ident, Lat;
        uint32_t Numero1;  // the point's number + 1; 0: a free place
    };

    static uint64_t Hash(const Clave& k)
    {
        uint64_t h = k.Ident * 0x9E3779B97F4A7C15ull ^ k.Lat;
        h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 29);
    }
    // The table's place from the high half, the filter's bit from the low.
    size_t Lugar(uint64_t h) const { return static_cast<size_t>(h >> 32) & mascara_; }

    // An empty table of `n` places, a power of two.
    void Dimensionar(size_t n)
    {
        memoria_ = MemoriaTemporal(n * sizeof(Entrada));
        tabla_ = static_cast<Entrada*>(memoria_.Datos());
        mascara_ = n - 1;
    }
    // Twice the places, the points kept with their numbers.
    void Crecer()
    {
        const MemoriaTemporal vieja = std::move(memoria_);
        const Entrada* antes = static_cast<const Entrada*>(vieja.Datos());
        const size_t n = mascara_ + 1;
        Dimensionar(2 * n);
        for (size_t j = 0; j < n; ++j) {
            if (antes[j].Numero1 == 0) continue;
            size_t i = Lugar(Hash({antes[j].Ident, antes[j].Lat}));
            while (tabla_[i].Numero1 != 0) i = (i + 1) & mascara_;
            tabla_[i] = antes[j];
        }
    }

    static std::string TextoLargo(std::string_view ident, std::string_view latitud)
    {
        std::string t(ident);
        t += '|';
        t += latitud;
        return t;
    }

    uint32_t NumeroLargo(const TablaTexto& ra, std::string_view ident, std::string_view latitud)
    {
        const auto [it, nuevo] = largos_.try_emplace(TextoLargo(ident, latitud), kNinguno);
        if (!nuevo) return it->second;
        if (!latitud.empty() && (latitud[0] == 'N' || latitud[0] == 'S')) {
            // A latitude in display form, never written so by the loader:
            // the dialog's own look-up.
            const int32_t fila = FilaDeRadioayuda(ra, ident, latitud);
            if (fila == 0) return kNinguno;
            conocidas_.resize(cuenta_ + 1, 0);
            conocidas_.back() = fila;
        }
        it->second = static_cast<uint32_t>(cuenta_++);
        return it->second;
    }

    static void Anotar(const TablaTexto& ra, int32_t fila, uint32_t p, VectorBloques<int32_t>& filas,
                       VectorBloques<Coordenadas>& lugares)
    {
        if (filas[p] != 0) return;
        filas[p] = fila;
        lugares[p] = CoordenadasDe(ra, fila);
    }

    MemoriaTemporal memoria_;
    Entrada* tabla_ = nullptr;
    size_t mascara_ = 0, cuenta_ = 0, enTabla_ = 0;
    std::vector<uint64_t> filtro_;
    uint64_t mascaraFiltro_ = 0;
    std::unordered_map<std::string, uint32_t> largos_;  // kNinguno: no such point
    std::vector<int32_t> conocidas_;
};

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

Rejilla::Rejilla(std::span<const double> latitudes, std::span<const double> longitudes)
{
    // Counted by cell, then placed: the points of a cell keep their order.
    const size_t n = latitudes.size();
    VectorBloques<uint32_t> celda(n);
    std::vector<uint32_t> inicio(size_t{kFilas} * kColumnas + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const auto fila = static_cast<uint32_t>(Celda(latitudes[i] + 90, kFilas));
        const auto columna =
            static_cast<uint32_t>(Celda(Normalizada(longitudes[i]) + 180, kColumnas));
        celda[i] = fila * kColumnas + columna;
        ++inicio[celda[i] + 1];
    }
    for (size_t c = 1; c < inicio.size(); ++c) inicio[c] += inicio[c - 1];
    celdas_.resize(n);
    puntos_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t k = inicio[celda[i]]++;
        celdas_[k] = celda[i];
        puntos_[k] = static_cast<uint32_t>(i);
    }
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

namespace {

// A leg as read: its points, its airway and its band.
struct TramoCrudo {
    uint32_t desde, hasta, aerovia;
    BandaNiveles banda;
};

// A list of at most a known number of plain values in scratch memory of
// the build (MemoriaTemporal: huge pages where the system has them, as each
// fresh small page costs a fault when first touched).
template <class T>
class ListaTemporal {
public:
    explicit ListaTemporal(size_t capacidad)
        : memoria_(capacidad * sizeof(T)), p_(static_cast<T*>(memoria_.Datos()))
    {
    }
    void push_back(const T& x) { new (p_ + n_++) T(x); }
    T& operator[](size_t i) { return p_[i]; }
    const T& operator[](size_t i) const { return p_[i]; }
    size_t size() const { return n_; }
    void resize(size_t n) { n_ = std::min(n, n_); }  // shrinks only
    const T* begin() const { return p_; }
    const T* end() const { return p_ + n_; }

private:
    MemoriaTemporal memoria_;
    T* p_;
    size_t n_ = 0;
};

// Compressed rows of the legs by start point, and one state per point and
// airway that reaches it, in point order: the legs by end point, and at each
// point its airways told apart.
void Enlazar(GrafoAerovias& g, const ListaTemporal<TramoCrudo>& crudos)
{
    const size_t n = g.Fila.size(), m = crudos.size();
    g.InicioTramos = Inicios<VectorBloques<uint32_t>>(n, m, [&](size_t i) { return crudos[i].desde; });
    g.Hasta.resize(m);
    g.Aerovia.resize(m);
    g.Banda.resize(m);
    g.EstadoLlegada.resize(m);
    {
        VectorBloques<uint32_t> siguiente(g.InicioTramos.begin(), g.InicioTramos.end() - 1);
        for (const TramoCrudo& c : crudos) {
            const uint32_t i = siguiente[c.desde]++;
            g.Hasta[i] = c.hasta;
            g.Aerovia[i] = c.aerovia;
            g.Banda[i] = c.banda;
        }
    }

    const auto inicioLlegan =
        Inicios<VectorBloques<uint32_t>>(n, m, [&](size_t i) { return g.Hasta[i]; });
    VectorBloques<uint32_t> llegan(m);
    {
        VectorBloques<uint32_t> siguiente(inicioLlegan.begin(), inicioLlegan.end() - 1);
        for (uint32_t i = 0; i < m; ++i) llegan[siguiente[g.Hasta[i]]++] = i;
    }
    g.PuntoEstado.reserve(m);
    g.AeroviaEstado.reserve(m);
    for (uint32_t p = 0; p < n; ++p) {
        const size_t primero = g.PuntoEstado.size();
        for (uint32_t k = inicioLlegan[p]; k < inicioLlegan[p + 1]; ++k) {
            const uint32_t i = llegan[k];
            size_t s = primero;
            while (s < g.PuntoEstado.size() && g.AeroviaEstado[s] != g.Aerovia[i]) ++s;
            if (s == g.PuntoEstado.size()) {
                g.PuntoEstado.push_back(p);
                g.AeroviaEstado.push_back(g.Aerovia[i]);
            }
            g.EstadoLlegada[i] = static_cast<uint32_t>(s);
        }
    }
}

}  // namespace

GrafoAerovias ConstruirGrafoAerovias(const Estado& e)
{
    GrafoAerovias g;
    const TablaTexto& t = e.Aerovias;
    const TablaTexto& ra = e.Radioayudas;
    const bool conNiveles = t.Columnas() >= ColAerovia::Niveles;
    // A second thread pays only on large tables.
    const bool dosHilos = ra.Cuenta() > 20000;

    // 1. Every airway point named once, by identifier and latitude; its row
    // of Radioayudas is found afterwards, in one pass over that table.
    std::unordered_map<std::string_view, uint32_t> aeroviaDe;
    std::vector<uint32_t> aeroviaDeFila(static_cast<size_t>(t.Cuenta()));
    // The slots, and as many legs at most: a row has fewer legs than slots,
    // a slot cut short included.
    size_t huecos = 0, tramosMaximo = 0;
    for (int32_t fila = 1; fila <= t.Cuenta(); ++fila) {
        const size_t h = t.Campo(fila, ColAerovia::Puntos).size() / kHuecoPunto;
        huecos += h;
        tramosMaximo += std::min<size_t>(h + 1, kMaxHuecos);
    }
    ListaTemporal<TramoCrudo> crudos(tramosMaximo);
    PuntosNombrados nombrados(huecos);
    // The slots as PuntosDeAerovia reads them: their keys first, so that
    // the look-up of each can be asked for a few slots ahead.
    ListaTemporal<PuntosNombrados::Clave> claves(huecos);
    for (int32_t fila = 1; fila <= t.Cuenta(); ++fila) {
        const std::string_view puntos = t.Campo(fila, ColAerovia::Puntos);
        const std::string_view latitudes = t.Campo(fila, ColAerovia::Latitudes);
        for (int k = 0; k < kMaxHuecos; ++k) {
            const std::string_view h = Hueco(puntos, kHuecoPunto, k);
            if (h == "00000" || h.empty()) break;
            claves.push_back(PuntosNombrados::ClaveDe(
                Recortar(h), Recortar(Hueco(latitudes, kHuecoLatitud, k))));
        }
    }
    constexpr size_t kAdelanto = 8;
    for (size_t j = 0; j < kAdelanto && j < claves.size(); ++j) nombrados.Anticipar(claves[j]);
    size_t j = 0;
    for (int32_t fila = 1; fila <= t.Cuenta(); ++fila) {
        const std::string_view desc = t.Campo(fila, ColAerovia::Descripcion);
        const std::string_view nombre = NombreCompletoAerovia(desc);
        const auto [it, nueva] =
            aeroviaDe.try_emplace(nombre, static_cast<uint32_t>(g.Nombre.size()));
        if (nueva) {
            g.Nombre.emplace_back(nombre);
            g.Ats.push_back(NombreAerovia(desc));
        }
        const uint32_t aerovia = it->second;
        aeroviaDeFila[static_cast<size_t>(fila - 1)] = aerovia;
        const std::string_view puntos = t.Campo(fila, ColAerovia::Puntos);
        const std::string_view latitudes = t.Campo(fila, ColAerovia::Latitudes);
        std::string_view niveles = conNiveles ? t.Campo(fila, ColAerovia::Niveles) : "";
        uint32_t anterior = kNinguno;
        for (int k = 0; k < kMaxHuecos; ++k, ++j) {
            const std::string_view h = Hueco(puntos, kHuecoPunto, k);
            if (h == "00000" || h.empty()) break;
            if (j + kAdelanto < claves.size()) nombrados.Anticipar(claves[j + kAdelanto]);
            const uint32_t actual = nombrados.Numero(
                ra, claves[j], Recortar(h), Recortar(Hueco(latitudes, kHuecoLatitud, k)));
            if (k > 0) {
                // The band of the leg that ends here: the next field of the list.
                const size_t barra = niveles.find('|');
                const std::string_view texto = niveles.substr(0, barra);
                const BandaNiveles banda = texto == "x" ? BandaNiveles{} : LeerBanda(texto);
                niveles = barra == std::string_view::npos ? "" : niveles.substr(barra + 1);
                if (anterior != kNinguno && actual != kNinguno && anterior != actual)
                    crudos.push_back({anterior, actual, aerovia, banda});
            }
            anterior = actual;
        }
    }
    g.InicioFilasAerovia =
        Inicios(g.Nombre.size(), aeroviaDeFila.size(), [&](size_t i) { return aeroviaDeFila[i]; });
    g.FilasAerovia.resize(aeroviaDeFila.size());
    {
        std::vector<uint32_t> siguiente(g.InicioFilasAerovia.begin(),
                                        g.InicioFilasAerovia.end() - 1);
        for (size_t i = 0; i < aeroviaDeFila.size(); ++i)
            g.FilasAerovia[siguiente[aeroviaDeFila[i]]++] = static_cast<int32_t>(i + 1);
    }

    // 2. The rows, each half of the table on a thread of its own, and the
    // points that have one and some leg.
    VectorBloques<int32_t> filas, filasMitad;
    VectorBloques<Coordenadas> lugares, lugaresMitad;
    const int32_t mitad = ra.Cuenta() / 2;
    EnDosHilos(
        dosHilos, [&] { nombrados.BuscarFilas(ra, 1, mitad, filas, lugares); },
        [&] { nombrados.BuscarFilas(ra, mitad + 1, ra.Cuenta(), filasMitad, lugaresMitad); });
    for (size_t p = 0; p < filas.size(); ++p) {
        if (nombrados.FilaConocida(p) != 0) {
            filas[p] = nombrados.FilaConocida(p);
            lugares[p] = CoordenadasDe(ra, filas[p]);
        } else if (filas[p] == 0) {
            filas[p] = filasMitad[p];
            lugares[p] = lugaresMitad[p];
        }
    }
    VectorBloques<uint32_t> nuevo(filas.size(), kNinguno);
    for (const TramoCrudo& c : crudos)
        if (filas[c.desde] != 0 && filas[c.hasta] != 0) nuevo[c.desde] = nuevo[c.hasta] = 0;
    const size_t conTramos =
        nuevo.size() - static_cast<size_t>(std::count(nuevo.begin(), nuevo.end(), kNinguno));
    g.Fila.reserve(conTramos);
    g.Latitud.reserve(conTramos);
    g.Longitud.reserve(conTramos);
    for (size_t p = 0; p < nuevo.size(); ++p) {
        if (nuevo[p] == kNinguno) continue;
        const Coordenadas c = lugares[p];
        if (std::isnan(c.Lat) || std::isnan(c.Lon)) {
            nuevo[p] = kNinguno;
            continue;
        }
        nuevo[p] = static_cast<uint32_t>(g.Fila.size());
        g.Fila.push_back(filas[p]);
        g.Latitud.push_back(c.Lat);
        g.Longitud.push_back(c.Lon);
    }
    const size_t n = g.Fila.size();
    size_t m = 0;
    for (const TramoCrudo& c : crudos) {
        if (nuevo[c.desde] == kNinguno || nuevo[c.hasta] == kNinguno) continue;
        crudos[m++] = {nuevo[c.desde], nuevo[c.hasta], c.aerovia, c.banda};
    }
    crudos.resize(m);

    // 3. The legs by start point and the states here; the points' places
    // and cells on the other thread meanwhile.
    EnDosHilos(
        dosHilos, [&] { Enlazar(g, crudos); },
        [&] {
            g.Lugar.resize(n);
            for (size_t p = 0; p < n; ++p) g.Lugar[p] = EsferaDeGrados(g.Latitud[p], g.Longitud[p]);
            g.Cerca = Rejilla(g.Latitud, g.Longitud);
        });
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
