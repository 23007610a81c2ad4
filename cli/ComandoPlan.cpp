// navirox-cli informe / exportar: a saved plan file restored as "Cargar"
// does, then the text report or the simulator plan written as the buttons do.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "base/Errores.h"
#include "core/CargaDatos.h"
#include "formats/ArchivoPlan.h"
#include "formats/FormatoExportacion.h"
#include "plan/InformePlan.h"

#include <iostream>
#include <optional>

namespace {

int Fallo(const std::exception& error)
{
    std::cerr << TextoError(error) << '\n';
    return 1;
}

}  // namespace

int ComandoInforme(const LineaOrden& linea, const std::string& carpetaExe)
{
    try {
        Estado e;
        Cabecera c;
        RestaurarPlan(DatosDeOrden(linea.Valor("--datos"), carpetaExe),
                      *linea.Argumento("PLAN.PLA"), e, c);
        EscribirPlanDeVuelo(e, c, linea.Valor("--salida").value_or(kArchivoPlanDeVuelo));
    } catch (const ErrorNavirox& error) {
        return Fallo(error);
    }
    return 0;
}

int ComandoExportar(const LineaOrden& linea, const std::string& carpetaExe)
{
    // Without --formato the file's extension decides.
    const auto nombreFormato = linea.Valor("--formato");
    const auto formato = nombreFormato ? FormatoDeNombre(*nombreFormato) : std::nullopt;
    if (nombreFormato && !formato) throw ValorNoValido("--formato", *nombreFormato);
    try {
        Estado e;
        Cabecera c;
        RestaurarPlan(DatosDeOrden(linea.Valor("--datos"), carpetaExe),
                      *linea.Argumento("PLAN.PLA"), e, c);
        const std::string destino = *linea.Argumento("FICHERO");
        ExportarPlan(e, c, formato.value_or(FormatoDeArchivo(destino)), destino);
    } catch (const ErrorNavirox& error) {
        return Fallo(error);
    }
    return 0;
}
