/*
 * Edits the route rows held in Estado and keeps each row's "ATS" airway true to the leg it names.
 * AgregarPunto, SubirPunto, BajarPunto and EliminarPunto only move texts and the NivelesRuta
 * entries that run alongside the rows. MoverPunto and QuitarPunto call them and then run
 * RevisarAerovia on each row whose outgoing leg changed. TramoEnAerovia checks a leg either by
 * scanning the whole airway table or by scanning only the rows that AeroviasPorNombre files under
 * that airway's name.
 */
#include "route/EdicionRuta.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"
#include "route/InsercionAerovia.h"

#include <algorithm>
#include <utility>

namespace {

void Intercambiar(FilaRuta& a, FilaRuta& b)
{
    // Swaps every column from Ident up to, but not including, ATS.
    for (int c = ColRuta::Ident; c < ColRuta::ATS; ++c) std::swap(a[c], b[c]);
}

// A point of an airway row is the route row's point when identifier and
// latitude agree; the row shows the latitude in display form.
bool EsElPunto(const PuntoAerovia& p, const FilaRuta& f)
{
    if (p.Ident != f[ColRuta::Ident]) return false;
    const std::string& lat = f[ColRuta::Latitud];
    // A stored latitude matches when it is already the row's text, or when it reads as an integer
    // whose display form is the row's text.
    return p.Latitud == lat || (LeerEntero(p.Latitud) && LatitudTexto(p.Latitud) == lat);
}

// Whether airway row `fila` lists both points.
bool TramoEnFila(const TablaTexto& aerovias, int32_t fila, const FilaRuta& desde,
                 const FilaRuta& hasta)
{
    bool hayDesde = false, hayHasta = false;
    for (const PuntoAerovia& p : PuntosDeAerovia(aerovias, fila)) {
        hayDesde = hayDesde || EsElPunto(p, desde);
        hayHasta = hayHasta || EsElPunto(p, hasta);
    }
    return hayDesde && hayHasta;
}

// Rows a and a+1 exchange their points and the points' level changes; the
// "ATS" texts stay.
void IntercambiarPuntos(Estado& e, size_t a)
{
    Intercambiar(e.Ruta[a], e.Ruta[a + 1]);
    // A row past the end of NivelesRuta has no level change to move. When only row a has one, the
    // list grows by a default entry so that row a+1 can take it.
    if (a >= e.NivelesRuta.size()) return;
    if (e.NivelesRuta.size() < a + 2) e.NivelesRuta.resize(a + 2);
    std::swap(e.NivelesRuta[a], e.NivelesRuta[a + 1]);
}

}  // namespace

void AgregarPunto(Estado& e, const PuntoRuta& p)
{
    FilaRuta f;
    for (size_t c = 0; c < p.size(); ++c) f[c] = p[c];
    e.Ruta.push_back(std::move(f));
}

bool SubirPunto(Estado& e, int i)
{
    // Row 0 has nothing above it. SubirPunto(e, 3) swaps rows 2 and 3.
    if (i <= 0 || i > e.UltimaFila()) return false;
    IntercambiarPuntos(e, static_cast<size_t>(i) - 1);
    return true;
}

bool BajarPunto(Estado& e, int i)
{
    // The last row has nothing below it.
    if (i < 0 || i >= e.UltimaFila()) return false;
    IntercambiarPuntos(e, static_cast<size_t>(i));
    return true;
}

bool EliminarPunto(Estado& e, int i)
{
    if (i < 0 || i > e.UltimaFila()) return false;
    e.Ruta.erase(e.Ruta.begin() + i);
    // NivelesRuta may be shorter than the route, so entry i is erased only when it exists.
    if (static_cast<size_t>(i) < e.NivelesRuta.size())
        e.NivelesRuta.erase(e.NivelesRuta.begin() + i);
    return true;
}

