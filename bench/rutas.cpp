// Times the automatic route on a full database: the airway graph's build
// against the database load, then routes between random airports, one
// route and three, with each pair's length against the great circle.
//
//   bench_rutas DATA_FOLDER [PAIRS] [LEVEL] [DETAIL_FILE]
//
// PAIRS (default 200) pairs are drawn twice, with a fixed seed: among all
// airports, and among the airports with an airway point within the radius
// (those a route can start from). DETAIL_FILE, when given, gets one line
// per pair. Every route found is read back through the route text reader
// (not timed) and the mismatches counted. bench/rutas.sh builds and runs it.
#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/CargaDatos.h"
#include "core/Coordenadas.h"
#include "route/CabeceraVuelo.h"
#include "route/GrafoRutas.h"
#include "route/RutaAutomatica.h"
#include "route/TextoRuta.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// Elapsed time from a to b, in milliseconds, as a double.
double Ms(Reloj::time_point a, Reloj::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Takes the vector by value, so sorting does not reorder the caller's data. It picks the nearest
// rank, round(p × (n − 1)). With n = 5, p = 0.5 gives 2.5, so index 2, the middle value, and p =
// 0.95 gives 4.3, so index 4, the last. An empty vector gives 0, and the min keeps p above 1
// inside the vector.
double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// One line per series: count, median, 95th percentile and the largest value.
void Resumen(const char* nombre, const std::vector<double>& ms)
{
    std::printf("  %-28s n=%3zu  median %7.2f  p95 %7.2f  worst %7.2f ms\n", nombre, ms.size(),
                Percentil(ms, 0.5), Percentil(ms, 0.95), ms.empty() ? 0.0 : Percentil(ms, 1.0));
}

// Results for one airport list. uno and tres hold every pair's best time. The ConRuta series and
// razon hold only pairs where the one-route search succeeded. fallos counts failures by Clase, and
// textosMal counts routes whose text did not read back to the same rows.
struct Medida {
    std::vector<double> uno, tres, unoConRuta, tresConRuta, razon;
    std::map<std::string, int> fallos;
    int rutas = 0, textosMal = 0;
};

// Failure texts grouped by their first words.
std::string Clase(const std::string& m)
{
    // Messages about no airway within the radius differ by airport and distance, so they fold into
    // one class. Any other message is kept whole and gets its own line.
    if (m.rfind("ninguna aerov", 0) == 0 && m.find(" a menos de ") != std::string::npos)
        return "no airway within radius";
    if (m.rfind("ninguna ruta", 0) == 0) return "no route at level";
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [PAIRS] [LEVEL] [DETAIL_FILE]\n", argv[0]);
        return 2;
    }
    std::string carpeta = argv[1];
    // Makes the folder end in '/' before it is handed to the loader.
    if (carpeta.back() != '/') carpeta += '/';
    // atoi gives 0 for text that is not a number, and 0 pairs means no pair is measured.
    const int pares = argc > 2 ? std::atoi(argv[2]) : 200;
    const int32_t nivel = argc > 3 ? std::atoi(argv[3]) : 350;
    // Null when no detail file is named or it cannot be opened; every write checks it first.
    std::FILE* detalle = argc > 4 ? std::fopen(argv[4], "w") : nullptr;

    // Load and graph, five times each on a freshly loaded state.
    std::vector<double> carga, grafo;
    Estado e;
    // Each round loads into a new state, so each round times a fresh load and a fresh graph build.
    // Only the fifth round's state is kept.
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        Estado fresco;
        std::vector<AvisoCapacidad> avisos;
        const auto t0 = Reloj::now();
        try {
            CargarDatos(fresco, carpeta, avisos);
        } catch (const std::exception& x) {
            std::fprintf(stderr, "%s: %s\n", carpeta.c_str(), x.what());
            return 1;
        }
        const auto t1 = Reloj::now();
        // The graph time is the first Aerovias call on a new finder, measured between t1 and t2.
        BuscadorRutas b(fresco);
        b.Aerovias();
        const auto t2 = Reloj::now();
        carga.push_back(Ms(t0, t1));
        grafo.push_back(Ms(t1, t2));
        if (vuelta == 4) e = std::move(fresco);
    }
    // A new finder on the kept state builds its graph again, untimed.
    BuscadorRutas buscador(e);
    const GrafoAerovias& g = buscador.Aerovias();
    std::printf("rows: airports %d, beacons+fixes %d, airways %d\n", e.Aeropuertos.Cuenta(),
                e.Radioayudas.Cuenta(), e.Aerovias.Cuenta());
    std::printf("graph: %zu points, %zu legs, %zu states, %zu airway names\n", g.Puntos(),
                g.Hasta.size(), g.Estados(), g.Nombre.size());
    // With five samples the median is index 2 and p = 0 gives the smallest, the best run.
    const double mc = Percentil(carga, 0.5), mg = Percentil(grafo, 0.5);
    const double bc = Percentil(carga, 0), bg = Percentil(grafo, 0);
    std::printf("load %.1f ms, graph %.1f ms (median of 5): graph/load = %.2f (goal <= 0.3)\n", mc,
                mg, mg / mc);
    std::printf("load %.1f ms, graph %.1f ms (best of 5): graph/load = %.2f\n", bc, bg, bg / bc);

    // Airports whose coordinates read; those with an airway point near.
    std::vector<RegistroAeropuerto> todos, servidos;
    // Base options with the given level; RadioNm keeps its default and also sets the nearness
    // filter below.
    const OpcionesRutaAutomatica base{false, nivel};
    // Rows run from 1 to Cuenta. An airport that LeerAeropuerto rejects goes into neither list.
    for (int32_t f = 1; f <= e.Aeropuertos.Cuenta(); ++f) {
        RegistroAeropuerto a;
        try {
            LeerAeropuerto(e.Aeropuertos, f, a);
        } catch (const ErrorNavirox&) {
            continue;
        }
        todos.push_back(a);
        bool cerca = false;
        // Coordinates are stored as integer millionths of a degree, so 40416775 becomes 40.416775.
        const double lat = TextoAEntero(e.Aeropuertos.Campo(f, ColAeropuerto::Latitud)) / 1e6;
        const double lon = TextoAEntero(e.Aeropuertos.Campo(f, ColAeropuerto::Longitud)) / 1e6;
        const Esfera l = EsferaDeGrados(lat, lon);
        // Cercanos yields candidate points, each checked against the exact distance. Once cerca is
        // true it stays true.
        g.Cerca.Cercanos(lat, lon, base.RadioNm, [&](uint32_t p) {
            cerca = cerca || MillasEntre(g.Lugar[p], l) <= base.RadioNm;
        });
        if (cerca) servidos.push_back(a);
    }
    std::printf("airports: %zu, with an airway point within %.0f NM: %zu\n", todos.size(),
                base.RadioNm, servidos.size());

    auto medir = [&](const char* nombre, const std::vector<RegistroAeropuerto>& lista) {
        if (lista.size() < 2) return;
        // A fixed seed, so every run and both lists draw from the same sequence. A pair may be one
        // airport twice.
        std::mt19937 azar(20240611);
        std::uniform_int_distribution<size_t> elegir(0, lista.size() - 1);
        Medida m;
        for (int k = 0; k < pares; ++k) {
            const RegistroAeropuerto& a = lista[elegir(azar)];
            const RegistroAeropuerto& b = lista[elegir(azar)];
            OpcionesRutaAutomatica o = base;
            std::vector<RutaAutomatica> r1, r3;
            std::string fallo;
            // The best of three runs each: the machine is shared, and the
            // other programs' share of it falls on single runs.
            double uno = 1e300, tres = 1e300;
            for (int vez = 0; vez < 3; ++vez) {
                o.Alternativas = 1;
                const auto t0 = Reloj::now();
                // fallo is set only when the one-route search fails. It keeps the message from any
                // run that failed, and a three-route failure is ignored.
                try {
                    r1 = buscador.Buscar(a, b, o);
                } catch (const ErrorNavirox& x) {
                    fallo = x.what();
                }
                const auto t1 = Reloj::now();
                o.Alternativas = 3;
                try {
                    r3 = buscador.Buscar(a, b, o);
                } catch (const ErrorNavirox&) {
                }
                const auto t2 = Reloj::now();
                // Each pair's time is the smallest of its three runs.
                uno = std::min(uno, Ms(t0, t1));
                tres = std::min(tres, Ms(t1, t2));
            }
            m.uno.push_back(uno);
            m.tres.push_back(tres);
            const double recta =
                MillasEntre(EsferaDeGrados(LatitudGrados(a.Latitud), LongitudGrados(a.Longitud)),
                            EsferaDeGrados(LatitudGrados(b.Latitud), LongitudGrados(b.Longitud)));
            // Failed pairs count toward the every-pair times only, not the route statistics.
            if (!fallo.empty()) {
                ++m.fallos[Clase(fallo)];
                if (detalle)
                    std::fprintf(detalle, "%s %s %8.1f NM  %7.2f ms  -  %s\n", a.Ident.c_str(),
                                 b.Ident.c_str(), recta, uno, fallo.c_str());
                continue;
            }
            ++m.rutas;
            m.unoConRuta.push_back(uno);
            m.tresConRuta.push_back(tres);
            // When the two airports coincide the straight distance is 0, and the ratio is taken as
            // 1. For example, a 330 NM route over 300 NM gives 1.100.
            const double razon = recta > 0 ? r1[0].DistanciaNm / recta : 1;
            m.razon.push_back(razon);
            // The route text is read back with an empty header. It matches only with no failures
            // and the very same rows.
            const RutaLeida leida = LeerTextoRuta(e, Cabecera{}, r1[0].Texto);
            const bool bien = leida.Fallos.empty() && leida.Filas == r1[0].Filas;
            m.textosMal += !bien;
            if (detalle)
                std::fprintf(detalle,
                             "%s %s %8.1f NM  route %8.1f NM  x%.3f  %3zu points  %7.2f ms  "
                             "3 routes %7.2f ms (%zu)%s  %s\n",
                             a.Ident.c_str(), b.Ident.c_str(), recta, r1[0].DistanciaNm, razon,
                             r1[0].Filas.size(), uno, tres, r3.size(),
                             bien ? "" : "  TEXT MISMATCH", r1[0].Texto.c_str());
        }
        std::printf("%s: %d pairs, %d with a route, %d texts not read back alike\n", nombre, pares,
                    m.rutas, m.textosMal);
        for (const auto& [clase, n] : m.fallos)
            std::printf("  no route: %-24s %d\n", clase.c_str(), n);
        Resumen("1 route, every pair", m.uno);
        Resumen("3 routes, every pair", m.tres);
        Resumen("1 route, pairs with one", m.unoConRuta);
        Resumen("3 routes, pairs with one", m.tresConRuta);
        // An empty ratio list prints zeros, since Percentil returns 0 for it.
        std::printf("  route / great circle: median %.3f  p95 %.3f  worst %.3f\n",
                    Percentil(m.razon, 0.5), Percentil(m.razon, 0.95), Percentil(m.razon, 1.0));
    };
    // All readable airports, then only those with an airway point within the radius, each drawn
    // with the same seed.
    medir("all airports", todos);
    medir("airports near an airway", servidos);
    if (detalle) std::fclose(detalle);
    return 0;
}
