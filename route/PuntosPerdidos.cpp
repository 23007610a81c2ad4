/*
 * Lists the flight's points that the old database knows and a new one lacks. Each point is first
 * checked against the flight's own data; only the points found there are then looked up in the new
 * data. Airports match by identifier. Route rows match as beacons by identifier, type and both
 * coordinate texts, or as towns by name and coordinates. Lookups that throw count as not found.
 */
#include "route/PuntosPerdidos.h"

#include "route/BuscaPuntos.h"
#include "route/CabeceraVuelo.h"

#include "base/Errores.h"

#include <algorithm>

namespace {

bool TieneAeropuerto(const Estado& e, const std::string& ident)
{
    // A positive row counts as found; an empty identifier never does.
    return !ident.empty() && BuscarAeropuerto(e.Aeropuertos, ident) > 0;
}

bool EnRadioayudas(const Estado& e, const FilaRuta& f)
{
    for (const int32_t fila : FilasRadioayuda(e.Radioayudas, f[ColRuta::Ident])) {
        const PuntoRuta p = PuntoDeRadioayuda(e.Radioayudas, fila);
        // Coordinates are compared as display texts, so a namesake elsewhere does not count.
        if (p[ColRuta::Tipo] == f[ColRuta::Tipo] && p[ColRuta::Latitud] == f[ColRuta::Latitud] &&
            p[ColRuta::Longitud] == f[ColRuta::Longitud])
            return true;
    }
    return false;
}

bool EnPoblaciones(const Estado& e, const FilaRuta& f)
{
    for (const int32_t fila : FilasPoblacion(e.Poblaciones, f[ColRuta::Nombre])) {
        const EntradaPoblacion p = EntradaDePoblacion(e.Poblaciones, fila);
        if (p.Nombre == f[ColRuta::Nombre] && p.Latitud == f[ColRuta::Latitud] &&
            p.Longitud == f[ColRuta::Longitud])
            return true;
    }
    return false;
}

// A table whose coordinates cannot be read has not the point there: the
// check says what it can and never stops the new data from coming in.
template <typename F>
bool SinFallo(F&& buscar)
{
    try {
        return buscar();
    } catch (const ErrorNavirox&) {
        return false;
    }
}

bool TieneRadioayuda(const Estado& e, const FilaRuta& f)
{
    return SinFallo([&] { return EnRadioayudas(e, f); });
}

bool TienePoblacion(const Estado& e, const FilaRuta& f)
{
    return SinFallo([&] { return EnPoblaciones(e, f); });
}

}  // namespace

std::vector<std::string> PuntosPerdidos(const Estado& vuelo, const Estado& nuevos)
{
    std::vector<std::string> r;
    // Keeps the first position of each identifier, so a point passed twice is reported once, in
    // flight order.
    auto anotar = [&r](const std::string& ident) {
        if (std::find(r.begin(), r.end(), ident) == r.end()) r.push_back(ident);
    };
    if (TieneAeropuerto(vuelo, vuelo.Salida.Ident) && !TieneAeropuerto(nuevos, vuelo.Salida.Ident))
        anotar(vuelo.Salida.Ident);
    for (const FilaRuta& f : vuelo.Ruta) {
        if (TieneRadioayuda(vuelo, f) && !TieneRadioayuda(nuevos, f)) anotar(f[ColRuta::Ident]);
        else if (TienePoblacion(vuelo, f) && !TienePoblacion(nuevos, f)) anotar(f[ColRuta::Ident]);
    }
    if (TieneAeropuerto(vuelo, vuelo.Destino.Ident) &&
        !TieneAeropuerto(nuevos, vuelo.Destino.Ident))
        anotar(vuelo.Destino.Ident);
    return r;
}
