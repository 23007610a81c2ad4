// navirox-cli informe / exportar: a saved plan file restored as "Cargar"
// does, then the text report or the simulator plan written as the buttons do.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "core/CargaDatos.h"
#include "core/Errores.h"
#include "plan/ArchivoPlan.h"
#include "plan/FormatoExportacion.h"
#include "plan/InformePlan.h"

#include <iostream>
#include <optional>

namespace {

struct Argumentos {
    std::vector<std::string> posicionales;
    std::optional<std::string> datos;  // none: the program's own database
    std::optional<std::string> salida;
};

// Positional arguments and the options --datos DIR and, when allowed,
// --salida FILE; nothing on a wrong command line.
std::optional<Argumentos> Analizar(const std::vector<std::string>& args, bool conSalida)
{
    Argumentos a;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--datos" && i + 1 < args.size()) a.datos = args[++i];
        else if (conSalida && args[i] == "--salida" && i + 1 < args.size()) a.salida = args[++i];
        else if (args[i].rfind("--", 0) == 0) return std::nullopt;
        else a.posicionales.push_back(args[i]);
    }
    return a;
}

int Fallo(const std::string& mensaje)
{
    std::cerr << Utf8DeCp1252(mensaje) << '\n';
    return 1;
}

}  // namespace

int ComandoInforme(const std::vector<std::string>& args, const std::string& carpetaExe)
{
    const auto a = Analizar(args, true);
    if (!a || a->posicionales.size() != 1) {
        std::cerr << "uso: navirox-cli informe PLAN.PLA [--datos DIR] [--salida FICHERO]\n";
        return 2;
    }
    try {
        Estado e;
        Cabecera c;
        RestaurarPlan(DatosDeOrden(a->datos, carpetaExe), a->posicionales[0], e, c);
        EscribirPlanDeVuelo(e, c, a->salida.value_or(kArchivoPlanDeVuelo));
    } catch (const ErrorNavirox& error) {
        return Fallo(error.what());
    }
    return 0;
}

int ComandoExportar(const std::vector<std::string>& args, const std::string& carpetaExe)
{
    // --formato pln|xml|fms; without it the file's extension decides.
    std::vector<std::string> resto;
    std::optional<std::string> nombreFormato;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--formato" && i + 1 < args.size()) nombreFormato = args[++i];
        else resto.push_back(args[i]);
    }
    const auto a = Analizar(resto, false);
    const auto formato = nombreFormato ? FormatoDeNombre(*nombreFormato) : std::nullopt;
    if (!a || a->posicionales.size() != 2 || (nombreFormato && !formato)) {
        std::cerr
            << "uso: navirox-cli exportar PLAN.PLA FICHERO [--formato pln|xml|fms] [--datos DIR]\n";
        return 2;
    }
    try {
        Estado e;
        Cabecera c;
        RestaurarPlan(DatosDeOrden(a->datos, carpetaExe), a->posicionales[0], e, c);
        const std::string& destino = a->posicionales[1];
        ExportarPlan(e, c, formato.value_or(FormatoDeArchivo(destino)), destino);
    } catch (const ErrorNavirox& error) {
        return Fallo(error.what());
    }
    return 0;
}
