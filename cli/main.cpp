// navirox-cli: the program's data loading and outputs without a window, for
// batch use by a virtual airline. Texts on stdout and stderr are UTF-8.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include <filesystem>
#include <iostream>

namespace {
std::string CarpetaEjecutable(const char* argv0)
{
    std::error_code ec;
    auto p = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) p = std::filesystem::absolute(argv0);
    return p.parent_path().string();  // the loader adds the trailing separator
}
}  // namespace

int main(int argc, char** argv)
{
    const char* uso =
        "uso: navirox-cli datos [--datos DIR]\n"
        "     navirox-cli informe PLAN.PLA [--datos DIR] [--salida FICHERO]\n"
        "     navirox-cli exportar PLAN.PLA FICHERO [--formato pln|xml|fms] [--datos DIR]\n"
        "     navirox-cli mapa PLAN.PLA FICHERO.bmp [--datos DIR] [--capas APT,VOR,NDB,FIX,POB]\n"
        "                      [--zoom N] [--despl-x N] [--despl-y N]\n"
        "     navirox-cli ruta \"TEXTO\" --salida PLAN.PLA [--datos DIR] [--aeronave NOMBRE]\n"
        "     navirox-cli importar --salida DIR [--xplane DIR] [--ourairports DIR] [--pueblos FICHERO]\n"
        "                      [--zona SUR NORTE OESTE ESTE] [--poblacion-minima N] [--airac TEXTO]\n";
    if (argc < 2) {
        std::cerr << uso;
        return 2;
    }
    const std::string orden = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    const std::string carpeta = CarpetaEjecutable(argv[0]);
    try {
        if (orden == "datos") return ComandoDatos(args, carpeta);
        if (orden == "informe") return ComandoInforme(args, carpeta);
        if (orden == "exportar") return ComandoExportar(args, carpeta);
        if (orden == "mapa") return ComandoMapa(args, carpeta);
        if (orden == "ruta") return ComandoRuta(args, carpeta);
        if (orden == "importar") return ComandoImportar(args);
    } catch (const std::exception& e) {
        std::cerr << Utf8DeCp1252(e.what()) << '\n';
        return 1;
    }
    std::cerr << uso;
    return 2;
}
