/*
 * Works out a leg's great-circle distance and its flat-chart course from display-form coordinates,
 * and a quick flat-chart distance from degree differences. Both leg routines parse the texts
 * through LatitudGrados and LongitudGrados, so they throw whatever those throw. The distance uses
 * the spherical law of cosines, rounding to float at fixed steps. The course is the plane angle of
 * the latitude and longitude differences.
 */
#include "core/DistanciaRumbo.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"

#include <cmath>
#include <numbers>

namespace {
// Both constants are 32-bit floats on purpose: the distances depend on their
// exact stored values (degrees to radians one unit below the float of pi/180).
constexpr float kGradosARadianes = 0.01745329f;
constexpr float kRadianesAGrados = 57.29578f;
constexpr double kNmPorGrado = 60.16;
}  // namespace

std::string DistanciaNM(std::string_view lat1, std::string_view lat2, std::string_view lon1,
                        std::string_view lon2)
{
    const float f1 = LatitudGrados(lat1);
    const float f2 = LatitudGrados(lat2);
    const float l1 = LongitudGrados(lon1);
    const float l2 = LongitudGrados(lon2);
    const float dl = static_cast<float>(static_cast<double>(l1) - static_cast<double>(l2));
    const double k = kGradosARadianes;
    const double s = std::sin(f1 * k) * std::sin(f2 * k);
    // c is the cosine of the central angle; atan2 of its sine and c gives the arc between 0 and
    // 180 degrees.
    const float c = static_cast<float>(std::cos(f1 * k) * std::cos(f2 * k) * std::cos(dl * k) + s);
    const double cd = c;
    const float arco = static_cast<float>(std::atan2(std::sqrt(1.0 - cd * cd), cd) *
                                          static_cast<double>(kRadianesAGrados));
    // Each degree of arc counts 60.16 NM: points one degree apart give 60.16, rounded to 60, so
    // the result is " 60NM".
    const float d = static_cast<float>(kNmPorGrado * arco);
    std::string n = EnteroTexto(RedondearPar(d));
    if (n.size() < 3) n.insert(0, 3 - n.size(), ' ');
    return n + "NM";
}

std::string RumboTexto(std::string_view lat1, std::string_view lat2, std::string_view lon1,
                       std::string_view lon2)
{
    const double f1 = LatitudGrados(lat1);
    const double f2 = LatitudGrados(lat2);
    const double l1 = LongitudGrados(lon1);
    const double l2 = LongitudGrados(lon2);
    // Examples: due north gives a = 90 and course 0; due east gives 0 and 90; due south gives -90
    // and 180; due west gives 180 and 450 - 180 = 270.
    float a = static_cast<float>(std::atan2(f2 - f1, l2 - l1));
    a = static_cast<float>(static_cast<double>(a) * (180.0 / std::numbers::pi));
    // a is measured anticlockwise from east; the course clockwise from north.
    float c;
    if (a == -180.0f) c = 270.0f;
    else if (a <= 90.0f) c = static_cast<float>(90.0 - a);
    else c = static_cast<float>(450.0 - a);
    std::string n = EnteroTexto(RedondearPar(c));
    // Courses are padded with zeros, unlike distances: 5 degrees reads "005".
    if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
    return n + "\xBA";
}

double DistanciaPlanaNM(double dLat, double dLon, double latMedia)
{
    // A difference past 180 degrees is taken the other way round: 350 becomes -10.
    if (dLon > 180) dLon -= 360;
    if (dLon < -180) dLon += 360;
    const double x = dLon * std::cos(latMedia * std::numbers::pi / 180);
    // Example: dLat 1 and dLon 0 give 60 NM; at a mean latitude of 60 degrees, dLon 1 alone gives
    // 30 NM.
    return 60.0 * std::sqrt(dLat * dLat + x * x);
}
