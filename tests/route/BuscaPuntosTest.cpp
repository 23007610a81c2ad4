#include "route/BuscaPuntos.h"

#include "base/Errores.h"
#include "tests/route/DatosRuta.h"

#include <gtest/gtest.h>

namespace {

TablaTexto Pueblos()
{
    TablaTexto t(3);
    t.Agregar({"MADRID", "40493556", "-3566764"});
    t.Agregar({"ALCAL\xC1 DE HENARES", "40000000", "-3000000"});
    t.Agregar({"VILLAMADRIDEJOS", "40001000", "-1"});
    t.Agregar({"C\341ceres", "39000000", "-6000000"});  // as written in a file, lower case
    t.Agregar({"VILA", "42531760", "1566540"});
    t.Agregar({"EL TARTER", "42579520", "1653620"});
    return t;
}

TEST(BuscaPoblaciones, NombreQueContieneElTexto)
{
    const TablaTexto t = Pueblos();
    struct Caso {
        const char* texto;
        std::vector<std::string> nombres;
    };
    const Caso casos[] = {
        {"MADRID", {"MADRID", "VILLAMADRIDEJOS"}},  // at the start and in the middle
        {"madrid", {"MADRID", "VILLAMADRIDEJOS"}},  // lower case gives the same
        {"EJOS", {"VILLAMADRIDEJOS"}},              // at the end
        {"alcal\xE1", {"ALCAL\xC1 DE HENARES"}},    // accented letter matches its capital
        {"C\301CERES", {"C\341ceres"}},
        {"VILA", {"VILA"}},
        {"", {}},  // empty field lists nothing
        {"ZARAGOZA", {}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> nombres;
        for (const auto& e : BuscarPoblaciones(t, c.texto)) nombres.push_back(e.Nombre);
        EXPECT_EQ(nombres, c.nombres) << c.texto;
    }
}

TEST(BuscaPoblaciones, LineaYPunto)
{
    const TablaTexto t = Pueblos();
    const auto r = BuscarPoblaciones(t, "MADRID");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(LineaPoblacion(r[0]), "MADRID -  ( N40* 29.61' - W3* 34.01' )");
    EXPECT_EQ(PuntoDePoblacion(r[0]),
              (PuntoRuta{"MADRI", "FIX", "MADRID", "", "N40* 29.61'", "W3* 34.01'", "ESP"}));
    EXPECT_EQ(PuntoDePoblacion(BuscarPoblaciones(t, "VILA")[0])[ColRuta::Ident], "VILA");
    EXPECT_EQ(PuntoDePoblacion(BuscarPoblaciones(t, "TARTER")[0])[ColRuta::Ident], "EL TA");
}

TEST(BuscaPoblaciones, CoordenadaIlegibleDetieneLaBusqueda)
{
    TablaTexto t(3);
    t.Agregar({"ROTA", "4x", "0"});
    EXPECT_THROW(BuscarPoblaciones(t, "ROTA"), ErrorConversion);
}

TablaTexto Radioayudas()
{
    TablaTexto t(7);
    t.Agregar({"CJN", "CASTEJON", "115.60", "VOR", "40371667", "-2546667", "LEC"});
    t.Agregar({"CJNXX", "CJNXX", "", "FIX", "40000000", "-2000000", "LEC"});
    t.Agregar({"CJN", "CASTEJON", "420.", "NDB", "40371667", "-2546667", "LEC"});
    t.Agregar({"", "SIN NOMBRE", "", "FIX", "1", "1", "LEX"});
    return t;
}

TEST(BuscaRadioayudas, IdentificadorExacto)
{
    const TablaTexto t = Radioayudas();
    struct Caso {
        const char* ident;
        std::vector<std::string> tipos;
    };
    const Caso casos[] = {
        {"CJN", {"VOR", "NDB"}},  // every row, in table order; not CJNXX
        {"CJNXX", {"FIX"}},      {"cjn", {}}, {"CJ", {}},
        {"", {"FIX"}},  // only the row whose identifier is empty
    };
    for (const auto& c : casos) {
        std::vector<std::string> tipos;
        for (const auto& p : BuscarRadioayudas(t, c.ident)) tipos.push_back(p[ColRuta::Tipo]);
        EXPECT_EQ(tipos, c.tipos) << c.ident;
    }
}

TEST(BuscaRadioayudas, LineaYPunto)
{
    const auto r = BuscarRadioayudas(Radioayudas(), "CJN");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0],
              (PuntoRuta{"CJN", "VOR", "CASTEJON", "115.60", "N40* 22.30'", "W2* 32.80'", "LEC"}));
    EXPECT_EQ(LineaRadioayuda(r[1]),
              "CJN - NDB - CASTEJON - 420. - LEC -  ( N40* 22.30' - W2* 32.80' )");
}

