#include "route/RutaAutomatica.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/Coordenadas.h"
#include "route/GrafoRutas.h"
#include "route/InsercionAerovia.h"
#include "route/TextoRuta.h"

#include <algorithm>
#include <span>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();
constexpr uint32_t kFuente = kNinguno - 1;  // the departure, before any point

// Sequences already offered, as a tree of their prefixes: a search walks it
// along the sequence of the route it builds and leaves it (kLibre) as soon
// as the route's sequence differs from all of them.
class Prohibidas {
public:
    static constexpr uint32_t kLibre = kNinguno;

    uint32_t Raiz() const { return nodos_.empty() ? kLibre : 0; }
    uint32_t Siguiente(uint32_t t, uint32_t simbolo) const
    {
        if (t == kLibre) return kLibre;
        for (const auto& [s, hijo] : nodos_[t].hijos)
            if (s == simbolo) return hijo;
        return kLibre;
    }
    // A route may end in `t` unless its whole sequence is one offered.
    bool Acepta(uint32_t t) const { return t == kLibre || !nodos_[t].terminal; }

    void Agregar(const std::vector<uint32_t>& secuencia)
    {
        if (nodos_.empty()) nodos_.emplace_back();
        uint32_t t = 0;
        for (const uint32_t s : secuencia) {
            uint32_t hijo = Siguiente(t, s);
            if (hijo == kLibre) {
                hijo = static_cast<uint32_t>(nodos_.size());
                nodos_[t].hijos.emplace_back(s, hijo);
                nodos_.emplace_back();
            }
            t = hijo;
        }
        nodos_[t].terminal = true;
    }

private:
    struct Nodo {
        std::vector<std::pair<uint32_t, uint32_t>> hijos;  // symbol, node
        bool terminal = false;
    };
    std::vector<Nodo> nodos_;
};

std::string TextoNivel(int32_t nivel)
{
    std::string n = EnteroTexto(nivel);
    if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
    return "FL" + n;
}

struct Lugar {
    double Lat = 0, Lon = 0;
    Esfera Punto;
    PosicionGrados Mostrado;  // as the route text reads it
};

Lugar LugarDe(const RegistroAeropuerto& a)
{
    Lugar l;
    l.Lat = LatitudGrados(a.Latitud);
    l.Lon = LongitudGrados(a.Longitud);
    l.Punto = EsferaDeGrados(l.Lat, l.Lon);
    l.Mostrado = {l.Lat, l.Lon};
    return l;
}

}  // namespace

// Scratch arrays of the searches, kept between them; a stamp tells the
// values of the current search from older ones.
struct BuscadorRutas::Memoria {
    uint32_t sello = 0;
    std::vector<uint32_t> selloEstado, padre;
    std::vector<double> coste;
    // States of the search inside the tree of offered sequences: tree node
    // and state of the network, found through `extra`.
    std::vector<uint32_t> extraNodo, extraEstado;
    std::unordered_map<uint64_t, uint32_t> extra;
    struct Entrada {
        double clave, coste;
        uint32_t id;
        bool operator>(const Entrada& o) const { return clave > o.clave; }
    };
    std::vector<Entrada> monton;
    // Per point: estimate to the destination and cost of the last leg.
    std::vector<uint32_t> selloPunto;
    std::vector<double> estimado, salidaCoste;
};

