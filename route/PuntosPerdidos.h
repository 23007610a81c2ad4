#pragma once
// The flight against a new navigation database: which of its points the new
// data no longer have, so that the pilot is told after an import.
#include "core/Estado.h"

#include <string>
#include <vector>

// Points of the flight in `vuelo` (departure, destination, route rows) that
// the database of `vuelo` has and the one of `nuevos` has not: airports by
// identifier; beacons and fixes by identifier, type and position; towns by
// name and position. Points the database of `vuelo` has not either (typed as
// coordinates, read from another program's plan) are not looked for.
// Identifiers in flight order, each once.
std::vector<std::string> PuntosPerdidos(const Estado& vuelo, const Estado& nuevos);
