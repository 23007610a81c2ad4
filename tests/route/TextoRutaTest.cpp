/*
 * Reads route texts against a small Madrid–Barcelona database and checks the rows, airports,
 * level, flight rules and failure message that LeerTextoRuta returns, then how AplicarRutaLeida
 * writes them into the Estado and the header. Reading leaves both untouched; only AplicarRutaLeida
 * changes them, and it fills only the header fields that are empty. TextosDeRuta is checked for
 * the FPL route and the two plan lines. A route built with the point search and the airway
 * insertion is copied out and read back to equal rows, and hostile texts must stay within the
 * message and element limits.
 */
#include "route/TextoRuta.h"

#include "base/Conversion.h"
#include "route/BuscaPuntos.h"
#include "route/EdicionRuta.h"
#include "route/InsercionAerovia.h"
#include "tests/route/DatosRuta.h"

#include <gtest/gtest.h>

using namespace datos_ruta;

namespace {

// Madrid to Barcelona: UL150 runs CJN - PUNTA - ASTRO - FINAL; DUP is an
// NDB near Madrid and a fix near Barcelona.
Estado EstadoTexto()
{
    // DUP is a FIX row near Barcelona, listed first, and an NDB near Madrid. The reader must
    // therefore choose by the previous point, not by table order.
    Estado e;
    e.Aeropuertos.Agregar({"LEMD", "MADRID BARAJAS", "40471926", "-3562640", "1998"});
    e.Aeropuertos.Agregar({"LEBL", "BARCELONA EL PRAT", "41297100", "2078460", "12"});
    TablaTexto& r = e.Radioayudas;
    AgregarRadioayuda(r, "CJN", "VOR", "41975500", "-1682167", "CASTEJON", "115.60");
    AgregarRadioayuda(r, "DUP", "FIX", "41300000", "2000000", "", "", "LEB");
    AgregarRadioayuda(r, "DUP", "NDB", "40500000", "-3500000", "DUPLO", "385.");
    AgregarRadioayuda(r, "PUNTA", "FIX", "41800000", "-1000000");
    AgregarRadioayuda(r, "ASTRO", "FIX", "41500000", "0");
    AgregarRadioayuda(r, "FINAL", "FIX", "41400000", "1000000");
    // UL150 is stored from CJN to FINAL. A9 starts at the Madrid DUP, which its latitude 40500000
    // matches.
    AgregarAerovia(
        e.Aerovias, "UL150",
        {{"CJN", "41975500"}, {"PUNTA", "41800000"}, {"ASTRO", "41500000"}, {"FINAL", "41400000"}});
    AgregarAerovia(e.Aerovias, "A9", {{"DUP", "40500000"}, {"CJN", "41975500"}});
    // Towns have only a name and a position. Read under VFR, their row identifier is the first
    // five characters of the name, so "EL TARTER" becomes "EL TA".
    e.Poblaciones.Agregar({"ALCAL\xC1 DE HENARES", "40481667", "-3365000"});
    e.Poblaciones.Agregar({"EL TARTER", "42579520", "1653620"});
    return e;
}

// Rows as "IDENT" or "IDENT(ATS)", blanks of the ATS shown as "_".
std::string Resumen(const std::vector<FilaRuta>& filas)
{
    // Unlike the summary in the other route test, the ATS is not trimmed here. Its blanks show as
    // "_", so a padded "A9   " would print as "A9___".
    std::string s;
    for (const FilaRuta& f : filas) {
        s += (s.empty() ? "" : " ") + f[ColRuta::Ident];
        if (!f[ColRuta::ATS].empty()) {
            std::string ats = f[ColRuta::ATS];
            for (char& ch : ats)
                if (ch == ' ') ch = '_';
            s += "(" + ats + ")";
        }
    }
    return s;
}

}  // namespace

