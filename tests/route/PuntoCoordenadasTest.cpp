// The point typed by coordinates: reading the number fields, the texts of
// the point and the fields marked as wrong.
#include "route/PuntoCoordenadas.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A number field is read with leading spaces and a sign allowed, stops at the first non-digit,
// gives 0 when no digit comes first, and is capped at 1000000000.
TEST(PuntoCoordenadas, LecturaDeNumeros)
{
    const std::pair<const char*, int> casos[] = {
        {"40", 40},
        {"05", 5},
        {"003", 3},
        {"", 0},
        {"  7", 7},
        {"+8", 8},
        {"-5", -5},
        {"4X", 4},
        {"X4", 0},
        {"-", 0},
        {"99999999999999", 1000000000},
    };
    for (const auto& [t, v] : casos) EXPECT_EQ(LeerNumeroCampo(t), v) << t;
}

// Seconds become rounded hundredths of a minute, at least two digits: 1 s gives 1.67 and so "02",
// 59 s gives 98.3 and so "98", 60 s gives "100".
TEST(PuntoCoordenadas, Centesimas)
{
    const std::pair<int, const char*> casos[] = {
        {0, "00"}, {1, "02"}, {18, "30"}, {30, "50"}, {59, "98"}, {60, "100"}, {6, "10"},
    };
    for (const auto& [s, t] : casos) EXPECT_EQ(CentesimasDeSegundos(s), t) << s;
}

// The fields in CampoCOR order: identifier, then hemisphere, degrees, minutes and seconds of
// latitude, then the same for longitude.
CamposCoordenadas Campos(const char* id, const char* hlat, const char* g, const char* m,
                         const char* s, const char* hlon, const char* g2, const char* m2,
                         const char* s2)
{
    return {id, hlat, g, m, s, hlon, g2, m2, s2};
}

TEST(PuntoCoordenadas, TextosDelPunto)
{
    struct Caso {
        CamposCoordenadas c;
        const char* lat;
        const char* lon;
        CamposCoordenadas queda;
    };
    const Caso casos[] = {
        {Campos("PT1", "N", "40", "5", "18", "W", "003", "41", "30"), "N40* 05.30'", "W3* 41.50'",
         Campos("PT1", "N", "40", "05", "18", "W", "3", "41", "30")},
        {Campos("A", "S", "0", "60", "60", "E", "180", "0", ""), "S0* 60.100'", "E180* 00.00'",
         Campos("A", "S", "0", "60", "60", "E", "180", "00", "00")},
        {Campos("B", "n", "90", "00", "1", "Q", "1", "1", "59"), "n90* 00.02'", "Q1* 01.98'",
         Campos("B", "n", "90", "00", "01", "Q", "1", "01", "59")},
    };
    for (const auto& c : casos) {
        const ComprobacionCoordenadas r = ComprobarCoordenadas(c.c);
        ASSERT_TRUE(r.Punto) << c.lat;
        const std::string& id = c.c[CampoCOR::Ident];
        // A typed point is always a FIX, named after its identifier, in region LE, with no
        // frequency.
        EXPECT_EQ(*r.Punto, (PuntoRuta{id, "FIX", id, "", c.lat, c.lon, "LE"}));
        EXPECT_EQ(r.Campos, c.queda);
    }
}

TEST(PuntoCoordenadas, CamposMarcados)
{
    using namespace CampoCOR;
    struct Caso {
        CamposCoordenadas c;
        std::vector<int> malos;
    };
    // Degrees over 90 or 180, minutes or seconds over 60, an empty identifier or hemisphere, and
    // negative numbers each mark their own field and give no point.
    const Caso casos[] = {
        {Campos("P", "N", "91", "0", "0", "E", "181", "0", "0"), {GradLat, GradLon}},
        {Campos("P", "N", "1", "61", "61", "E", "1", "61", "61"), {MinLat, SegLat, MinLon, SegLon}},
        {Campos("", "", "1", "1", "1", "", "1", "1", "1"), {Ident, HemLat, HemLon}},
        {Campos("P", "N", "-1", "-5", "0", "E", "0", "0", "0"), {GradLat, MinLat}},
    };
    for (const auto& c : casos) {
        const ComprobacionCoordenadas r = ComprobarCoordenadas(c.c);
        std::vector<int> malos;
        for (int i = 0; i < Cuenta; ++i)
            if (r.Mal[static_cast<size_t>(i)]) malos.push_back(i);
        EXPECT_EQ(malos, c.malos);
        EXPECT_FALSE(r.Punto);
    }
    // The number fields are rewritten even when a check fails.
    EXPECT_EQ(ComprobarCoordenadas(Campos("", "N", "091", "7", "", "E", "1", "1", "1")).Campos,
              Campos("", "N", "91", "07", "00", "E", "1", "01", "01"));
}

}  // namespace
