/*
 * Builds one Windows-1252 sentence from Estado: the departure and destination identifiers, a
 * summary of the route from UltimaFila, and the layers that are switched on, listed in the
 * switches' order.
 */
#include "map/DescripcionMapa.h"

#include <utility>

std::string DescripcionMapa(const Estado& e)
{
    std::string t = "Ruta de " + e.Salida.Ident + " a " + e.Destino.Ident;
    const int32_t ultima = e.UltimaFila();
    // UltimaFila 0 means a single route point, named on its own; 3 gives "por 4 puntos, de <first>
    // a <last>"; a negative value adds nothing.
    if (ultima == 0) {
        t += ", por " + e.Ruta.front()[ColRuta::Ident];
    } else if (ultima > 0) {
        t += ", por " + std::to_string(ultima + 1) + " puntos, de " +
             e.Ruta.front()[ColRuta::Ident] + " a " + e.Ruta.back()[ColRuta::Ident];
    }
    // In the order of the layer switches above the map.
    const std::pair<bool, const char*> capas[] = {{e.CapaAPT, "aeropuertos"},
                                                  {e.CapaVOR, "VOR"},
                                                  {e.CapaNDB, "NDB"},
                                                  {e.CapaFIX, "fijos"},
                                                  {e.CapaPOB, "poblaciones"}};
    // Joined with commas, e.g. VOR and NDB on gives "VOR, NDB"; with none on the text says
    // "ninguna".
    std::string mostradas;
    for (const auto& [encendida, nombre] : capas) {
        if (!encendida) continue;
        if (!mostradas.empty()) mostradas += ", ";
        mostradas += nombre;
    }
    t += ". Capas mostradas: " + (mostradas.empty() ? std::string("ninguna") : mostradas) + ".";
    return t;
}
