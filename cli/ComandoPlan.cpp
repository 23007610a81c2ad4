// navirox-cli informe / exportar: a saved plan file restored as "Cargar"
// does, then the text report or the simulator plan written as the buttons do.
#include "cli/Comandos.h"
#include "cli/Utf8.h"

#include "core/CargaDatos.h"
#include "core/Errores.h"
#include "plan/ArchivoPlan.h"
#include "plan/ExportarFS.h"
#include "plan/InformePlan.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace {

struct Argumentos {
    std::vector<std::string> posicionales;
    std::string datos;
    std::optional<std::string> salida;
};

// Positional arguments and the options --datos DIR and, when allowed,
// --salida FILE; nothing on a wrong command line.
std::optional<Argumentos> Analizar(const std::vector<std::string>& args, const std::string& carpetaExe,
                                   bool conSalida)
{
    Argumentos a;
    a.datos = carpetaExe;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--datos" && i + 1 < args.size()) a.datos = args[++i];
        else if (conSalida && args[i] == "--salida" && i + 1 < args.size()) a.salida = args[++i];
        else if (args[i].rfind("--", 0) == 0) return std::nullopt;
        else a.posicionales.push_back(args[i]);
    }
    constexpr char sep = std::filesystem::path::preferred_separator;
    if (a.datos.empty()) a.datos.push_back('.');
    if (a.datos.back() != sep && a.datos.back() != '/') a.datos += sep;
    return a;
}

// The database and the plan, restored as the "Cargar" button does, without
// moving any focus or running the header checks. The whole file is read
// before anything is applied.
void Restaurar(const Argumentos& a, const std::string& plan, Estado& e, Cabecera& c)
{
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, a.datos, avisos);
    if (!avisos.empty()) std::cerr << Utf8DeCp1252(TextoAvisosCapacidad(avisos)) << '\n';
    AplicarPlan(LeerPlanArchivo(plan), e, c);
}

int Fallo(const std::string& mensaje)
{
    std::cerr << Utf8DeCp1252(mensaje) << '\n';
    return 1;
}

}  // namespace

int ComandoInforme(const std::vector<std::string>& args, const std::string& carpetaExe)
{
    const auto a = Analizar(args, carpetaExe, true);
    if (!a || a->posicionales.size() != 1) {
        std::cerr << "uso: navirox-cli informe PLAN.PLA [--datos DIR] [--salida FICHERO]\n";
        return 2;
    }
    try {
        Estado e;
        Cabecera c;
        Restaurar(*a, a->posicionales[0], e, c);
        EscribirPlanDeVuelo(e, c, a->salida.value_or(kArchivoPlanDeVuelo));
    } catch (const ErrorNavirox& error) {
        return Fallo(error.what());
    }
    return 0;
}

int ComandoExportar(const std::vector<std::string>& args, const std::string& carpetaExe)
{
    const auto a = Analizar(args, carpetaExe, false);
    if (!a || a->posicionales.size() != 2) {
        std::cerr << "uso: navirox-cli exportar PLAN.PLA FICHERO.PLN [--datos DIR]\n";
        return 2;
    }
    try {
        Estado e;
        Cabecera c;
        Restaurar(*a, a->posicionales[0], e, c);
        if (const auto mensaje = ComprobarPlan(c, e)) return Fallo(*mensaje);
        EscribirPLN(e, c, a->posicionales[1]);
    } catch (const ErrorNavirox& error) {
        return Fallo(error.what());
    }
    return 0;
}
