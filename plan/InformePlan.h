#pragma once
// The text report "plan_de_vuelo.txt": a box 79 characters wide with the
// header, route, legs, profile, fuel and weights, and the ICAO flight plan
// message for IFR flights. Windows-1252 bytes, CR LF after every line.
#include "core/Estado.h"
#include "os/Archivos.h"
#include "plan/CalculoPlan.h"

#include <string>

inline constexpr const char* kArchivoPlanDeVuelo = "plan_de_vuelo.txt";

// The whole report text. Computes the plan first, so every conversion or
// division failure is thrown before anything is written anywhere.
std::string InformePlanDeVuelo(const Estado& e, const Cabecera& c);

// The report of an already computed plan.
std::string InformePlanDeVuelo(const CalculoPlan& plan, const Estado& e, const Cabecera& c);

// Builds the report and writes it to `ruta` (usually kArchivoPlanDeVuelo)
// through EscribirArchivoSeguro: on any failure an earlier report stays as it
// was and no partial file is left. Opens nothing.
void EscribirPlanDeVuelo(const Estado& e, const Cabecera& c, const std::string& ruta,
                         const Disco& disco = DiscoLocal());
