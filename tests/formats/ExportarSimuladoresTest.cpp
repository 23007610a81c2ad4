/*
 * Tests the writers of the newer simulator XML plan and the FMS plan, and the table that ties the
 * three export formats to dialog filters, extensions and file names. Helpers in the unnamed
 * namespace build inputs from the shared export example. EstadoSimuladores adds two database
 * points, EstadoPoblaciones swaps in a route over towns, and CabeceraVFR gives a VFR header. Whole
 * outputs are compared with fixture files. Smaller tests check point classes, coordinate texts,
 * route types, user identifiers, procedures and level changes. ExportarPlan is expected to run the
 * plan checks first and to leave an existing file untouched when a conversion fails.
 */
#include "formats/ExportarSimuladores.h"
#include "formats/Exportacion.h"
#include "formats/ExportarFS.h"
#include "formats/FormatoExportacion.h"

#include "base/Errores.h"
#include "core/Coordenadas.h"
#include "os/Archivos.h"
#include "tests/plan/PlanPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The export example's flight, with CJN and MAMES in the database.
Estado EstadoSimuladores()
{
    Estado e = EstadoExportacion();
    // Sets the first route row's region to LEM, the region carried by the CJN database row added
    // below.
    e.Ruta[0][ColRuta::Reg] = "LEM";
    // Database rows hold identifier, name, frequency, type, latitude and longitude in millionths
    // of a degree, and region. Here 41975500 is 41.9755 degrees.
    e.Radioayudas.Agregar({"CJN", "CASTEJON", "115.60", "VOR", "41975500", "-1682167", "LEM"});
    e.Radioayudas.Agregar({"MAMES", "MAMES", "", "FIX", "41768833", "940833", "LEX"});
    return e;
}

// A VFR flight over towns, one beacon, accents and quotes in the names.
Estado EstadoPoblaciones()
{
    Estado e = EstadoSimuladores();
    // The names carry a byte above 127, a hyphen and double quotes, so the fixtures pin down how
    // each writer escapes or copies them.
    e.Salida.Nombre = "ADOLFO SU\xC1REZ MADRID-BARAJAS";
    e.Destino.Nombre = "BARCELONA-EL PRAT \"JOSEP TARRADELLAS\"";
    // Route rows hold identifier, type, name, frequency, latitude, longitude, region and ATS.
    // Identifiers with a blank or a high byte exercise the user-identifier rules tested further
    // down.
    e.Ruta = {
        {"ALCAL", "FIX", "ALCAL\xC1 DE HENARES", "", "N40* 28.90'", "W3* 21.90'", "ESP", "UN725"},
        {"CJN", "VOR", "CASTEJON", "115.60", "N41* 58.53'", "W1* 40.93'", "LEM", ""},
        {"LA AL", "FIX", "LA ALMUNIA DE DO\321A GODINA", "", "N41* 28.80'", "W1* 22.50'", "ESP",
         ""},
        {"\xC0GER", "FIX", "\xC0GER", "", "N42* 00.10'", "E0* 45.50'", "ESP", ""}};
    return e;
}

Cabecera CabeceraVFR()
{
    Cabecera c = CabeceraEjemplo();
    c.VFR = true;
    // Level 045 with a fix altitude of 2000 gives the VFR fixtures their altitudes.
    c.Nivel = "045";
    c.AltitudFix = "2000";
    return c;
}

std::string Fixture(const char* nombre)
{
    return LeerBytes(std::string(NAVIROX_FIXTURES) + "/" + nombre);
}

}  // namespace

TEST(ExportarSimuladores, BaseDeDatosCoincideConLasFilas)
{
    // The database rows must show exactly as the route rows hold them.
    EXPECT_EQ(LatitudTexto("41975500"), "N41* 58.53'");
    EXPECT_EQ(LatitudTexto("41768833"), "N41* 46.13'");
}

