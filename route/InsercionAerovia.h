#pragma once
// Continuing the route along an airway: which airways pass through the entry
// point, which points follow it, and the rows of the chosen stretch.
#include "core/Estado.h"

#include <string>
#include <string_view>
#include <vector>

// Slots of an airway's point and latitude lists, in characters, and the
// number of slots looked at.
constexpr size_t kHuecoPunto = 5;
constexpr size_t kHuecoLatitud = 10;
constexpr int kMaxHuecos = 500;

// Text of slot k of an airway's list of slots of `ancho` characters; empty
// past its end.
inline std::string_view Hueco(std::string_view lista, size_t ancho, int k)
{
    const size_t ini = static_cast<size_t>(k) * ancho;
    return ini < lista.size() ? lista.substr(ini, ancho) : std::string_view();
}

// Description texts of the airways that pass through `entrada` (one of their
// first 500 points, trimmed, equals it exactly) and do not end there (the
// description does not hold "->" followed by it, capitals ignored), in table
// order. An empty entry matches nothing. Given the entry's latitude (stored
// or in display form, as route rows hold it), the slot must also hold that
// latitude, so that a namesake on another continent offers nothing.
std::vector<std::string> AeroviasDeEntrada(const TablaTexto& aerovias, std::string_view entrada,
                                           std::string_view latitud = {});

// One exit point offered: its 5-character slot as it stands and its
// 10-character latitude slot.
struct SalidaAerovia {
    std::string Punto, Latitud;
};

// Points after the first passage through `entrada` (and its latitude, when
// given) of the first airway whose description equals `descripcion`; empty
// when there is no such airway.
std::vector<SalidaAerovia> SalidasDeAerovia(const TablaTexto& aerovias,
                                            std::string_view descripcion, std::string_view entrada,
                                            std::string_view latitud = {});

// The airway's name as the "ATS" column holds it: the first five characters.
std::string NombreAerovia(std::string_view descripcion);

// The airway's whole name, as a route text writes it: the description
// before ": ", blanks trimmed.
std::string_view NombreCompletoAerovia(std::string_view descripcion);

// One point of an airway: trimmed identifier and trimmed stored latitude.
struct PuntoAerovia {
    std::string Ident, Latitud;
    bool operator==(const PuntoAerovia&) const = default;
};

// A stretch chosen in the airway dialog: the airway's name as the "ATS"
// column holds it and the points from the first exit to the one chosen.
struct TramoAerovia {
    std::string Aerovia;
    std::vector<PuntoAerovia> Puntos;
};

// The stretch of airway `aerovia` from the first exit to the exit at
// position k (from 0), blanks trimmed; k < 0 gives no points.
TramoAerovia ElegirTramo(std::string aerovia, const std::vector<SalidaAerovia>& salidas, int k);

// Appends the stretch after the route's last row, which is the entry: it and
// every appended row but the last name the stretch's airway in "ATS". Each
// point takes its texts from the first Radioayudas row with its identifier
// and latitude; a point without one is left out, and its identifier is
// returned so that the user can be told.
std::vector<std::string> InsertarTramo(Estado& e, const TramoAerovia& tramo);

// The first Radioayudas row whose identifier is `ident` and whose latitude
// is `latitud`, both exactly: the look-up that tells a database beacon or
// fix from a point of the same name elsewhere. The latitude may be given as
// stored (integer microdegrees, as airways hold it) or in display form (as
// route rows hold it). 0 when there is no such row.
int32_t FilaDeRadioayuda(const TablaTexto& radioayudas, std::string_view ident,
                         std::string_view latitud);

// The route row of an airway point from Radioayudas row `fila`: its
// identifier, type, name, frequency, both coordinates in display form and
// region, with `ats` in "ATS".
FilaRuta FilaDeTramo(const TablaTexto& radioayudas, int32_t fila, const std::string& ats);

// Every point of an airway row, in airway order, up to the end mark or 500
// slots.
std::vector<PuntoAerovia> PuntosDeAerovia(const TablaTexto& aerovias, int32_t fila);

// The notice for points left out of a stretch.
std::string TextoPuntosOmitidos(const std::vector<std::string>& idents);
