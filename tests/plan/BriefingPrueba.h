#pragma once
// Flights for the briefing's tests: the worked example and its VFR form, a
// single leg, thirty legs and a route across the 180th meridian.
#include "base/Conversion.h"
#include "core/Coordenadas.h"
#include "plan/PlanOaci.h"
#include "tests/plan/PlanPrueba.h"

#include <string>
#include <vector>

// A point at whole millionths of a degree (north and east positive).
inline FilaRuta FilaEn(const std::string& ident, const std::string& tipo, int64_t lat, int64_t lon,
                       const std::string& ats = "", const std::string& freq = "")
{
    return {ident,
            tipo,
            "PUNTO " + ident,
            freq,
            LatitudTexto(EnteroTexto(lat)),
            LongitudTexto(EnteroTexto(lon)),
            "LE",
            ats};
}

// Thirty route points between Madrid and Barcelona's longitudes, beacons
// and fixes by turns, the middle ones on an airway.
inline Estado EstadoTreintaTramos()
{
    Estado e = EstadoEjemplo();
    e.Ruta.clear();
    for (int i = 0; i < 29; ++i) {
        const bool vor = i % 3 == 0;
        const std::string ident =
            (vor ? "V" : "P") + std::string(i < 10 ? "0" : "") + EnteroTexto(i);
        const std::string ats = i >= 5 && i < 20 ? "UN725" : "";
        e.Ruta.push_back(FilaEn(ident, vor ? "VOR" : "FIX", 40500000 + 30000 * i,
                                -3500000 + 180000 * i, ats,
                                vor ? "11" + EnteroTexto(i % 10) + ".40" : ""));
    }
    return e;
}

// From Fiji to Samoa, across the 180th meridian, by two fixes.
inline Estado EstadoAntimeridiano()
{
    Estado e = EstadoEjemplo();
    e.Salida = {"NFFN", "NADI INTL", LatitudTexto("-17755000"), LongitudTexto("177443000"), "59"};
    e.Destino = {"NSFA", "FALEOLO INTL", LatitudTexto("-13830000"), LongitudTexto("-172008000"),
                 "58"};
    e.Ruta = {FilaEn("ALPHA", "FIX", -16500000, 179500000),
              FilaEn("BRAVO", "FIX", -15500000, -178500000)};
    return e;
}

// A light aircraft by visual rules, two towns on the way.
inline Estado EstadoVfr()
{
    Estado e = EstadoEjemplo();
    Aeronave& a = e.Aeronaves[0];
    a.Identificacion = "Cessna 172";
    a.Matricula = "EC-KJP";
    a.Tipo = "C172";
    a.Mtow = "2450";
    a.Dow = "1650";
    a.Mlw = "2450";
    a.Reserva = "60";
    a.Tas_Ascenso = "75";
    a.Tas_Crucero = "110";
    a.Tas_Descenso = "115";
    a.Tas_App = "80";
    a.Flw_Ascenso = "70";
    a.Flw_Crucero = "50";
    a.Flw_Descenso = "35";
    a.Flw_App = "40";
    a.Fpm_Ascenso = "600";
    a.Fpm_Descenso = "500";
    e.Ruta = {FilaEn("GUADA", "FIX", 40630000, -3170000),
              FilaEn("CALAT", "FIX", 41350000, -1640000)};
    return e;
}

inline Cabecera CabeceraVfr()
{
    Cabecera c = CabeceraEjemplo();
    c.VFR = true;
    c.Nivel = "55";
    c.Carga = "400";
    c.AltitudFix = "2500";
    c.Slot = "";
    return c;
}

struct CasoBriefing {
    const char* nombre;
    Estado estado;
    Cabecera cabecera;
};

// The table of flights every briefing test walks.
inline std::vector<CasoBriefing> CasosBriefing()
{
    Estado unTramo = EstadoEjemplo();
    unTramo.Ruta.clear();
    return {
        {"ifr", EstadoEjemplo(), CabeceraEjemplo()},
        {"vfr", EstadoVfr(), CabeceraVfr()},
        {"un_tramo", unTramo, CabeceraEjemplo()},
        {"treinta_tramos", EstadoTreintaTramos(), CabeceraEjemplo()},
        {"antimeridiano", EstadoAntimeridiano(), CabeceraEjemplo()},
    };
}

inline DatosPlanOaci DatosEjemplo() { return {FechaVuelo{2008, 1, 15}, ""}; }