TEST(ExportarSimuladores, EjemplosByteAByte)
{
    struct Caso {
        Estado e;
        Cabecera c;
        const char *xml, *fms;
    };
    const Caso casos[] = {
        {EstadoSimuladores(), CabeceraEjemplo(), "ejemplo_ifr_xml.pln", "ejemplo_ifr.fms"},
        {EstadoPoblaciones(), CabeceraVFR(), "poblaciones_vfr_xml.pln", "poblaciones_vfr.fms"},
    };
    for (const Caso& k : casos) {
        // The fixture name is streamed with each check so a failure shows which file differs.
        EXPECT_EQ(TextoPlanXML(k.e, k.c), Fixture(k.xml)) << k.xml;
        EXPECT_EQ(TextoFMS(k.e, k.c), Fixture(k.fms)) << k.fms;
    }
}

TEST(ExportarSimuladores, ClaseDeCadaFila)
{
    Estado e = EstadoSimuladores();
    e.Radioayudas.Agregar({"ZZZ", "ZZZ", "385.", "NDB", "40000000", "-3000000", "LE"});
    // A "FIX" row is a database point only with the identifier and latitude of
    // a database row: a town or typed point of the same name is a user point.
    e.Ruta = {{"ZZZ", "NDB", "ZZZ", "385.", "N40* 00.00'", "W3* 00.00'", "LE", ""},
              {"MAMES", "FIX", "MAMES", "", "N41* 46.14'", "E0* 56.45'", "LE", ""},
              {"CJN", "FIX", "CJN", "", "N41* 58.53'", "W1* 40.93'", "LE", ""},
              {"EL TA", "FIX", "EL TARTER", "", "N42* 34.77'", "E1* 39.22'", "ESP", ""}};
    const auto p = PuntosExportados(e, CabeceraEjemplo());
    // Six points: the departure airport, the four rows and the destination airport.
    ASSERT_EQ(p.size(), 6u);
    const std::pair<ClasePunto, const char*> esperado[] = {
        {ClasePunto::Aeropuerto, "LEMD"}, {ClasePunto::NDB, "ZZZ"},
        {ClasePunto::Usuario, "MAMES"},   {ClasePunto::VOR, "CJN"},
        {ClasePunto::Usuario, "EL_TA"},   {ClasePunto::Aeropuerto, "LEBL"}};
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].Clase, esperado[i].first) << i;
        EXPECT_EQ(p[i].Ident, esperado[i].second) << i;
    }
}

TEST(ExportarSimuladores, Coordenadas)
{
    // Decimal minutes are expected as minutes and seconds: 28.32' gives 28' and 0.32 × 60 =
    // 19.20". Altitude is signed, with six integer digits and two decimals, for example -11 as
    // -000011.00. A single-digit minute text such as 5.5' gives 5' 30.00".
    const std::tuple<const char*, const char*, int64_t, const char*> casos[] = {
        {"N40* 28.32'", "W3* 33.63'", 1998, "N40\xB0 28' 19.20\",W3\xB0 33' 37.80\",+001998.00"},
        {"S33* 56.77'", "E151* 10.63'", -11, "S33\xB0 56' 46.20\",E151\xB0 10' 37.80\",-000011.00"},
        // 60.00 minutes are the next whole degree; hand-edited texts go through degrees.
        {"N40* 60.00'", "W0* 00.01'", 0, "N41\xB0 0' 0.00\",W0\xB0 0' 0.60\",+000000.00"},
        {"N40* 5.5'", "E3* 30.00'", 123456, "N40\xB0 5' 30.00\",E3\xB0 30' 0.00\",+123456.00"},
    };
    for (const auto& [lat, lon, alt, esperado] : casos)
        EXPECT_EQ(PosicionXML(lat, lon, alt), esperado);
    // Decimal degrees carry six places: 28.32 / 60 = 0.472 gives 40.472000. West and south are
    // negative, but S0 gives 0.000000 with no sign. 10.63 / 60 = 0.1771666 is rounded to
    // 151.177167.
    const std::pair<const char*, const char*> grados[] = {{"N40* 28.32'", "40.472000"},
                                                          {"W3* 33.63'", "-3.560500"},
                                                          {"S0* 00.00'", "0.000000"},
                                                          {"E151* 10.63'", "151.177167"},
                                                          {"W1* 40.93'", "-1.682167"}};
    for (const auto& [t, esperado] : grados) EXPECT_EQ(GradosDecimales(t), esperado) << t;
}

