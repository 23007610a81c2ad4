/*
 * Tests the coordinate helpers: stored integers become hemisphere-lettered degree-and-minute
 * texts, those texts become float degrees, and pairs of positions become distance and bearing
 * texts. The expected texts read the stored integer as millionths of a degree: 40493556 gives 40
 * degrees and 0.493556 × 60 = 29.61 minutes. The same integer yields a latitude or a longitude
 * text, and only the sign chooses between N/S and E/W.
 */
#include "core/Coordenadas.h"
#include "base/Errores.h"
#include "core/DistanciaRumbo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Prints the float with seven decimals, so an expectation pins the exact float value rather than
// allowing an approximate match.
std::string Siete(float v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.7f", v);
    return b;
}

TEST(Coordenadas, TextoDesdeAlmacenada)
{
    struct Caso {
        const char* almacenada;
        const char* lat;
        const char* lon;
    };
    // "40999990" shows that minutes are rounded after being split from the degrees: 0.99999 × 60 =
    // 59.9994 becomes 60.00 rather than carrying into 41 degrees. "-1" keeps the S letter with
    // zero minutes.
    const Caso casos[] = {
        {"40493556", "N40* 29.61'", "E40* 29.61'"},
        {"-3566764", "S3* 34.01'", "W3* 34.01'"},
        {"-33946111", "S33* 56.77'", "W33* 56.77'"},
        {"40001000", "N40* 00.06'", "E40* 00.06'"},
        {"40000000", "N40* 00.00'", "E40* 00.00'"},
        {"40999990", "N40* 60.00'", "E40* 60.00'"},
        {"0", "N0* 00.00'", "E0* 00.00'"},
        {"-1", "S0* 00.00'", "W0* 00.00'"},
        {"151177222", "N151* 10.63'", "E151* 10.63'"},
        {"40087500", "N40* 05.25'", "E40* 05.25'"},  // 5.25 minutes exactly
        {"  +40000000", "N40* 00.00'", "E40* 00.00'"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LatitudTexto(c.almacenada), c.lat) << c.almacenada;
        EXPECT_EQ(LongitudTexto(c.almacenada), c.lon) << c.almacenada;
    }
}

TEST(Coordenadas, RedondeoDeCentesimasAlPar)
{
    // Values whose 32-bit minutes land exactly on half a hundredth.
    EXPECT_EQ(LatitudTexto("750"), "N0* 00.04'");      // 4.5 -> 4
    EXPECT_EQ(LatitudTexto("1031250"), "N1* 01.88'");  // 187.5 -> 188
    EXPECT_EQ(LatitudTexto("2054250"), "N2* 03.26'");  // 325.5 -> 326
    EXPECT_EQ(LatitudTexto("3070750"), "N3* 04.24'");  // 424.5 -> 424
    // Above 2^24 the integer itself is rounded to a float first.
    EXPECT_EQ(LatitudTexto("16777217"), LatitudTexto("16777216"));
}

TEST(Coordenadas, GradosDesdeTexto)
{
    struct Caso {
        const char* texto;
        bool longitud;
        const char* esperado;
    };
    // Only an uppercase S or W makes the value negative. A lowercase letter or any other letter,
    // such as X, leaves it positive.
    const Caso casos[] = {
        {"N40* 29.61'", false, "40.4934998"},  {"W3* 34.01'", true, "-3.5668333"},
        {"S33* 56.77'", false, "-33.9461670"}, {"N40* 05.30'", false, "40.0883331"},
        {"N40* 60.00'", false, "41.0000000"},  {"E151* 10.63'", true, "151.1771698"},
        {"s33* 56.77'", false, "33.9461670"},  {"w3* 34.01'", true, "3.5668333"},
        {"X3* 34.01'", true, "3.5668333"},
    };
    for (const auto& c : casos) {
        const float v = c.longitud ? LongitudGrados(c.texto) : LatitudGrados(c.texto);
        EXPECT_EQ(Siete(v), c.esperado) << c.texto;
    }
    // "S0* 00.00'" gives negative zero. It still compares equal to 0.0f, so its sign can only be
    // seen with signbit.
    EXPECT_TRUE(std::signbit(LatitudGrados("S0* 00.00'")));
    EXPECT_EQ(LatitudGrados("S0* 00.00'"), 0.0f);
}

