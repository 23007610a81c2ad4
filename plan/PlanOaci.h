#pragma once
// The ICAO flight plan of the briefing, items 7 to 19, as pilots file it on
// the online networks: "(FPL-ECABC-IG", "-B738/M-SDFWY/S", "-LEMD1030", ...
// It stands beside the text report's own message, which stays as it is.
// Windows-1252 texts.
#include "core/Aeronaves.h"  // EstelaAeronave, EquipoAeronave
#include "core/Estado.h"
#include "plan/CalculoPlan.h"

#include <string>
#include <vector>

// Date of the flight (UTC).
struct FechaVuelo {
    int Anio = 2000, Mes = 1, Dia = 1;
    bool operator==(const FechaVuelo&) const = default;
};

// Today's date in UTC.
FechaVuelo FechaHoyUtc();

// What the flight plan takes beside the state and the header.
struct DatosPlanOaci {
    FechaVuelo Fecha;         // item 18 DOF
    std::string Alternativo;  // item 16: the alternate aerodrome; empty for none
};

// One item: its number, its Spanish name and what is filed in it.
struct CasillaOaci {
    std::string Numero, Nombre, Valor;
    bool operator==(const CasillaOaci&) const = default;
};

struct PlanOaci {
    std::vector<CasillaOaci> Casillas;  // items 7, 8, 9, 10, 13, 15, 16, 18 and 19
    // The whole message, from "(FPL-" to the closing ")", with no line longer
    // than 69 characters: long routes go on in lines of their own.
    std::vector<std::string> Mensaje;
};

// ICAO type designator: the type without a "/M" style ending.
std::string DesignadorTipo(const Aeronave& a);

// Item 13's time: the header's slot when it is a time "HHMM", the report's
// "1000" when the slot is empty. Any other slot throws ErrorNavirox.
std::string HoraFueraCalzos(const Cabecera& c);

// Items 7 to 19 of the computed plan. Throws ErrorNavirox for a slot that is
// no time, a flight level outside 0 to 999 or a cruise speed outside 0 to
// 9999 kt, which the message cannot hold.
PlanOaci ComponerPlanOaci(const CalculoPlan& p, const Estado& e, const Cabecera& c,
                          const DatosPlanOaci& d);
