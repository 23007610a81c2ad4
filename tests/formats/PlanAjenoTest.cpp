/*
 * Tests reading flight plans written by other programs and by this one. LeerPlanAjeno parses a
 * string or stream into a PlanAjeno. AplicarPlanAjeno then matches its points against the state's
 * database, fills the route, procedures and header, and returns a message listing what it could
 * not use. Also covered are the XML reader LeerXML and its bounds, the number and coordinate
 * parsers, CargarPlanCualquiera for any plan file, and the errors that name the file.
 * EstadoLondresParis is the shared database: two airports, two MID beacons far apart, fixes on two
 * airways and two towns. Generators write the same point list in seven formats so limits can be
 * checked in each.
 */
#include "formats/PlanAjeno.h"
#include "formats/CargaPlan.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "formats/ArchivoPlan.h"
#include "formats/ExportarFS.h"
#include "formats/ExportarSimuladores.h"
#include "formats/LectorXML.h"
#include "route/BuscaPuntos.h"
#include "route/CabeceraVuelo.h"
#include "route/InsercionAerovia.h"
#include "tests/plan/PlanPrueba.h"
#include "tests/route/DatosRuta.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// London to Paris, with namesakes of MID far away.
Estado EstadoLondresParis()
{
    Estado e;
    e.Airac = "2405";
    // Airport rows hold ident, name, latitude and longitude in millionths, and a last field that
    // the PLN generator below writes as the airport's altitude (83 and 392).
    e.Aeropuertos.Agregar({"EGLL", "LONDON HEATHROW", "51477500", "-461389", "83"});
    e.Aeropuertos.Agregar({"LFPG", "PARIS CHARLES DE GAULLE", "49009722", "2547778", "392"});
    TablaTexto& r = e.Radioayudas;
    // One MID lies near 20.9 N 89.7 W, the other near London. The expected first row picks the one
    // near the route.
    datos_ruta::AgregarRadioayuda(r, "MID", "VOR", "20936667", "-89658333", "MERIDA", "117.70",
                                  "MM");
    datos_ruta::AgregarRadioayuda(r, "MID", "VOR", "51053833", "-625000", "MIDHURST", "114.00",
                                  "EG");
    datos_ruta::AgregarRadioayuda(r, "BOGNA", "FIX", "51083333", "-150000", "", "", "EG");
    datos_ruta::AgregarRadioayuda(r, "HARDY", "FIX", "50698333", "1000000", "", "", "EG");
    datos_ruta::AgregarRadioayuda(r, "BIBAX", "FIX", "49600000", "2050000", "", "", "LF");
    // Airway points are given as identifier and latitude text, the same pair used to look up a
    // radio aid row.
    datos_ruta::AgregarAerovia(e.Aerovias, "L612",
                               {{"MID", "51053833"}, {"BOGNA", "51083333"}, {"HARDY", "50698333"}});
    datos_ruta::AgregarAerovia(e.Aerovias, "UM605", {{"HARDY", "50698333"}, {"BIBAX", "49600000"}});
    e.Poblaciones.Agregar({"EL TARTER", "50900000", "500000"});
    e.Poblaciones.Agregar({"\xC0GER", "50100000", "1500000"});
    return e;
}

// Rows as "IDENT" or "IDENT(ATS)".
std::string Resumen(const std::vector<FilaRuta>& filas)
{
    std::string s;
    for (const FilaRuta& f : filas) {
        s += (s.empty() ? "" : " ") + f[ColRuta::Ident];
        // ATS is trimmed, so a stored "L612 " prints as (L612).
        const std::string ats(Recortar(f[ColRuta::ATS]));
        if (!ats.empty()) s += "(" + ats + ")";
    }
    return s;
}

std::string Procedimientos(const ProcedimientosVuelo& p)
{
    // With every field empty this gives "|||".
    return p.PistaSalida + "|" + p.Sid + "|" + p.Star + "|" + p.PistaDestino;
}

std::string Fixture(const char* nombre)
{
    return LeerBytes(std::string(NAVIROX_FIXTURES) + "/ajenos/" + nombre);
}

