/*
 * Turns exceptions and capacity notices into UTF-8 text on stderr, picks the database folder a
 * command reads, and restores a saved plan over it. RestaurarPlan loads the database first and
 * shows its notices, and only then reads and applies the plan file.
 */
#include "cli/Comun.h"

#include "base/Errores.h"
#include "formats/ArchivoPlan.h"

#include <iostream>
#include <new>

std::string TextoError(const std::exception& e)
{
    // Running out of memory gets a fixed text rather than the text built from the exception.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "No hay memoria suficiente para terminar la orden.";
    return Utf8DeCp1252(TextoVisible(TextoCompleto(e), true));
}

void MostrarAvisos(const std::vector<AvisoCapacidad>& avisos)
{
    if (!avisos.empty()) std::cerr << Utf8DeCp1252(TextoAvisosCapacidad(avisos)) << '\n';
}

UbicacionDatos DatosDeOrden(const std::optional<std::string>& datos, const std::string& carpetaExe)
{
    if (!datos) {
        UbicacionDatos u = UbicacionPrograma(carpetaExe);
        if (!u.Aviso.empty()) std::cerr << Utf8DeCp1252(u.Aviso) << '\n';
        return u;
    }
    // With --datos, only CarpetaDatos is set: the other fields keep their defaults and no notice
    // is printed.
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
