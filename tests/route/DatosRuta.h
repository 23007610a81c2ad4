#pragma once
// Small navigation tables for the route tests, built in memory.
#include "core/Estado.h"

#include <string>
#include <utility>
#include <vector>

namespace datos_ruta {

inline std::string Relleno(const std::string& s, size_t n)
{
    return s.size() < n ? s + std::string(n - s.size(), ' ') : s;
}

// An airway row as the loader makes it from its points (identifier, latitude).
inline void AgregarAerovia(TablaTexto& t, const std::string& nombre,
                           const std::vector<std::pair<std::string, std::string>>& puntos)
{
    std::string desc = Relleno(nombre, 5) + ": " + Relleno(puntos.front().first, 5) + "->" +
                       Relleno(puntos.back().first, 5);
    std::string ids, lats;
    for (const auto& [id, lat] : puntos) {
        ids += Relleno(id, 5);
        lats += Relleno(lat, 10);
    }
    t.Agregar({desc, ids + "00000", lats});
}

// Beacons and fixes: identifier, name, frequency, type, latitude, longitude, region.
inline void AgregarRadioayuda(TablaTexto& t, const std::string& id, const std::string& tipo,
                              const std::string& lat, const std::string& lon,
                              const std::string& nombre = "", const std::string& freq = "",
                              const std::string& reg = "LEM")
{
    t.Agregar({id, nombre.empty() ? id : nombre, freq, tipo, lat, lon, reg});
}

// Route row with only identifier and ATS filled in, as an entry point.
inline FilaRuta Fila(const std::string& id, const std::string& ats = "")
{
    return {id, "VOR", id, "112.70", "N40* 00.00'", "W3* 00.00'", "LEM", ats};
}

}  // namespace datos_ruta
