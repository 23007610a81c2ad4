#pragma once
// Searches of the point dialogs: towns by any part of their name, beacons and
// fixes by their exact identifier. Each listed line keeps its entry; the
// lists grow with the matches, so no line is ever without its values.
#include "core/Estado.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A listed town: its name and both coordinates in display form.
struct EntradaPoblacion {
    std::string Nombre, Latitud, Longitud;
};

// Rows of every town whose name contains `texto`, capitals and accents
// ignored, in table order; an empty text matches nothing. A stored
// coordinate of theirs that is not a number fails here, as making its line
// would.
std::vector<int32_t> FilasPoblacion(const TablaTexto& poblaciones, std::string_view texto);
// Row `fila` of the town table as listed.
EntradaPoblacion EntradaDePoblacion(const TablaTexto& poblaciones, int32_t fila);
// The entries of FilasPoblacion, in the same order.
std::vector<EntradaPoblacion> BuscarPoblaciones(const TablaTexto& poblaciones,
                                                std::string_view texto);
// "name -  ( lat - lon )"
std::string LineaPoblacion(const EntradaPoblacion& e);
// Ident (first five characters of the name), "FIX", name, "", lat, lon, "ESP".
PuntoRuta PuntoDePoblacion(const EntradaPoblacion& e);

// Rows of every beacon or fix whose identifier equals `ident` exactly, in
// table order. Thousands of rows may share an identifier: the lines of a
// list are made from the rows one by one, when shown. A stored coordinate
// that is not a number fails here, as making its line would.
std::vector<int32_t> FilasRadioayuda(const TablaTexto& radioayudas, std::string_view ident);
// Row `fila` of the beacon table as the seven texts of a route point
// (coordinates in display form).
PuntoRuta PuntoDeRadioayuda(const TablaTexto& radioayudas, int32_t fila);
// The points of FilasRadioayuda, in the same order.
std::vector<PuntoRuta> BuscarRadioayudas(const TablaTexto& radioayudas, std::string_view ident);
// "ident - type - name - freq - region -  ( lat - lon )"
std::string LineaRadioayuda(const PuntoRuta& p);

// A position in degrees, north and east positive, for telling near from far.
struct PosicionGrados {
    double Lat = 0, Lon = 0;
};

// The position of a latitude and longitude in display form; nothing when
// either cannot be read (a hand-edited plan).
std::optional<PosicionGrados> PosicionDeTextos(const std::string& latitud,
                                               const std::string& longitud);

// Nautical miles on a flat chart whose longitudes shrink with the latitude:
// enough to tell the nearer of two places of the same name.
double Lejania(const PosicionGrados& a, const PosicionGrados& b);

// Where the point searches look from: the route's last point, else the
// departure airport; nothing when neither has a position.
std::optional<PosicionGrados> ReferenciaBusqueda(const Estado& e);

// Orders rows of a table with stored coordinates in columns `colLat` and
// `colLon` nearest first to `ref`; places equally far keep table order.
// Without a reference the order is left as it is.
void OrdenarPorCercania(const TablaTexto& t, int colLat, int colLon, std::vector<int32_t>& filas,
                        const std::optional<PosicionGrados>& ref);

// The searches of the dialogs, nearest first to ReferenciaBusqueda.
std::vector<int32_t> FilasPoblacionCercanas(const Estado& e, std::string_view texto);
std::vector<int32_t> FilasRadioayudaCercanas(const Estado& e, std::string_view ident);