TEST(PlanAjeno, ArchivosDeOtrosProgramas)
{
    struct Caso {
        const char* archivo;
        FormatoAjeno formato;
        const char* filas;
        const char* procedimientos;
        const char* nivel;
        const char* mensaje;  // "" when everything was used
    };
    // Each item of a message starts with "\n- " and follows this prefix. A case with an empty
    // mensaje expects no message at all.
    const std::string kNo = "Del plan no se ha podido usar:";
    const Caso casos[] = {
        {"egll_lfpg.lnmpln", FormatoAjeno::Lnmpln, "MID(L612) BOGNA(L612) HARDY(UM605) BIBAX USR1",
         "27R|MID1G|BIBA9W|26L", "190",
         "\n- la transici\xF3n BIBAX\n- la aproximaci\xF3n ILS I26L"},
        {"egll_lfpg_ofp.xml", FormatoAjeno::OFP, "MID(L612) BOGNA HARDY(UM605) BIBAX",
         "27R|MID1G|BIBA9W|26L", "190", ""},
        {"egll_lfpg.fpl", FormatoAjeno::FPL, "MID HARDY GRANJA", "|||", "", ""},
        {"egll_lfpg_v3.fms", FormatoAjeno::FMS, "MID HARDY GRANJA", "|||", "190", ""},
        // Without positions the points are placed by the database, nearest first.
        {"egll_lfpg_efb.pln", FormatoAjeno::PlanXML, "MID(L612) BOGNA(L612) HARDY",
         "27R|MID1G|BIBA9W|26L", "190",
         "\n- la aproximaci\xF3n ILS\n- el punto ZZZZZ, sin posici\xF3n y que no est\xE1 en la "
         "base de datos"},
    };
    for (const Caso& k : casos) {
        const std::string texto = Fixture(k.archivo);
        EXPECT_EQ(FormatoDePlanAjeno(texto), k.formato) << k.archivo;
        Estado e = EstadoLondresParis();
        Cabecera c;
        std::istringstream in(texto);
        const auto m = AplicarPlanAjeno(LeerPlanAjeno(in), e, c);
        EXPECT_EQ(Resumen(e.Ruta), k.filas) << k.archivo;
        EXPECT_EQ(Procedimientos(e.Procedimientos), k.procedimientos) << k.archivo;
        EXPECT_EQ(c.Nivel, k.nivel) << k.archivo;
        EXPECT_EQ(c.ApSalida, "EGLL") << k.archivo;
        EXPECT_EQ(c.ApDestino, "LFPG") << k.archivo;
        EXPECT_EQ(e.Destino.Nombre, "PARIS CHARLES DE GAULLE") << k.archivo;
        EXPECT_FALSE(c.VFR) << k.archivo;
        EXPECT_EQ(m.value_or(""), *k.mensaje ? kNo + k.mensaje : "") << k.archivo;
        ASSERT_FALSE(e.Ruta.empty());
        // MID is the Midhurst of the database, with all its texts.
        EXPECT_EQ(e.Ruta[0], (FilaRuta{"MID", "VOR", "MIDHURST", "114.00", "N51* 03.23'",
                                       "W0* 37.50'", "EG", e.Ruta[0][ColRuta::ATS]}))
            << k.archivo;
    }
    // A point the database lacks keeps the file's position.
    Estado e = EstadoLondresParis();
    Cabecera c;
    AplicarPlanAjeno(LeerPlanAjeno(Fixture("egll_lfpg.fpl")), e, c);
    EXPECT_EQ(e.Ruta.back(),
              (FilaRuta{"GRANJA", "FIX", "GRANJA", "", "N49* 30.00'", "E2* 15.00'", "LE", ""}));
}

// A flight with a beacon on an airway, a fix, two towns (one with an accent,
// one with a blank), a point by coordinates and procedures, written in each
// format this program writes and read back.
TEST(PlanAjeno, IdaYVueltaDeCadaFormato)
{
    Estado e = EstadoLondresParis();
    Cabecera c;
    c.ApSalida = "EGLL";
    c.ApDestino = "LFPG";
    c.Nivel = "190";
    c.Carga = "1000";
    c.AltitudFix = "3000";
    LeerAeropuerto(e.Aeropuertos, 1, e.Salida);
    LeerAeropuerto(e.Aeropuertos, 2, e.Destino);
    // Builds a row from the radio aid found by identifier and latitude, then sets the airway of
    // the leg through FilaDeTramo.
    auto fila = [&](const char* id, const std::string& lat, const char* ats) {
        FilaRuta f = FilaDeTramo(e.Radioayudas, FilaDeRadioayuda(e.Radioayudas, id, lat), ats);
        return f;
    };
    // A town becomes a seven-field route point and gets an empty ATS column.
    auto pueblo = [&](int32_t f) {
        const PuntoRuta p = PuntoDePoblacion(EntradaDePoblacion(e.Poblaciones, f));
        return FilaRuta{p[0], p[1], p[2], p[3], p[4], p[5], p[6], ""};
    };
    // The airway texts keep a trailing blank, so a round trip must give back the ATS column
    // exactly, blank included.
    e.Ruta = {fila("MID", "51053833", "L612 "),
              fila("BOGNA", "51083333", "L612 "),
              fila("HARDY", "50698333", ""),
              pueblo(1),
              pueblo(2),
              {"PUNTO1", "FIX", "PUNTO1", "", "N49* 45.12'", "E2* 10.05'", "LE", ""},
              fila("BIBAX", "49600000", "")};
    e.Procedimientos = {"27R", "MID1G", "BIBA9W", "26L"};
    struct Caso {
        const char* nombre;
        std::string texto;
        bool conProcedimientos;
    };
    // The old PLN text carries no procedures, so its read-back expects an empty set.
    const Caso casos[] = {
        {"XML", TextoPlanXML(e, c), true},
        {"FMS", TextoFMS(e, c), true},
        {"PLN", TextoPLN(e, c), false},
    };
    for (const Caso& k : casos) {
        Estado leido = EstadoLondresParis();
        Cabecera cl;
        const auto m = AplicarPlanAjeno(LeerPlanAjeno(k.texto), leido, cl);
        // An empty result means every part of the written plan was used.
        EXPECT_FALSE(m) << k.nombre << ": " << m.value_or("");
        EXPECT_EQ(leido.Ruta, e.Ruta) << k.nombre << ": " << Resumen(leido.Ruta);
        EXPECT_EQ(leido.Salida, e.Salida) << k.nombre;
        EXPECT_EQ(leido.Destino, e.Destino) << k.nombre;
        EXPECT_EQ(cl.Nivel, "190") << k.nombre;
        EXPECT_FALSE(cl.VFR) << k.nombre;
        EXPECT_EQ(leido.Procedimientos,
                  k.conProcedimientos ? e.Procedimientos : ProcedimientosVuelo{})
            << k.nombre;
    }
}