namespace {

using Memoria = BuscadorRutas::Memoria;

// One search over the states of a network times the tree of offered
// sequences: A* with an estimate that never exceeds the cost still to pay
// and never falls by more than a leg costs, so the first route to reach
// the destination is the cheapest. `Red` gives the states and legs:
//   Estados(), Punto(b), Directo(), Entradas(f), Sucesores(b, f),
//   Salida(p), Estimado(p); f(state, cost, symbol, whether the symbol
//   starts a new element of the sequence).
template <class Red>
std::optional<std::pair<std::vector<uint32_t>, double>> BuscarCamino(Red& red, Memoria& m,
                                                                     const Prohibidas& pr)
{
    const uint32_t base = static_cast<uint32_t>(red.Estados());
    ++m.sello;
    if (m.selloEstado.size() < base) {
        m.selloEstado.resize(base, 0);
        m.coste.resize(base);
        m.padre.resize(base);
    }
    m.selloEstado.resize(base);
    m.coste.resize(base);
    m.padre.resize(base);
    m.extra.clear();
    m.extraNodo.clear();
    m.extraEstado.clear();
    m.monton.clear();

    auto id = [&](uint32_t nodo, uint32_t estado) -> uint32_t {
        if (nodo == Prohibidas::kLibre) return estado;
        const uint64_t clave = uint64_t{nodo} << 32 | estado;
        const auto [it, nuevo] =
            m.extra.try_emplace(clave, base + static_cast<uint32_t>(m.extraNodo.size()));
        if (nuevo) {
            m.extraNodo.push_back(nodo);
            m.extraEstado.push_back(estado);
            m.selloEstado.push_back(0);
            m.coste.push_back(0);
            m.padre.push_back(0);
        }
        return it->second;
    };
    auto estadoDe = [&](uint32_t i) { return i < base ? i : m.extraEstado[i - base]; };
    auto nodoDe = [&](uint32_t i) { return i < base ? Prohibidas::kLibre : m.extraNodo[i - base]; };
    auto relajar = [&](uint32_t i, double c, uint32_t padre) {
        if (m.selloEstado[i] == m.sello && m.coste[i] <= c) return;
        m.selloEstado[i] = m.sello;
        m.coste[i] = c;
        m.padre[i] = padre;
        m.monton.push_back({c + red.Estimado(red.Punto(estadoDe(i))), c, i});
        std::push_heap(m.monton.begin(), m.monton.end(), std::greater<>());
    };

    double meta = kInfinito;
    uint32_t padreMeta = kNinguno;
    const uint32_t raiz = pr.Raiz();
    if (const double d = red.Directo(); d < meta && pr.Acepta(raiz)) {
        meta = d;
        padreMeta = kFuente;
    }
    red.Entradas([&](uint32_t estado, double c, uint32_t simbolo, bool nuevo) {
        relajar(id(nuevo ? pr.Siguiente(raiz, simbolo) : raiz, estado), c, kFuente);
    });
    while (!m.monton.empty()) {
        const Memoria::Entrada x = m.monton.front();
        std::pop_heap(m.monton.begin(), m.monton.end(), std::greater<>());
        m.monton.pop_back();
        if (x.clave >= meta) break;
        if (x.coste > m.coste[x.id]) continue;  // a dearer way, already bettered
        const uint32_t estado = estadoDe(x.id), nodo = nodoDe(x.id);
        if (const double s = red.Salida(estado); s < kInfinito && pr.Acepta(nodo)) {
            if (x.coste + s < meta) {
                meta = x.coste + s;
                padreMeta = x.id;
            }
        }
        red.Sucesores(estado, [&](uint32_t siguiente, double c, uint32_t simbolo, bool nuevo) {
            relajar(id(nuevo ? pr.Siguiente(nodo, simbolo) : nodo, siguiente), x.coste + c, x.id);
        });
    }
    if (padreMeta == kNinguno) return std::nullopt;
    std::vector<uint32_t> camino;
    for (uint32_t i = padreMeta; i != kFuente; i = m.padre[i]) camino.push_back(estadoDe(i));
    std::reverse(camino.begin(), camino.end());
    return std::pair{std::move(camino), meta};
}

// Per point, stamped: the estimate to the destination and the cost of the
// last leg (infinite when the destination is too far).
struct Destino {
    Memoria& m;
    std::span<const Esfera> lugares;
    Esfera destino;
    double factorEstimado;

