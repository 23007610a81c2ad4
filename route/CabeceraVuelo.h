#pragma once
// The look-ups behind the flight header's checks.
#include "core/Estado.h"

#include <cstdint>
#include <string_view>

// Row of the first airport whose identifier is `ident`, from row `desde`
// on; 0 when there is none.
int32_t BuscarAeropuerto(const TablaTexto& aeropuertos, std::string_view ident, int32_t desde = 1);

// Fills `registro` from airport row `fila`, field by field: a coordinate that
// cannot be converted throws ErrorConversion with the fields before it
// already set.
void LeerAeropuerto(const TablaTexto& aeropuertos, int32_t fila, RegistroAeropuerto& registro);

// A flight level is a whole number as the integer conversion reads it.
bool NivelValido(std::string_view nivel);

// The highest flight level, in hundreds of feet: FL999, the three digits in
// which the flight plan message writes a level.
inline constexpr int32_t kNivelMaximo = 999;
