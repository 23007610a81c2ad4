// The searches of the point dialogs with huge results, from leaving the field
// until the list is drawn with its first lines. IFR: a pathological table
// where 480 000 fixes share one identifier (and 20 000 beacons have one
// each), for another identifier and for the shared one, and the opening of
// the dialog, which makes the index. VFR: 100 000 towns, the text "A" found in every name.
// Beside each, in the same process, the same search listed as items, one
// made for every match, as the dialogs used to. Offscreen; usage:
// bench_dialogos (no arguments).
#include "core/Estado.h"
#include "qt/Texto.h"
#include "route/BuscaPuntos.h"
#include "route/DialogoBuscarPunto.h"

#include "bench/ServiciosMudos.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kVueltas = 11;

// Median and worst of kVueltas runs of `f`, in milliseconds of wall clock,
// and what `f` says it listed.
template <typename F>
void Medir(const char* nombre, F&& f)
{
    std::vector<double> ms;
    int n = 0;
    for (int i = 0; i < kVueltas; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        n = f();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    const double primera = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s %7d lines  median %7.2f  worst %7.2f  first %7.2f ms\n", nombre, n,
                ms[ms.size() / 2], ms.back(), primera);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ServiciosMudos servicios;
    Estado estado;
    for (int32_t f = 1; f <= 20000; ++f)
        estado.Radioayudas.Agregar(
            {"B" + std::to_string(f), "N", "112.70", "VOR", "40000000", "-3000000", "LEM"});
    for (int32_t f = 1; f <= 480000; ++f)
        estado.Radioayudas.Agregar(
            {"MISMO", "MISMO", "", "FIX", std::to_string(40000000 + f), "-3000000", "LEM"});

    // Drawn once as it opens, before the pilot types anything.
    const auto t0 = std::chrono::steady_clock::now();
    DialogoBuscarPunto dialogo(estado, DialogoBuscarPunto::Busqueda::IFR, servicios, nullptr);
    dialogo.show();
    dialogo.grab();
    std::printf(
        "dialog opened (index made)                     %.2f ms\n",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    auto buscar = [&](const char* ident) {
        dialogo.campoBusqueda->setText(QString::fromLatin1(ident));
        dialogo.Buscar();
        dialogo.listaPuntos->grab();  // laid out and drawn as on the screen
        return dialogo.listaPuntos->model()->rowCount();
    };
    Medir("dialog: another identifier", [&] { return buscar("B777"); });
    Medir("dialog: the shared identifier", [&] { return buscar("MISMO"); });

    // As the dialogs used to: one item for every line, made before showing.
    QListWidget antes;
    antes.setUniformItemSizes(true);
    antes.show();
    auto enItems = [&](const QStringList& lineas) {
        antes.clear();
        antes.addItems(lineas);
        antes.grab();
        return antes.count();
    };
    Medir("as items: the shared identifier", [&] {
        QStringList lineas;
        for (const PuntoRuta& p : BuscarRadioayudas(estado.Radioayudas, "MISMO"))
            lineas << DeCp1252(LineaRadioayuda(p));
        return enItems(lineas);
    });

    for (int32_t f = 1; f <= 100000; ++f)
        estado.Poblaciones.Agregar({"VILLA " + std::to_string(f), std::to_string(40000000 + f),
                                    std::to_string(-3000000 - f)});
    DialogoBuscarPunto vfr(estado, DialogoBuscarPunto::Busqueda::VFR, servicios, nullptr);
    vfr.show();
    vfr.grab();
    Medir("dialog: town text 'A' (every row)", [&] {
        vfr.campoBusqueda->setText(QStringLiteral("A"));
        vfr.Buscar();
        vfr.listaPuntos->grab();
        return vfr.listaPuntos->model()->rowCount();
    });
    Medir("as items: town text 'A'", [&] {
        QStringList lineas;
        for (const EntradaPoblacion& p : BuscarPoblaciones(estado.Poblaciones, "A"))
            lineas << DeCp1252(LineaPoblacion(p));
        return enItems(lineas);
    });
    return 0;
}
