/*
 * Tests of the plan file: TextoPLA builds its text from an Estado and a Cabecera, and GuardarPlan
 * writes it to disk. LeerPlan or LeerPlanArchivo parse the text into a PlanArchivo, and
 * AplicarPlan copies that into an Estado and a Cabecera. As these cases write it, the file is a
 * bracketed first line, then a departure line, a destination line and a flight line, all
 * '#'-separated. The fifth line holds the number of rows less one. Then come the rows, and after
 * them optional PROCEDIMIENTOS and NIVEL lines. The cases cover round trips, malformed fields,
 * limits on counts and coordinates, and failures that must leave existing state or files as they
 * were.
 */
#include "formats/ArchivoPlan.h"

#include "base/Errores.h"
#include "os/Archivos.h"
#include "tests/plan/PlanPrueba.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// Parses text held in memory, with no file involved.
PlanArchivo Leer(const std::string& texto)
{
    std::istringstream in(texto);
    return LeerPlan(in);
}

// Bracketed first line, then departure and destination, each with a code, a name, a latitude and a
// longitude in degrees and decimal minutes, and a number.
const std::string kCabeza =
    "[Navirox v5.01a]\r\n"
    "LEMD#MADRID BARAJAS#N40* 28.32'#W3* 33.63'#1998#\r\n"
    "LEBL#BARCELONA EL PRAT#N41* 37.07'#E1* 37.32'#14#\r\n";
}  // namespace

TEST(ArchivoPlan, TextoDelPlan)
{
    Estado e = EstadoEjemplo();
    e.Ruta.push_back(Fila("BCN", "UN5  ", "VOR", "116.70"));
    Cabecera c = CabeceraEjemplo();
    c.Slot.clear();
    // Row fields are written as held, trailing spaces of "UN5  " included. An empty slot leaves
    // "##", and three rows give a count line of "2".
    EXPECT_EQ(TextoPLA(e, c), kCabeza +
                                  "350#IFR#B737-800#30000#5000#7000##\r\n"
                                  "2\r\n"
                                  "CJN#VOR#CASTEJON#115.60#N41* 10.02'#W2* 47.03'#LE#UN725#\r\n"
                                  "MAMES#FIX#MAMES##N41* 57.92'#W0* 06.38'#LE##\r\n"
                                  "BCN#VOR#BCN#116.70#N41* 00.00'#W1* 00.00'#LE#UN5  #\r\n");
    c.Aeronave = -1;
    c.VFR = true;
    e.Ruta.clear();
    // Aircraft -1 writes an empty name, VFR writes "VFR", and an empty route writes a count of -1.
    EXPECT_EQ(TextoPLA(e, c), kCabeza + "350#VFR##30000#5000#7000##\r\n-1\r\n");
}

TEST(ArchivoPlan, GuardarYCargarDevuelveLoMismo)
{
    CarpetaTemporal dir("pla_ida_vuelta");
    Estado e = EstadoEjemplo();
    e.Aeronaves.push_back(B737());
    e.Aeronaves.back().Identificacion = "A320";
    // Leading and trailing spaces and empty fields must survive the round trip, as must the slot "
    // 1 " and the cleared SSR.
    e.Ruta.push_back(Fila(" B N", "UN5  ", "NDB", "", "", ""));
    Cabecera c = CabeceraEjemplo();
    c.VFR = true;
    c.Aeronave = 1;
    c.SSR.clear();
    c.Slot = " 1 ";
    GuardarPlan(e, c, dir / "p.PLA");

    Estado otro = EstadoEjemplo();
    // The same aircraft list, so that the name read back resolves to index 1 again; departure and
    // route are emptied so that equality can only come from the file.
    otro.Aeronaves = e.Aeronaves;
    otro.Salida = {};
    otro.Ruta.clear();
    Cabecera otraCab;
    AplicarPlan(LeerPlanArchivo(dir / "p.PLA"), otro, otraCab);
    EXPECT_EQ(otro.Salida, e.Salida);
    EXPECT_EQ(otro.Destino, e.Destino);
    EXPECT_EQ(otro.Ruta, e.Ruta);
    EXPECT_EQ(otraCab, c);
}