// The rows of an identifier are those of its points; a stored coordinate
// that is not a number fails the search with the first such field of those
// rows, latitude before longitude, and no other row is read.
TEST(BuscaRadioayudas, FilasYCoordenadaIlegible)
{
    TablaTexto r(7);
    r.Agregar({"OTRO", "O", "", "FIX", "4x", "0", "LE"});
    r.Agregar({"MAL", "A", "", "FIX", "1", "5y", "LE"});
    r.Agregar({"BIEN", "B", "", "FIX", "1", "2", "LE"});
    r.Agregar({"MAL", "C", "", "FIX", "6z", "7w", "LE"});
    r.Agregar({"BIEN", "D", "", "FIX", "3", "4", "LE"});
    EXPECT_EQ(FilasRadioayuda(r, "BIEN"), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(PuntoDeRadioayuda(r, 5),
              (PuntoRuta{"BIEN", "FIX", "D", "", "N0* 00.00'", "E0* 00.00'", "LE"}));
    for (auto buscar : {+[](const TablaTexto& t) { FilasRadioayuda(t, "MAL"); },
                        +[](const TablaTexto& t) { BuscarRadioayudas(t, "MAL"); }}) {
        try {
            buscar(r);
            ADD_FAILURE() << "no falla";
        } catch (const ErrorNavirox& x) {
            EXPECT_STREQ(x.what(), "'5y' is not a valid integer value");
        }
    }
}

// Far more matches than the dialogs used to hold: every line keeps its entry.
TEST(BuscaPuntos, ListasSinTope)
{
    TablaTexto p(3);
    TablaTexto r(7);
    for (int i = 0; i < 25010; ++i) p.Agregar({"SAN PEDRO", "0", "0"});
    for (int i = 0; i < 110; ++i) r.Agregar({"ABC", "ABC", "", "FIX", "0", "0", "LE"});
    EXPECT_EQ(BuscarPoblaciones(p, "PEDRO").size(), 25010u);
    EXPECT_EQ(BuscarRadioayudas(r, "ABC").size(), 110u);
}

// The index by identifier lists the same rows, in table order, as a walk
// over the whole table; a row added after a search is found by the next.
TEST(BuscaRadioayudas, IndiceIgualQueRecorrerLaTabla)
{
    TablaTexto r(7);
    const char* idents[] = {"AB", "", "ABC", "AB", "ZZ", "ab", "AB", "ABC"};
    for (int i = 0; i < 4000; ++i) {
        const std::string n = std::to_string(i);
        r.Agregar({idents[i % 8] + std::string(i % 3 == 0 ? "" : n.substr(0, 1)), n, "", "FIX", n,
                   n, "LE"});
    }
    auto recorrido = [&](std::string_view ident) {
        std::vector<std::string> v;
        for (int32_t f = 1; f <= r.Cuenta(); ++f)
            if (r.Campo(f, ColRadioayuda::Ident) == ident)
                v.emplace_back(r.Campo(f, ColRadioayuda::Nombre));
        return v;
    };
    auto buscado = [&](std::string_view ident) {
        std::vector<std::string> v;
        for (const PuntoRuta& p : BuscarRadioayudas(r, ident)) v.push_back(p[ColRuta::Nombre]);
        return v;
    };
    for (const char* ident : {"AB", "AB1", "", "1", "ABC2", "ab", "NADA"})
        EXPECT_EQ(buscado(ident), recorrido(ident)) << ident;
    r.Agregar({"NADA", "nueva", "", "FIX", "1", "1", "LE"});
    EXPECT_EQ(buscado("NADA"), std::vector<std::string>{"nueva"});
    EXPECT_EQ(buscado("AB"), recorrido("AB"));
}

}  // namespace

namespace {

// Nearest first to the route's last point, else to the departure airport.
TEST(BuscaPuntos, CercanosPrimero)
{
    Estado e;
    datos_ruta::AgregarRadioayuda(e.Radioayudas, "MID", "VOR", "20936667", "-89658333", "MERIDA");
    datos_ruta::AgregarRadioayuda(e.Radioayudas, "MID", "VOR", "51053833", "-625000", "MIDHURST");
    datos_ruta::AgregarRadioayuda(e.Radioayudas, "MID", "NDB", "40000000", "-3000000", "MEDIO");
    e.Poblaciones.Agregar({"BESAN\xC7ON", "47240000", "6020000"});
    e.Poblaciones.Agregar({"KISANGANI", "520000", "25200000"});
    e.Poblaciones.Agregar({"SAN SEBASTI\xC1N", "43320000", "-1980000"});
    auto nombres = [&](const std::vector<int32_t>& filas, const TablaTexto& t, int col) {
        std::string r;
        for (const int32_t f : filas) r += std::string(t.Campo(f, col)) + ";";
        return r;
    };
    // Without a reference, table order.
    EXPECT_EQ(nombres(FilasRadioayudaCercanas(e, "MID"), e.Radioayudas, ColRadioayuda::Nombre),
              "MERIDA;MIDHURST;MEDIO;");
    e.Salida = {"LEMD", "MADRID", "N40* 28.32'", "W3* 33.76'", "1998"};
    EXPECT_EQ(nombres(FilasRadioayudaCercanas(e, "MID"), e.Radioayudas, ColRadioayuda::Nombre),
              "MEDIO;MIDHURST;MERIDA;");
    EXPECT_EQ(nombres(FilasPoblacionCercanas(e, "SAN"), e.Poblaciones, ColPoblacion::Nombre),
              "SAN SEBASTI\xC1N;BESAN\xC7ON;KISANGANI;");
    // The route's last point near London.
    e.Ruta.push_back({"BIG", "VOR", "BIGGIN", "115.10", "N51* 19.84'", "E0* 02.07'", "EG", ""});
    EXPECT_EQ(nombres(FilasRadioayudaCercanas(e, "MID"), e.Radioayudas, ColRadioayuda::Nombre),
              "MIDHURST;MEDIO;MERIDA;");
    // A last point whose position cannot be read falls back on the departure.
    e.Ruta.back()[ColRuta::Latitud] = "???";
    EXPECT_EQ(nombres(FilasRadioayudaCercanas(e, "MID"), e.Radioayudas, ColRadioayuda::Nombre),
              "MEDIO;MIDHURST;MERIDA;");
}

}  // namespace