TEST(PlanAjeno, AeroviaQueNoUneYAeropuertoDesconocido)
{
    PlanAjeno p;
    p.Salida = "KJFK";
    p.Destino = "LFPG";
    // Each point holds identifier, type, position in millionths and the airway flown to reach it.
    p.Puntos = {{"MID", TipoAjeno::VOR, PosicionMicro{51053833, -625000}, ""},
                // UM605 does not pass MID: the leg is flown direct.
                {"HARDY", TipoAjeno::Fijo, PosicionMicro{50698333, 1000000}, "UM605"},
                {"BIBAX", TipoAjeno::Fijo, PosicionMicro{49600000, 2050000}, "UM605"}};
    Estado e = EstadoLondresParis();
    Cabecera c;
    c.ApSalida = "EGLL";
    c.Nivel = "350";
    c.VFR = true;
    const auto m = AplicarPlanAjeno(p, e, c);
    EXPECT_EQ(Resumen(e.Ruta), "MID HARDY(UM605) BIBAX");
    EXPECT_EQ(m.value_or(""),
              "Del plan no se ha podido usar:\n"
              "- el aeropuerto de salida KJFK, que no est\xE1 en la base de datos\n"
              "- la aerov\355a UM605 de MID a HARDY, que no los une");
    // The unknown departure clears both the header's airport and the departure record, instead of
    // leaving the old EGLL.
    EXPECT_EQ(c.ApSalida, "");
    EXPECT_EQ(e.Salida, RegistroAeropuerto{});
    // What the plan does not say stays as the header had it.
    EXPECT_EQ(c.Nivel, "350");
    EXPECT_TRUE(c.VFR);
}

TEST(PlanAjeno, NumerosYCoordenadas)
{
    // The seventh decimal rounds, and the sign is kept: 0.0000005 gives 1, while -0.0000004 gives
    // 0. The text 359.9999999 is accepted as 360000000.
    const std::pair<const char*, int64_t> decimales[] = {
        {"40.472", 40472000}, {"-3.5605", -3560500}, {"+2", 2000000},  {"0.0000005", 1},
        {"-0.0000004", 0},    {".5", 500000},        {"359.9999999", 360000000}};
    for (const auto& [t, v] : decimales) EXPECT_EQ(MicrogradosDeDecimal(t), v) << t;
    // Rejected: empty text, a lone sign, an exponent, a decimal comma, two dots, a hemisphere
    // letter and out-of-range values such as 400.
    for (const char* t : {"", "-", "1e5", "40,5", "400", "12345.6", "1.2.3", "N40"})
        EXPECT_FALSE(MicrogradosDeDecimal(t)) << t;
    // Both the degrees-minutes-seconds form and the '*' form with decimal minutes are read, with a
    // hemisphere letter in either case. 0.60" is 0.01', about 166.67 millionths, which rounds to
    // 167. S33* 56.77' gives -(33 + 56.77 / 60), which is -33946167.
    const std::pair<const char*, int64_t> gms[] = {
        {"N40\xB0 28' 19.20\"", 40472000},  {"W3\xB0 33' 37.80\"", -3560500},
        {"N40* 28.32'", 40472000},          {"S33* 56.77'", -33946167},
        {"E151\xB0 10' 37.80\"", 151177167}, {"n0\xB0 0' 0.60\"", 167}};
    for (const auto& [t, v] : gms) EXPECT_EQ(MicrogradosDeGMS(t), v) << t;
    // A latitude of 91, 61 minutes, a longitude of 181, a bare letter or an unknown letter must
    // all be refused.
    for (const char* t : {"", "X40* 00.00'", "N", "N91* 00.00'", "N40* 61.00'", "E181"})
        EXPECT_FALSE(MicrogradosDeGMS(t)) << t;
    EXPECT_EQ(LatitudDeMicro(40472000), "N40* 28.32'");
    EXPECT_EQ(LongitudDeMicro(-3560500), "W3* 33.63'");
    // 0.999999 degrees is 59.99994 minutes, which rounds to 60.00 and carries into the next
    // degree, giving N41* 00.00'.
    EXPECT_EQ(LatitudDeMicro(40999999), "N41* 00.00'");
    EXPECT_EQ(LongitudDeMicro(0), "E0* 00.00'");
    EXPECT_EQ(EnteroDeDecimal("35000.00"), 35000);
    // 1998.50 is expected to round up to 1999. The sign and leading zeros are accepted.
    EXPECT_EQ(EnteroDeDecimal("+001998.50"), 1999);
    EXPECT_FALSE(EnteroDeDecimal("x10"));
    EXPECT_FALSE(EnteroDeDecimal("10.a"));
    EXPECT_EQ(PistaDeNumeroYLado("27", "RIGHT"), "27R");
    // A single-digit runway is padded to 09, NONE adds no side, and runway 40 gives an empty text.
    EXPECT_EQ(PistaDeNumeroYLado("9", "NONE"), "09");
    EXPECT_EQ(PistaDeNumeroYLado("40", "LEFT"), "");
    EXPECT_EQ(PistaDeNombre("rw04l"), "04L");
}