TEST(ArchivoPlan, LecturaDeCamposYLineas)
{
    // "#" inside a field cuts it and shifts the rest; a last field without
    // "#" is empty; a short file gives empty rows; text after 500 characters
    // of the rest of a line is lost.
    const PlanArchivo p = Leer(kCabeza +
                               "350#IFR#B737#30000#5000#7000#1030#\n3\n"
                               "A#B#C#D#E#F#G#H#\n"
                               "A#B#N#OMBRE#D#E#F#G#H#\r\n"
                               "A#B#C#D#E#F#G#UN5\r\n");
    // Line five reads "3", so four rows: the first has eight fields, and the extra '#' in the
    // second drops "H". The third's last field has no closing '#', and the fourth row is past the
    // end of the file and empty.
    ASSERT_EQ(p.Ruta.size(), 4u);
    EXPECT_EQ(p.Ruta[0], (FilaRuta{"A", "B", "C", "D", "E", "F", "G", "H"}));
    EXPECT_EQ(p.Ruta[1], (FilaRuta{"A", "B", "N", "OMBRE", "D", "E", "F", "G"}));
    EXPECT_EQ(p.Ruta[2], (FilaRuta{"A", "B", "C", "D", "E", "F", "G", ""}));
    EXPECT_EQ(p.Ruta[3], FilaRuta{});
    EXPECT_EQ(p.Slot, "1030");

    // After "350#", 497 x's plus "#A#" make exactly 500 kept characters, so "B" is cut and Carga
    // is empty.
    const PlanArchivo largo = Leer(kCabeza + "350#" + std::string(497, 'x') + "#A#B#\r\n-1\r\n");
    EXPECT_EQ(largo.TipoVuelo, std::string(497, 'x'));
    EXPECT_EQ(largo.NombreAeronave, "A");
    EXPECT_EQ(largo.Carga, "");  // beyond the 500 characters kept after "350#"

    // Only two lines, so line five reads as empty and fails to convert.
    EXPECT_THROW(Leer("[x]\r\nLEMD#MADRID"), ErrorConversion);  // no line 5
    // "350" without '#' is a last field and reads as empty; a count of 0 gives one empty row.
    const PlanArchivo vacio = Leer(kCabeza + "350\r\n0\r\n");
    EXPECT_EQ(vacio.Nivel, "");
    ASSERT_EQ(vacio.Ruta.size(), 1u);
    EXPECT_EQ(vacio.Ruta[0], FilaRuta{});
    // A count of -7 gives no rows, and the "A#" line after it is not taken as one.
    EXPECT_TRUE(Leer(kCabeza + "\r\n-7\r\nA#\r\n").Ruta.empty());
}

