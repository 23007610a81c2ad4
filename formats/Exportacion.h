#pragma once
// What the simulator exports and the plan file share: the header and route
// checks every save runs first, the flight rules as text and the proposed
// file name; and the flight as the simulators take it, whatever the file:
// its points with their class and altitude, their positions in the two
// notations of the files, and the check that refuses, for every export, a
// plan that one of them could not write.
#include "core/Estado.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The six header and route checks, in order; the message of the first that
// fails (each begins with a blank), or nothing when all pass.
std::optional<std::string> ComprobarPlan(const Cabecera& c, const Estado& e);

// "VFR" or "IFR" from the header's flight rules.
std::string TextoTipoVuelo(const Cabecera& c);

// Proposed file name: Matricula + " " + VFR/IFR + " " + departure name +
// " to " + destination name + "." + extension ("PLN" or "PLA"). Characters a
// file name cannot hold (path separators, : * ? " < > | and control bytes)
// become "_", so the proposal never names another folder. An empty
// Matricula is used when no aircraft is chosen.
std::string NombrePropuesto(const Estado& e, const Cabecera& c, const std::string& extension);

// What a point is for the simulator. Route rows do not tell a fix from a town
// or a point typed as coordinates (all are "FIX"): a row is a beacon or fix of
// the database only when Radioayudas holds a row of the same identifier and
// latitude; every other row is a user point, which the simulator takes where
// the file puts it.
enum class ClasePunto { Aeropuerto, VOR, NDB, Fijo, Usuario };

struct PuntoExportado {
    ClasePunto Clase = ClasePunto::Usuario;
    std::string Ident;              // a user point's blanks become "_"
    std::string Latitud, Longitud;  // display form, as the row holds them
    int64_t AltitudPies = 0;
    std::string Aerovia;  // airway flown to reach the point, trimmed; empty when direct
    std::string Region;   // two-letter ICAO region of a beacon or fix
};

// The departure, every route row and the destination, in order.
// Altitudes (ft): the airports' elevations for the airports; for the route
// rows, the flight level times 100 (or the level of the last change along the
// route at or before the row), except the last row, which takes the
// header's altitude at the last fix, where the descent of the report ends.
// Rows flown during the climb are written at the cruising altitude they climb
// to: the plan holds no computed top of climb or descent, which would need the
// aircraft's rates, and both simulators build their own profile. Airways are
// left out in a VFR flight. Throws ErrorConversion for a flight level,
// elevation or last-fix altitude that is not a whole number.
std::vector<PuntoExportado> PuntosExportados(const Estado& e, const Cabecera& c);

// "N40\xB0 28' 19.20\"" style position of the XML plan (Windows-1252 degree
// sign here; the writer turns it into UTF-8): degrees and minutes without
// leading zeros, seconds with two decimals. Exact from the hundredths of a
// minute of the display form.
std::string PosicionXML(std::string_view latitud, std::string_view longitud, int64_t altitudPies);

// Decimal degrees with six decimals ("40.472000", "-3.560500") of a latitude
// or longitude in display form.
std::string GradosDecimales(std::string_view coordenada);

// Throws what writing the XML or FMS plan of the same flight would throw
// (ErrorConversion for a flight level, elevation, last-fix altitude or
// coordinate that cannot be read), so that every export refuses the same
// plans.
void ComprobarExportable(const Estado& e, const Cabecera& c);