TEST(PlanAjeno, LectorXML)
{
    // The document starts with a byte order mark and has a DOCTYPE, a comment holding markup,
    // namespace prefixes, entities, character references, CDATA, an empty element, mixed text and
    // text after the root.
    const NodoXML r = LeerXML(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x \"y\">]>\n"
        "<!-- <no/> --><g:raiz g:at='1 &amp; 2'><b>A&lt;B &#241;&#xF1; &nbsp;</b>"
        "<c><![CDATA[<x>&amp;]]></c><vacio/><d>uno<e>dos</e>tres</d>\xC3\xB1</raiz><otra/>");
    EXPECT_EQ(r.Nombre, "raiz");
    // The prefix is dropped, so attribute g:at is found as "at". The entity &amp; is replaced.
    EXPECT_EQ(r.Atributo("at"), "1 & 2");
    // Decimal reference 241 and hex reference xF1 both give byte 0xF1, and the unknown &nbsp;
    // stays as written.
    EXPECT_EQ(r.TextoDe("b"), "A<B \xF1\xF1 &nbsp;");
    EXPECT_EQ(r.TextoDe("c"), "<x>&amp;");
    ASSERT_NE(r.Hijo("vacio"), nullptr);
    // The text around a child is joined, so "uno" and "tres" become "unotres".
    EXPECT_EQ(r.Hijo("d")->Texto, "unotres");
    EXPECT_EQ(r.Hijo("d")->TextoDe("e"), "dos");
    // The two UTF-8 bytes after </d> are kept as the one byte 0xF1, the same form that the
    // references give.
    EXPECT_EQ(r.Texto, "\xF1");
    // The children are b, c, vacio and d. The element after the root's end tag is not added.
    EXPECT_EQ(r.Hijos.size(), 4u);
    // Latin-1 declared; tags left open or closed out of order.
    const NodoXML l =
        LeerXML("<?xml version='1.0' encoding='ISO-8859-1'?><a><b>\xF1<c>x</b><d>y</d>");
    EXPECT_EQ(l.TextoDe("b"), "\xF1");
    // The unclosed c ends at </b>, and d still becomes the next child of the root.
    EXPECT_EQ(l.Hijo("b")->TextoDe("c"), "x");
    EXPECT_EQ(l.TextoDe("d"), "y");
    for (const char* malo : {"", "texto", "<!-- solo -->", "<?xml?>"}) {
        try {
            LeerXML(malo);
            ADD_FAILURE() << malo;
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(std::string(x.what()),
                      "El archivo no es un documento XML: no tiene ning\xFAn elemento.");
        }
    }
    // A UTF-16 byte order mark followed by two-byte characters is refused.
    EXPECT_THROW(LeerXML(std::string("\xFF\xFE<\0a\0>\0", 8)), ErrorNavirox);
    std::string hondo;
    for (int i = 0; i < 1000; ++i) hondo += "<a>";
    EXPECT_THROW(LeerXML(hondo), ErrorNavirox);
}

TEST(PlanAjeno, EntradasHostiles)
{
    std::string binario;
    // 37 and 256 share no factor, so every block of 256 bytes holds each byte value once, from 0
    // through 255.
    for (int i = 0; i < 4096; ++i) binario += static_cast<char>((i * 37) % 256);
    const std::string casos[] = {
        binario,
        "I\n1100 Version\nADEP",
        "I\n1100 Version\n1 A ADEP x y z\n3 B DRCT 1 2 3\n11 C X 1 99999 -1e9",
        "A\n3 version\n1\n2\n1 A 0 0 0",
        "[flightplan]\nwaypoint.99999999999=a\nwaypoint.-1=, X\nwaypoint.0=",
        "[flightplan]\ndeparture_id=\n",
        "<SimBase.Document><FlightPlan.FlightPlan><ATCWaypoint><WorldPosition>N,W,</WorldPosition>"
        "</ATCWaypoint>",
        "<LittleNavmap><Flightplan><Waypoints><Waypoint><Pos Lat='x' Lon=/></Waypoint>",
        "<OFP><navlog><fix><is_sid_star>1</is_sid_star></fix></navlog></OFP>",
        "<OFP><navlog><fix><type>apt</type></fix></navlog></OFP>",
        "<flight-plan><waypoint-table/><route><route-point/></route></flight-plan>",
        "<SimBase.Document/>",
        "<OFP/>",
        "<flight-plan/>",
        "<LittleNavmap/>",
    };
    for (const std::string& t : casos) {
        Estado e = EstadoLondresParis();
        Cabecera c;
        // Each input must either apply with a bounded message or throw ErrorNavirox with text. Any
        // other exception fails the test.
        try {
            const auto m = AplicarPlanAjeno(LeerPlanAjeno(t), e, c);
            EXPECT_LE(m.value_or("").size(), 100000u);
        } catch (const ErrorNavirox& x) {
            EXPECT_FALSE(std::string(x.what()).empty());
        }
    }
    try {
        LeerPlanAjeno("hola");
        ADD_FAILURE();
    } catch (const ErrorNavirox& x) {
        EXPECT_EQ(std::string(x.what()),
                  "El archivo no es un plan de vuelo que se pueda leer: se leen los planes XML "
                  "de simulador (.pln), FMS (.fms), .lnmpln, OFP (.xml), .fpl y los .PLN "
                  "antiguos.");
    }
}

}  // namespace

