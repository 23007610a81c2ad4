#pragma once
// The flight profile of the report: climb, cruise, descent and approach with
// times (min), distances (NM) and fuel (Lb), totals, weights (Lb) and the two
// route texts. Everything is recomputed from the state on each call.
#include "core/Estado.h"
#include "route/TextoRuta.h"

#include <cstdint>
#include <string>
#include <vector>

// One line of the report's leg table: the point reached, its frequency (empty
// for the destination), course ("048\xBA") and distance (" 55NM") of the leg
// that ends there.
struct TramoPlan {
    std::string Ident, Freq, Rumbo, Distancia;
    bool operator==(const TramoPlan&) const = default;
};

struct CalculoPlan {
    std::string TipoVuelo;               // "VFR" or "IFR"
    std::string RutaFPL;                 // ICAO item 15: "CJN UN725 MAMES"
    std::string PlanLinea1, PlanLinea2;  // dotted route text, split after 49 characters
    std::vector<TramoPlan> TramosPlan;   // one per route row, then the destination
    int64_t MinAscenso = 0, NmAscenso = 0, LbAscenso = 0;
    int64_t MinCrucero = 0, NmCrucero = 0, LbCrucero = 0;
    int64_t MinDescenso = 0, NmDescenso = 0, LbDescenso = 0;
    int64_t MinApp = 0, NmApp = 0, LbApp = 0;
    int64_t NmTotal = 0, MinTotal = 0;
    int64_t LbViaje = 0, LbTotal = 0;
    int64_t Zfw = 0, Tow = 0, Lw = 0;
    std::string Eet;  // MinTotal as hhmm: "0102"
    bool operator==(const CalculoPlan&) const = default;
};

// The whole computation. Throws ErrorConversion for a text that is not a
// whole number, ErrorDivisionCero for a Fpm_Ascenso, Fpm_Descenso,
// Tas_Crucero or Tas_App of 0, ErrorNavirox when no aircraft is chosen or a
// value leaves the 64-bit range. Changes nothing.
CalculoPlan CalcularPlan(const Estado& e, const Cabecera& c);

// The aircraft chosen in the header's list; throws ErrorNavirox with
// " No se eligi\xF3 ninguna aeronave" when the position names none.
const Aeronave& AeronaveElegida(const Estado& e, const Cabecera& c);

// Minutes as hours and minutes, each at least two digits: 62 -> "0102"; a
// negative total with its sign in front: -5 -> "-0005".
std::string TextoEet(int64_t minutos);

// Speed or fuel flow per minute, rounded to single precision as the profile
// uses it: TasaPorMinuto(250) is 4.1666665f, a little under 250 / 60.
float TasaPorMinuto(int32_t porHora);
