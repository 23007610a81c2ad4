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