    void Preparar(size_t puntos)
    {
        if (m.selloPunto.size() < puntos) {
            m.selloPunto.resize(puntos, 0);
            m.estimado.resize(puntos);
            m.salidaCoste.resize(puntos);
        }
    }
    double Estimado(uint32_t p)
    {
        if (m.selloPunto[p] != m.sello) {
            m.selloPunto[p] = m.sello;
            m.estimado[p] = factorEstimado * MillasEntre(lugares[p], destino);
            m.salidaCoste[p] = kInfinito;
        }
        return m.estimado[p];
    }
    // The cost of the last leg from each point of `salidas`; the search has
    // begun, so the estimates are stamped for it.
    void PonerSalidas(const std::vector<std::pair<uint32_t, double>>& salidas)
    {
        for (const auto& [p, c] : salidas) {
            Estimado(p);
            m.salidaCoste[p] = c;
        }
    }
    double Salida(uint32_t p)
    {
        Estimado(p);
        return m.salidaCoste[p];
    }
};

// The airways at one level.
struct RedAerovias {
    const GrafoAerovias& g;
    Destino destino;
    const OpcionesRutaAutomatica& o;
    double directo;                                     // cost, or infinite
    std::vector<std::pair<uint32_t, double>> entradas;  // point, cost
    std::vector<std::pair<uint32_t, double>> salidas;   // point, cost

    size_t Estados() const { return g.Estados() + g.Puntos(); }
    uint32_t Punto(uint32_t b) const
    {
        return b < g.Estados() ? g.PuntoEstado[b] : b - static_cast<uint32_t>(g.Estados());
    }
    uint32_t AeroviaDe(uint32_t b) const { return b < g.Estados() ? g.AeroviaEstado[b] : kNinguno; }
    double Directo() const { return directo; }
    template <class F>
    void Entradas(F&& f)
    {
        destino.PonerSalidas(salidas);
        for (const auto& [p, c] : entradas)
            f(static_cast<uint32_t>(g.Estados()) + p, c, kNinguno, false);
    }
    template <class F>
    void Sucesores(uint32_t b, F&& f) const
    {
        const uint32_t p = Punto(b), a = AeroviaDe(b);
        for (uint32_t i = g.InicioTramos[p]; i < g.InicioTramos[p + 1]; ++i) {
            if (!g.Banda[i].Admite(o.Nivel)) continue;
            const bool cambio = a != g.Aerovia[i];
            f(g.EstadoLlegada[i],
              MillasEntre(g.Lugar[p], g.Lugar[g.Hasta[i]]) +
                  (cambio && a != kNinguno ? o.CambioNm : 0),
              g.Aerovia[i], cambio);
        }
    }
    double Salida(uint32_t b) { return destino.Salida(Punto(b)); }
    double Estimado(uint32_t p) { return destino.Estimado(p); }
};

// The beacons with their legs of at most the longest leg.
struct RedBalizas {
    const GrafoBalizas& g;
    Destino destino;
    double directo;
    std::vector<std::pair<uint32_t, double>> entradas, salidas;

