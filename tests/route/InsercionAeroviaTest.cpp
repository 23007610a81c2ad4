/*
 * Tests the joining of an airway stretch to the route, following the path the airway dialog takes.
 * AeroviasDeEntrada lists the descriptions of the airways that can be joined at a point.
 * SalidasDeAerovia gives the points that follow that point on one airway. ElegirTramo cuts those
 * points at a chosen exit. InsertarTramo appends the stretch as route rows copied from the beacon
 * table and returns the points it could not find. Datos builds the shared fixture: airways through
 * CJN, beacon rows with namesakes, and a route whose last row, CJN, is the entry point.
 */
#include "route/InsercionAerovia.h"

#include "tests/route/DatosRuta.h"

#include <gtest/gtest.h>

namespace {

using namespace datos_ruta;

// Airways through CJN and the beacons and fixes of their points.
Estado Datos()
{
    // A fresh state on each call, so a test may change its route without touching the other cases.
    Estado e;
    TablaTexto& a = e.Aerovias;
    // Each airway comes out as a description "name: first->last", with names and identifiers
    // padded to five characters, e.g. "A1   : CJN  ->PRADO".
    AgregarAerovia(a, "A1", {{"CJN", "40371667"}, {"BAGAS", "41000000"}, {"PRADO", "42000000"}});
    // CJN is B2's last point, so B2 has no exit after it and is not offered for CJN.
    AgregarAerovia(a, "B2", {{"ROSAL", "39000000"}, {"CJN", "40371667"}});  // ends at CJN
    // CJN lies in the middle of UN725, yet the expected list for CJN leaves this airway out; the
    // test ties that to its end "->CJNOR".
    AgregarAerovia(
        a, "UN725",
        {{"LOBAR", "38000000"}, {"CJN", "40371667"}, {"CJNOR", "41500000"}});  // ends at CJNOR
    // G3 passes CJN twice; exits are taken after the first passage, so from CJN they are MIRLO,
    // CJN and PINTO.
    AgregarAerovia(a, "G3",
                   {{"TOLDO", "37000000"},
                    {"CJN", "40371667"},
                    {"MIRLO", "38500000"},
                    {"CJN", "40371667"},
                    {"PINTO", "39500000"}});                                  // passes twice
    // CJNXX only begins with CJN; an identifier slot has to match the entry as a whole.
    AgregarAerovia(a, "W4", {{"CJNXX", "40000000"}, {"PINTO", "39500000"}});  // no slot is CJN
    TablaTexto& r = e.Radioayudas;
    // Arguments run identifier, type, latitude, longitude, name, frequency, region, the order the
    // copied route rows follow.
    AgregarRadioayuda(r, "CJN", "VOR", "40371667", "-2546667", "CASTEJON", "115.60", "LEC");
    AgregarRadioayuda(r, "BAGAS", "FIX", "41000000", "-3000000", "", "", "LEC");
    // Same identifier as the airway's PRADO but another latitude, so it is a different point and
    // never picked.
    AgregarRadioayuda(r, "PRADO", "NDB", "40000000", "-4000000", "PRADO OTRO", "320.", "LEC");
    // The first row whose identifier and latitude both match the airway's PRADO: this is the one
    // copied into the route.
    AgregarRadioayuda(r, "PRADO", "NDB", "42000000", "-4000000", "PRADO", "330.", "LEC");
    // Matches identifier and latitude too, but comes later in the table, so the earlier row wins.
    AgregarRadioayuda(r, "PRADO", "FIX", "42000000", "-5000000", "PRADO", "",
                      "LEX");  // second twin
    // MIRLO has a row with no name or frequency; PINTO has none at all and is the point reported
    // as omitted.
    AgregarRadioayuda(r, "MIRLO", "FIX", "38500000", "-1000000");
    // The route's last row is the dialog's entry.
    e.Ruta.push_back(Fila("CJN"));
    return e;
}

// Keeps only the first five characters of each description, the padded airway name, so lists can
// be compared without their end points.
std::vector<std::string> Nombres(const std::vector<std::string>& descripciones)
{
    std::vector<std::string> r;
    for (const auto& d : descripciones) r.push_back(d.substr(0, 5));
    return r;
}

TEST(Aerovias, OfrecidasParaLaEntrada)
{
    const Estado e = Datos();
    struct Caso {
        const char* entrada;
        std::vector<std::string> nombres;
    };
    // PRADO is only ever the last point of A1, so it has no exit; PINTO ends both G3 and W4.
    const Caso casos[] = {
        {"CJN", {"A1   ", "G3   "}},  // not B2 (last point) nor UN725 ("->CJNOR")
        {"cjn", {}},                  // the slot must match exactly
        {"ROSAL", {"B2   "}},         // first point
        {"PRADO", {}},                // only ever the last point
        {"PINTO", {}},
        {"", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Nombres(AeroviasDeEntrada(e.Aerovias, c.entrada)), c.nombres) << c.entrada;
    // The first description for CJN in full, with its padding.
    EXPECT_EQ(AeroviasDeEntrada(e.Aerovias, "CJN")[0], "A1   : CJN  ->PRADO");
}

TEST(Aerovias, FinalComparadoSinMayusculas)
{
    TablaTexto a(3);
    // The airway ends at "ABC", which differs from the entry "Abc" only in case.
    AgregarAerovia(a, "R9", {{"Abc", "1"}, {"ABC", "2"}, {"ABC", "3"}});
    // The end of the description is compared ignoring case, so "Abc" counts as the last point and
    // no airway is offered.
    EXPECT_TRUE(AeroviasDeEntrada(a, "Abc").empty());  // "->ABC" read as "->Abc"
}

TEST(Aerovias, SoloLosPrimeros500Puntos)
{
    TablaTexto a(3);
    // 500 filler points, then LEJOS as the 501st and FINAL as the 502nd.
    std::vector<std::pair<std::string, std::string>> p(500, {"RELL", "1"});
    p.push_back({"LEJOS", "2"});
    p.push_back({"FINAL", "3"});
    AgregarAerovia(a, "L1", p);
    // Points past the first 500 are never read, so LEJOS cannot be an entry.
    EXPECT_TRUE(AeroviasDeEntrada(a, "LEJOS").empty());
    // The many RELL slots still give one description for the one airway.
    EXPECT_EQ(AeroviasDeEntrada(a, "RELL").size(), 1u);
    // The exits from the first RELL are the other 499 read points; LEJOS and FINAL lie beyond the
    // limit.
    EXPECT_EQ(SalidasDeAerovia(a, "L1   : RELL ->FINAL", "RELL").size(), 499u);
}

TEST(Aerovias, SalidasTrasLaPrimeraPasada)
{
    const Estado e = Datos();
    struct Caso {
        const char* desc;
        const char* entrada;
        std::vector<std::string> puntos, lats;
    };
    // Exit points keep their five-character slots and latitudes their ten-character slots, padding
    // included.
    const Caso casos[] = {
        {"A1   : CJN  ->PRADO", "CJN", {"BAGAS", "PRADO"}, {"41000000  ", "42000000  "}},
        {"B2   : ROSAL->CJN  ", "ROSAL", {"CJN  "}, {"40371667  "}},
        {"G3   : TOLDO->PINTO",
         "CJN",
         {"MIRLO", "CJN  ", "PINTO"},
         {"38500000  ", "40371667  ", "39500000  "}},
        {"G3   : TOLDO->PINTO", "PINTO", {}, {}},
        {"G3   : TOLDO->PINT", "CJN", {}, {}},  // no airway with that description
    };
    for (const auto& c : casos) {
        std::vector<std::string> puntos, lats;
        for (const auto& s : SalidasDeAerovia(e.Aerovias, c.desc, c.entrada)) {
            puntos.push_back(s.Punto);
            lats.push_back(s.Latitud);
        }
        EXPECT_EQ(puntos, c.puntos) << c.desc;
        EXPECT_EQ(lats, c.lats) << c.desc;
    }
}

TEST(Aerovias, TramoHastaLaSalida)
{
    Estado e = Datos();
    const auto s = SalidasDeAerovia(e.Aerovias, "G3   : TOLDO->PINTO", "CJN");
    // The exit index counts from 0: index 1 keeps the first two exits, MIRLO and CJN.
    const TramoAerovia t = ElegirTramo("G3   ", s, 1);
    EXPECT_EQ(t.Aerovia, "G3   ");
    EXPECT_EQ(t.Puntos, (std::vector<PuntoAerovia>{{"MIRLO", "38500000"}, {"CJN", "40371667"}}));
    EXPECT_TRUE(ElegirTramo("G3   ", s, -1).Puntos.empty());
    // An index past the last exit keeps every exit.
    EXPECT_EQ(ElegirTramo("G3   ", s, 9).Puntos.size(), 3u);  // past the last exit: all of them
}

// One column of every route row, in route order.
std::vector<std::string> Columna(const Estado& e, int col)
{
    std::vector<std::string> r;
    for (const auto& f : e.Ruta) r.push_back(f[static_cast<size_t>(col)]);
    return r;
}

TEST(Aerovias, InsercionDelTramo)
{
    struct Caso {
        int salida;
        std::vector<std::string> idents, ats;
    };
    const Caso casos[] = {
        {-1, {"CJN"}, {""}},                   // empty stretch
        {0, {"CJN", "BAGAS"}, {"A1   ", ""}},  // first exit
        {1, {"CJN", "BAGAS", "PRADO"}, {"A1   ", "A1   ", ""}},
    };
    for (const auto& c : casos) {
        Estado e = Datos();
        // A marker that shows the entry row's ATS is always rewritten.
        e.Ruta[0][ColRuta::ATS] = "XX";
        const TramoAerovia t =
            ElegirTramo(NombreAerovia("A1   : CJN  ->PRADO"),
                        SalidasDeAerovia(e.Aerovias, "A1   : CJN  ->PRADO", "CJN"), c.salida);
        // An empty result means no point of the stretch was left out.
        EXPECT_TRUE(InsertarTramo(e, t).empty());
        EXPECT_EQ(Columna(e, ColRuta::Ident), c.idents) << c.salida;
        EXPECT_EQ(Columna(e, ColRuta::ATS), c.ats) << c.salida;
        EXPECT_EQ(e.UltimaFila(), static_cast<int>(c.idents.size()) - 1);
    }
}

TEST(Aerovias, FilaTomadaDeLaPrimeraRadioayudaIgual)
{
    Estado e = Datos();
    InsertarTramo(
        e, ElegirTramo("A1   ", SalidasDeAerovia(e.Aerovias, "A1   : CJN  ->PRADO", "CJN"), 1));
    // Same identifier and latitude twice: the first row; a different latitude is another point.
    EXPECT_EQ(e.Ruta[2],
              (FilaRuta{"PRADO", "NDB", "PRADO", "330.", "N42* 00.00'", "W4* 00.00'", "LEC", ""}));
    EXPECT_EQ(e.Ruta[1],
              (FilaRuta{"BAGAS", "FIX", "BAGAS", "", "N41* 00.00'", "W3* 00.00'", "LEC", "A1   "}));
}

TEST(Aerovias, PuntoSinRadioayudaSeOmite)
{
    struct Caso {
        int salida;
        std::vector<std::string> idents, ats, omitidos;
    };
    const Caso casos[] = {
        // G3 from CJN: MIRLO, CJN, PINTO; PINTO has no row.
        {2, {"CJN", "MIRLO", "CJN"}, {"G3   ", "G3   ", ""}, {"PINTO"}},
        {1, {"CJN", "MIRLO", "CJN"}, {"G3   ", "G3   ", ""}, {}},
    };
    for (const auto& c : casos) {
        Estado e = Datos();
        const TramoAerovia t = ElegirTramo(
            "G3   ", SalidasDeAerovia(e.Aerovias, "G3   : TOLDO->PINTO", "CJN"), c.salida);
        EXPECT_EQ(InsertarTramo(e, t), c.omitidos);
        EXPECT_EQ(Columna(e, ColRuta::Ident), c.idents);
        EXPECT_EQ(Columna(e, ColRuta::ATS), c.ats);
        // Every inserted row carries a latitude, as each was copied from a beacon row.
        for (const auto& f : e.Ruta) EXPECT_FALSE(f[ColRuta::Latitud].empty());
    }
    // The omitted names are joined with ", " after a fixed message.
    EXPECT_EQ(TextoPuntosOmitidos({"PINTO", "LOBAR"}),
              "Estos puntos de la aerov\355a no est\xE1n en la base de datos de radioayudas "
              "y no se han a\361adido a la ruta: PINTO, LOBAR");
}

}  // namespace

namespace {

// The dialog's entry is the route's last point: identifier and latitude.
TEST(Aerovias, EntradaPorIdentificadorYLatitud)
{
    Estado e = Datos();
    // A namesake of CJN on another continent, on an airway of its own.
    AgregarAerovia(e.Aerovias, "UJ16", {{"CJN", "-20000000"}, {"LEJOS", "-21000000"}});
    // An empty latitude leaves the points unfiltered; the text form and the integer form of the
    // same latitude select the same passage.
    const std::pair<const char*, std::vector<std::string>> casos[] = {
        {"", {"A1   ", "G3   ", "UJ16 "}},
        {"N40* 22.30'", {"A1   ", "G3   "}},
        {"40371667", {"A1   ", "G3   "}},
        {"S20* 00.00'", {"UJ16 "}},
        {"N10* 00.00'", {}},
    };
    for (const auto& [latitud, nombres] : casos)
        EXPECT_EQ(Nombres(AeroviasDeEntrada(e.Aerovias, "CJN", latitud)), nombres) << latitud;
    // The exits follow the passage through that very point.
    const auto s = SalidasDeAerovia(e.Aerovias, "G3   : TOLDO->PINTO", "CJN", "N40* 22.30'");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Punto, "MIRLO");
    EXPECT_TRUE(SalidasDeAerovia(e.Aerovias, "G3   : TOLDO->PINTO", "CJN", "S20* 00.00'").empty());
}

}  // namespace
