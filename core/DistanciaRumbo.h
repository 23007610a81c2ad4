#pragma once
// Length and course of one leg between two points given as display texts.
// Argument order: both latitudes first, then both longitudes.
#include <string>
#include <string_view>

// Great-circle distance in whole nautical miles, blanks in front up to three
// characters, then "NM" ("  0NM", " 60NM", "261NM", "5414NM").
std::string DistanciaNM(std::string_view lat1, std::string_view lat2, std::string_view lon1,
                        std::string_view lon2);

// Course on a flat chart in whole degrees, three digits, then the degree sign
// of Windows-1252 (0xBA): "082\xBA".
std::string RumboTexto(std::string_view lat1, std::string_view lat2, std::string_view lon1,
                       std::string_view lon2);

// Distance in nautical miles on a flat chart: 60 NM a degree of latitude, a
// degree of longitude shrunk by the cosine of the mean latitude, a longitude
// difference past 180 degrees taken the short way round. Good within a few
// miles, and enough to tell the nearer of two places. The differences and the
// mean latitude are in degrees, worked out by the caller from its own units.
double DistanciaPlanaNM(double dLat, double dLon, double latMedia);
