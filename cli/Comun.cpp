#include "cli/Comun.h"

#include "plan/ArchivoPlan.h"

#include <iostream>

void MostrarAvisos(const std::vector<AvisoCapacidad>& avisos)
{
    if (!avisos.empty()) std::cerr << Utf8DeCp1252(TextoAvisosCapacidad(avisos)) << '\n';
}

UbicacionDatos DatosDeOrden(const std::optional<std::string>& datos, const std::string& carpetaExe)
{
    if (!datos) return UbicacionPrograma(carpetaExe);
    UbicacionDatos u;
    u.CarpetaDatos = *datos;  // the loader adds the separator and names aeronaves.pln
    return u;
}

void RestaurarPlan(const UbicacionDatos& datos, const std::string& plan, Estado& e, Cabecera& c)
{
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, datos.CarpetaDatos, avisos, datos.ArchivoAeronaves);
    MostrarAvisos(avisos);
    AplicarPlan(LeerPlanArchivo(plan), e, c);
}