TEST(TextoRuta, TablaDeTextos)
{
    struct Caso {
        const char* texto;
        bool vfr;
        const char* filas;
        const char* salida;
        const char* destino;
        const char* nivel;  // "" when none is given
        bool haceVFR;
        const char* mensaje;  // "" when everything was read
    };
    // The start of every failure message; each case's mensaje holds only what follows it.
    const char* kNoLeida = "No se ha podido leer toda la ruta.";
    // S1130 is a metric level in tens of metres: 11 300 m is about 37 073 ft, which is expected as
    // 371. A045 gives 045 and marks the flight VFR, as N0100VFR does. Times after airports and
    // loose groups such as 151030 give no rows, and "lemd" is read as LEMD. 4090N fails with 90
    // minutes, 9030N is past the pole and 18001E past the antimeridian, while 9000S18000W lies
    // exactly on both limits.
    const Caso casos[] = {
        {"LEMD CJN UL150 ASTRO LEBL", false, "CJN(UL150) PUNTA(UL150) ASTRO", "LEMD", "LEBL", "",
         false, ""},
        {"lemd/36L N0450F350 DCT CJN UL150 ASTRO DCT LEBL/25R", false,
         "CJN(UL150) PUNTA(UL150) ASTRO", "LEMD", "LEBL", "350", false, ""},
        {"LEMD1000 M082F330 SID CJN STAR LEBL0102", false, "CJN", "LEMD", "LEBL", "330", false, ""},
        {"LEMD 151030 K0800S1130 CJN LEBL 0102", false, "CJN", "LEMD", "LEBL", "371", false, ""},
        {"LEMD N0120A045 CJN LEBL", false, "CJN", "LEMD", "LEBL", "045", true, ""},
        {"LEMD N0450FL350 CJN LEBL", false, "CJN", "LEMD", "LEBL", "350", false, ""},
        {"LEMD CJN/N0450F370 LEBL", false, "CJN", "LEMD", "LEBL", "370", false, ""},
        // Walked backwards, from FINAL to CJN.
        {"FINAL UL150 CJN", false, "FINAL(UL150) ASTRO(UL150) PUNTA(UL150) CJN", "", "", "", false,
         ""},
        // The same identifier twice: the one nearest the previous point.
        {"LEMD DUP LEBL", false, "DUP", "LEMD", "LEBL", "", false, ""},
        {"ASTRO DUP", false, "ASTRO DUP", "", "", "", false, ""},
        {"LEMD 4030N00340W 40N003W 403012N0034018W LEBL", false,
         "4030N00340W 40N003W 403012N0034018W", "LEMD", "LEBL", "", false, ""},
        {"LEMD alcal\xE1_de_henares EL_TA CJN LEBL", true, "ALCAL EL TA CJN", "LEMD", "LEBL", "",
         false, ""},
        {"LEMD N0100VFR ALCAL LEBL", false, "ALCAL", "LEMD", "LEBL", "", true, ""},
        {"CJN", false, "CJN", "", "", "", false, ""},
        {"LEMD", false, "", "LEMD", "", "", false, ""},
        {"", false, "", "", "", "", false, ""},
        // Failures: unknown elements and airways that do not join.
        {"LEMD CJN ZZZZ 4090N00340W UL150 ASTRO LEBL", false, "CJN(UL150) PUNTA(UL150) ASTRO",
         "LEMD", "LEBL", "", false, "\nPuntos o elementos desconocidos: ZZZZ, 4090N00340W"},
        // Past the pole or the antimeridian; on them is still on the globe.
        {"LEMD 9030N00340W 9000N18001E 9000S18000W LEBL", false, "9000S18000W", "LEMD", "LEBL", "",
         false, "\nPuntos o elementos desconocidos: 9030N00340W, 9000N18001E"},
        // An airway that does not join: its exit is still a point, reached direct.
        {"LEMD ASTRO A9 CJN CJN UL150 NADA LEBL", false, "ASTRO CJN CJN", "LEMD", "LEBL", "", false,
         "\nAerov\355as que no enlazan con el punto anterior: A9 de ASTRO a CJN, UL150 de CJN a "
         "NADA"},
        {"UL150 ASTRO CJN/N0450X350", false, "ASTRO", "", "", "", false,
         "\nPuntos o elementos desconocidos: CJN/N0450X350"
         "\nAerov\355as que no enlazan con el punto anterior: UL150 sin punto anterior a ASTRO"},
    };
    const Estado e = EstadoTexto();
    for (const Caso& k : casos) {
        Cabecera c;
        // The header's VFR flag lets town names be read; a VFR group in the text does the same, as
        // the N0100VFR case shows.
        c.VFR = k.vfr;
        const RutaLeida r = LeerTextoRuta(e, c, k.texto);
        EXPECT_EQ(Resumen(r.Filas), k.filas) << k.texto;
        // Salida and Destino are empty when the text names no airport, so "" stands for none.
        EXPECT_EQ(r.Salida ? r.Salida->Ident : "", k.salida) << k.texto;
        EXPECT_EQ(r.Destino ? r.Destino->Ident : "", k.destino) << k.texto;
        EXPECT_EQ(r.Nivel.value_or(""), k.nivel) << k.texto;
        EXPECT_EQ(r.VFR, k.haceVFR) << k.texto;
        const std::string m = *k.mensaje ? kNoLeida + std::string(k.mensaje) : "";
        EXPECT_EQ(MensajeFallosRuta(r.Fallos), m) << k.texto;
    }
    // Which of the two DUP was taken.
    const Cabecera c;
    // After LEMD the Madrid NDB is taken; after ASTRO, which lies toward Barcelona, the FIX is
    // taken.
    EXPECT_EQ(LeerTextoRuta(e, c, "LEMD DUP LEBL").Filas.at(0)[ColRuta::Tipo], "NDB");
    EXPECT_EQ(LeerTextoRuta(e, c, "ASTRO DUP").Filas.at(1)[ColRuta::Tipo], "FIX");
}

