#pragma once
// The briefing a pilot prints before the flight: the header, a navigation
// log with the time and fuel at every point, the profile, fuel and weights
// of the report and the ICAO flight plan. Every figure comes from
// CalcularPlan: the log only spreads the phases' times and fuel over the
// legs, so that its columns add up to the report's totals. Windows-1252.
#include "core/Estado.h"
#include "plan/CalculoPlan.h"
#include "plan/PlanOaci.h"

#include <cstdint>
#include <string>
#include <vector>

enum class FaseVuelo : uint8_t { Ascenso, Crucero, Descenso, Aproximacion };

// One leg of the log, named by the point it reaches.
struct LineaNavegacion {
    std::string Ident, Tipo, Nombre;
    std::string Freq;           // the beacon's frequency; empty for fixes and the destination
    std::string Via;            // airway the leg follows, or "DCT"
    std::string Rumbo;          // true course as the report writes it: "048\xBA"
    std::string Distancia;      // as the report writes it, without leading blanks: "55NM"
    int64_t Millas = 0;         // NM of the leg
    int64_t MinTramo = 0;       // min of the leg
    int64_t MinAcumulados = 0;  // min from the departure to the point
    int64_t LbRestantes = 0;    // fuel on board at the point, Lb
    FaseVuelo Fase = FaseVuelo::Ascenso;  // phase flown when the point is reached
    bool CambioDeFase = false;            // the phase differs from the leg before's
};

struct Briefing {
    // Header.
    std::string TextoVersion, Airac, AiracDetalle;
    std::string Vuelo;  // aircraft identification filed in item 7
    std::string Aeronave, Tipo, Matricula;
    RegistroAeropuerto Salida, Destino;
    std::string Alternativo;  // empty for none
    std::string Nivel;        // "FL350", the level as typed after FL
    std::string Reglas;       // "IFR" or "VFR"
    std::string Fecha;        // "15/01/2008"
    std::string Slot, SSR, Eobt;
    std::string Ruta;  // the route as filed (item 15 without speed and level)

    // The report's figures, and the aircraft and header texts it prints as
    // they are held (Lb).
    CalculoPlan Plan;
    std::string Reserva, Dow, Carga, Mtow, Mlw, AltitudFix;

    std::vector<LineaNavegacion> Navegacion;  // one per leg, the destination's last
    PlanOaci Oaci;
};

// Minutes as hours and minutes: 62 -> "1:02", 5 -> "0:05", -19 -> "-0:19".
std::string HorasMinutos(int64_t minutos);

// Phase names as the log marks them: "Ascenso", "Crucero", "Descenso",
// "Aproximaci\xF3n".
const char* NombreFase(FaseVuelo f);

// The briefing of the state and header. The plan's failures are the
// report's (no aircraft chosen, a value that is not a whole number, a
// division by zero), then those of ComponerPlanOaci.
Briefing ComponerBriefing(const Estado& e, const Cabecera& c, const DatosPlanOaci& d);
// The same for a flight today (UTC) with no alternate.
Briefing ComponerBriefing(const Estado& e, const Cabecera& c);
