// navirox-cli importar: makes the five navigation files in a folder from
// public sources (X-Plane-style data, OurAirports, GeoNames or poi.dat).
#include "cli/Comandos.h"

#include "core/Plataforma.h"
#include "cli/Comun.h"

#include "core/Conversion.h"
#include "core/Errores.h"
#include "import/Importacion.h"

#include <cstdio>
#include <iostream>
#include <optional>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr const char* kUso =
    "uso: navirox-cli importar [--salida DIR] [--xplane DIR] [--ourairports DIR]\n"
    "                          [--pueblos FICHERO] [--zona SUR NORTE OESTE ESTE]\n"
    "                          [--poblacion-minima N] [--airac TEXTO]\n";

struct ArgumentosImportar {
    std::string Salida;
    RutasImportacion Rutas;
    OpcionesImportacion Opciones;
};

// The arguments, or nothing when they are not valid (the usage is shown
// then). `salidaPorDefecto` is used when --salida is not given; empty makes
// --salida required.
std::optional<ArgumentosImportar> LeerArgumentos(const std::vector<std::string>& args,
                                                 const std::string& salidaPorDefecto)
{
    ArgumentosImportar a;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        const bool hayValor = i + 1 < args.size();
        if (s == "--salida" && hayValor) {
            a.Salida = args[++i];
        } else if (s == "--xplane" && hayValor) {
            a.Rutas.XPlane.push_back(args[++i]);  // may be given more than once
        } else if (s == "--ourairports" && hayValor) {
            a.Rutas.OurAirports = args[++i];
        } else if (s == "--pueblos" && hayValor) {
            a.Rutas.Pueblos = args[++i];
        } else if (s == "--airac" && hayValor) {
            a.Opciones.Airac = args[++i];
            for (char& c : a.Opciones.Airac)
                if (c == '|' || static_cast<unsigned char>(c) < 0x20) c = ' ';
        } else if (s == "--poblacion-minima" && hayValor) {
            const auto n = LeerEntero(args[++i]);
            if (!n || *n < 0) return std::nullopt;
            a.Opciones.PoblacionMinima = *n;
        } else if (s == "--zona" && i + 4 < args.size()) {
            const auto sur = LeerMicrogrados(args[i + 1], 90),
                       norte = LeerMicrogrados(args[i + 2], 90);
            const auto oeste = LeerMicrogrados(args[i + 3], 180),
                       este = LeerMicrogrados(args[i + 4], 180);
            i += 4;
            if (!sur || !norte || !oeste || !este || *sur > *norte) return std::nullopt;
            a.Opciones.Caja = Zona{*sur, *norte, *oeste, *este};
        } else {
            return std::nullopt;
        }
    }
    if (a.Salida.empty()) a.Salida = salidaPorDefecto;
    if (a.Salida.empty()) return std::nullopt;
    if (a.Rutas.XPlane.empty() && a.Rutas.OurAirports.empty() && a.Rutas.Pueblos.empty())
        return std::nullopt;
    return a;
}

bool StderrEsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

}  // namespace

int ComandoImportar(const std::vector<std::string>& args)
{
    // Without --salida the database goes to the user's data folder, which
    // the program reads at its next start.
    const auto a = LeerArgumentos(args, CarpetaDatosUsuario());
    if (!a) {
        std::cerr << kUso;
        return 2;
    }
    AvisoProgreso progreso;
    if (StderrEsTerminal()) {
        progreso = [ultimo = std::string(), pct = -1](const std::string& archivo, int p) mutable {
            if (archivo == ultimo && p == pct) return;
            ultimo = archivo;
            pct = p;
            std::cerr << "\rLeyendo " << archivo << ": " << p << " %   " << (p >= 100 ? "\n" : "")
                      << std::flush;
        };
    }
    try {
        const ResultadoImportacion r = Importar(a->Rutas, a->Opciones, progreso);
        EscribirCarpeta(a->Salida, r);
        std::cout << Utf8DeCp1252(TextoResumen(r));
    } catch (const ErrorArchivo& e) {
        // The file or folder the message is about goes in front of it.
        std::cerr << (e.Ruta().empty() ? "" : e.Ruta() + ": ") << Utf8DeCp1252(e.what()) << '\n';
        return 1;
    }
    return 0;
}
