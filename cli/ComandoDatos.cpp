// navirox-cli datos: loads the database as the program does at start-up and
// prints how many rows each table got and the AIRAC cycle. Without --datos
// it says on stderr which folder and aircraft file it found.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "base/Errores.h"
#include "core/CargaDatos.h"

#include <iostream>
#include <optional>

namespace {
// File names in the core are Windows-1252 on Windows and the system's own
// bytes (UTF-8) elsewhere; the terminal gets UTF-8.
std::string RutaTerminal(const std::string& ruta)
{
#ifdef _WIN32
    return Utf8DeCp1252(ruta);
#else
    return ruta;
#endif
}
}  // namespace

int ComandoDatos(const LineaOrden& linea, const std::string& carpetaExe)
{
    const std::optional<std::string> carpeta = linea.Valor("--datos");
    const UbicacionDatos datos = DatosDeOrden(carpeta, carpetaExe);
    if (!carpeta) {
        std::cerr << Utf8DeCp1252("Datos de navegaci\xF3n: ") << RutaTerminal(datos.CarpetaDatos)
                  << "\nArchivo de aeronaves: " << RutaTerminal(datos.ArchivoAeronaves) << '\n';
    }
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    try {
        CargarDatos(e, datos.CarpetaDatos, avisos, datos.ArchivoAeronaves);
    } catch (const ErrorNavirox& error) {
        MostrarAvisos(avisos);
        std::cerr << TextoError(error) << '\n';
        return 1;
    }
    MostrarAvisos(avisos);
    std::cout << "Aeropuertos: " << e.Aeropuertos.Cuenta() << '\n'
              << "Radioayudas: " << e.Radioayudas.Cuenta() << '\n'
              << "Poblaciones: " << e.Poblaciones.Cuenta() << '\n'
              << "Aerovias: " << e.Aerovias.Cuenta() << '\n'
              << "Aeronaves: " << e.Aeronaves.size() << '\n'
              << Utf8DeCp1252("Airac: " + e.Airac + " \xB7 " + e.AiracDetalle) << '\n';
    return 0;
}