TEST(TextoRuta, FilasComoLasDeLosDialogos)
{
    const Estado e = EstadoTexto();
    Cabecera c;
    const RutaLeida r = LeerTextoRuta(e, c, "LEMD DUP A9 CJN 4005N00310W LEBL");
    // The two airports and the airway A9 give no rows of their own, so six elements give three
    // rows.
    ASSERT_EQ(r.Filas.size(), 3u);
    // Positions are printed as degrees and decimal minutes. 40500000 is 40.5 degrees, shown as
    // N40* 30.00', and CJN's 41975500 gives 0.9755 × 60 = 58.53 minutes. The airway A9 carries
    // three trailing blanks.
    EXPECT_EQ(r.Filas[0], (FilaRuta{"DUP", "NDB", "DUPLO", "385.", "N40* 30.00'", "W3* 30.00'",
                                    "LEM", "A9   "}));
    EXPECT_EQ(r.Filas[1], (FilaRuta{"CJN", "VOR", "CASTEJON", "115.60", "N41* 58.53'", "W1* 40.93'",
                                    "LEM", ""}));
    // A coordinate becomes a FIX row whose name is its own text.
    EXPECT_EQ(r.Filas[2], (FilaRuta{"4005N00310W", "FIX", "4005N00310W", "", "N40* 05.00'",
                                    "W3* 10.00'", "LE", ""}));
    // The departure record is converted the same way: 40471926 gives 0.471926 × 60 = 28.32
    // minutes.
    EXPECT_EQ(*r.Salida,
              (RegistroAeropuerto{"LEMD", "MADRID BARAJAS", "N40* 28.32'", "W3* 33.76'", "1998"}));
    // With VFR on, a town is read and the underscore in the text stands for a blank.
    c.VFR = true;
    const RutaLeida v = LeerTextoRuta(e, c, "EL_TARTER");
    ASSERT_EQ(v.Filas.size(), 1u);
    EXPECT_EQ(v.Filas[0],
              (FilaRuta{"EL TA", "FIX", "EL TARTER", "", "N42* 34.77'", "E1* 39.22'", "ESP", ""}));
}

