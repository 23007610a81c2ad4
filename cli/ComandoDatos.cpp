// navirox-cli datos: loads the database as the program does at start-up and
// prints how many rows each table got and the AIRAC cycle.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "core/CargaDatos.h"
#include "core/Errores.h"

#include <iostream>

int ComandoDatos(const std::vector<std::string>& args, const std::string& carpetaExe)
{
    std::string carpeta = carpetaExe;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--datos" && i + 1 < args.size()) {
            carpeta = args[++i];
        } else {
            std::cerr << "uso: navirox-cli datos [--datos DIR]\n";
            return 2;
        }
    }
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    try {
        CargarDatos(e, carpeta, avisos);
    } catch (const ErrorNavirox& error) {
        MostrarAvisos(avisos);
        std::cerr << Utf8DeCp1252(error.what()) << '\n';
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
