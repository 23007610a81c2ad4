// navirox-cli importar: makes the five navigation files in a folder from
// public sources (X-Plane-style data, OurAirports, GeoNames or poi.dat).
#include "cli/Comandos.h"

#include "cli/Comun.h"
#include "os/Plataforma.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "import/Importacion.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

struct ArgumentosImportar {
    std::string Salida;
    RutasImportacion Rutas;
    OpcionesImportacion Opciones;
};

// What the command line asks for. `salidaPorDefecto` is used when --salida
// is not given; empty makes --salida required.
ArgumentosImportar LeerArgumentos(const LineaOrden& linea, const std::string& salidaPorDefecto)
{
    ArgumentosImportar a;
    a.Salida = linea.Valor("--salida").value_or(salidaPorDefecto);
    a.Rutas.XPlane = linea.Valores("--xplane");
    a.Rutas.OurAirports = linea.Valor("--ourairports").value_or("");
    a.Rutas.Pueblos = linea.Valor("--pueblos").value_or("");
    if (const auto airac = linea.Valor("--airac")) {
        a.Opciones.Airac = *airac;
        for (char& c : a.Opciones.Airac)
            if (c == '|' || static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    if (const auto n = linea.Entero("--poblacion-minima")) {
        if (*n < 0) throw ValorNoValido("--poblacion-minima", *linea.Valor("--poblacion-minima"));
        a.Opciones.PoblacionMinima = *n;
    }
    const std::vector<std::string> zona = linea.Valores("--zona");
    if (!zona.empty()) {
        a.Opciones.Caja = ZonaDeTextos(zona);
        if (!a.Opciones.Caja)
            throw ValorNoValido("--zona", zona[0] + " " + zona[1] + " " + zona[2] + " " + zona[3]);
    }
    if (a.Salida.empty()) throw ErrorUso("falta --salida DIR: no hay carpeta de datos del usuario");
    if (a.Rutas.XPlane.empty() && a.Rutas.OurAirports.empty() && a.Rutas.Pueblos.empty())
        throw ErrorUso("falta una fuente: --xplane, --ourairports o --pueblos");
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

int ComandoImportar(const LineaOrden& linea, const std::string& carpetaExe)
{
    // Without --salida the database goes to the user's data folder, which
    // the program reads at its next start.
    const ArgumentosImportar a = LeerArgumentos(linea, CarpetaDatosUsuario());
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
        const ResultadoImportacion r = Importar(a.Rutas, a.Opciones, progreso);
        EscribirCarpeta(a.Salida, r);
        std::cout << Utf8DeCp1252(TextoResumen(r))
                  << Utf8DeCp1252(TextoCarpetaEscrita(a.Salida, CarpetaDatosUsuario(), carpetaExe));
    } catch (const ErrorArchivo& e) {
        // The file or folder the message is about goes in front of it, unless
        // the message or its second line names it already.
        std::cerr << (NombraSuRuta(e) ? "" : TextoVisible(e.Ruta()) + ": ") << TextoError(e)
                  << '\n';
        return 1;
    }
    return 0;
}