TEST(ExportarSimuladores, TipoDeRutaYEscapes)
{
    Estado e = EstadoSimuladores();
    e.Salida.Nombre = "A<B>&C";
    e.Ruta[1][ColRuta::Ident] = "M&\x01";
    Cabecera c = CabeceraEjemplo();
    // At level 180 the route type is expected as LowAlt and the altitude as 18000. The markup
    // characters in the departure name must be escaped. In the identifier M&\x01, only M is kept.
    c.Nivel = "180";
    const std::string t = TextoPlanXML(e, c);
    for (const char* trozo :
         {"<RouteType>LowAlt</RouteType>", "<CruisingAlt>18000</CruisingAlt>",
          "<DepartureName>A&lt;B&gt;&amp;C</DepartureName>", "<ATCWaypoint id=\"M\">"})
        EXPECT_NE(t.find(trozo), std::string::npos) << trozo;
}

TEST(ExportarSimuladores, IdentificadoresDePuntosDeUsuario)
{
    // Each case is a row identifier, its position, and the XML identifier expected. Blanks between
    // letters become '_', and punctuation is dropped. The result is cut to ten characters, as
    // "ALCALA_DE_" shows. Some high bytes give a plain letter and others are dropped. When nothing
    // is left, as with blanks alone or an empty text, WP and the position are used instead.
    const std::tuple<const char*, size_t, const char*> casos[] = {
        {"ALCAL", 1, "ALCAL"},
        {"LA AL", 2, "LA_AL"},
        {"\xC0GER", 3, "AGER"},
        {"4030N00340W", 4, "4030N00340"},
        {"ALCAL\xC1 DE HENARES", 5, "ALCALA_DE_"},
        {"a-b.c/d", 6, "abcd"},
        {"***", 7, "WP7"},
        {"   ", 2, "WP2"},
        {"", 1, "WP1"},
        {"\xD1" "ANDU", 3, "NANDU"},
        {"\xDF\xD7\xF7", 12, "WP12"},
    };
    for (const auto& [ident, posicion, esperado] : casos)
        EXPECT_EQ(IdentUsuarioXML(ident, posicion), esperado) << ident;
}

TEST(ExportarSimuladores, TipoDeRutaVFR)
{
    // A VFR plan flies VOR to VOR when it passes a beacon, else direct.
    Estado e = EstadoSimuladores();
    Cabecera c = CabeceraVFR();
    // The first route row is the beacon: with it the VFR route type is VOR, and without it Direct.
    // IFR gives LowAlt up to level 180 and HighAlt at 181.
    EXPECT_EQ(TipoRutaXML(c, PuntosExportados(e, c)), "VOR");
    e.Ruta.erase(e.Ruta.begin());
    EXPECT_EQ(TipoRutaXML(c, PuntosExportados(e, c)), "Direct");
    c.VFR = false;
    EXPECT_EQ(TipoRutaXML(c, PuntosExportados(e, c)), "LowAlt");
    c.Nivel = "181";
    EXPECT_EQ(TipoRutaXML(c, PuntosExportados(e, c)), "HighAlt");
}

