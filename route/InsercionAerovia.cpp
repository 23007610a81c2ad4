#include "route/InsercionAerovia.h"

#include "route/BuscaPuntos.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"

#include <algorithm>
#include <utility>

namespace {

// Whether `descripcion` holds "->" followed by `entrada`, capitals ignored;
// `buscado` is that text already in capitals.
bool TerminaEn(std::string_view descripcion, std::string_view buscado)
{
    return MayusculasCp1252(descripcion).find(buscado) != std::string::npos;
}

// Whether slot k of an airway row is the entry: its identifier, and its
// latitude when one is given (stored as in the row, or in display form).
bool EsEntrada(std::string_view puntos, std::string_view latitudes, int k,
               std::string_view entrada, std::string_view latitud)
{
    if (Recortar(Hueco(puntos, kHuecoPunto, k)) != entrada) return false;
    if (latitud.empty()) return true;
    const std::string_view lat = Recortar(Hueco(latitudes, kHuecoLatitud, k));
    return lat == latitud || (LeerEntero(lat) && LatitudTexto(lat) == latitud);
}

}  // namespace

std::vector<std::string> AeroviasDeEntrada(const TablaTexto& aerovias, std::string_view entrada,
                                           std::string_view latitud)
{
    std::vector<std::string> r;
    if (entrada.empty()) return r;
    const std::string final = MayusculasCp1252("->" + std::string(entrada));
    for (int32_t fila = 1; fila <= aerovias.Cuenta(); ++fila) {
        const std::string_view puntos = aerovias.Campo(fila, ColAerovia::Puntos);
        // Cheap test first: the identifier must occur somewhere in the list.
        if (puntos.find(entrada) == std::string_view::npos) continue;
        const std::string_view latitudes = aerovias.Campo(fila, ColAerovia::Latitudes);
        bool pasa = false;
        for (int k = 0; k < kMaxHuecos && !pasa; ++k) {
            if (Hueco(puntos, kHuecoPunto, k).empty()) break;
            pasa = EsEntrada(puntos, latitudes, k, entrada, latitud);
        }
        if (!pasa) continue;
        const std::string_view desc = aerovias.Campo(fila, ColAerovia::Descripcion);
        if (!TerminaEn(desc, final)) r.emplace_back(desc);
    }
    return r;
}

std::vector<SalidaAerovia> SalidasDeAerovia(const TablaTexto& aerovias,
                                            std::string_view descripcion, std::string_view entrada,
                                            std::string_view latitud)
{
    std::vector<SalidaAerovia> r;
    int32_t fila = 1;
    while (fila <= aerovias.Cuenta() &&
           aerovias.Campo(fila, ColAerovia::Descripcion) != descripcion)
        ++fila;
    if (fila > aerovias.Cuenta()) return r;
    const std::string_view puntos = aerovias.Campo(fila, ColAerovia::Puntos);
    const std::string_view latitudes = aerovias.Campo(fila, ColAerovia::Latitudes);
    bool pasada = false;
    for (int k = 0; k < kMaxHuecos; ++k) {
        const std::string_view h = Hueco(puntos, kHuecoPunto, k);
        // "00000" ends the list; so does the end of the text, in case a list
        // lost its end mark, rather than offering blank points.
        if (h == "00000" || h.empty()) break;
        if (pasada) r.push_back({std::string(h), std::string(Hueco(latitudes, kHuecoLatitud, k))});
        else if (EsEntrada(puntos, latitudes, k, entrada, latitud)) pasada = true;
    }
    return r;
}

std::string NombreAerovia(std::string_view descripcion)
{
    return std::string(descripcion.substr(0, 5));
}

std::string_view NombreCompletoAerovia(std::string_view descripcion)
{
    return Recortar(descripcion.substr(0, descripcion.find(": ")));
}

