/*
 * Tests the writer of the older .PLN plan text and the steps around it. TextoPLN builds the text
 * from an Estado and a Cabecera, NombrePropuesto derives a file name from them, ComprobarPlan
 * reports one message for the first header or route item it finds missing, and EscribirPLN puts
 * the text on disk. Each test starts from the shared example state and header of the test-plan
 * helpers, changes a few fields, and checks either the whole output or the lines it must contain.
 * The disk tests expect a refused conversion or a failed write to leave the earlier file byte for
 * byte as it was.
 */
#include "formats/ExportarFS.h"
#include "formats/Exportacion.h"
#include "formats/ExportarSimuladores.h"

#include "base/Errores.h"
#include "os/Archivos.h"
#include "tests/plan/PlanPrueba.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ExportarFS, EjemploByteAByte)
{
    const Estado e = EstadoExportacion();
    const Cabecera c = CabeceraEjemplo();
    // The whole text is compared with a fixture file, so any change in field order, spacing or
    // CRLF line ends breaks this test.
    EXPECT_EQ(TextoPLN(e, c), LeerBytes(std::string(NAVIROX_FIXTURES) + "/ejemplo_ifr.PLN"));
    // Per the expected text, the name is registration, flight rule, departure name, "to",
    // destination name, then the extension passed in.
    EXPECT_EQ(NombrePropuesto(e, c, "PLN"), "ECABC IFR MADRID BARAJAS to BARCELONA EL PRAT.PLN");
}

TEST(ExportarFS, WaypointsDeLaRuta)
{
    Estado e = EstadoExportacion();
    // The rows are a VOR, an NDB and a row of type XYZ. The expected lines give them the letters
    // V, N and I. The ATS text "UN5  " is copied with its trailing blanks as the last field.
    e.Ruta = {Fila("AAA", "UN5  ", "VOR", "", "N1* 00.00'", "E1* 00.00'"),
              Fila("BBB", "", "NDB", "", "N2* 00.00'", "E2* 00.00'"),
              Fila("CCC", "", "XYZ", "", "N3* 00.00'", "E3* 00.00'")};
    Cabecera c = CabeceraEjemplo();
    c.VFR = true;
    // Level 085 is expected as cruising_altitude=08500: hundreds of feet times 100, padded to five
    // digits.
    c.Nivel = "085";
    const std::string t = TextoPLN(e, c);
    // The last two literals have no comma between them and form one string. The third row's line
    // must therefore be followed at once by the destination's line, numbered after the route rows.
    // That line ends in "," with no space before the CRLF, unlike the others.
    for (const char* linea :
         {"\r\ntype=VFR\r\n", "\r\ncruising_altitude=08500\r\n",
          "\r\nwaypoint.1=, AAA, , AAA, V, N1* 00.00', E1* 00.00', +000000.00, UN5  \r\n",
          "\r\nwaypoint.2=, BBB, , BBB, N, N2* 00.00', E2* 00.00', +000000.00, \r\n",
          "\r\nwaypoint.3=, CCC, , CCC, I, N3* 00.00', E3* 00.00', +000000.00, \r\n"
          "waypoint.4=, LEBL, , LEBL, A, N41* 17.85', E2* 04.70', +000000.00,\r\n"})
        EXPECT_NE(t.find(linea), std::string::npos) << linea;
    // The start of the destination line plus its length must equal the text size, so nothing may
    // follow that line.
    EXPECT_EQ(t.size(),
              t.rfind("waypoint.4=") + std::string("waypoint.4=, LEBL, , LEBL, A, N41* 17.85', "
                                                   "E2* 04.70', +000000.00,\r\n")
                                           .size());
}

TEST(ExportarFS, Comprobaciones)
{
    using Cambio = std::function<void(Estado&, Cabecera&)>;
    // Each case edits a fresh example state and header and gives the message expected from
    // ComprobarPlan. An empty message means nothing is returned, since value_or("") maps no result
    // to "".
    const std::pair<Cambio, const char*> casos[] = {
        {[](Estado&, Cabecera&) {}, ""},
        {[](Estado& e, Cabecera& c) {
             // Three items are cleared, but only the departure message is expected. Departure is
             // therefore checked before level and route, and only one message comes back.
             c.ApSalida.clear();
             c.Nivel.clear();
             e.Ruta.clear();
         },
         " No se introdujo aeropuerto de Salida"},
        {[](Estado&, Cabecera& c) {
             // With destination and level both cleared, the destination message is expected, so
             // destination is checked before level.
             c.ApDestino.clear();
             c.Nivel.clear();
         },
         " No se introdujo aeropuerto de Destino"},
        {[](Estado&, Cabecera& c) { c.Nivel.clear(); }, " No se introdujo nivel de vuelo"},
        {[](Estado&, Cabecera& c) { c.Carga.clear(); }, " No se introdujo carga de pago"},
        {[](Estado&, Cabecera& c) { c.AltitudFix.clear(); },
         " No se introdujo altitud en \xFAltimo fijo"},
        {[](Estado& e, Cabecera&) { e.Ruta.clear(); }, " No se introdujo ningun Punto de Ruta"},
        {[](Estado&, Cabecera& c) {
             // None of these edits fails the checks. A missing SSR or slot, an aircraft index of
             // -1 and a non-numeric load are all let through here.
             c.SSR.clear();
             c.Slot.clear();
             c.Aeronave = -1;
             c.Carga = "x";
         },
         ""},
    };
    for (const auto& [cambio, mensaje] : casos) {
        Estado e = EstadoEjemplo();
        Cabecera c = CabeceraEjemplo();
        cambio(e, c);
        EXPECT_EQ(ComprobarPlan(c, e).value_or(""), mensaje);
    }
}