TEST(ExportarSimuladores, ProcedimientosYCambiosDeNivel)
{
    Estado e = EstadoSimuladores();
    // The order is departure runway, SID, STAR, destination runway. The FMS text is expected to
    // prefix runways with RW. The one level in NivelesRuta is applied to route rows from the
    // change on.
    e.Procedimientos = {"36L", "CJN2T", "MAME1A", "25R"};
    e.NivelesRuta = {"370"};
    const Cabecera c = CabeceraEjemplo();
    const std::string fms = TextoFMS(e, c);
    EXPECT_NE(fms.find("ADEP LEMD\r\nDEPRWY RW36L\r\nSID CJN2T\r\nADES LEBL\r\nDESRWY "
                       "RW25R\r\nSTAR MAME1A\r\nNUMENR 4\r\n"),
              std::string::npos)
        << fms;
    // The change holds from its row on; the last row keeps the altitude at
    // the last fix.
    EXPECT_NE(fms.find("3 CJN DRCT 37000.000000"), std::string::npos) << fms;
    EXPECT_NE(fms.find("11 MAMES UN725 5000.000000"), std::string::npos) << fms;
    const std::string xml = TextoPlanXML(e, c);
    // In the XML, 36L is expected as number 36 with designator LEFT and 25R as 25 with RIGHT. The
    // departure runway also appears as DeparturePosition.
    for (const char* trozo :
         {"<Descr>LEMD, LEBL</Descr>\r\n        <DeparturePosition>36L</DeparturePosition>",
          "<ICAOIdent>CJN</ICAOIdent>",
          "<WorldPosition>N41\xC2\xB0 58' 31.80\",W1\xC2\xB0 40' 55.80\",+037000.00"
          "</WorldPosition>\r\n"
          "            <DepartureFP>CJN2T</DepartureFP>\r\n"
          "            <RunwayNumberFP>36</RunwayNumberFP>\r\n"
          "            <RunwayDesignatorFP>LEFT</RunwayDesignatorFP>\r\n",
          "<ATCAirway>UN725</ATCAirway>\r\n"
          "            <ArrivalFP>MAME1A</ArrivalFP>\r\n"
          "            <RunwayNumberFP>25</RunwayNumberFP>\r\n"
          "            <RunwayDesignatorFP>RIGHT</RunwayDesignatorFP>\r\n"})
        EXPECT_NE(xml.find(trozo), std::string::npos) << trozo << "\n" << xml;
    // Without an arrival the destination's runway goes on the airport.
    e.Procedimientos = {"", "", "", "07"};
    // With only "07" set, the destination airport gets RunwayNumberFP 7 without its leading zero.
    // No designator and no departure position may appear anywhere in the text.
    const std::string solo = TextoPlanXML(e, c);
    EXPECT_NE(solo.find("<WorldPosition>N41\xC2\xB0 17' 51.00\",E2\xC2\xB0 4' 42.00\","
                        "+000014.00</WorldPosition>\r\n"
                        "            <RunwayNumberFP>7</RunwayNumberFP>\r\n"
                        "            <ICAO>"),
              std::string::npos)
        << solo;
    EXPECT_EQ(solo.find("Designator"), std::string::npos);
    EXPECT_EQ(solo.find("DeparturePosition"), std::string::npos);
}

