// The map of a plan as "navirox-cli mapa" draws it, with or without the
// world under it, written as a picture (BMP, or PNG to look at). Usage:
//   bench_mapa_fondo PLAN.PLA DATA_FOLDER OUT.bmp|OUT.png [--fondo mundo.bin]
//                    [--capas APT,VOR,NDB,FIX,POB] [--zoom N] [--despl-x N] [--despl-y N]
// Run through bench/fondo.sh, which times it with and without --fondo. Prints
// on stdout the milliseconds spent reading the background file and drawing
// the map, the parts that the background changes.
#include "cli/Comun.h"
#include "map/FondoMapa.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"

#include <QGuiApplication>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace {
int Entero(const std::string& texto)
{
    int v = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return v;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s PLAN DATA_FOLDER OUT [--fondo FILE] [--capas L,...] "
                     "[--zoom N] [--despl-x N] [--despl-y N]\n",
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Estado e;
    Cabecera cabecera;
    UbicacionDatos datos;
    datos.CarpetaDatos = argv[2];
    RestaurarPlan(datos, argv[1], e, cabecera);
    std::optional<FuenteFondoMapa> fuente;
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string o = argv[i], v = argv[i + 1];
        if (o == "--fondo") fuente.emplace(v);
        else if (o == "--zoom") e.MapaZoom = Entero(v);
        else if (o == "--despl-x") e.MapaDesplX = Entero(v);
        else if (o == "--despl-y") e.MapaDesplY = Entero(v);
        else if (o == "--capas") {
            e.CapaAPT = v.find("APT") != std::string::npos;
            e.CapaVOR = v.find("VOR") != std::string::npos;
            e.CapaNDB = v.find("NDB") != std::string::npos;
            e.CapaFIX = v.find("FIX") != std::string::npos;
            e.CapaPOB = v.find("POB") != std::string::npos;
        }
    }
    using Reloj = std::chrono::steady_clock;
    auto ms = [](Reloj::time_point desde) {
        return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
    };
    const auto t0 = Reloj::now();
    const FondoMapa* fondo = nullptr;
    if (fuente) {
        e.CapaMapa = true;
        fondo = fuente->Obtener();
        const std::string aviso = fuente->TomarAviso();
        if (!aviso.empty()) std::fprintf(stderr, "%s\n", aviso.c_str());
    }
    const double leer = ms(t0);
    const auto t1 = Reloj::now();
    QString error;
    const QImage imagen = PintarMapa(e, QSize(kLadoMapa, kLadoMapa), error, fondo);
    std::printf("leer %.2f ms, mapa %.2f ms\n", leer, ms(t1));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return imagen.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