TEST(ExportarFS, NombrePropuestoNoSaleDeLaCarpeta)
{
    struct Caso {
        const char* salida;
        const char* destino;
        const char* matricula;
        bool vfr;
        const char* ext;
        const char* nombre;
    };
    // Slashes, backslashes, colons, tabs and the characters *?"<>| are expected as '_'. Dots and
    // bytes above 127 stay as they are. With no separator left, a name like "../../etc/x" cannot
    // point outside the folder. An empty registration leaves the name starting with a blank.
    const Caso casos[] = {
        {"MADRID BARAJAS", "BARCELONA EL PRAT", "ECABC", true, "PLA",
         "ECABC VFR MADRID BARAJAS to BARCELONA EL PRAT.PLA"},
        {"../../etc/x", "C:\\WIN", "EC/AB", false, "PLN", "EC_AB IFR .._.._etc_x to C__WIN.PLN"},
        {"A*B?\"<>|", "T\tU", "", false, "PLA", " IFR A_B_____ to T_U.PLA"},
        {"M\xC1LAGA", "ALMER\315A", "ECX", false, "PLN", "ECX IFR M\xC1LAGA to ALMER\315A.PLN"},
    };
    for (const Caso& k : casos) {
        Estado e = EstadoEjemplo();
        e.Salida.Nombre = k.salida;
        e.Destino.Nombre = k.destino;
        e.Aeronaves[0].Matricula = k.matricula;
        Cabecera c = CabeceraEjemplo();
        c.VFR = k.vfr;
        EXPECT_EQ(NombrePropuesto(e, c, k.ext), k.nombre);
    }
}

TEST(ExportarFS, RechazaLoQueRechazanLasOtrasExportaciones)
{
    // A route row whose coordinates a plan file left empty, and a level that
    // is no number: the XML and FMS plans refuse them, and so does this one,
    // before the file is touched.
    CarpetaTemporal dir("pln_rechazo");
    const std::string ruta = dir / "plan.PLN";
    // The file is filled in advance so each refusal below can be checked against unchanged bytes.
    EscribirBytes(ruta, "anterior");
    struct Caso {
        const char* que;
        void (*cambiar)(Estado&, Cabecera&);
    };
    const Caso casos[] = {
        {"latitud vacia", [](Estado& e, Cabecera&) { e.Ruta[0][ColRuta::Latitud].clear(); }},
        {"longitud vacia", [](Estado& e, Cabecera&) { e.Ruta[0][ColRuta::Longitud].clear(); }},
        {"nivel", [](Estado&, Cabecera& c) { c.Nivel = "F35"; }},
    };
    for (const Caso& k : casos) {
        Estado e = EstadoExportacion();
        Cabecera c = CabeceraEjemplo();
        k.cambiar(e, c);
        EXPECT_THROW(TextoPlanXML(e, c), ErrorConversion) << k.que;
        EXPECT_THROW(EscribirPLN(e, c, ruta), ErrorConversion) << k.que;
        EXPECT_EQ(LeerBytes(ruta), "anterior") << k.que;
    }
}

TEST(ExportarFS, EscrituraFallidaDejaElArchivoAnterior)
{
    CarpetaTemporal dir("pln_disco");
    const std::string ruta = dir / "plan.PLN";
    EscribirBytes(ruta, "anterior");
    // The write is made to fail through DiscoLleno(10), and EscribirPLN must report that as
    // ErrorArchivo.
    EXPECT_THROW(EscribirPLN(EstadoExportacion(), CabeceraEjemplo(), ruta, DiscoLleno(10)),
                 ErrorArchivo);
    EXPECT_EQ(LeerBytes(ruta), "anterior");
    // The folder must still hold a single file, so a failed write leaves no second file behind.
    EXPECT_EQ(dir.Cuenta(), 1u);
    // A normal write to the same path afterwards must replace the file with exactly TextoPLN's
    // text.
    EscribirPLN(EstadoExportacion(), CabeceraEjemplo(), ruta);
    EXPECT_EQ(LeerBytes(ruta), TextoPLN(EstadoExportacion(), CabeceraEjemplo()));
}
