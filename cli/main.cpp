// navirox-cli: the program's data loading and outputs without a window, for
// batch use by a virtual airline. Texts on stdout and stderr are UTF-8.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "core/Plataforma.h"

#include <iostream>

int main(int argc, char** argv)
{
    const char* uso =
        "uso: navirox-cli datos [--datos DIR]\n"
        "     navirox-cli informe PLAN.PLA [--datos DIR] [--salida FICHERO]\n"
        "     navirox-cli exportar PLAN.PLA FICHERO [--formato pln|xml|fms] [--datos DIR]\n"
        "     navirox-cli mapa PLAN.PLA FICHERO.bmp [--datos DIR] [--capas APT,VOR,NDB,FIX,POB]\n"
        "                      [--zoom N] [--despl-x N] [--despl-y N]\n"
        "     navirox-cli ruta \"TEXTO\" --salida PLAN.PLA [--datos DIR] [--aeronave NOMBRE]\n"
        "     navirox-cli importar [--salida DIR] [--xplane DIR] [--ourairports DIR] [--pueblos FICHERO]\n"
        "                      [--zona SUR NORTE OESTE ESTE] [--poblacion-minima N] [--airac TEXTO]\n";
    PrepararConsola();
    std::vector<std::string> args = ArgumentosPrograma(argc, argv);
    if (args.empty()) {
        std::cerr << uso;
        return 2;
    }
    const std::string orden = args.front();
    args.erase(args.begin());
    const std::string carpeta = CarpetaEjecutable(argc > 0 ? argv[0] : nullptr);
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