TramoAerovia ElegirTramo(std::string aerovia, const std::vector<SalidaAerovia>& salidas, int k)
{
    TramoAerovia t{std::move(aerovia), {}};
    for (int j = 0; j <= k && j < static_cast<int>(salidas.size()); ++j) {
        const SalidaAerovia& s = salidas[static_cast<size_t>(j)];
        t.Puntos.push_back({std::string(Recortar(s.Punto)), std::string(Recortar(s.Latitud))});
    }
    return t;
}

std::vector<std::string> InsertarTramo(Estado& e, const TramoAerovia& tramo)
{
    std::vector<std::string> omitidos;
    if (e.Ruta.empty()) return omitidos;
    const TablaTexto& ra = e.Radioayudas;
    // The rows are made first, so that a coordinate that cannot be read
    // leaves the route as it was.
    std::vector<FilaRuta> nuevas;
    for (const PuntoAerovia& p : tramo.Puntos) {
        const int32_t fila = FilaDeRadioayuda(ra, p.Ident, p.Latitud);
        if (fila == 0) {
            omitidos.push_back(p.Ident);
            continue;
        }
        nuevas.push_back(FilaDeTramo(ra, fila, tramo.Aerovia));
    }
    e.Ruta.back()[ColRuta::ATS] = tramo.Aerovia;
    e.Ruta.insert(e.Ruta.end(), nuevas.begin(), nuevas.end());
    // The leg after the last row handled is not on the airway.
    e.Ruta.back()[ColRuta::ATS].clear();
    return omitidos;
}

FilaRuta FilaDeTramo(const TablaTexto& ra, int32_t fila, const std::string& ats)
{
    PuntoRuta p = PuntoDeRadioayuda(ra, fila);
    FilaRuta f;
    std::move(p.begin(), p.end(), f.begin());
    f[ColRuta::ATS] = ats;
    return f;
}

int32_t FilaDeRadioayuda(const TablaTexto& radioayudas, std::string_view ident,
                         std::string_view latitud)
{
    // Stored latitudes never begin with a hemisphere letter.
    const bool mostrada = !latitud.empty() && (latitud[0] == 'N' || latitud[0] == 'S');
    // The index gives the rows of the identifier in table order, so the
    // first match is the first row of the table.
    const IndiceColumna& indice = radioayudas.Indice(ColRadioayuda::Ident);
    for (int32_t fila = indice.Primera(radioayudas, ident); fila != 0;
         fila = indice.Siguiente(fila)) {
        const std::string_view almacenada = radioayudas.Campo(fila, ColRadioayuda::Latitud);
        if (almacenada == latitud) return fila;
        // A row whose latitude is not a number cannot be the point shown.
        if (mostrada && LeerEntero(almacenada) && LatitudTexto(almacenada) == latitud) return fila;
    }
    return 0;
}

std::vector<PuntoAerovia> PuntosDeAerovia(const TablaTexto& aerovias, int32_t fila)
{
    std::vector<PuntoAerovia> r;
    if (fila < 1 || fila > aerovias.Cuenta()) return r;
    const std::string_view puntos = aerovias.Campo(fila, ColAerovia::Puntos);
    const std::string_view latitudes = aerovias.Campo(fila, ColAerovia::Latitudes);
    for (int k = 0; k < kMaxHuecos; ++k) {
        const std::string_view h = Hueco(puntos, kHuecoPunto, k);
        if (h == "00000" || h.empty()) break;
        r.push_back(
            {std::string(Recortar(h)), std::string(Recortar(Hueco(latitudes, kHuecoLatitud, k)))});
    }
    return r;
}

std::string TextoPuntosOmitidos(const std::vector<std::string>& idents)
{
    std::string t =
        "Estos puntos de la aerov\355a no est\xE1n en la base de datos de "
        "radioayudas y no se han a\361adido a la ruta:";
    for (size_t i = 0; i < idents.size(); ++i) t += (i == 0 ? " " : ", ") + idents[i];
    return t;
}