TEST(ArchivoPlan, LineaCincoMala)
{
    // Line five must be a plain integer. The limit message reports the row count, the value plus
    // one, so 2147483647 shows 2147483648 and 10000 shows 10001, over the maximum of 10000.
    const std::pair<std::string, std::string> casos[] = {
        {"2 ", "'2 ' is not a valid integer value"},
        {"dos", "'dos' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"2147483647", "El plan anuncia 2147483648 puntos de ruta; el m\xE1ximo es 10000"},
        {"10000", "El plan anuncia 10001 puntos de ruta; el m\xE1ximo es 10000"},
    };
    for (const auto& [linea, mensaje] : casos) {
        try {
            Leer(kCabeza + "350#IFR#B737#1#2#3#4#\r\n" + linea + "\r\n");
            ADD_FAILURE() << linea;
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(x.what(), mensaje);
        }
    }
    // 9999 announces exactly 10000 rows, the most accepted; they are empty because the file ends.
    EXPECT_EQ(Leer(kCabeza + "\r\n9999\r\n").Ruta.size(), 10000u);
}

// A coordinate of the file that reads as degrees off the globe is refused
// with its point; one that does not read is left to the calculation.
TEST(ArchivoPlan, CoordenadasFueraDelGlobo)
{
    struct Caso {
        const char* latitudFila2;
        const char* longitudDestino;
        const char* mensaje;  // "" when the plan is read
    };
    // S89* 60.01' is 89 + 60.01/60 degrees, over 90, and W180* 00.60' is 180.01, over 180. Exactly
    // 90 and 180 pass, and "N*" does not read as degrees, so it is not refused.
    const Caso casos[] = {
        {"N95* 00.00'", "E1* 37.32'",
         "El punto 2 de la ruta (MAMES) tiene la latitud N95* 00.00', m\xE1s all\xE1 de 90 "
         "grados al norte o al sur."},
        {"S89* 60.01'", "E1* 37.32'",
         "El punto 2 de la ruta (MAMES) tiene la latitud S89* 60.01', m\xE1s all\xE1 de 90 "
         "grados al norte o al sur."},
        {"N41* 57.92'", "W180* 00.60'",
         "El aeropuerto de destino (LEBL) tiene la longitud W180* 00.60', m\xE1s all\xE1 de 180 "
         "grados al este o al oeste."},
        {"S90* 00.00'", "W180* 00.00'", ""},
        {"N*", "E1* 37.32'", ""},
    };
    for (const Caso& c : casos) {
        Estado e = EstadoEjemplo();
        // Ruta[1] is the second row, which the message calls "punto 2".
        e.Ruta[1][ColRuta::Latitud] = c.latitudFila2;
        e.Destino.Longitud = c.longitudDestino;
        const std::string texto = TextoPLA(e, CabeceraEjemplo());
        if (!*c.mensaje) {
            EXPECT_EQ(Leer(texto).Ruta, e.Ruta) << c.latitudFila2;
            continue;
        }
        try {
            Leer(texto);
            ADD_FAILURE() << c.mensaje;
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(x.what(), std::string(c.mensaje));
        }
    }
}

TEST(ArchivoPlan, CargaFallidaNoTocaElPlanActual)
{
    CarpetaTemporal dir("pla_fallo");
    // The count line "x" fails to convert after the header has been read.
    EscribirBytes(dir / "malo.PLA", kCabeza + "100#VFR#B737#1#2#3#4#\r\nx\r\n");
    Estado e = EstadoEjemplo();
    Cabecera c = CabeceraEjemplo();
    auto cargar = [&](const std::string& ruta) {
        const PlanArchivo p = LeerPlanArchivo(ruta);  // throws before anything is applied
        AplicarPlan(p, e, c);
    };
    EXPECT_THROW(cargar(dir / "malo.PLA"), ErrorConversion);
    EXPECT_THROW(cargar(dir / "no_existe.PLA"), ErrorArchivo);
    // Neither failure, bad content or missing file, changed the route, departure or header.
    EXPECT_EQ(e.Ruta, EstadoEjemplo().Ruta);
    EXPECT_EQ(e.Salida, EstadoEjemplo().Salida);
    EXPECT_EQ(c, CabeceraEjemplo());
}

TEST(ArchivoPlan, EleccionDeAeronaveYTipo)
{
    std::vector<Aeronave> lista(3, B737());
    lista[0].Identificacion = "A";
    lista[1].Identificacion = "B";
    lista[2].Identificacion = "A";
    // Of two matching identifications the later index wins. Matching is case-sensitive, so "a"
    // finds none and gives 0 on a non-empty list; an empty list gives -1.
    EXPECT_EQ(ElegirAeronave(lista, "A"), 2);
    EXPECT_EQ(ElegirAeronave(lista, "B"), 1);
    EXPECT_EQ(ElegirAeronave(lista, "a"), 0);
    EXPECT_EQ(ElegirAeronave({}, "A"), -1);

    // "VFR" sets the flag and "IFR" clears it; "vfr" and an empty type end with the value the
    // header already had.
    for (const auto& [tipo, antes, despues] :
         {std::tuple{"VFR", false, true}, std::tuple{"IFR", true, false},
          std::tuple{"vfr", true, true}, std::tuple{"", false, false}}) {
        Estado e;
        Cabecera c;
        c.VFR = antes;
        PlanArchivo p;
        p.TipoVuelo = tipo;
        AplicarPlan(p, e, c);
        EXPECT_EQ(c.VFR, despues) << tipo;
    }
}

TEST(ArchivoPlan, EscrituraFallidaDejaElArchivoAnterior)
{
    CarpetaTemporal dir("pla_disco");
    const std::string ruta = dir / "p.PLA";
    EscribirBytes(ruta, "anterior");
    EXPECT_THROW(GuardarPlan(EstadoEjemplo(), CabeceraEjemplo(), ruta, DiscoLleno(20)),
                 ErrorArchivo);
    // The failed write leaves the previous bytes and no other file in the folder.
    EXPECT_EQ(LeerBytes(ruta), "anterior");
    EXPECT_EQ(dir.Cuenta(), 1u);
}

TEST(ArchivoPlan, ProcedimientosYNivelesTrasLasFilas)
{
    Estado e = EstadoEjemplo();
    e.Procedimientos = {"36L", "CJN2T", "", "25R"};
    e.NivelesRuta = {"", "370", "999"};  // the third has no row and is not written
    const Cabecera c = CabeceraEjemplo();
    const std::string texto = TextoPLA(e, c);
    const std::string filas = "1\r\n"
                              "CJN#VOR#CASTEJON#115.60#N41* 10.02'#W2* 47.03'#LE#UN725#\r\n"
                              "MAMES#FIX#MAMES##N41* 57.92'#W0* 06.38'#LE##\r\n";
    // Procedures are written on one line with empty entries kept. A level is written as
    // NIVEL#row#value# only when it is not empty and its row exists: index 0 is empty and skipped,
    // and index 2 has no row.
    EXPECT_EQ(texto, kCabeza + "350#IFR#B737-800#30000#5000#7000#1030#\r\n" + filas +
                         "PROCEDIMIENTOS#36L#CJN2T##25R#\r\n"
                         "NIVEL#1#370#\r\n");
    const PlanArchivo p = Leer(texto);
    EXPECT_EQ(p.Procedimientos, e.Procedimientos);
    // Levels read back sized to the two rows, the skipped first one empty.
    EXPECT_EQ(p.Niveles, (std::vector<std::string>{"", "370"}));
    Estado otro;
    Cabecera otraCab;
    AplicarPlan(p, otro, otraCab);
    EXPECT_EQ(otro.Procedimientos, e.Procedimientos);
    EXPECT_EQ(otro.NivelesRuta, p.Niveles);
    // A plan of the five-part layout reads as it always did; lines after the
    // rows that are not known, or name rows the plan lacks, are passed over.
    const PlanArchivo viejo = Leer(kCabeza + "350#IFR#B737-800#30000#5000#7000#1030#\r\n" +
                                   filas + "OTRA#COSA#\r\nNIVEL#2#300#\r\nNIVEL#-1#300#\r\n"
                                           "NIVEL#x#300#\r\n");
    // Lines that are not known, and NIVEL lines whose row is 2, -1 or not a number, are ignored
    // without changing the rows.
    EXPECT_TRUE(viejo.Procedimientos.Vacio());
    EXPECT_TRUE(viejo.Niveles.empty());
    EXPECT_EQ(viejo.Ruta, e.Ruta);
}
