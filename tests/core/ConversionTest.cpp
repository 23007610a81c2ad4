#include "base/Conversion.h"
#include "base/Errores.h"

#include "tests/LocaleComa.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(Conversion, Enteros)
{
    struct Caso {
        const char* texto;
        std::optional<int32_t> valor;
    };
    const Caso casos[] = {
        {"350", 350},
        {"  95", 95},
        {"-10", -10},
        {"+7", 7},
        {"$1F", 31},
        {"x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"A50", std::nullopt},
        {"350 ", std::nullopt},
        {"3 5", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"\t5", std::nullopt},
        {"123456789", 123456789},
        {"-123456789", -123456789},
        {"-0", 0},
        {"--5", std::nullopt},
        {"-1234567890", -1234567890},
        {"12a", std::nullopt},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LeerEntero(c.texto), c.valor) << '[' << c.texto << ']';
        // The quick reading of table texts gives the same value, and fails
        // exactly where the reading does.
        bool fallo = false;
        try {
            EXPECT_EQ(EnteroDeTabla(c.texto), c.valor.value_or(0)) << '[' << c.texto << ']';
        } catch (const ErrorConversion& e) {
            fallo = true;
            EXPECT_EQ(e.what(), "'" + std::string(c.texto) + "' is not a valid integer value");
        }
        EXPECT_EQ(fallo, !c.valor.has_value()) << '[' << c.texto << ']';
    }
    try {
        TextoAEntero("A50");
        FAIL();
    } catch (const ErrorConversion& e) {
        EXPECT_STREQ(e.what(), "'A50' is not a valid integer value");
    }
}

TEST(Conversion, RedondeoYEspacios)
{
    EXPECT_EQ(RedondearPar(2.5), 2);
    EXPECT_EQ(RedondearPar(3.5), 4);
    EXPECT_EQ(RedondearPar(-2.5), -2);
    EXPECT_EQ(RedondearPar(37.49999), 37);
    EXPECT_EQ(Espacios(3), "   ");
    EXPECT_EQ(Espacios(0), "");
    EXPECT_EQ(Espacios(-4), "");
    EXPECT_EQ(Recortar("  UN725 \t"), "UN725");
    EXPECT_EQ(MayusculasCp1252("bara\361a"), "BARA\321A");
}

// Number texts never follow the user's regional settings.
// Under a Spanish desktop's settings whole numbers are still read and written
// plainly: no grouping of thousands, no decimal comma.
TEST(Conversion, IndependienteDelLocale)
{
    LocaleComa coma;
    EXPECT_EQ(LeerEntero("350"), 350);
    EXPECT_EQ(LeerEntero("1.000"), std::nullopt);
    EXPECT_EQ(LeerEntero("1,5"), std::nullopt);
    EXPECT_EQ(EnteroTexto(1234567), "1234567");
    EXPECT_EQ(EnteroTexto(-35000), "-35000");
    EXPECT_EQ(TextoAEntero("$1F"), 31);
    EXPECT_EQ(RedondearPar(2.5), 2);
}

// Texts of the terminal and of the simulators' XML files.
TEST(Conversion, Utf8)
{
    const std::pair<const char*, const char*> casos[] = {{"ALCAL\xC1", "ALCAL\xC3\x81"},
                                                         {"\x80 5", "\xE2\x82\xAC 5"},
                                                         {"\xB0", "\xC2\xB0"},
                                                         {"\x81", "\xC2\x81"},
                                                         {"LEMD", "LEMD"}};
    for (const auto& [cp1252, utf8] : casos) {
        EXPECT_EQ(Utf8DeCp1252(cp1252), utf8);
        EXPECT_EQ(Cp1252DeUtf8(utf8), cp1252);
    }
    // Not UTF-8: already the code page. A character the code page lacks: "?".
    EXPECT_EQ(Cp1252DeUtf8("ALCAL\xC1"), "ALCAL\xC1");
    EXPECT_EQ(Cp1252DeUtf8("\xE2\x82"), "\xE2\x82");
    EXPECT_EQ(Cp1252DeUtf8("a\xE4\xB8\255b"), "a?b");
}
