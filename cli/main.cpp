// navirox-cli: the program's data loading and outputs without a window, for
// batch use by a virtual airline. Texts on stdout and stderr are UTF-8.
#include "cli/Comandos.h"
#include "cli/Comun.h"
#include "cli/Modulo.h"
#include "cli/Ordenes.h"

#include "core/Version.h"
#include "os/Plataforma.h"

#include <filesystem>
#include <iostream>

namespace {

// A command that draws with Qt, from the drawing module beside the
// executable: only these commands load Qt. `entrada` is the module's
// function for the command, `que` what it draws, for the message of a
// module that cannot be loaded.
int ComandoDelModulo(const LineaOrden& linea, const std::string& carpeta, const char* entrada,
                     const char* que)
{
#ifndef NAVIROX_MODULO_DIBUJO
    (void)linea;
    (void)carpeta;
    (void)entrada;
    std::cerr << "navirox-cli se compil\xC3\xB3 sin Qt: " << que << " no est\xC3\xA1 disponible\n";
    return 1;
#else
    (void)que;
    // Beside the executable in the build folder and on Windows; in the
    // library folder of a Linux install.
    std::string ruta = (std::filesystem::path(carpeta) / NAVIROX_MODULO_DIBUJO).string();
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec)) {
        const std::string instalado =
            (std::filesystem::path(carpeta) / ".." / NAVIROX_DIR_MODULO / NAVIROX_MODULO_DIBUJO)
                .lexically_normal()
                .string();
        if (std::filesystem::exists(instalado, ec)) ruta = instalado;
    }
    const Modulo modulo(ruta);
    using Entrada = int (*)(int, const char* const*, const char*);
    const auto funcion = reinterpret_cast<Entrada>(modulo.Simbolo(entrada));
    if (!funcion) {
        std::cerr << "No se puede cargar el m\xC3\263dulo de dibujo " << ruta << ": "
                  << modulo.Error() << '\n';
        return 1;
    }
    // The module reads the same words against the same declaration.
    std::vector<const char*> v;
    for (const std::string& a : linea.Palabras()) v.push_back(a.c_str());
    return funcion(static_cast<int>(v.size()), v.data(), carpeta.c_str());
#endif
}

int ComandoMapaDelModulo(const LineaOrden& linea, const std::string& carpeta)
{
    return ComandoDelModulo(linea, carpeta, "NaviroxComandoMapa", "la orden mapa");
}

// The text report here; the briefing's PDF (--pdf) from the drawing module.
int ComandoInformeOBriefing(const LineaOrden& linea, const std::string& carpeta)
{
    if (!linea.Hay("--pdf")) return ComandoInforme(linea, carpeta);
    return ComandoDelModulo(linea, carpeta, "NaviroxComandoBriefing", "el briefing en PDF");
}

using Comando = int (*)(const LineaOrden&, const std::string& carpetaExe);

// The function of each command declared in cli/Ordenes.cpp.
Comando ComandoDe(std::string_view nombre)
{
    static constexpr std::pair<std::string_view, Comando> kComandos[] = {
        {"datos", ComandoDatos},        {"informe", ComandoInformeOBriefing}, {"exportar", ComandoExportar},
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
    if (args.front() == kOpcionVersion) {
        std::cout << kPrograma << ' ' << kVersion << '\n';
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
