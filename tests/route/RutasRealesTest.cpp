// Routes as dispatchers, networks and charts write them, read against a
// small database of the places they name (positions rounded from the charts).
#include "route/TextoRuta.h"

#include "base/Conversion.h"
#include "tests/route/DatosRuta.h"

#include <gtest/gtest.h>

using namespace datos_ruta;

namespace {

// Builds the database these tests share and returns it by value, so a test that changes its copy
// leaves the others untouched. Positions are millionths of a degree, with west and south negative:
// Heathrow's 51477500 and -461389 are 51.4775 N and 0.461389 W.
Estado EstadoMundo()
{
    Estado e;
    TablaTexto& a = e.Aeropuertos;
    a.Agregar({"EGLL", "LONDON HEATHROW", "51477500", "-461389", "83"});
    a.Agregar({"LFPG", "PARIS CHARLES DE GAULLE", "49009722", "2547778", "392"});
    a.Agregar({"KJFK", "NEW YORK KENNEDY", "40639722", "-73778889", "13"});
    a.Agregar({"KBOS", "BOSTON LOGAN", "42363056", "-71006389", "20"});
    a.Agregar({"LEMD", "MADRID BARAJAS", "40471926", "-3562640", "1998"});
    a.Agregar({"LEBL", "BARCELONA EL PRAT", "41297100", "2078460", "12"});
    // Each namesake pair has one point on these routes and one far away, so every case that names
    // MID or PUT also checks which of the two rows the reader picks.
    TablaTexto& r = e.Radioayudas;
    // Namesakes on other continents come first in the table.
    AgregarRadioayuda(r, "MID", "VOR", "20936667", "-89658333", "MERIDA", "117.70", "MM");
    AgregarRadioayuda(r, "MID", "VOR", "51053833", "-625000", "MIDHURST", "114.00", "EG");
    AgregarRadioayuda(r, "PUT", "VOR", "8113333", "98316667", "PHUKET", "116.90", "VT");
    AgregarRadioayuda(r, "PUT", "VOR", "41956000", "-71845000", "PUTNAM", "117.40", "K6");
    AgregarRadioayuda(r, "BOGNA", "FIX", "51083333", "-150000", "", "", "EG");
    AgregarRadioayuda(r, "HARDY", "FIX", "50698333", "1000000", "", "", "EG");
    AgregarRadioayuda(r, "BIBAX", "FIX", "49600000", "2050000", "", "", "LF");
    AgregarRadioayuda(r, "MERIT", "FIX", "41381944", "-73137500", "", "", "K6");
    AgregarRadioayuda(r, "HFD", "VOR", "41641111", "-72547222", "HARTFORD", "114.90", "K6");
    AgregarRadioayuda(r, "CJN", "VOR", "40371667", "-2546667", "CASTEJON", "115.60", "LE");
    AgregarRadioayuda(r, "SELVA", "FIX", "41196175", "1166272", "", "", "LE");
    AgregarRadioayuda(r, "LNZ", "VOR", "48232000", "14098000", "LINZ", "116.60", "LO");
    AgregarRadioayuda(r, "ZAR", "VOR", "41659000", "-1053000", "ZARAGOZA", "114.30", "LE");
    // Each airway point pairs an identifier with a latitude. 51053833 is the Midhurst row's
    // latitude, not Merida's, which ties L612 to the MID near the route.
    AgregarAerovia(e.Aerovias, "L612",
                   {{"MID", "51053833"}, {"BOGNA", "51083333"}, {"HARDY", "50698333"}});
    AgregarAerovia(e.Aerovias, "UM605", {{"HARDY", "50698333"}, {"BIBAX", "49600000"}});
    // J42 runs from HFD to the Putnam PUT, so "HFD J42 PUT" walks it in its stored order.
    AgregarAerovia(e.Aerovias, "J42", {{"HFD", "41641111"}, {"PUT", "41956000"}});
    // ZAR lies between CJN and SELVA on UN975, so the text "CJN UN975 SELVA" must come back as
    // three rows with ZAR filled in.
    AgregarAerovia(e.Aerovias, "UN975",
                   {{"CJN", "40371667"}, {"ZAR", "41659000"}, {"SELVA", "41196175"}});
    return e;
}

// Rows as "IDENT" or "IDENT(ATS)", with "@LEVEL" where the level changes.
std::string Resumen(const RutaLeida& r)
{
    std::string s;
    // One word per row. The ATS column of a row names the airway that leaves that point, so "MID
    // L612 BOGNA" shows as "MID(L612) BOGNA".
    for (size_t i = 0; i < r.Filas.size(); ++i) {
        const FilaRuta& f = r.Filas[i];
        s += (s.empty() ? "" : " ") + f[ColRuta::Ident];
        // The ATS column is trimmed because it can carry trailing blanks, as "A9   " does in the
        // rows of the other route test.
        const std::string ats(Recortar(f[ColRuta::ATS]));
        if (!ats.empty()) s += "(" + ats + ")";
        // Niveles can be shorter than Filas, so the index is checked before reading it; a row past
        // its end, or with an empty entry, gets no "@".
        if (i < r.Niveles.size() && !r.Niveles[i].empty()) s += "@" + r.Niveles[i];
    }
    return s;
}

std::string Procedimientos(const ProcedimientosVuelo& p)
{
    // The four fields are joined with "|", so a flight with no procedures reads "|||" and a SID
    // alone reads "|MID1G||".
    return p.PistaSalida + "|" + p.Sid + "|" + p.Star + "|" + p.PistaDestino;
}

TEST(RutasReales, TablaDeRutas)
{
    struct Caso {
        const char* texto;
        const char* filas;
        const char* procedimientos;  // departure runway|SID|STAR|destination runway
        const char* nivel;
        const char* desconocidos;  // elements reported, "" when all was read
    };
    // In the first text, N0410F190 gives the level 190. MID1G, right after the departure airport,
    // is the SID, and BIBA9W, right before the destination, is the STAR. The runways come from
    // "/27R" and "/26L", and the airports themselves never become rows.
    const Caso casos[] = {
        {"EGLL/27R N0410F190 MID1G MID L612 BOGNA DCT HARDY UM605 BIBAX BIBA9W LFPG/26L",
         "MID(L612) BOGNA HARDY(UM605) BIBAX", "27R|MID1G|BIBA9W|26L", "190", ""},
        {"KJFK/31L N0430F240 GREKI7 MERIT HFD J42 PUT ROBUC3 KBOS/04R",
         "MERIT HFD(J42) PUT", "31L|GREKI7|ROBUC3|04R", "240", ""},
        {"LEMD/36L N0450F340 CJN2T CJN UN975 SELVA SELVA2Y LEBL/25R",
         "CJN(UN975) ZAR(UN975) SELVA", "36L|CJN2T|SELVA2Y|25R", "340", ""},
        // The words SID and STAR, a time and runways written RW.
        {"EGLL1200/RW09L N0410F190 SID MID1G MID STAR LFPG/RW26L", "MID", "09L|MID1G||26L", "190",
         ""},
        // A level change in the middle is kept with its point.
        {"EGLL N0410F190 MID L612 HARDY/N0440F330 UM605 BIBAX LFPG",
         "MID(L612) BOGNA(L612) HARDY(UM605)@330 BIBAX", "|||", "190", ""},
        {"LEMD N0450F340 CJN/N0450F360 ZAR/M082F380 SELVA LEBL", "CJN@360 ZAR@380 SELVA", "|||",
         "340", ""},
        // Without airports, a procedure may still open or close the text.
        {"MID1G MID L612 HARDY", "MID(L612) BOGNA(L612) HARDY", "|MID1G||", "", ""},
        {"MERIT DCT HFD ROBUC3", "MERIT HFD", "||ROBUC3|", "", ""},
        // Coordinates across the ocean and a namesake taken near the route.
        {"KJFK N0480F350 MERIT 41N070W PUT KBOS", "MERIT 41N070W PUT", "|||", "350", ""},
        // Well-formed names in the middle of the route are no procedures;
        // neither are names of the wrong form at the ends.
        {"EGLL MID MID1G HARDY LFPG", "MID HARDY", "|||", "", "MID1G"},
        {"EGLL MIDHURST1G MID LFPG", "MID", "|||", "", "MIDHURST1G"},
        {"EGLL MID 1G LFPG", "MID", "|||", "", "1G"},
        {"EGLL M1D1G MID LFPG", "MID", "|||", "", "M1D1G"},
        // A runway that is not one is left out, as before.
        {"EGLL/99X MID LFPG/RWY", "MID", "|||", "", ""},
    };
    // Built once and const: reading a text leaves the Estado unchanged, so every case can share
    // it.
    const Estado e = EstadoMundo();
    for (const Caso& k : casos) {
        // A new empty header for each case, so no airport or level from one case reaches the next.
        const Cabecera c;
        const RutaLeida r = LeerTextoRuta(e, c, k.texto);
        EXPECT_EQ(Resumen(r), k.filas) << k.texto;
        EXPECT_EQ(Procedimientos(r.Procedimientos), k.procedimientos) << k.texto;
        EXPECT_EQ(r.Nivel.value_or(""), k.nivel) << k.texto;
        // With no unknown elements the expected message is empty; otherwise it is the fixed
        // heading followed by the list of elements.
        const std::string m = *k.desconocidos ? "No se ha podido leer toda la ruta.\nPuntos o "
                                                "elementos desconocidos: " +
                                                    std::string(k.desconocidos)
                                              : "";
        EXPECT_EQ(MensajeFallosRuta(r.Fallos), m) << k.texto;
    }
}

TEST(RutasReales, NombresDeProcedimientoYPista)
{
    // The accepted names have two to six capital letters, one digit, at most one letter after it
    // and no more than seven characters in all. Each rejected name breaks one of these rules;
    // ABCDEF1A, for example, is eight characters long.
    for (const char* n : {"MID1G", "GREKI7", "ROBUC3", "BIBA9W", "SELVA2Y", "AB1", "ABCDEF1"})
        EXPECT_TRUE(EsNombreProcedimiento(n)) << n;
    for (const char* n : {"", "A1", "MID", "MID12", "MID1GG", "ABCDEFG1", "ABCDEF1A", "1G", "MID-1",
                          "mid1g"})
        EXPECT_FALSE(EsNombreProcedimiento(n)) << n;
    // A runway is 01 to 36 with an optional L, R or C, and an optional RW before it; a single
    // digit is padded, so "9" gives "09". "37", "00", an X suffix, three digits, "R27" and a bare
    // "RW" give no runway.
    const std::pair<const char*, const char*> pistas[] = {
        {"27R", "27R"}, {"9", "09"}, {"RW04L", "04L"}, {"36", "36"}, {"01C", "01C"},
        {"37", ""},     {"00", ""},  {"27X", ""},      {"", ""},     {"123", ""},
        {"RW", ""},     {"R27", ""},
    };
    // value_or("") turns a rejected runway into "", which is how the table writes it.
    for (const auto& [texto, pista] : pistas)
        EXPECT_EQ(PistaDeTexto(texto).value_or(""), pista) << texto;
}

// "Add what was understood" keeps every point the database holds.
TEST(RutasReales, AgregarLoEntendidoGuardaCadaPunto)
{
    // A fresh copy of the database, because this test replaces its airways.
    Estado e = EstadoMundo();
    // Here L612 does not reach BOGNA.
    e.Aerovias = TablaTexto{3};
    AgregarAerovia(e.Aerovias, "L612", {{"MID", "51053833"}, {"HARDY", "50698333"}});
    AgregarAerovia(e.Aerovias, "UM605", {{"HARDY", "50698333"}, {"BIBAX", "49600000"}});
    Cabecera c;
    const std::string texto =
        "EGLL/27R N0410F190 MID1G MID L612 BOGNA DCT HARDY UM605 BIBAX BIBA9W LFPG/26L";
    const RutaLeida leida = LeerTextoRuta(e, c, texto);
    // Applied despite the failure. The points still join the route in order, and the header takes
    // the departure and level because its fields are empty.
    AplicarRutaLeida(leida, e, c);
    EXPECT_EQ(MensajeFallosRuta(leida.Fallos),
              "No se ha podido leer toda la ruta.\nAerov\355as que no enlazan con el punto "
              "anterior: L612 de MID a BOGNA");
    std::string idents;
    for (const FilaRuta& f : e.Ruta)
        idents += f[ColRuta::Ident] + "(" + std::string(Recortar(f[ColRuta::ATS])) + ") ";
    // MID gets no airway because L612 could not be followed to BOGNA, and BOGNA has DCT after it.
    // BIBAX is the last point, so only HARDY keeps its airway.
    EXPECT_EQ(idents, "MID() BOGNA() HARDY(UM605) BIBAX() ");
    // The Midhurst MID was taken even though the Merida row comes first in the table, because it
    // is the namesake near the route.
    EXPECT_EQ(e.Ruta[0][ColRuta::Nombre], "MIDHURST");
    EXPECT_EQ(c.ApSalida, "EGLL");
    EXPECT_EQ(c.Nivel, "190");
    EXPECT_EQ(Procedimientos(e.Procedimientos), "27R|MID1G|BIBA9W|26L");
}

TEST(RutasReales, NivelDeLaCabeceraYCambiosDeNivel)
{
    Estado e = EstadoMundo();
    Cabecera c;
    c.ApSalida = "EGLL";
    c.ApDestino = "LFPG";
    c.Nivel = "350";
    // Read, then applied, as the window pastes.
    const auto pegar = [&](std::string_view texto) {
        const RutaLeida r = LeerTextoRuta(e, c, texto);
        ASSERT_TRUE(r.Fallos.empty()) << texto;
        AplicarRutaLeida(r, e, c);
    };
    // The header already holds 350, so the text's F190 does not replace it. The change at HARDY is
    // kept in NivelesRuta at HARDY's index.
    pegar("EGLL N0410F190 MID L612 HARDY/N0440F330 UM605 BIBAX LFPG");
    EXPECT_EQ(c.Nivel, "350");
    // There are four rows (MID, BOGNA, HARDY, BIBAX) but only three entries: the list ends at the
    // last row that has a level change.
    EXPECT_EQ(e.NivelesRuta, (std::vector<std::string>{"", "", "330"}));
    // A second text appends its changes after the rows already there; its
    // first group is its cruising level, which the header already has.
    pegar("MID/N0400F300 HARDY/N0400F280");
    // The second text adds MID and HARDY as rows 4 and 5. MID's 300 is that text's cruising level
    // and is dropped, HARDY's 280 lands at index 5, and index 3 (BIBAX) is filled with "".
    EXPECT_EQ(e.NivelesRuta, (std::vector<std::string>{"", "", "330", "", "", "280"}));
    EXPECT_EQ(c.Nivel, "350");
}

TEST(RutasReales, ProcedimientosSoloDelAeropuertoDelVuelo)
{
    struct Caso {
        const char* salida;
        const char* destino;
        bool rutaPrevia;
        const char* texto;
        const char* queda;
    };
    // A procedure is kept only if the header airport at its end is empty or equal to the text's:
    // with EGLL to KBOS the SID stays and the STAR goes. With no airport in the text, an opening
    // procedure counts as a SID only while the route is empty, while a closing one is still kept
    // as a STAR after existing rows.
    const Caso casos[] = {
        {"", "", false, "EGLL/27R MID1G MID BIBA9W LFPG/26L", "27R|MID1G|BIBA9W|26L"},
        {"EGLL", "LFPG", false, "EGLL/27R MID1G MID BIBA9W LFPG/26L", "27R|MID1G|BIBA9W|26L"},
        // Another flight's airports: their procedures are not this flight's.
        {"KJFK", "KBOS", false, "EGLL/27R MID1G MID BIBA9W LFPG/26L", "|||"},
        {"EGLL", "KBOS", false, "EGLL/27R MID1G MID BIBA9W LFPG/26L", "27R|MID1G||"},
        // No airport in the text: a departure only at the start of the route.
        {"EGLL", "LFPG", false, "MID1G MID", "|MID1G||"},
        {"EGLL", "LFPG", true, "MID1G MID", "|||"},
        {"EGLL", "LFPG", true, "MID BIBA9W", "||BIBA9W|"},
    };
    for (const Caso& k : casos) {
        Estado e = EstadoMundo();
        // A row already in the route, so the pasted text no longer opens it.
        if (k.rutaPrevia) e.Ruta.push_back(Fila("HARDY"));
        Cabecera c;
        c.ApSalida = k.salida;
        c.ApDestino = k.destino;
        // Read and applied in one step; only what AplicarRutaLeida writes into the Estado is
        // checked.
        AplicarRutaLeida(LeerTextoRuta(e, c, k.texto), e, c);
        EXPECT_EQ(Procedimientos(e.Procedimientos), k.queda) << k.salida << " " << k.texto;
    }
}

// A question comes back only when an airport is known in both the text and the header and the two
// differ. A side missing from either is written "?", and "KJFK MID" asks nothing because the
// header's departure is empty and the text has no destination.
TEST(RutasReales, PreguntaSiLosAeropuertosSonOtros)
{
    const Estado e = EstadoMundo();
    Cabecera c;
    c.ApSalida = "EGLL";
    c.ApDestino = "LFPG";
    const RutaLeida otra = LeerTextoRuta(e, c, "KJFK MERIT HFD J42 PUT KBOS");
    EXPECT_EQ(PreguntaAeropuertosRuta(otra, c).value_or(""),
              "La ruta va de KJFK a KBOS y el vuelo, de EGLL a LFPG.\n\xBF" "A\xF1"
              "adir sus puntos a la ruta de todos modos?");
    EXPECT_FALSE(PreguntaAeropuertosRuta(LeerTextoRuta(e, c, "EGLL MID LFPG"), c));
    EXPECT_FALSE(PreguntaAeropuertosRuta(LeerTextoRuta(e, c, "MID HARDY"), c));
    EXPECT_EQ(PreguntaAeropuertosRuta(LeerTextoRuta(e, c, "EGLL MID KBOS"), c).value_or(""),
              "La ruta va de EGLL a KBOS y el vuelo, de EGLL a LFPG.\n\xBF" "A\xF1"
              "adir sus puntos a la ruta de todos modos?");
    Cabecera vacia;
    vacia.ApDestino = "LFPG";
    EXPECT_EQ(PreguntaAeropuertosRuta(LeerTextoRuta(e, vacia, "MID KBOS"), vacia).value_or(""),
              "La ruta va de ? a KBOS y el vuelo, de ? a LFPG.\n\xBF" "A\xF1"
              "adir sus puntos a la ruta de todos modos?");
    EXPECT_FALSE(PreguntaAeropuertosRuta(LeerTextoRuta(e, vacia, "KJFK MID"), vacia));
}

}  // namespace
