/*
 * Builds one aircraft record with every identity and performance field set to fixed text, for
 * tests that need a complete aircraft. Each call builds a new record.
 */
#pragma once
// The aircraft of the worked examples, every field filled.
#include "core/Estado.h"

inline Aeronave B737()
{
    Aeronave a;
    a.Identificacion = "B737-800";
    a.Matricula = "ECABC";
    a.Tipo = "B738/M";
    a.Mtow = "174200";
    a.Dow = "91300";
    a.Mlw = "146300";
    a.Reserva = "6000";
    a.Tas_Ascenso = "280";
    a.Tas_Crucero = "450";
    a.Tas_Descenso = "300";
    a.Tas_App = "180";
    a.Flw_Ascenso = "7000";
    a.Flw_Crucero = "5200";
    a.Flw_Descenso = "2000";
    a.Flw_App = "3000";
    a.Fpm_Ascenso = "2000";
    a.Fpm_Descenso = "2500";
    return a;
}
