#include "cli/Comun.h"

#include "plan/ArchivoPlan.h"

#include <iostream>

void MostrarAvisos(const std::vector<AvisoCapacidad>& avisos)
{
    if (!avisos.empty()) std::cerr << Utf8DeCp1252(TextoAvisosCapacidad(avisos)) << '\n';
}

void RestaurarPlan(const std::string& carpetaDatos, const std::string& plan, Estado& e,
                   Cabecera& c)
{
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, carpetaDatos, avisos);
    MostrarAvisos(avisos);
    AplicarPlan(LeerPlanArchivo(plan), e, c);
}