TEST(Coordenadas, MinutosIlegiblesNoDetienen)
{
    // Minutes that cannot be read, or are missing, count as zero, and the degrees are still
    // returned. "6'" reads as 6 minutes, which gives 40.1; as a float that prints as 40.0999985.
    EXPECT_EQ(LatitudGrados("N40* ab.cd'"), 40.0f);
    EXPECT_EQ(LatitudGrados("N40*"), 40.0f);
    EXPECT_EQ(Siete(LatitudGrados("N40* 6'")), "40.0999985");
}

TEST(Coordenadas, ErroresDeConversion)
{
    // The stored value has to be a plain integer. Any other text throws the same error as the
    // integer reader, with the same message.
    try {
        LatitudTexto("40.5");
        FAIL();
    } catch (const ErrorConversion& e) {
        EXPECT_STREQ(e.what(), "'40.5' is not a valid integer value");
    }
    // Missing degrees, a missing '*', or an empty text throw an error instead of defaulting to
    // zero.
    EXPECT_THROW(LatitudGrados("N* 29.61'"), ErrorConversion);
    EXPECT_THROW(LatitudGrados("N40 29.61'"), ErrorConversion);
    EXPECT_THROW(LatitudGrados(""), ErrorConversion);
    EXPECT_THROW(LongitudTexto(""), ErrorConversion);
}

TEST(DistanciaRumbo, ValoresTrabajados)
{
    struct Caso {
        const char *la1, *lo1, *la2, *lo2, *dist, *rumbo;
    };
    const Caso casos[] = {
        {"N40* 29.61'", "W3* 34.01'", "N41* 17.82'", "E2* 04.71'", "261NM", "082\xBA"},
        {"N41* 17.82'", "E2* 04.71'", "N40* 29.61'", "W3* 34.01'", "261NM", "262\xBA"},
        {"N40* 29.61'", "W3* 34.01'", "N40* 29.61'", "W3* 34.01'", "  0NM", "090\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N41* 00.00'", "W3* 00.00'", " 60NM", "000\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N39* 00.00'", "W3* 00.00'", " 60NM", "180\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N40* 00.00'", "W4* 00.00'", " 46NM", "270\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N39* 00.00'", "W4* 00.00'", " 76NM", "225\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N41* 00.00'", "W3* 00.48'", " 60NM", "360\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N40* 01.00'", "W3* 00.00'", "  1NM", "000\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N40* 02.00'", "W3* 00.00'", "  2NM", "000\xBA"},
        {"N40* 00.00'", "W3* 00.00'", "N40* 00.60'", "W3* 00.00'", "  0NM", "000\xBA"},
        {"N0* 00.00'", "E0* 00.00'", "N0* 00.00'", "E90* 00.00'", "5414NM", "090\xBA"},
        {"N10* 00.00'", "E5* 00.00'", "N11* 00.00'", "E4* 00.00'", " 84NM", "315\xBA"},
        {"N60* 00.00'", "E5* 00.00'", "N61* 00.00'", "E4* 00.00'", " 67NM", "315\xBA"},
        {"N0* 00.00'", "E1* 00.00'", "S0* 00.00'", "E0* 00.00'", " 60NM", "270\xBA"},
    };
    for (const auto& c : casos) {
        // The call order is lat1, lat2, lon1, lon2, which is not the order of the struct fields.
        // The distance is padded to three characters before "NM". Identical points give a bearing
        // of 090. A point just west of due north gives 360, not 000.
        EXPECT_EQ(DistanciaNM(c.la1, c.la2, c.lo1, c.lo2), c.dist)
            << c.la1 << c.lo1 << c.la2 << c.lo2;
        EXPECT_EQ(RumboTexto(c.la1, c.la2, c.lo1, c.lo2), c.rumbo)
            << c.la1 << c.lo1 << c.la2 << c.lo2;
    }
}

}  // namespace
