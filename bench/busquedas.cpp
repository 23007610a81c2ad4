// Times the route searches on a full database: one beacon identifier search,
// one town search of a common three-letter text, the airway offer for the
// point that lies on most airways, the insertion of a 100-point airway
// stretch, and the identifier search on a pathological table where 480 000
// fixes share one identifier. Usage: bench_busquedas DATA_FOLDER, a folder
// with the five navigation files and aeronaves.pln (bench/busquedas.sh
// builds and runs it on the synthetic sets).
#include "base/Conversion.h"
#include "core/CargaDatos.h"
#include "route/BuscaPuntos.h"
#include "route/InsercionAerovia.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kVueltas = 21;

// Milliseconds of processor time used by this process; unlike the wall
// clock it does not count the time other programs held the processor.
double ProcesadorMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Median and worst of kVueltas runs, wall clock and processor time, in
// milliseconds, and the number of lines found.
template <typename F>
void Medir(const std::string& nombre, F&& f)
{
    std::vector<double> ms, cpu;
    size_t n = 0;
    for (int i = 0; i < kVueltas; ++i) {
        const double c0 = ProcesadorMs();
        const auto t0 = std::chrono::steady_clock::now();
        n = f();
        const auto t1 = std::chrono::steady_clock::now();
        cpu.push_back(ProcesadorMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-36s %6zu lines  wall median %6.2f worst %6.2f  cpu median %6.2f ms\n",
                nombre.c_str(), n, ms[ms.size() / 2], ms.back(), cpu[cpu.size() / 2]);
}

// The three-letter text found in most town names.
std::string TextoComun(const TablaTexto& pob)
{
    std::unordered_map<std::string, int> cuenta;
    for (int32_t f = 1; f <= pob.Cuenta(); f += 7) {
        const std::string_view n = pob.Campo(f, ColPoblacion::Nombre);
        for (size_t i = 0; i + 3 <= n.size(); ++i)
            if (n.substr(i, 3).find(' ') == std::string_view::npos)
                ++cuenta[std::string(n.substr(i, 3))];
    }
    return std::max_element(cuenta.begin(), cuenta.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The point identifier found on most airways.
std::string PuntoComun(const TablaTexto& aw)
{
    std::unordered_map<std::string, int> cuenta;
    for (int32_t f = 1; f <= aw.Cuenta(); ++f) {
        const std::string_view p = aw.Campo(f, ColAerovia::Puntos);
        for (size_t i = 0; i + 5 <= p.size(); i += 5) ++cuenta[std::string(p.substr(i, 5))];
    }
    cuenta.erase("00000");
    return std::max_element(cuenta.begin(), cuenta.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    std::string carpeta = argv[1];
    if (carpeta.back() != '/') carpeta += '/';
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    try {
        CargarDatos(e, carpeta, avisos);
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s: %s\n", carpeta.c_str(), x.what());
        return 1;
    }
    std::printf("rows: beacons+fixes %d, towns %d, airways %d\n", e.Radioayudas.Cuenta(),
                e.Poblaciones.Cuenta(), e.Aerovias.Cuenta());

    Estado tramo;
    tramo.Radioayudas = e.Radioayudas;
    const std::string ident(e.Radioayudas.Campo(e.Radioayudas.Cuenta() / 2, ColRadioayuda::Ident));
    const std::string texto = TextoComun(e.Poblaciones);
    const std::string punto(Recortar(PuntoComun(e.Aerovias)));

    // The first search makes the index: its time is the "worst" figure.
    Medir(("IFR identifier '" + ident + "'"),
          [&] { return BuscarRadioayudas(e.Radioayudas, ident).size(); });
    Medir(("town text '" + texto + "'"),
          [&] { return BuscarPoblaciones(e.Poblaciones, texto).size(); });
    Medir("town text 'A' (nearly every row)",
          [&] { return BuscarPoblaciones(e.Poblaciones, "A").size(); });
    Medir(("airways through '" + punto + "'"),
          [&] { return AeroviasDeEntrada(e.Aerovias, punto).size(); });

    // A stretch of 100 airway points, taken from the airways in table order;
    // its table was copied before any search, so the first insertion makes
    // the index (the "worst" figure).
    TramoAerovia cien{"UN725", {}};
    for (int32_t f = 1; f <= e.Aerovias.Cuenta() && cien.Puntos.size() < 100; ++f) {
        const std::string_view p = e.Aerovias.Campo(f, ColAerovia::Puntos);
        const std::string_view l = e.Aerovias.Campo(f, ColAerovia::Latitudes);
        for (size_t k = 0; (k + 1) * 5 <= p.size() && cien.Puntos.size() < 100; ++k) {
            if (p.substr(k * 5, 5) == "00000") break;
            cien.Puntos.push_back({std::string(Recortar(p.substr(k * 5, 5))),
                                   std::string(Recortar(l.substr(k * 10, 10)))});
        }
    }
    const FilaRuta entrada{"X", "FIX", "X", "", "N40* 00.00'", "W3* 00.00'", "LEM", ""};
    auto insertar = [&] {
        tramo.Ruta.assign(1, entrada);
        const size_t omitidos = InsertarTramo(tramo, cien).size();
        return tramo.Ruta.size() - 1 + omitidos;
    };
    Medir("stretch of 100 airway points", insertar);

    // 20 000 beacons and 480 000 fixes of one identifier.
    TablaTexto mismo(7);
    for (int32_t f = 1; f <= 20000; ++f)
        mismo.Agregar(
            {"B" + std::to_string(f), "N", "112.70", "VOR", "40000000", "-3000000", "LEM"});
    for (int32_t f = 1; f <= 480000; ++f)
        mismo.Agregar(
            {"MISMO", "MISMO", "", "FIX", std::to_string(40000000 + f), "-3000000", "LEM"});
    Medir("pathological: first search (index made)",
          [&] { return BuscarRadioayudas(TablaTexto(mismo), "B777").size(); });
    Medir("pathological: another identifier",
          [&] { return BuscarRadioayudas(mismo, "B777").size(); });
    Medir("pathological: the shared identifier",
          [&] { return BuscarRadioayudas(mismo, "MISMO").size(); });
    Medir("pathological: its rows (the dialog's list)",
          [&] { return FilasRadioayuda(mismo, "MISMO").size(); });
    return 0;
}