// As the window pastes: the text read, its failures told, and only then
// what was understood applied.
TEST(TextoRuta, PegarAgregaLoEntendidoDespuesDeLeer)
{
    Estado e = EstadoTexto();
    Cabecera c;
    // A destination typed beforehand, which the text's LEBL must not replace.
    c.ApDestino = "LEVC";
    const std::string texto = "LEMD N0450F350 CJN ZZZZ LEBL";
    const RutaLeida leida = LeerTextoRuta(e, c, texto);
    EXPECT_EQ(MensajeFallosRuta(leida.Fallos),
              "No se ha podido leer toda la ruta.\nPuntos o elementos desconocidos: ZZZZ");
    // Reading changes nothing.
    EXPECT_TRUE(e.Ruta.empty());
    EXPECT_EQ(c.ApSalida, "");
    EXPECT_EQ(c.Nivel, "");
    // Asked to add what was understood: the header takes the departure (its
    // field is empty) but keeps its destination.
    AplicarRutaLeida(leida, e, c);
    EXPECT_EQ(Resumen(e.Ruta), "CJN");
    EXPECT_EQ(c.ApSalida, "LEMD");
    EXPECT_EQ(e.Salida.Nombre, "MADRID BARAJAS");
    EXPECT_EQ(c.ApDestino, "LEVC");
    // The header kept its destination, so no destination record was filled from LEBL.
    EXPECT_EQ(e.Destino.Ident, "");
    EXPECT_EQ(c.Nivel, "350");
    EXPECT_FALSE(c.VFR);
    // The header's level stays, and with it the flight rules.
    const auto pegar = [&](std::string_view t) {
        const RutaLeida r = LeerTextoRuta(e, c, t);
        EXPECT_TRUE(r.Fallos.empty()) << t;
        AplicarRutaLeida(r, e, c);
    };
    // The header's 350 is kept, so the A020 group neither replaces it nor turns the flight VFR.
    pegar("ASTRO N0100A020");
    EXPECT_EQ(Resumen(e.Ruta), "CJN ASTRO");
    EXPECT_EQ(c.Nivel, "350");
    EXPECT_FALSE(c.VFR);
    // With the level field cleared, the next text's A020 fills it and sets VFR.
    c.Nivel.clear();
    pegar("FINAL N0100A020");
    EXPECT_EQ(c.Nivel, "020");
    EXPECT_TRUE(c.VFR);
}

TEST(TextoRuta, TextosDeRuta)
{
    struct Caso {
        std::vector<std::pair<std::string, std::string>> filas;
        const char* fpl;
        const char* linea1;
        const char* linea2;
    };
    const std::string s7 = "ABCDEFG", s8 = "ABCDEFGH";
    // RutaFPL writes an airway once for a run of rows on it, so B(X) C(X) D gives "B X D" and C is
    // dropped; DCT joins points that have no airway. The plan lines use "." and no DCT, and keep
    // an airway even when no point follows it, as in "A.X".
    const Caso casos[] = {
        {{{"A", ""}, {"B", "X"}, {"C", "X"}, {"D", ""}, {"E", ""}},
         "A DCT B X D DCT E",
         "A.B.X.D.E",
         ""},
        {{{"A", "X"}, {"B", "Y"}, {"C", ""}}, "A X B Y C", "A.X.B.Y.C", ""},
        {{{"A", ""}, {"B", ""}}, "A DCT B", "A.B", ""},
        {{}, "", "", ""},
        // Airway names keep the blanks of the list; they are trimmed here,
        // and the comparison with the previous row is exact.
        {{{"A", "UN5  "}, {"B", "UN5"}, {"C", "un5"}, {"D", ""}},
         "A UN5 C un5 D",
         "A.UN5.C.un5.D",
         ""},
        // An airway with no exit point after it: a run of rows on it ends
        // at the last row; a lone dangling airway is dropped.
        {{{"A", ""}, {"B", "X"}, {"C", "X"}}, "A DCT B X C", "A.B.X", ""},
        {{{"A", ""}, {"B", "X"}}, "A DCT B", "A.B.X", ""},
        {{{"A", "X"}}, "A", "A.X", ""},
        // 48 characters still take the next row; 49 send it to line 2.
        {{{s7, ""}, {s7, ""}, {s7, ""}, {s7, ""}, {s7, ""}, {s7, ""}, {s7, ""}, {"H", ""}},
         "ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT H",
         "ABCDEFG.ABCDEFG.ABCDEFG.ABCDEFG.ABCDEFG.ABCDEFG.ABCDEFG",
         "H"},
        {{{s8, ""}, {s7, ""}, {s7, ""}, {s7, ""}, {s7, ""}, {s7, ""}, {"H", "J"}, {"K", ""}},
         "ABCDEFGH DCT ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT ABCDEFG DCT H J K",
         "ABCDEFGH.ABCDEFG.ABCDEFG.ABCDEFG.ABCDEFG.ABCDEFG",
         "H.J.K"},
    };
    for (const Caso& k : casos) {
        std::vector<FilaRuta> ruta;
        // Fila builds a row from only an identifier and an airway.
        for (const auto& [id, ats] : k.filas) ruta.push_back(Fila(id, ats));
        const TextosRuta t = TextosDeRuta(ruta);
        EXPECT_EQ(t.RutaFPL, k.fpl);
        EXPECT_EQ(t.PlanLinea1, k.linea1);
        EXPECT_EQ(t.PlanLinea2, k.linea2);
    }
}

