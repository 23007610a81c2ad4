#pragma once
// The automatic route: the cheapest legal route between two airports, by
// airways (IFR) or from beacon to beacon (VFR), and the next cheapest ones
// that fly other airways or beacons.
//
// IFR: one direct leg from the departure to an airway point at most
// RadioNm away, airway legs flown from their start point to their end
// point where the flight level lies within their band (or none), one direct
// leg from an airway point at most RadioNm from the destination; or, when
// the airports are at most RadioNm apart, one direct leg. Cost: airway NM +
// FactorDirecto x direct NM + CambioNm for each change of airway name
// between two airway legs.
// VFR: beacons (VOR and NDB), every leg at most TramoMaximoNm; cost: NM +
// 5 NM for each beacon passed.
// NM are of great-circle arc, 60.16 a degree, not rounded. The search is
// exact over (point, airway by which it was reached).
#include "core/Estado.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OpcionesRutaAutomatica {
    bool VFR = false;
    int32_t Nivel = 0;           // IFR flight level, hundreds of feet
    double RadioNm = 100;        // IFR: longest direct leg from and to the airports, to kMaxRadioNm
    double FactorDirecto = 1.3;  // IFR: cost of one direct NM
    double CambioNm = 15;        // IFR: cost of a change of airway
    double TramoMaximoNm = 80;   // VFR: longest leg, to kMaxTramoNm
    int Alternativas = 1;        // routes wanted, 1 to kMaxAlternativas
};
inline constexpr double kCosteBalizaNm = 5;
inline constexpr int kMaxAlternativas = 10;
// The radius only picks the airway points near each airport, one list per
// airport, so its cost grows with the points it takes and never with pairs
// of them; half way round the Earth (180 degrees of 60.16 NM, rounded up)
// already takes every point, and a larger radius would change nothing.
inline constexpr double kMaxRadioNm = 10829;
// The beacon network joins every pair of beacons at most this far apart, so
// its legs (and its memory) grow with the square of the longest leg. No VOR
// or NDB is received much beyond 200 NM; 500 leaves room and keeps a world
// database at a few million legs.
inline constexpr double kMaxTramoNm = 500;

// The Spanish text of the first option out of range, or nothing.
std::optional<std::string> ErrorOpcionesRuta(const OpcionesRutaAutomatica& o);

// A number of the options as their messages and the dialog's fields write
// it: a whole one without decimals, else the shortest text that reads back.
std::string TextoNumero(double v);

struct RutaAutomatica {
    // Route rows as the airway dialog and the point searches make them: the
    // airway's name in "ATS" on the row where its leg starts.
    std::vector<FilaRuta> Filas;
    double DistanciaNm = 0;  // departure to destination, not rounded
    double Coste = 0;
    // IFR: the airways in the order flown (each once per stretch); VFR: the
    // beacons' identifiers.
    std::vector<std::string> Secuencia;
    // "SALIDA <item 15> DESTINO", which the route text reader reads back to
    // the same rows: "LEMD CJN UL150 ASTRO LEBL", "LEMD DCT LEBL".
    std::string Texto;
};

// The line that lists a route: its number, the distance rounded to the NM,
// the cost and the airways (IFR) or beacons (VFR) in order:
// "1.  265 NM  coste 290  UN725 UL150"; "DCT" for a route of one direct leg.
std::string LineaRutaAutomatica(int numero, const RutaAutomatica& r);

// Puts the route in the place of the route list's rows; the level changes
// along the old rows go with them.
void PonerRutaAutomatica(Estado& e, const RutaAutomatica& r);

struct GrafoAerovias;
struct GrafoBalizas;
class Homonimos;

// Keeps the networks made from the tables of one Estado, built on the
// first search that needs them; the tables must not change while it lives.
class BuscadorRutas {
public:
    explicit BuscadorRutas(const Estado& e);
    ~BuscadorRutas();
    BuscadorRutas(const BuscadorRutas&) = delete;
    BuscadorRutas& operator=(const BuscadorRutas&) = delete;

    // Up to o.Alternativas routes in non-decreasing cost, each with its own
    // sequence of airways (IFR) or beacons (VFR), the first the cheapest. A
    // route that passes a point twice is not offered. Throws ErrorNavirox
    // with the reason when there is none ("ninguna aerov\355a a menos de 100 NM
    // de GCXO") or an option is out of range, ErrorConversion for an
    // airport's coordinate that is not one.
    std::vector<RutaAutomatica> Buscar(const RegistroAeropuerto& salida,
                                       const RegistroAeropuerto& destino,
                                       const OpcionesRutaAutomatica& o);

    // The networks at once (for timing them); the searches make them when
    // they are missing.
    const GrafoAerovias& Aerovias();
    const GrafoBalizas& Balizas(double tramoMaximoNm);

    // Scratch arrays of the searches, kept from one to the next.
    struct Memoria;

private:
    const Estado& e_;
    std::unique_ptr<GrafoAerovias> aerovias_;
    std::unique_ptr<GrafoBalizas> balizas_;
    std::unique_ptr<Homonimos> homonimos_;
    std::unique_ptr<Memoria> memoria_;
};