    size_t Estados() const { return g.Puntos(); }
    uint32_t Punto(uint32_t b) const { return b; }
    double Directo() const { return directo; }
    template <class F>
    void Entradas(F&& f)
    {
        destino.PonerSalidas(salidas);
        for (const auto& [p, c] : entradas) f(p, c, p, true);
    }
    template <class F>
    void Sucesores(uint32_t p, F&& f) const
    {
        for (uint32_t i = g.InicioTramos[p]; i < g.InicioTramos[p + 1]; ++i)
            f(g.Hasta[i], g.Millas[i] + kCosteBalizaNm, g.Hasta[i], true);
    }
    double Salida(uint32_t p) { return destino.Salida(p); }
    double Estimado(uint32_t p) { return destino.Estimado(p); }
};

// Points within `millas` of a place, with their distance.
template <class Grafo, class Filtro>
std::vector<std::pair<uint32_t, double>> Cercanos(const Grafo& g, const Lugar& l, double millas,
                                                  Filtro&& filtro)
{
    std::vector<std::pair<uint32_t, double>> r;
    g.Cerca.Cercanos(l.Lat, l.Lon, millas, [&](uint32_t p) {
        const double d = MillasEntre(g.Lugar[p], l.Punto);
        if (d <= millas && filtro(p)) r.emplace_back(p, d);
    });
    // The cells' order is not the table's: sorted, ties go the same way
    // whatever the grid.
    std::sort(r.begin(), r.end());
    return r;
}

bool RepitePunto(std::vector<uint32_t> puntos)
{
    std::sort(puntos.begin(), puntos.end());
    return std::adjacent_find(puntos.begin(), puntos.end()) != puntos.end();
}

// The rows of one airway row, by Radioayudas row, from `desde` to `hasta`
// (their positions) in that direction, both excluded and included.
std::vector<int32_t> FilasDeTramo(const Estado& e, const std::vector<PuntoAerovia>& pts,
                                  size_t desde, size_t hasta)
{
    std::vector<int32_t> r;
    const int paso = hasta > desde ? 1 : -1;
    for (size_t k = desde + paso;; k += paso) {
        r.push_back(FilaDeRadioayuda(e.Radioayudas, pts[k].Ident, pts[k].Latitud));
        if (k == hasta) break;
    }
    return r;
}

// The route text's reading of "AIRWAY EXIT" after `desde`: the rows it
// appends, or nothing when no row of the airway holds both.
std::optional<std::vector<int32_t>> LecturaTramo(const Estado& e, const GrafoAerovias& g,
                                                 uint32_t aerovia, std::string_view desde,
                                                 std::string_view salida)
{
    for (uint32_t k = g.InicioFilasAerovia[aerovia]; k < g.InicioFilasAerovia[aerovia + 1]; ++k) {
        const int32_t fila = g.FilasAerovia[k];
        const std::vector<PuntoAerovia> pts = PuntosDeAerovia(e.Aerovias, fila);
        if (const auto t = TramoDeTexto(pts, desde, salida))
            return FilasDeTramo(e, pts, t->first, t->second);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ErrorOpcionesRuta(const OpcionesRutaAutomatica& o)
{
    auto positivo = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positivo(o.RadioNm)) return "El radio debe ser un n\372mero de millas mayor que 0.";
    if (o.RadioNm > kMaxRadioNm)
        return "El radio no puede pasar de " + TextoNumero(kMaxRadioNm) +
               " millas, media vuelta a la Tierra.";
    if (!positivo(o.FactorDirecto))
        return "El factor de los tramos directos debe ser un n\372mero mayor que 0.";
    if (!std::isfinite(o.CambioNm) || o.CambioNm < 0)
        return "El coste de cambiar de aerov\355a debe ser un n\372mero de millas no negativo.";
    if (!positivo(o.TramoMaximoNm))
        return "El tramo m\341ximo debe ser un n\372mero de millas mayor que 0.";
    if (o.TramoMaximoNm > kMaxTramoNm)
        return "El tramo m\341ximo no puede pasar de " + TextoNumero(kMaxTramoNm) + " millas.";
    if (o.Alternativas < 1 || o.Alternativas > kMaxAlternativas)
        return "El n\372mero de rutas debe estar entre 1 y " + EnteroTexto(kMaxAlternativas) + ".";
    return std::nullopt;
}

BuscadorRutas::BuscadorRutas(const Estado& e) : e_(e), memoria_(std::make_unique<Memoria>()) {}
BuscadorRutas::~BuscadorRutas() = default;

const GrafoAerovias& BuscadorRutas::Aerovias()
{
    if (!aerovias_) aerovias_ = std::make_unique<GrafoAerovias>(ConstruirGrafoAerovias(e_));
    return *aerovias_;
}

const GrafoBalizas& BuscadorRutas::Balizas(double tramoMaximoNm)
{
    if (!balizas_) balizas_ = std::make_unique<GrafoBalizas>(ConstruirGrafoBalizas(e_));
    EnlazarBalizas(*balizas_, e_, tramoMaximoNm);
    return *balizas_;
}

std::vector<RutaAutomatica> BuscadorRutas::Buscar(const RegistroAeropuerto& salida,
                                                  const RegistroAeropuerto& destino,
                                                  const OpcionesRutaAutomatica& o)
{
    if (const auto error = ErrorOpcionesRuta(o)) throw ErrorNavirox(*error);
    const Lugar dep = LugarDe(salida), des = LugarDe(destino);
    const double recta = MillasEntre(dep.Punto, des.Punto);
    if (!homonimos_) homonimos_ = std::make_unique<Homonimos>(e_.Radioayudas);
    Memoria& m = *memoria_;
    const TablaTexto& ra = e_.Radioayudas;
    std::vector<RutaAutomatica> rutas;

    // Searches again and again, each time leaving out the sequences found,
    // until enough routes are found; a route that passes a point twice is
    // left out with its sequence.
    auto alternativas = [&](auto& red, auto&& secuencia, auto&& hacer) {
        Prohibidas pr;
        for (int intento = 0;
             intento < 2 * o.Alternativas + 2 && static_cast<int>(rutas.size()) < o.Alternativas;
             ++intento) {
            const auto camino = BuscarCamino(red, m, pr);
            if (!camino) break;
            pr.Agregar(secuencia(camino->first));
            std::vector<uint32_t> puntos;
            for (const uint32_t b : camino->first) puntos.push_back(red.Punto(b));
            if (RepitePunto(puntos)) continue;
            rutas.push_back(hacer(camino->first, camino->second));
        }
    };
    // Rows, distance and cost of a route through `puntos` (graph points).
    auto comun = [&](const auto& g, const std::vector<uint32_t>& puntos, double coste, auto&& ats) {
        RutaAutomatica r;
        r.Coste = coste;
        const Esfera* anterior = &dep.Punto;
        for (size_t k = 0; k < puntos.size(); ++k) {
            const uint32_t p = puntos[k];
            r.Filas.push_back(FilaDeTramo(ra, g.Fila[p], ats(k)));
            r.DistanciaNm += MillasEntre(*anterior, g.Lugar[p]);
            anterior = &g.Lugar[p];
        }
        r.DistanciaNm += MillasEntre(*anterior, des.Punto);
        return r;
    };

    if (!o.VFR) {
        const GrafoAerovias& g = Aerovias();
        RedAerovias red{g,  Destino{m, g.Lugar, des.Punto, std::min(1.0, o.FactorDirecto)},
                        o,  recta <= o.RadioNm ? o.FactorDirecto * recta : kInfinito,
                        {}, {}};
        red.destino.Preparar(g.Puntos());
        bool hayEntrada = false;
        red.entradas = Cercanos(g, dep, o.RadioNm, [&](uint32_t p) {
            hayEntrada = true;
            return homonimos_->TextoNombra(g.Fila[p], dep.Mostrado);
        });
        red.salidas = Cercanos(g, des, o.RadioNm, [](uint32_t) { return true; });
        for (auto& [p, d] : red.entradas) d *= o.FactorDirecto;
        for (auto& [p, d] : red.salidas) d *= o.FactorDirecto;
        if (red.directo == kInfinito) {
            const std::string radio = TextoNumero(o.RadioNm);
            if (!hayEntrada)
                throw ErrorNavirox("ninguna aerov\355a a menos de " + radio + " NM de " +
                                   salida.Ident);
            if (red.salidas.empty())
                throw ErrorNavirox("ninguna aerov\355a a menos de " + radio + " NM de " +
                                   destino.Ident);
        }
        auto secuencia = [&](const std::vector<uint32_t>& camino) {
            std::vector<uint32_t> s;
            for (const uint32_t b : camino) {
                const uint32_t a = red.AeroviaDe(b);
                if (a != kNinguno && (s.empty() || s.back() != a)) s.push_back(a);
            }
            return s;
        };
        auto hacer = [&](const std::vector<uint32_t>& camino, double coste) {
            std::vector<uint32_t> puntos;
            for (const uint32_t b : camino) puntos.push_back(red.Punto(b));
            // The airway of the leg that starts at each point.
            auto aerovia = [&](size_t k) {
                return k + 1 < camino.size() ? red.AeroviaDe(camino[k + 1]) : kNinguno;
            };
            RutaAutomatica r = comun(g, puntos, coste, [&](size_t k) {
                return aerovia(k) == kNinguno ? std::string() : g.Ats[aerovia(k)];
            });
            for (const uint32_t a : secuencia(camino)) r.Secuencia.push_back(g.Nombre[a]);
            r.Texto = salida.Ident;
            if (puntos.empty()) r.Texto += " DCT";
            else r.Texto += " " + std::string(ra.Campo(g.Fila[puntos[0]], ColRadioayuda::Ident));
            // Each stretch of one airway is written as the longest part that
            // the text reads back to the same points, as many times as needed.
            for (size_t k = 0; k + 1 < puntos.size();) {
                const uint32_t a = aerovia(k);
                size_t fin = k + 1;
                while (fin + 1 < puntos.size() && aerovia(fin) == a) ++fin;
                const std::string desde(ra.Campo(g.Fila[puntos[k]], ColRadioayuda::Ident));
                size_t hasta = fin;
                for (; hasta > k + 1; --hasta) {
                    const auto leido = LecturaTramo(
                        e_, g, a, desde, ra.Campo(g.Fila[puntos[hasta]], ColRadioayuda::Ident));
                    std::vector<int32_t> esperado;
                    for (size_t j = k + 1; j <= hasta; ++j) esperado.push_back(g.Fila[puntos[j]]);
                    if (leido && *leido == esperado) break;
                }
                r.Texto += " " + g.Nombre[a] + " " +
                           std::string(ra.Campo(g.Fila[puntos[hasta]], ColRadioayuda::Ident));
                k = hasta;
            }
            r.Texto += " " + destino.Ident;
            return r;
        };
        alternativas(red, secuencia, hacer);
        if (rutas.empty())
            throw ErrorNavirox("ninguna ruta por aerov\355as a " + TextoNivel(o.Nivel) + " entre " +
                               salida.Ident + " y " + destino.Ident);
        return rutas;
    }

    const GrafoBalizas& g = Balizas(o.TramoMaximoNm);
    const double tramo = o.TramoMaximoNm;
    RedBalizas red{
        g, Destino{m, g.Lugar, des.Punto, 1.0}, recta <= tramo ? recta : kInfinito, {}, {}};
    red.destino.Preparar(g.Puntos());
    bool hayEntrada = false;
    red.entradas = Cercanos(g, dep, tramo, [&](uint32_t p) {
        hayEntrada = true;
        return homonimos_->TextoNombra(g.Fila[p], dep.Mostrado);
    });
    red.salidas = Cercanos(g, des, tramo, [](uint32_t) { return true; });
    for (auto& [p, d] : red.entradas) d += kCosteBalizaNm;
    if (red.directo == kInfinito) {
        const std::string maximo = TextoNumero(tramo);
        if (!hayEntrada)
            throw ErrorNavirox("ninguna radioayuda a menos de " + maximo + " NM de " +
                               salida.Ident);
        if (red.salidas.empty())
            throw ErrorNavirox("ninguna radioayuda a menos de " + maximo + " NM de " +
                               destino.Ident);
    }
    auto secuencia = [](const std::vector<uint32_t>& camino) { return camino; };
    auto hacer = [&](const std::vector<uint32_t>& camino, double coste) {
        RutaAutomatica r = comun(g, camino, coste, [](size_t) { return std::string(); });
        r.Texto = salida.Ident;
        for (size_t k = 0; k < camino.size(); ++k) {
            r.Secuencia.emplace_back(ra.Campo(g.Fila[camino[k]], ColRadioayuda::Ident));
            r.Texto += (k == 0 ? " " : " DCT ") + r.Secuencia.back();
        }
        r.Texto += (camino.empty() ? " DCT " : " ") + destino.Ident;
        return r;
    };
    alternativas(red, secuencia, hacer);
    if (rutas.empty())
        throw ErrorNavirox("ninguna ruta por radioayudas con tramos de " + TextoNumero(tramo) +
                           " NM como m\341ximo entre " + salida.Ident + " y " + destino.Ident);
    return rutas;
}

std::string LineaRutaAutomatica(int numero, const RutaAutomatica& r)
{
    std::string s = std::to_string(numero) + ".  " + std::to_string(std::llround(r.DistanciaNm)) +
                    " NM  coste " + std::to_string(std::llround(r.Coste)) + " ";
    if (r.Secuencia.empty()) s += " DCT";
    for (const std::string& paso : r.Secuencia) s += " " + paso;
    return s;
}

void PonerRutaAutomatica(Estado& e, const RutaAutomatica& r)
{
    e.Ruta = r.Filas;
    e.NivelesRuta.clear();
}

std::string TextoNumero(double v)
{
    if (v == std::floor(v) && std::abs(v) < 1e15) return EnteroTexto(static_cast<int64_t>(v));
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