TEST(TextoRuta, IdaYVueltaDelTextoDelMensaje)
{
    // A route made with the point search and the airway button.
    Estado e = EstadoTexto();
    // The two DUP rows come from different indices of the same search, so the final equality also
    // checks which namesake reading picks at each place.
    AgregarPunto(e, BuscarRadioayudas(e.Radioayudas, "DUP")[1]);
    AgregarPunto(e, BuscarRadioayudas(e.Radioayudas, "CJN")[0]);
    const std::string ul150 = AeroviasDeEntrada(e.Aerovias, "CJN")[0];
    // ElegirTramo takes the exit at index 2 of those offered, which the summary shows to be FINAL.
    // CJN, PUNTA and ASTRO get UL150, and an empty result is asserted.
    ASSERT_TRUE(
        InsertarTramo(e, ElegirTramo("UL150", SalidasDeAerovia(e.Aerovias, ul150, "CJN"), 2))
            .empty());
    AgregarPunto(e, BuscarRadioayudas(e.Radioayudas, "DUP")[0]);
    ASSERT_EQ(Resumen(e.Ruta), "DUP CJN(UL150) PUNTA(UL150) ASTRO(UL150) FINAL DUP");
    // RutaParaCopiar gives the route without airports: the run on UL150 is written once as "CJN
    // UL150 FINAL", and direct legs as DCT.
    const std::string texto = "LEMD " + RutaParaCopiar(e) + " LEBL";
    EXPECT_EQ(texto, "LEMD DUP DCT CJN UL150 FINAL DCT DUP LEBL");
    // Read into a second fresh Estado, so the rows compared come only from the text.
    Estado vacio = EstadoTexto();
    Cabecera c;
    const RutaLeida leida = LeerTextoRuta(vacio, c, texto);
    ASSERT_TRUE(leida.Fallos.empty());
    AplicarRutaLeida(leida, vacio, c);
    EXPECT_EQ(vacio.Ruta, e.Ruta);
}

TEST(TextoRuta, EntradasHostiles)
{
    const Estado e = EstadoTexto();
    const Cabecera c;
    std::string binario;
    // 37 is odd, so i*37 mod 256 passes through all 256 byte values in each block of 256.
    for (int i = 0; i < 4096; ++i) binario += static_cast<char>((i * 37) % 256);
    const std::string largo(200000, 'A');
    std::string muchos;
    for (int i = 0; i < 100000; ++i) muchos += "CJN ";
    // Each text must be read and give a message of at most 2000 characters, even when one unknown
    // element is 200 000 letters long.
    const std::string casos[] = {
        binario, largo,   largo + " UL150 " + largo, "CJN UL150",  "UL150", "CJN/", "/",
        "N0450", "4030N", std::string(1, '\0'),      "LEMD/ /LEBL"};
    for (const std::string& t : casos) {
        const RutaLeida r = LeerTextoRuta(e, c, t);
        EXPECT_LE(MensajeFallosRuta(r.Fallos).size(), 2000u);
    }
    // 100 000 elements is over the limit of 400, so nothing is read and a single message says so.
    const RutaLeida r = LeerTextoRuta(e, c, muchos);
    EXPECT_TRUE(r.Filas.empty());
    EXPECT_EQ(MensajeFallosRuta(r.Fallos),
              "La ruta tiene m\xE1s de 400 elementos y no se ha le\355do.");
}
