/*
 * Linear look-ups in the airport table, and the flight level test, used by the header checks.
 */
#include "route/CabeceraVuelo.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"

#include <string>

int32_t BuscarAeropuerto(const TablaTexto& t, std::string_view ident, int32_t desde)
{
    // To find the next airport with the same identifier, pass the row after a match as desde.
    for (int32_t f = desde; f <= t.Cuenta(); ++f)
        if (t.Campo(f, ColAeropuerto::Ident) == ident) return f;
    return 0;
}

void LeerAeropuerto(const TablaTexto& t, int32_t f, RegistroAeropuerto& registro)
{
    registro.Ident = std::string(t.Campo(f, ColAeropuerto::Ident));
    registro.Nombre = std::string(t.Campo(f, ColAeropuerto::Nombre));
    registro.Latitud = LatitudTexto(t.Campo(f, ColAeropuerto::Latitud));
    registro.Longitud = LongitudTexto(t.Campo(f, ColAeropuerto::Longitud));
    registro.Elevacion = std::string(t.Campo(f, ColAeropuerto::Elevacion));
}

// Only whether the text reads as an integer is tested; the number itself is discarded.
bool NivelValido(std::string_view nivel) { return LeerEntero(nivel).has_value(); }
