#pragma once
// The networks the automatic route searches, made from the tables once and
// kept in plain arrays: the airways as legs between points with their level
// bands, and the beacons (VOR and NDB) with the legs between them of at
// most a given length. Points are numbered from 0; a point is a row of
// Radioayudas, so two points of the same name in different places are two
// points.
#include "core/Estado.h"
#include "os/Memoria.h"
#include "route/TextoRuta.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// Nautical miles per degree of great-circle arc, as the plan's distances
// count them.
inline constexpr double kMillasPorGrado = 60.16;

// A place on the unit sphere, for distances without trigonometry per call.
struct Esfera {
    double X = 0, Y = 0, Z = 1;
};
Esfera EsferaDeGrados(double latitud, double longitud);
// Great-circle distance in nautical miles (60.16 a degree), not rounded.
double MillasEntre(const Esfera& a, const Esfera& b);

// Points in cells of one degree, for finding those within a distance of a
// place without looking at the others. The points are kept sorted by cell,
// so only cells that hold points cost memory.
class Rejilla {
public:
    Rejilla() = default;
    // `latitudes` and `longitudes` in degrees, one pair per point.
    Rejilla(std::span<const double> latitudes, std::span<const double> longitudes);

    // Calls f(point) for every point whose cell may lie within `millas` of
    // the place; the caller measures the exact distance.
    template <class F>
    void Cercanos(double latitud, double longitud, double millas, F&& f) const
    {
        const RangoCeldas r = Rango(latitud, longitud, millas);
        for (uint32_t fila = r.Fila0; fila <= r.Fila1 && r.Columnas > 0; ++fila) {
            // Up to two runs of columns: the range may cross the 180th meridian.
            const uint32_t fin = r.Columna0 + r.Columnas;
            Recorrer(fila * kColumnas + r.Columna0, fila * kColumnas + std::min(fin, kColumnas), f);
            if (fin > kColumnas) Recorrer(fila * kColumnas, fila * kColumnas + fin - kColumnas, f);
        }
    }

private:
    static constexpr uint32_t kFilas = 180, kColumnas = 360;
    struct RangoCeldas {
        uint32_t Fila0 = 1, Fila1 = 0, Columna0 = 0, Columnas = 0;
    };
    RangoCeldas Rango(double latitud, double longitud, double millas) const;
    // Points of the cells from `desde` to before `hasta`.
    template <class F>
    void Recorrer(uint32_t desde, uint32_t hasta, F& f) const
    {
        auto i = std::lower_bound(celdas_.begin(), celdas_.end(), desde);
        for (; i != celdas_.end() && *i < hasta; ++i)
            f(puntos_[static_cast<size_t>(i - celdas_.begin())]);
    }
    VectorBloques<uint32_t> celdas_;  // cell of each point, in ascending order
    VectorBloques<uint32_t> puntos_;  // the points in that order
};

// A level band in hundreds of feet, both ends included.
struct BandaNiveles {
    int32_t Base = std::numeric_limits<int32_t>::min();
    int32_t Tope = std::numeric_limits<int32_t>::max();
    bool Admite(int32_t nivel) const { return Base <= nivel && nivel <= Tope; }
};
// "245-460"; any other text (the "x" of older files) is no limit.
BandaNiveles LeerBanda(std::string_view texto);

inline constexpr uint32_t kNinguno = std::numeric_limits<uint32_t>::max();

// The airways as a graph of states: a state is a point together with the
// airway by which it was reached, so that changing airway can cost. States
// 0 to Estados() - 1 are reached by an airway leg; Estados() + p is point p
// reached directly from the departure.
struct GrafoAerovias {
    // Points.
    // Its arrays are large on a world of airways and made in one go: in
    // blocks, which cost few page faults (see core/Memoria.h).
    VectorBloques<int32_t> Fila;  // row of Radioayudas
    VectorBloques<double> Latitud, Longitud;
    VectorBloques<Esfera> Lugar;
    Rejilla Cerca;

    // Legs in the order of their start point: those of point p are
    // InicioTramos[p] to InicioTramos[p + 1] - 1. A search measures their
    // length when it needs it (measuring them all here costs more than most
    // searches).
    VectorBloques<uint32_t> InicioTramos;
    VectorBloques<uint32_t> Hasta, Aerovia, EstadoLlegada;
    VectorBloques<BandaNiveles> Banda;

    // States reached by an airway leg: point and airway.
    VectorBloques<uint32_t> PuntoEstado, AeroviaEstado;

    // Airways by name: the whole name as a text writes it, the name as the
    // route's "ATS" column holds it, and the table rows of that name in
    // table order, FilasAerovia[InicioFilasAerovia[a]] onwards.
    std::vector<std::string> Nombre, Ats;
    std::vector<uint32_t> InicioFilasAerovia;
    std::vector<int32_t> FilasAerovia;

    size_t Puntos() const { return Fila.size(); }
    size_t Estados() const { return PuntoEstado.size(); }
};

// Reads every airway row. A point of an airway is the first Radioayudas row
// with its identifier and latitude, as the airway dialog finds it; a leg
// that begins or ends at a point without one is left out, and so is a
// point left without legs.
GrafoAerovias ConstruirGrafoAerovias(const Estado& e);

// The VOR and NDB rows of Radioayudas whose coordinates are numbers.
struct GrafoBalizas {
    std::vector<int32_t> Fila;
    std::vector<double> Latitud, Longitud;
    std::vector<Esfera> Lugar;
    Rejilla Cerca;
    // Legs of at most TramoMaximo NM, by start point, made by
    // EnlazarBalizas; only those the route text names unambiguously.
    double TramoMaximo = -1;
    std::vector<uint32_t> InicioTramos, Hasta;
    std::vector<double> Millas;

    size_t Puntos() const { return Fila.size(); }
};

GrafoBalizas ConstruirGrafoBalizas(const Estado& e);
// Makes the legs of at most `millas` NM (again only when the length changed).
void EnlazarBalizas(GrafoBalizas& g, const Estado& e, double millas);

// Where the route text places Radioayudas row `fila` when it picks the
// nearest of several points of one name: its display coordinates read
// back. Nothing when they are not numbers.
std::optional<PosicionGrados> PosicionMostrada(const TablaTexto& radioayudas, int32_t fila);

// Whether a text names a point by its identifier alone: one element of
// capitals that the route text does not take for something else.
bool NombrePorTexto(std::string_view ident);

// Which of the rows that share an identifier the route text reads after a
// given point. Keeps the rows and places of each identifier asked for.
class Homonimos {
public:
    explicit Homonimos(const TablaTexto& radioayudas) : ra_(radioayudas) {}

    // Whether the text, naming Radioayudas row `fila` by its identifier
    // after a point at `anterior`, reads that very row: its identifier is
    // NombrePorTexto and no row of it lies nearer, nor as near and before.
    bool TextoNombra(int32_t fila, const PosicionGrados& anterior);

private:
    struct Candidato {
        int32_t Fila;
        PosicionGrados Lugar;
    };
    const TablaTexto& ra_;
    std::unordered_map<int32_t, uint32_t> grupoDeFila_;  // kNinguno: the only row
    std::vector<std::vector<Candidato>> grupos_;
};