TEST(ExportarSimuladores, UnaEntradaParaLosTresFormatos)
{
    const auto f = FormatosExportacion();
    ASSERT_EQ(f.size(), 3u);
    // The old PLN format is expected first in the list.
    EXPECT_EQ(f[0], FormatoExportacion::PlnAntiguo);
    // The save dialog's file types, as the window lists them: the type chosen
    // is handed back by its position, and the format is the one there.
    std::vector<std::string> filtros;
    for (const FormatoExportacion formato : f) filtros.push_back(FiltroExportacion(formato));
    const std::tuple<FormatoExportacion, const char*, const char*, const char*> casos[] = {
        {FormatoExportacion::PlnAntiguo, "Planes de Vuelo MS Flight Simulator  (*.PLN)", "PLN",
         "pln"},
        {FormatoExportacion::XmlActual, "Plan XML de simulador actual (*.pln)", "pln", "xml"},
        {FormatoExportacion::Fms, "Plan FMS de X-Plane 11/12 (*.fms)", "fms", "fms"}};
    const Estado e = EstadoSimuladores();
    const Cabecera c = CabeceraEjemplo();
    for (const auto& [formato, filtro, ext, nombre] : casos) {
        EXPECT_EQ(FiltroExportacion(formato), filtro);
        // The filter's position in the list built from FormatosExportacion is what the dialog
        // hands back, so that position must name the same format.
        const size_t tipo = static_cast<size_t>(
            std::find(filtros.begin(), filtros.end(), filtro) - filtros.begin());
        ASSERT_LT(tipo, f.size()) << filtro;
        EXPECT_EQ(f[tipo], formato);
        EXPECT_EQ(ExtensionExportacion(formato), ext);
        EXPECT_EQ(FormatoDeNombre(nombre), formato);
        EXPECT_EQ(NombrePropuestoExportacion(e, c, formato),
                  std::string("ECABC IFR MADRID BARAJAS to BARCELONA EL PRAT.") + ext);
    }
    // FormatoDeNombre matched only the lower-case names above, and "PLN" gives no format.
    EXPECT_FALSE(FormatoDeNombre("PLN"));
    // An extension of fms or pln, in any case, selects FMS or XML. A name with no extension, such
    // as "fms", or any other extension falls back to the old PLN format.
    EXPECT_EQ(FormatoDeArchivo("a/b.FMS"), FormatoExportacion::Fms);
    EXPECT_EQ(FormatoDeArchivo("b.pln"), FormatoExportacion::XmlActual);
    EXPECT_EQ(FormatoDeArchivo("c/VUELO.PLN"), FormatoExportacion::XmlActual);
    EXPECT_EQ(FormatoDeArchivo("fms"), FormatoExportacion::PlnAntiguo);
    EXPECT_EQ(FormatoDeArchivo("vuelo.txt"), FormatoExportacion::PlnAntiguo);
    EXPECT_EQ(FormatoExportacionPorOmision(), FormatoExportacion::XmlActual);
}

TEST(ExportarSimuladores, ExportarComprueba)
{
    CarpetaTemporal dir("simuladores");
    const Estado e = EstadoSimuladores();
    Cabecera c = CabeceraEjemplo();
    // Names that differ in more than case: on Windows "a.pln" and "a.PLN" are
    // one file.
    ExportarPlan(e, c, FormatoExportacion::Fms, dir / "a.fms");
    ExportarPlan(e, c, FormatoExportacion::XmlActual, dir / "a.pln");
    ExportarPlan(e, c, FormatoExportacion::PlnAntiguo, dir / "antiguo.PLN");
    EXPECT_EQ(LeerBytes(dir / "a.fms"), Fixture("ejemplo_ifr.fms"));
    EXPECT_EQ(LeerBytes(dir / "a.pln"), Fixture("ejemplo_ifr_xml.pln"));
    EXPECT_EQ(LeerBytes(dir / "antiguo.PLN"), TextoPLN(e, c));
    // A failed check writes nothing; a level that is not a number leaves the
    // older file as it was.
    c.AltitudFix.clear();
    try {
        ExportarPlan(e, c, FormatoExportacion::Fms, dir / "b.fms");
        ADD_FAILURE();
    } catch (const ErrorNavirox& error) {
        EXPECT_STREQ(error.what(), " No se introdujo altitud en \xFAltimo fijo");
    }
    c = CabeceraEjemplo();
    // A non-numeric level must be refused with ErrorConversion while a.pln keeps its fixture
    // bytes.
    c.Nivel = "X";
    EXPECT_THROW(ExportarPlan(e, c, FormatoExportacion::XmlActual, dir / "a.pln"), ErrorConversion);
    EXPECT_EQ(LeerBytes(dir / "a.pln"), Fixture("ejemplo_ifr_xml.pln"));
    // Only the three files written above remain: nothing for the refused exports and no leftover
    // temporary file.
    EXPECT_EQ(dir.Cuenta(), 3u);
}
