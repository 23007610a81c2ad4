// navirox-cli: the program's data loading and outputs without a window, for
// batch use by a virtual airline. Texts on stdout and stderr are UTF-8.
#include "cli/Comandos.h"
#include "cli/Comun.h"
#include "cli/Modulo.h"

#include "core/Plataforma.h"

#include <filesystem>
#include <iostream>

namespace {

// The map command, from the map module beside the executable: only this
// command loads Qt.
int ComandoMapaDelModulo(const std::vector<std::string>& args, const std::string& carpeta)
{
#ifndef NAVIROX_MODULO_MAPA
    (void)args;
    (void)carpeta;
    std::cerr << "navirox-cli se compil\xC3\xB3 sin Qt: la orden mapa no est\xC3\xA1 disponible\n";
    return 1;
#else
    // Beside the executable in the build folder and on Windows; in the
    // library folder of a Linux install.
    std::string ruta = (std::filesystem::path(carpeta) / NAVIROX_MODULO_MAPA).string();
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec)) {
        const std::string instalado =
            (std::filesystem::path(carpeta) / ".." / NAVIROX_DIR_MODULO / NAVIROX_MODULO_MAPA)
                .lexically_normal()
                .string();
        if (std::filesystem::exists(instalado, ec)) ruta = instalado;
    }
    const Modulo modulo(ruta);
    using Entrada = int (*)(int, const char* const*, const char*);
    const auto entrada = reinterpret_cast<Entrada>(modulo.Simbolo("NaviroxComandoMapa"));
    if (!entrada) {
        std::cerr << "No se puede cargar el m\xC3\263dulo de mapas " << ruta << ": "
                  << modulo.Error() << '\n';
        return 1;
    }
    std::vector<const char*> v;
    for (const std::string& a : args) v.push_back(a.c_str());
    return entrada(static_cast<int>(v.size()), v.data(), carpeta.c_str());
#endif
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
        "     navirox-cli importar [--salida DIR] [--xplane DIR] [--ourairports DIR] [--pueblos "
        "FICHERO]\n"
        "                      [--zona SUR NORTE OESTE ESTE] [--poblacion-minima N] [--airac "
        "TEXTO]\n";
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
        if (orden == "mapa") return ComandoMapaDelModulo(args, carpeta);
        if (orden == "ruta") return ComandoRuta(args, carpeta);
        if (orden == "importar") return ComandoImportar(args);
    } catch (const std::exception& e) {
        std::cerr << Utf8DeCp1252(e.what()) << '\n';
        return 1;
    }
    std::cerr << uso;
    return 2;
}
