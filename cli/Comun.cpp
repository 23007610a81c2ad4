#include "cli/Comun.h"

#include "plan/ArchivoPlan.h"

#include <iostream>

std::string Utf8DeCp1252(std::string_view t)
{
    static const char16_t k80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::string s;
    s.reserve(t.size());
    for (const char ch : t) {
        const auto b = static_cast<unsigned char>(ch);
        const char32_t c = b >= 0x80 && b < 0xA0 ? k80[b - 0x80] : b;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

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