bool TramoEnAerovia(const TablaTexto& aerovias, const FilaRuta& desde, const FilaRuta& hasta)
{
    const std::string_view nombre = Recortar(desde[ColRuta::ATS]);
    if (nombre.empty()) return false;
    // Table rows count from 1. Each row's trimmed name is compared before its points are read.
    for (int32_t fila = 1; fila <= aerovias.Cuenta(); ++fila) {
        if (Recortar(NombreAerovia(aerovias.Campo(fila, ColAerovia::Descripcion))) != nombre)
            continue;
        if (TramoEnFila(aerovias, fila, desde, hasta)) return true;
    }
    return false;
}

AeroviasPorNombre::AeroviasPorNombre(const TablaTexto& aerovias)
{
    filas_.reserve(static_cast<size_t>(aerovias.Cuenta()));
    for (int32_t fila = 1; fila <= aerovias.Cuenta(); ++fila)
        filas_.emplace_back(Recortar(NombreAerovia(aerovias.Campo(fila, ColAerovia::Descripcion))),
                            fila);
    // Sorting by name and then by row keeps the rows of one name together and in table order.
    std::sort(filas_.begin(), filas_.end());
    soloFilas_.reserve(filas_.size());
    // soloFilas_ mirrors filas_ place by place, so Filas can hand out a span of bare row numbers.
    for (const auto& [nombre, fila] : filas_) soloFilas_.push_back(fila);
}

std::span<const int32_t> AeroviasPorNombre::Filas(std::string_view nombre) const
{
    const auto menor = [](const std::pair<std::string, int32_t>& a, std::string_view n) {
        return a.first < n;
    };
    // lower_bound finds the first entry of the name, and fin walks past the equal ones. An absent
    // name gives an empty span.
    const auto ini = std::lower_bound(filas_.begin(), filas_.end(), nombre, menor);
    auto fin = ini;
    while (fin != filas_.end() && fin->first == nombre) ++fin;
    return std::span<const int32_t>(soloFilas_)
        .subspan(static_cast<size_t>(ini - filas_.begin()), static_cast<size_t>(fin - ini));
}

bool TramoEnAerovia(const TablaTexto& aerovias, const AeroviasPorNombre& indice,
                    const FilaRuta& desde, const FilaRuta& hasta)
{
    const std::string_view nombre = Recortar(desde[ColRuta::ATS]);
    if (nombre.empty()) return false;
    for (const int32_t fila : indice.Filas(nombre))
        if (TramoEnFila(aerovias, fila, desde, hasta)) return true;
    return false;
}

void RevisarAerovia(Estado& e, int i)
{
    if (i < 0 || i > e.UltimaFila()) return;
    FilaRuta& f = e.Ruta[static_cast<size_t>(i)];
    if (f[ColRuta::ATS].empty()) return;
    // The last row has no next row, so a non-empty "ATS" there is always cleared.
    if (i == e.UltimaFila() || !TramoEnAerovia(e.Aerovias, f, e.Ruta[static_cast<size_t>(i) + 1]))
        f[ColRuta::ATS].clear();
}

std::optional<int> MoverPunto(Estado& e, int i, int paso)
{
    const int j = i + paso;
    // Moving row 0 up (paso -1) gives j = -1 and nothing moves.
    if ((paso != 1 && paso != -1) || i < 0 || i > e.UltimaFila() || j < 0 || j > e.UltimaFila())
        return std::nullopt;
    const int a = std::min(i, j);
    IntercambiarPuntos(e, static_cast<size_t>(a));
    // Rows a-1, a and a+1 are the ones whose outgoing leg changed. Moving row 3 up gives a = 2 and
    // checks rows 1 to 3; k = -1 is ignored.
    for (int k = a - 1; k <= a + 1; ++k) RevisarAerovia(e, k);
    return j;
}

bool QuitarPunto(Estado& e, int i)
{
    if (!EliminarPunto(e, i)) return false;
    // Row i-1 now leads to the former row i+1. When row 0 was deleted, i-1 is -1 and is ignored.
    RevisarAerovia(e, i - 1);
    return true;
}