namespace {

TEST(PlanAjeno, CargarCualquierPlan)
{
    CarpetaTemporal dir("plan_ajeno");
    // The program's own plan, whatever its name.
    Estado e = EstadoEjemplo();
    const Cabecera c = CabeceraEjemplo();
    e.Procedimientos.Sid = "CJN2T";
    // The program's own text is saved with an .xml extension, and the ofp file below with .PLA, so
    // the content and not the extension picks the reader.
    EscribirBytes(dir / "propio.xml", TextoPLA(e, c));
    Estado otro = EstadoEjemplo();
    otro.Ruta.clear();
    Cabecera oc;
    EXPECT_FALSE(CargarPlanCualquiera(dir / "propio.xml", otro, oc));
    EXPECT_EQ(otro.Ruta, e.Ruta);
    EXPECT_EQ(otro.Procedimientos.Sid, "CJN2T");
    EXPECT_EQ(oc.Nivel, "350");
    // Another program's plan.
    EscribirBytes(dir / "ofp.PLA", Fixture("egll_lfpg_ofp.xml"));
    Estado mundo = EstadoLondresParis();
    Cabecera mc;
    EXPECT_FALSE(CargarPlanCualquiera(dir / "ofp.PLA", mundo, mc));
    EXPECT_EQ(Resumen(mundo.Ruta), "MID(L612) BOGNA HARDY(UM605) BIBAX");
    EXPECT_THROW(CargarPlanCualquiera(dir / "no_existe.pln", mundo, mc), ErrorArchivo);
    // Seven filters are expected in the load dialog's list.
    EXPECT_EQ(FiltrosPlanesCargar().size(), 7u);
}

// The message of the failure of `leer`; "(sin error)" when it does not fail.
std::string MensajeDe(const std::function<void()>& leer)
{
    // Only ErrorNavirox is caught. Any other exception reaches the test framework.
    try {
        leer();
    } catch (const ErrorNavirox& x) {
        return x.what();
    }
    return "(sin error)";
}

// The XML reader counts what it keeps and refuses a document past any of
// its bounds as soon as it meets it.
TEST(PlanAjeno, LectorXMLAcotado)
{
    auto elemento = [](size_t atributos) {
        std::string t = "<b";
        for (size_t i = 0; i < atributos; ++i) t += " x=''";
        return t + "/>";
    };
    std::string total = "<a>";
    // floor(T / E) + 1 full elements give more than T attributes in total while no single element
    // exceeds E.
    for (size_t k = 0; k <= kMaxAtributosXML / kMaxAtributosElementoXML; ++k)
        total += elemento(kMaxAtributosElementoXML);
    std::string hondo, elementos = "<a>";
    for (size_t i = 0; i <= kMaxProfundidadXML; ++i) hondo += "<a>";
    // With the root element, the document holds one element more than kMaxElementosXML.
    for (size_t i = 0; i < kMaxElementosXML; ++i) elementos += "<b/>";
    const std::pair<std::string, const char*> casos[] = {
        {elemento(kMaxAtributosElementoXML + 1),
         "El archivo XML tiene un elemento con demasiados atributos."},
        {total, "El archivo XML tiene demasiados atributos."},
        {hondo, "El archivo XML anida demasiados elementos."},
        {elementos, "El archivo XML tiene demasiados elementos."},
    };
    for (const auto& [texto, mensaje] : casos)
        EXPECT_EQ(MensajeDe([&] { LeerXML(texto); }), mensaje) << texto.size();
    EXPECT_EQ(LeerXML(elemento(kMaxAtributosElementoXML)).Atributos.size(),
              kMaxAtributosElementoXML);
}

// One point of a plan made for a test: identifier and position in millionths.
struct PuntoPrueba {
    std::string id;
    int64_t lat = 0, lon = 0;
};

// `n` fixes P0000, P0001... a hundredth of a degree apart.
std::vector<PuntoPrueba> Puntos(size_t n)
{
    std::vector<PuntoPrueba> r;
    for (size_t k = 0; k < n; ++k) {
        const std::string cifras = std::to_string(k);
        // Identifiers are zero-padded to four digits: k = 7 gives P0007. Points fill columns of
        // 100: k = 250 gives latitude 45.50 and longitude 0.02 degrees.
        r.push_back({"P" + std::string(cifras.size() < 4 ? 4 - cifras.size() : 0, '0') + cifras,
                     45000000 + static_cast<int64_t>(k % 100) * 10000,
                     static_cast<int64_t>(k / 100) * 10000});
    }
    return r;
}

// Decimal degrees as the planners write them: "-95.500000".
std::string Decimal(int64_t micro)
{
    // The sign is added to the text of the absolute value, so -500000 gives "-0.500000" and does
    // not lose its sign.
    const int64_t a = micro < 0 ? -micro : micro;
    const std::string f = std::to_string(a % 1000000);
    return (micro < 0 ? "-" : "") + std::to_string(a / 1000000) + "." +
           std::string(6 - f.size(), '0') + f;
}

// A plan from EGLL to LFPG through the points, as a GPS unit writes one;
// the first `soloEnLaTabla` are in its table of waypoints but not in its route.
std::string PlanFPL(const std::vector<PuntoPrueba>& pts, size_t soloEnLaTabla = 0)
{
    // Every point goes in the waypoint table, but route points start at index soloEnLaTabla,
    // between the EGLL and LFPG airport entries.
    std::string tabla, ruta;
    auto paso = [&](const std::string& id, const char* tipo) {
        ruta += "<route-point><waypoint-identifier>" + id +
                "</waypoint-identifier><waypoint-type>" + tipo +
                "</waypoint-type><waypoint-country-code>LF</waypoint-country-code>"
                "</route-point>";
    };
    paso("EGLL", "AIRPORT");
    for (size_t k = 0; k < pts.size(); ++k) {
        const PuntoPrueba& p = pts[k];
        tabla += "<waypoint><identifier>" + p.id +
                 "</identifier><type>INT</type>"
                 "<country-code>LF</country-code><lat>" +
                 Decimal(p.lat) + "</lat><lon>" + Decimal(p.lon) + "</lon></waypoint>";
        if (k >= soloEnLaTabla) paso(p.id, "INT");
    }
    paso("LFPG", "AIRPORT");
    return "<flight-plan><waypoint-table>" + tabla + "</waypoint-table><route>" + ruta +
           "</route></flight-plan>";
}

// Four letters of a number, for identifiers the plans keep whole.
std::string Letras(size_t n)
{
    std::string r(4, 'A');
    // Base 26, last letter least significant: 0 gives AAAA and 27 gives AABB. Values repeat after
    // 26^4.
    for (size_t i = 4; i-- > 0; n /= 26) r[i] = static_cast<char>('A' + n % 26);
    return r;
}

// A route as long as a plan holds, over tables several times longer whose
// rows for the route come last: each point and each airway is found through
// an index, never by walking a whole table per point (which would go through
// hundreds of millions of rows here), and the route is applied whole.
TEST(PlanAjeno, RutaLargaSobreTablasGrandes)
{
    // The distracting rows are six times the route length, so a per-point scan of the tables would
    // multiply into the hundreds of millions of rows the test comment warns about.
    constexpr size_t kOtros = 6 * kMaxPuntosAjeno;
    Estado e = EstadoLondresParis();
    // Towns of other names first, then one for each point of the first plan.
    std::vector<PuntoPrueba> pueblos;
    for (size_t k = 0; k < kOtros + kMaxPuntosAjeno; ++k) {
        // U towns are the distractors. T towns follow them, one per route point, on a grid of 200
        // per column from 40 degrees north.
        const PuntoPrueba p{(k < kOtros ? "U" : "T") + Letras(k),
                            40000000 + static_cast<int64_t>(k % 200) * 10000,
                            static_cast<int64_t>(k / 200) * 10000};
        e.Poblaciones.Agregar({p.id + " PUEBLO", std::to_string(p.lat), std::to_string(p.lon)});
        if (k >= kOtros) pueblos.push_back(p);
    }
    // The plan's table of waypoints holds as many others before them.
    std::vector<PuntoPrueba> tabla = Puntos(kMaxPuntosAjeno);
    // The Q points are listed in the table only, so the route built from it is the T towns alone.
    for (PuntoPrueba& p : tabla) p.id[0] = 'Q';
    tabla.insert(tabla.end(), pueblos.begin(), pueblos.end());
    const std::string fpl = PlanFPL(tabla, kMaxPuntosAjeno);
    // Fixes for the second plan, each joined to the one before by an airway
    // of its own, after airways of other names that join nothing.
    const std::vector<PuntoPrueba> fijos = Puntos(kMaxPuntosAjeno);
    for (size_t k = 0; k < kOtros; ++k)
        datos_ruta::AgregarAerovia(e.Aerovias, "V" + Letras(k), {{"EGLL", "0"}});
    std::string plan =
        "<LittleNavmap><Flightplan><Waypoints>"
        "<Waypoint><Ident>EGLL</Ident><Type>AIRPORT</Type></Waypoint>";
    for (size_t k = 0; k < fijos.size(); ++k) {
        const PuntoPrueba& f = fijos[k];
        datos_ruta::AgregarRadioayuda(e.Radioayudas, f.id, "FIX", std::to_string(f.lat),
                                      std::to_string(f.lon));
        // P0005 gets airway W0005, which joins P0004 to P0005. The first fix has no airway.
        const std::string via = "W" + f.id.substr(1);
        if (k > 0)
            datos_ruta::AgregarAerovia(e.Aerovias, via,
                                       {{fijos[k - 1].id, std::to_string(fijos[k - 1].lat)},
                                        {f.id, std::to_string(f.lat)}});
        plan += "<Waypoint><Ident>" + f.id + "</Ident><Airway>" + (k > 0 ? via : "") +
                "</Airway><Pos Lat=\"" + Decimal(f.lat) + "\" Lon=\"" + Decimal(f.lon) +
                "\"/></Waypoint>";
    }
    plan +=
        "<Waypoint><Ident>LFPG</Ident><Type>AIRPORT</Type></Waypoint>"
        "</Waypoints></Flightplan></LittleNavmap>";

    Cabecera c;
    EXPECT_FALSE(AplicarPlanAjeno(LeerPlanAjeno(fpl), e, c).has_value());
    ASSERT_EQ(e.Ruta.size(), kMaxPuntosAjeno);
    size_t otros = 0;
    for (size_t k = 0; k < pueblos.size(); ++k)
        otros += e.Ruta[k][ColRuta::Nombre] != pueblos[k].id + " PUEBLO";
    EXPECT_EQ(otros, 0u);

    // The second plan is applied to the same state and must replace the first route, not extend
    // it.
    EXPECT_FALSE(AplicarPlanAjeno(LeerPlanAjeno(plan), e, c).has_value());
    ASSERT_EQ(e.Ruta.size(), kMaxPuntosAjeno);
    otros = 0;
    for (size_t k = 0; k + 1 < fijos.size(); ++k)
        otros += e.Ruta[k][ColRuta::ATS] != "W" + fijos[k + 1].id.substr(1);
    EXPECT_EQ(otros, 0u);
}

// Plans from EGLL to LFPG through the points in the other formats, as
// their programs write them.
std::string PlanFMS1100(const std::vector<PuntoPrueba>& pts)
{
    std::string t =
        "I\n1100 Version\nADEP EGLL\nADES LFPG\n"
        "1 EGLL ADEP 0.000000 51.477500 -0.461389\n";
    for (const PuntoPrueba& p : pts)
        t += "11 " + p.id + " DRCT 19000.000000 " + Decimal(p.lat) + " " + Decimal(p.lon) + "\n";
    return t + "1 LFPG ADES 0.000000 49.009722 2.547778\n";
}

std::string PlanFMS3(const std::vector<PuntoPrueba>& pts)
{
    // The line after "1" is filled with the point count plus one.
    std::string t = "A\n3 version\n1\n" + std::to_string(pts.size() + 1) +
                    "\n1 EGLL 0.000000 51.477500 -0.461389\n";
    for (const PuntoPrueba& p : pts)
        t += "11 " + p.id + " 19000.000000 " + Decimal(p.lat) + " " + Decimal(p.lon) + "\n";
    return t + "1 LFPG 0.000000 49.009722 2.547778\n";
}

std::string PlanLnmpln(const std::vector<PuntoPrueba>& pts)
{
    std::string t =
        "<LittleNavmap><Flightplan><Waypoints>"
        "<Waypoint><Ident>EGLL</Ident><Type>AIRPORT</Type></Waypoint>";
    for (const PuntoPrueba& p : pts)
        t += "<Waypoint><Ident>" + p.id + "</Ident><Type>WAYPOINT</Type><Pos Lat=\"" +
             Decimal(p.lat) + "\" Lon=\"" + Decimal(p.lon) + "\"/></Waypoint>";
    return t +
           "<Waypoint><Ident>LFPG</Ident><Type>AIRPORT</Type></Waypoint>"
           "</Waypoints></Flightplan></LittleNavmap>";
}

std::string PlanOFP(const std::vector<PuntoPrueba>& pts)
{
    std::string t =
        "<OFP><origin><icao_code>EGLL</icao_code></origin>"
        "<destination><icao_code>LFPG</icao_code></destination><navlog>";
    for (const PuntoPrueba& p : pts)
        t += "<fix><ident>" + p.id +
             "</ident><type>wpt</type><via_airway>DCT</via_airway>"
             "<pos_lat>" +
             Decimal(p.lat) + "</pos_lat><pos_long>" + Decimal(p.lon) + "</pos_long></fix>";
    return t + "</navlog></OFP>";
}

std::string PlanXMLSimulador(const std::vector<PuntoPrueba>& pts)
{
    std::string t =
        "<SimBase.Document><FlightPlan.FlightPlan>"
        "<ATCWaypoint id=\"EGLL\"><ATCWaypointType>Airport</ATCWaypointType>"
        "</ATCWaypoint>";
    for (const PuntoPrueba& p : pts)
        t += "<ATCWaypoint id=\"" + p.id +
             "\"><ATCWaypointType>Intersection</ATCWaypointType>"
             "<WorldPosition>" +
             LatitudDeMicro(p.lat) + "," + LongitudDeMicro(p.lon) +
             ",+019000.00</WorldPosition></ATCWaypoint>";
    return t +
           "<ATCWaypoint id=\"LFPG\"><ATCWaypointType>Airport</ATCWaypointType>"
           "</ATCWaypoint></FlightPlan.FlightPlan></SimBase.Document>";
}

std::string PlanPLN(const std::vector<PuntoPrueba>& pts)
{
    // Departure is waypoint.0, the points are 1 to n with region LF and type I, and the
    // destination comes last.
    std::string t =
        "[flightplan]\r\ntype=IFR\r\ndeparture_id=EGLL, N51* 28.65', W0* 27.68'\r\n"
        "destination_id=LFPG, N49* 00.58', E2* 32.87'\r\n"
        "waypoint.0=, EGLL, , EGLL, A, N51* 28.65', W0* 27.68', +000083.00, \r\n";
    for (size_t k = 0; k < pts.size(); ++k)
        t += "waypoint." + std::to_string(k + 1) + "=LF, " + pts[k].id + ", , " + pts[k].id +
             ", I, " + LatitudDeMicro(pts[k].lat) + ", " + LongitudDeMicro(pts[k].lon) +
             ", +019000.00, \r\n";
    return t + "waypoint." + std::to_string(pts.size() + 1) +
           "=, LFPG, , LFPG, A, N49* 00.58', E2* 32.87', +000392.00, \r\n";
}

struct FormatoPrueba {
    const char* nombre;
    std::string (*hacer)(const std::vector<PuntoPrueba>&);
};
// PlanFPL has a defaulted second parameter, so it cannot convert to a one-argument function
// pointer. A capture-free lambda wraps it.
const FormatoPrueba kFormatosPrueba[] = {
    {"fms 1100", PlanFMS1100},
    {"fms 3", PlanFMS3},
    {"lnmpln", PlanLnmpln},
    {"ofp", PlanOFP},
    {"fpl", [](const std::vector<PuntoPrueba>& p) { return PlanFPL(p); }},
    {"pln xml", PlanXMLSimulador},
    {"PLN", PlanPLN},
};

const std::string kDemasiados =
    "El plan tiene m\xE1s puntos de ruta de los que caben en una ruta: el m\xE1ximo es 10000.";

// A route holds as many points as a plan file of ours; the airports at its
// ends are not among them. One more is refused at the first point past the
// most, whatever follows it.
TEST(PlanAjeno, TantosPuntosComoCabenEnUnaRuta)
{
    for (const FormatoPrueba& f : kFormatosPrueba) {
        // The airports at the ends are not counted, so exactly kMaxPuntosAjeno points fit.
        const PlanAjeno p = LeerPlanAjeno(f.hacer(Puntos(kMaxPuntosAjeno)));
        EXPECT_EQ(p.Puntos.size(), kMaxPuntosAjeno) << f.nombre;
        EXPECT_EQ(p.Salida, "EGLL") << f.nombre;
        EXPECT_EQ(p.Destino, "LFPG") << f.nombre;
        // One point over and three times the limit must give the same message.
        for (const size_t n : {kMaxPuntosAjeno + 1, 3 * kMaxPuntosAjeno})
            EXPECT_EQ(MensajeDe([&] { LeerPlanAjeno(f.hacer(Puntos(n))); }), kDemasiados)
                << f.nombre << " " << n;
    }
}

// A position off the globe is refused with the point that has it, in every
// format; one on the poles or the antimeridian is taken.
TEST(PlanAjeno, CoordenadasFueraDelGlobo)
{
    struct Caso {
        int64_t lat, lon;
        const char* mensaje;  // "" when the point is taken
    };
    // The refused values appear in the message without trailing zeros, such as 300 and -95.5. The
    // poles and ±180 longitude are accepted.
    const Caso casos[] = {
        {300000000, 0,
         "El punto 2 de la ruta del plan (MALO) tiene la latitud 300, m\xE1s all\xE1 de 90 grados "
         "al norte o al sur."},
        {-95500000, 0,
         "El punto 2 de la ruta del plan (MALO) tiene la latitud -95.5, m\xE1s all\xE1 de 90 "
         "grados al norte o al sur."},
        {45000000, 180500000,
         "El punto 2 de la ruta del plan (MALO) tiene la longitud 180.5, m\xE1s all\xE1 de 180 "
         "grados al este o al oeste."},
        {-90000000, -180000000, ""},
        {90000000, 180000000, ""},
    };
    for (const FormatoPrueba& f : kFormatosPrueba)
        for (const Caso& c : casos) {
            std::vector<PuntoPrueba> pts = Puntos(3);
            // The bad point is the second of three, so the message names point 2.
            pts[1] = {"MALO", c.lat, c.lon};
            const std::string texto = f.hacer(pts);
            if (*c.mensaje) {
                EXPECT_EQ(MensajeDe([&] { LeerPlanAjeno(texto); }), c.mensaje) << f.nombre;
                continue;
            }
            const PlanAjeno p = LeerPlanAjeno(texto);
            ASSERT_EQ(p.Puntos.size(), 3u) << f.nombre;
            // An accepted extreme position must come back exactly in every format, including the
            // minute texts of the PLN generator.
            EXPECT_EQ(p.Puntos[1].Posicion, (PosicionMicro{c.lat, c.lon})) << f.nombre;
        }
    // A cruising altitude above FL999.
    EXPECT_EQ(MensajeDe([] { LeerPlanAjeno("I\n1100 Version\n11 A DRCT 99950 45 0\n"); }),
              "El plan da un nivel de crucero de 99950 pies, por encima de FL999.");
    // 99949 feet is accepted and 99950 is refused, so the limit lies between them.
    EXPECT_EQ(LeerPlanAjeno("I\n1100 Version\n11 A DRCT 99949 45 0\n").CruceroPies, 99949);
}

// A plan read from a file says which file in every failure: the window's
// "Cargar" (CargarPlanCualquiera), the command line's --desde
// (LeerPlanAjenoArchivo) and its saved plans (LeerPlanArchivo).
TEST(PlanAjeno, LosErroresDeLecturaNombranElPlan)
{
    CarpetaTemporal dir("nombra");
    struct Caso {
        const char* archivo;
        std::string texto;
        std::string cargar, desde, propio;  // the message of each; "" when not tried
    };
    const std::string kNoEsPlan =
        "El archivo no es un plan de vuelo que se pueda leer: se leen los planes XML de simulador "
        "(.pln), FMS (.fms), .lnmpln, OFP (.xml), .fpl y los .PLN antiguos.";
    const std::string kUtf16 = "El archivo est\xE1 escrito en UTF-16, que no se puede leer.";
    const std::string kHondo = "El archivo XML anida demasiados elementos.";
    const std::string kAtributos = "El archivo XML tiene un elemento con demasiados atributos.";
    const std::string kLatitud =
        "El punto 1 de la ruta del plan (MALO) tiene la latitud 300, "
        "m\xE1s all\xE1 de 90 grados al norte o al sur.";
    const std::string kFila =
        "El punto 2 de la ruta (MAMES) tiene la latitud S95* 00.00', "
        "m\xE1s all\xE1 de 90 grados al norte o al sur.";
    // The deep nesting sits inside the simulator plan's root, and the attributes sit on the root
    // of another format, so each file reaches its XML limit while being read.
    std::string hondo = "<SimBase.Document>", atributos = "<LittleNavmap";
    for (size_t i = 0; i <= kMaxProfundidadXML; ++i) hondo += "<a>";
    for (size_t i = 0; i <= kMaxAtributosElementoXML; ++i) atributos += " x=''";
    Estado fuera = EstadoEjemplo();
    // The second row's latitude is beyond the south pole, so reading the saved plan must name
    // point 2 with the row's own text.
    fuera.Ruta[1][ColRuta::Latitud] = "S95* 00.00'";
    const Caso casos[] = {
        {"vacio.fms", "", "'' is not a valid integer value", kNoEsPlan,
         "'' is not a valid integer value"},
        {"utf16.pln", std::string("\xFF\xFE<\0S\0", 6), kUtf16, kUtf16, ""},
        {"hondo.pln", hondo, kHondo, kHondo, ""},
        {"atributos.lnmpln", atributos + "/>", kAtributos, kAtributos, ""},
        {"puntos.fms", PlanFMS1100(Puntos(kMaxPuntosAjeno + 1)), kDemasiados, kDemasiados, ""},
        {"latitud.fms", PlanFMS1100({{"MALO", 300000000, 0}}), kLatitud, kLatitud, ""},
        {"linea5.PLA", "[x]\r\n\r\n\r\n\r\nuno\r\n", "'uno' is not a valid integer value", "",
         "'uno' is not a valid integer value"},
        {"fila.PLA", TextoPLA(fuera, CabeceraEjemplo()), kFila, "", kFila},
    };
    for (const Caso& k : casos) {
        const std::string ruta = dir / k.archivo;
        EscribirBytes(ruta, k.texto);
        // Every failure must also carry this detail, which names the full path and the same
        // advice.
        const std::string detalle = "No se ha cargado el plan " + ruta +
                                    ": corrija el archivo o vuelva a guardarlo con el programa "
                                    "que lo hizo.";
        Estado e = EstadoLondresParis();
        Cabecera c;
        const std::pair<std::string, std::function<void()>> lecturas[] = {
            {k.cargar, [&] { CargarPlanCualquiera(ruta, e, c); }},
            {k.desde, [&] { LeerPlanAjenoArchivo(ruta); }},
            {k.propio, [&] { LeerPlanArchivo(ruta); }},
        };
        for (const auto& [mensaje, leer] : lecturas) {
            // Readers whose expected message is empty are skipped for that file.
            if (mensaje.empty()) continue;
            try {
                leer();
                ADD_FAILURE() << k.archivo;
            } catch (const ErrorNavirox& x) {
                EXPECT_EQ(x.what(), mensaje) << k.archivo;
                EXPECT_EQ(x.Detalle(), detalle) << k.archivo;
            }
        }
        // A failed load must leave the route exactly as EstadoLondresParis builds it, so the state
        // is not half changed.
        EXPECT_EQ(e.Ruta, EstadoLondresParis().Ruta) << k.archivo;
    }
}

}  // namespace
