#pragma once
// Coordinates: stored form (integer millionths of a degree as text, north and
// east positive) and display form ("N40* 29.61'": hemisphere, whole degrees,
// "* ", minutes with hundredths, "'"). Degrees for computing are 32-bit floats.
#include <string>
#include <string_view>

std::string LatitudTexto(std::string_view almacenada);
std::string LongitudTexto(std::string_view almacenada);

// Signed degrees (south / west negative). Throws ErrorConversion when the
// text has no whole degrees before its "*".
float LatitudGrados(std::string_view texto);
float LongitudGrados(std::string_view texto);
