// navirox-cli: the program's data loading and outputs without a window, for
// batch use by a virtual airline. Texts on stdout and stderr are UTF-8.
#include "cli/Comandos.h"
#include "cli/Comun.h"
#include "cli/Modulo.h"
#include "cli/Ordenes.h"

#include "core/Plataforma.h"

#include <filesystem>
#include <iostream>

namespace {

// The map command, from the map module beside the executable: only this
// command loads Qt.
int ComandoMapaDelModulo(const LineaOrden& linea, const std::string& carpeta)
{
#ifndef NAVIROX_MODULO_MAPA
    (void)linea;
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
    // The module reads the same words against the same declaration.
    std::vector<const char*> v;
    for (const std::string& a : linea.Palabras()) v.push_back(a.c_str());
    return entrada(static_cast<int>(v.size()), v.data(), carpeta.c_str());
#endif
}

using Comando = int (*)(const LineaOrden&, const std::string& carpetaExe);

// The function of each command declared in cli/Ordenes.cpp.
Comando ComandoDe(std::string_view nombre)
{
    static constexpr std::pair<std::string_view, Comando> kComandos[] = {
        {"datos", ComandoDatos},        {"informe", ComandoInforme}, {"exportar", ComandoExportar},
        {"mapa", ComandoMapaDelModulo}, {"ruta", ComandoRuta},       {"importar", ComandoImportar},
    };
    for (const auto& [n, c] : kComandos)
        if (n == nombre) return c;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    PrepararConsola();
    std::vector<std::string> args = ArgumentosPrograma(argc, argv);
    if (args.empty()) {
        std::cerr << Utf8DeCp1252(UsoGeneral(Ordenes()));
        return 2;
    }
    if (args.front() == kOpcionAyuda) {
        std::cout << Utf8DeCp1252(AyudaGeneral(Ordenes()));
        return 0;
    }
    const Orden* orden = BuscarOrden(args.front());
    const Comando comando = orden ? ComandoDe(orden->Nombre) : nullptr;
    if (!comando) {
        std::cerr << Utf8DeCp1252("orden desconocida: " + TextoVisible(Cp1252DeUtf8(args.front())) +
                                  "\n" +
                                  UsoGeneral(Ordenes()));
        return 2;
    }
    args.erase(args.begin());
    const std::string carpeta = CarpetaEjecutable(argc > 0 ? argv[0] : nullptr);
    try {
        return EjecutarOrden(*orden, args,
                             [&](const LineaOrden& linea) { return comando(linea, carpeta); });
    } catch (const std::exception& e) {
        std::cerr << TextoError(e) << '\n';
        return 1;
    }
}
