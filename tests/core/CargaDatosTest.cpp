/*
 * Checks the data loader at two levels: each line reader is fed a string through an in-memory
 * stream, and CargarDatos and CargaDatosAparte load a copy of the "basico" fixture folder, with
 * files removed, broken or grown past the table capacities. Leer gives each reader a fresh Estado,
 * and Filas and LeerFila turn a TablaTexto into plain vectors of strings, so whole tables compare
 * with a single EXPECT_EQ. Rows and columns are counted from 1 throughout. Each folder test works
 * in its own temporary copy, which is wiped before use and removed at scope end, so cases in one
 * loop never see each other's changes.
 */
#include "core/CargaDatos.h"
#include "base/Errores.h"
#include "core/CargaDatosAparte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using Fila = std::vector<std::string>;

// Reads columns 1 to Columnas() of one row, so comparing with a Fila also checks the number of
// columns; rows count from 1.
Fila LeerFila(const TablaTexto& t, int32_t fila)
{
    Fila f;
    for (int c = 1; c <= t.Columnas(); ++c) f.emplace_back(t.Campo(fila, c));
    return f;
}

// An empty table gives an empty vector, which is what the "vacio" shape compares against.
std::vector<Fila> Filas(const TablaTexto& t)
{
    std::vector<Fila> filas;
    for (int32_t r = 1; r <= t.Cuenta(); ++r) filas.push_back(LeerFila(t, r));
    return filas;
}

// Each call starts from a default Estado, so a test sees only the rows this one reader adds; the
// reader is any callable taking (std::istream&, Estado&).
template <class Lector>
Estado Leer(Lector lector, const std::string& texto)
{
    Estado e;
    std::istringstream in(texto);
    lector(in, e);
    return e;
}

// Only ErrorConversion is caught and turned into its message; any other exception leaves the test.
// "sin error" makes a parse that wrongly succeeds fail the comparison with a readable value.
std::string ErrorAlLeer(const std::string& ats)
{
    try {
        Leer(LeerAerovias, ats);
    } catch (const ErrorConversion& e) {
        return e.what();
    }
    return "sin error";
}

// A folder of its own under the system's temporary folder, removed at the end.
struct CarpetaTemporal {
    fs::path ruta;
    // The folder name carries the process id, and a leftover of the same name is removed first,
    // because the loops below create the same name again on every case.
    explicit CarpetaTemporal(const char* nombre)
        : ruta(fs::temp_directory_path() /
               (std::string("navirox-") + nombre + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(ruta);
        fs::create_directories(ruta);
        // Copies the fixture's files into the fresh folder, so each case starts from the full data
        // set and changes only what it removes or overwrites.
        fs::copy(NAVIROX_FIXTURES "/basico", ruta);
    }
    ~CarpetaTemporal() { fs::remove_all(ruta); }
    // The trailing separator matches how ErrorArchivo::Ruta and CarpetaDatos spell a file's path,
    // for example Texto() + "airports.txt".
    std::string Texto() const { return ruta.string() + char(fs::path::preferred_separator); }
};

}  // namespace

TEST(CargaDatos, Radioayudas)
{
    struct Caso {
        std::string linea;
        Fila fila;
    };
    // Six hundred characters with no separator, so the 500-character cut also drops the trailing
    // "|x"; the expected row then has an empty name and takes "NNN" as its region.
    const std::string largo(600, 'N');
    // The expected rows show the fixed mapping: only a type field of exactly "1" gives VOR ("2",
    // "" and "1 " give NDB), and the region keeps the first three characters of the last field, so
    // "LEMM" becomes "LEM" while "LE" stays.
    const Caso casos[] = {
        {"ABC|ALPHA|11270|x|1|x|40493556|-3566764|x|LEMM",
         {"ABC", "ALPHA", "112.70", "VOR", "40493556", "-3566764", "LEM"}},
        {"ABC|ALPHA|11270|x|2|x|40493556|-3566764|x|LEMM",
         {"ABC", "ALPHA", "112.70", "NDB", "40493556", "-3566764", "LEM"}},
        {"ABC|ALPHA|385|x||x|1|2|x|LE", {"ABC", "ALPHA", "385.", "NDB", "1", "2", "LE"}},
        {"ABC|ALPHA|11270|x|1 |x|1|2|x|LEMM|mas",
         {"ABC", "ALPHA", "112.70", "NDB", "1", "2", "LEM"}},
        {"", {"", "", ".", "NDB", "", "", ""}},
        // Missing fields read empty and the last text stays for the region.
        {"ABC|ALPHA", {"ABC", "", ".", "NDB", "", "", "ALP"}},
        // A NUL byte and bytes of no letter are plain text.
        {"A\0C|\xFF\x81|1|x|1|x|1|2|x|\x80\x80\x80"s,
         {std::string("A\0C", 3), "\xFF\x81", "1.", "VOR", "1", "2", "\x80\x80\x80"}},
        // After a separator only 500 characters of the rest are kept.
        {"ABC|" + largo + "|x", {"ABC", "", ".", "NDB", "", "", "NNN"}},
    };
    // Every line gets "\r\n" appended, so each case also checks that the CR is stripped, and each
    // input must give exactly one row.
    for (const auto& c : casos) {
        const Estado e = Leer(LeerRadioayudas, c.linea + "\r\n");
        ASSERT_EQ(e.Radioayudas.Cuenta(), 1) << c.linea;
        EXPECT_EQ(LeerFila(e.Radioayudas, 1), c.fila) << c.linea;
    }
}

TEST(CargaDatos, FijosSiguenALasRadioayudas)
{
    Estado e;
    std::istringstream balizas("ABC|ALPHA|11270|x|1|x|40493556|-3566764|x|LEMM\n");
    // The fixes land in the same Radioayudas table after the beacon, as type FIX with the ident
    // repeated as the name and no frequency. The blank line still makes a row, and "QQQ|1|2",
    // short of fields, puts its last text in the region column, as the beacons do.
    std::istringstream fijos("XYZ|40123456|-3123456|LEMD\n\nQQQ|1|2");
    LeerRadioayudas(balizas, e);
    LeerFijos(fijos, e);
    EXPECT_EQ(Filas(e.Radioayudas),
              (std::vector<Fila>{
                  {"ABC", "ALPHA", "112.70", "VOR", "40493556", "-3566764", "LEM"},
                  {"XYZ", "XYZ", "", "FIX", "40123456", "-3123456", "LEM"},
                  {"", "", "", "FIX", "", "", ""},
                  {"QQQ", "QQQ", "", "FIX", "1", "", "2"},
              }));
}

TEST(CargaDatos, Poblaciones)
{
    // The name is everything after the second separator, so a third "|" stays inside it. The last
    // line has no line end and is still read. The blank line gives a row of empty fields.
    const Estado e = Leer(LeerPoblaciones,
                          "40416775|-3703790|MADRID CENTRO\r\n"
                          "41387917|2169919|BARCELONA|CIUTAT VELLA\n"
                          "\n"
                          "1|2|" +
                              std::string(600, 'N'));
    EXPECT_EQ(Filas(e.Poblaciones),
              (std::vector<Fila>{
                  {"MADRID CENTRO", "40416775", "-3703790"},
                  {"BARCELONA|CIUTAT VELLA", "41387917", "2169919"},
                  {"", "", ""},
                  // the rest after the first separator keeps 500 characters, "2|" and 498
                  {std::string(498, 'N'), "1", "2"},
              }));
}

TEST(CargaDatos, Aeropuertos)
{
    struct Caso {
        std::string texto;
        std::string airac, detalle;
        std::vector<Fila> filas;
    };
    // The fields of an "A" line after the letter: ident, name, latitude, longitude and elevation,
    // the last three kept as text.
    const Fila lemd{"LEMD", "MADRID BARAJAS", "40493556", "-3566764", "1998"};
    const std::string lineaLemd = "A|LEMD|MADRID BARAJAS|40493556|-3566764|1998";
    // "X" lines set Airac and AiracDetalle and never add an airport. A later "X" line overwrites
    // an earlier one, so case three ends with "3" and "4". Blank lines and "Z" lines add nothing,
    // unlike the towns reader, which keeps a row for a blank line.
    const Caso casos[] = {
        {"X|1310|SEP 2013|\r\n" + lineaLemd + "\r\n", "1310", "SEP 2013", {lemd}},
        // without a "|" after it the second field reads empty
        {"X|1310|SEP 2013\n" + lineaLemd, "1310", "", {lemd}},
        {lineaLemd + "\n\nZ|1|2\nX|1|2|\nX|3|4|\n", "3", "4", {lemd}},
        {"\n\n" + lineaLemd + "\n", "", "", {lemd}},
        // an AIRAC line whose rest begins with "A" also gives an airport
        {"X|1310|SEP 2013|A|LEBL|BARCELONA|1|2|12",
         "1310",
         "SEP 2013",
         {{"LEBL", "BARCELONA", "1", "2", "12"}}},
        // the elevation takes the rest of the line, 100 characters at most
        {"A|LEMD|N|1|2|3|4\nA|LEBL",
         "",
         "",
         {{"LEMD", "N", "1", "2", "3|4"}, {"", "", "", "", "LEBL"}}},
        {"A|LEMD|N|1|2|" + std::string(150, '9'),
         "",
         "",
         {{"LEMD", "N", "1", "2", std::string(100, '9')}}},
    };
    // The Estado is new for each case, so a text with no "X" line must leave both AIRAC fields
    // empty.
    for (const auto& c : casos) {
        const Estado e = Leer(LeerAeropuertos, c.texto);
        EXPECT_EQ(e.Airac, c.airac) << c.texto;
        EXPECT_EQ(e.AiracDetalle, c.detalle) << c.texto;
        EXPECT_EQ(Filas(e.Aeropuertos), c.filas) << c.texto;
    }
}

TEST(CargaDatos, Aerovias)
{
    struct Caso {
        std::string texto;
        std::vector<Fila> filas;
    };
    // Each airway makes one row: "name: first->last" with names padded to five characters, the
    // point idents padded to five and followed by "00000", the latitudes padded to ten, and field
    // 1 of each leg followed by "|". Names longer than five, such as LONGNAME, are neither padded
    // nor cut.
    const Caso casos[] = {
        {"A|UN725|02\r\nx|AAA|40000000|x|BBB|41000000\r\nx|BBB|41000000|x|CCC|42000000\r\n",
         {{"UN725: AAA  ->CCC  ", "AAA  BBB  CCC  00000", "40000000  41000000  42000000  ",
           "x|x|"}}},
        // seven fields: the longitude after the end point's latitude is not read
        {"A|A24|01\nx|OTARO|39000000|4685000|ZEM|36794998|3570830\n",
         {{"A24  : OTARO->ZEM  ", "OTAROZEM  00000", "39000000  36794998  ", "x|"}}},
        // leading zeros, plus signs and blanks go; south stays negative; long
        // texts stay whole and lines outside an airway are skipped
        {"x|fuera\n\nA|UL5|1\ns|LONGNAME|+040000000|x|B| -0000050\nA|X|012\ns|P|7|x|Q|8\n",
         {{"UL5  : LONGNAME->B    ", "LONGNAMEB    00000", "40000000  -50       ", "s|"},
          {"X    : P    ->Q    ", "P    Q    00000", "7         8         ", "s|"}}},
        // point lines are taken whatever their first character
        {"A|B1|01\nA|P|1|x|Q|2",
         {{"B1   : P    ->Q    ", "P    Q    00000", "1         2         ", "A|"}}},
        // field 1 of each point line, the leg's level band, is kept in order
        {"A|UL5|02\r\n245-460|AAA|1|x|BBB|2\r\n|BBB|2|x|CCC|3\r\n",
         {{"UL5  : AAA  ->CCC  ", "AAA  BBB  CCC  00000", "1         2         3         ",
           "245-460||"}}},
    };
    for (const auto& c : casos) {
        const Estado e = Leer(LeerAerovias, c.texto);
        EXPECT_EQ(Filas(e.Aerovias), c.filas) << c.texto;
    }
}

TEST(CargaDatos, AeroviasConNumerosMalos)
{
    struct Caso {
        std::string texto, error;
    };
    // The leg count is taken as the two characters after the airway name: "7|x" fails as '7|',
    // "A|UN725|" fails on an empty count, and in the good cases "012" therefore counts one leg. A
    // trailing blank on a latitude fails, while the leading blank of " -0000050" above is
    // accepted.
    const Caso casos[] = {
        {"A|UN725|7|x\n", "'7|' is not a valid integer value"},
        {"A|UN725|\n", "'' is not a valid integer value"},
        {"A|UN725|02\nx|AAA|4E|x|BBB|1\n", "'4E' is not a valid integer value"},
        {"A|UN725|01\nx|AAA|1|x|BBB|1 \n", "'1 ' is not a valid integer value"},
        // the file ends before the second leg: an empty line, an empty latitude
        {"A|UN725|02\nx|AAA|1|x|BBB|2\n", "'' is not a valid integer value"},
    };
    for (const auto& c : casos) EXPECT_EQ(ErrorAlLeer(c.texto), c.error) << c.texto;
}

TEST(CargaDatos, FinesDeLineaYBloques)
{
    // CR LF, LF and no end at all give the same rows; 50000 lines cross the
    // reader's blocks of 1 MB, and one line is longer than a block.
    std::string lf, crlf;
    for (int i = 0; i < 50000; ++i) {
        const std::string linea =
            std::to_string(i) + "|-" + std::to_string(i) + "|PUEBLO " + std::to_string(i);
        lf += linea + "\n";
        crlf += linea + "\r\n";
    }
    // 3 << 19 is 1,572,864 'N's, half again as long as a 1 MB block. The LF text ends with no line
    // end, the CR LF text with one, and both must still give 50001 rows.
    lf += "1|2|" + std::string(3 << 19, 'N');
    crlf += "1|2|" + std::string(3 << 19, 'N') + "\r\n";
    const Estado a = Leer(LeerPoblaciones, lf);
    const Estado b = Leer(LeerPoblaciones, crlf);
    ASSERT_EQ(a.Poblaciones.Cuenta(), 50001);
    ASSERT_EQ(b.Poblaciones.Cuenta(), 50001);
    int distintas = 0;
    // A single count keeps a mismatch to one failure message instead of one for each of 50001
    // rows.
    for (int32_t r = 1; r <= 50001; ++r)
        distintas += LeerFila(a.Poblaciones, r) != LeerFila(b.Poblaciones, r);
    EXPECT_EQ(distintas, 0);
    // Row 45432 holds i = 45431, since rows count from 1 and the loop from 0.
    EXPECT_EQ(LeerFila(a.Poblaciones, 45432), (Fila{"PUEBLO 45431", "45431", "-45431"}));
    // The long line keeps "2|" plus 498 'N's of its rest, so its name is 498 characters whatever
    // the line's length.
    EXPECT_EQ(a.Poblaciones.Campo(50001, ColPoblacion::Nombre), std::string(498, 'N'));
}

// Files past the capacities earlier versions cut at load whole, through
// the mapped files and both threads of the start-up load, with no notice.
TEST(CargaDatos, NadaSeCortaPasadaLaCapacidadAntigua)
{
    CarpetaTemporal dir("sin-tope");
    auto escribir = [&](const char* archivo, const std::string& texto) {
        std::ofstream(dir.ruta / archivo, std::ios::binary) << texto;
    };
    // The AIRAC line comes first so that the full load must still report "1310" with 25001 airport
    // lines after it.
    std::string aeropuertos = "X|1310|SEP 2013|\r\n", balizas, fijos, pueblos, aerovias;
    for (int32_t i = 1; i <= kCapacidadAeropuertos + 1; ++i)
        aeropuertos += "A|A" + std::to_string(i) + "|N|1|2|3\r\n";
    // beacons and fixes share the table: together one row past it
    for (int32_t i = 1; i <= 1000; ++i)
        balizas += "B" + std::to_string(i) + "|N|11270|x|1|x|1|2|x|LEMM\r\n";
    for (int32_t i = 1001; i <= kCapacidadRadioayudas + 1; ++i)
        fijos += "F" + std::to_string(i) + "|1|2|LEMD\r\n";
    for (int32_t i = 1; i <= kCapacidadPoblaciones + 1; ++i)
        pueblos += "1|2|P" + std::to_string(i) + "\r\n";
    for (int32_t i = 1; i <= kCapacidadAerovias + 1; ++i)
        aerovias += "A|R" + std::to_string(i) + "|01\r\nx|P|1|x|Q|2\r\n";
    escribir("airports.txt", aeropuertos);
    escribir("navaids.txt", balizas);
    escribir("waypoints.txt", fijos);
    escribir("pueblos.txt", pueblos);
    escribir("ats.txt", aerovias);

    Estado e;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, dir.ruta.string(), avisos);
    // No capacity notice may be raised even though every table is one row over.
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(e.Airac, "1310");
    ASSERT_EQ(e.Aeropuertos.Cuenta(), kCapacidadAeropuertos + 1);
    // The row names carry their loop index, so "A25001" in row kCapacidadAeropuertos + 1 holds
    // only with that capacity at 25000; the same goes for F500001, P250001 and R25001 below.
    EXPECT_EQ(LeerFila(e.Aeropuertos, kCapacidadAeropuertos + 1),
              (Fila{"A25001", "N", "1", "2", "3"}));
    ASSERT_EQ(e.Radioayudas.Cuenta(), kCapacidadRadioayudas + 1);
    EXPECT_EQ(LeerFila(e.Radioayudas, 1000),
              (Fila{"B1000", "N", "112.70", "VOR", "1", "2", "LEM"}));
    EXPECT_EQ(LeerFila(e.Radioayudas, kCapacidadRadioayudas + 1),
              (Fila{"F500001", "F500001", "", "FIX", "1", "2", "LEM"}));
    ASSERT_EQ(e.Poblaciones.Cuenta(), kCapacidadPoblaciones + 1);
    EXPECT_EQ(LeerFila(e.Poblaciones, kCapacidadPoblaciones + 1), (Fila{"P250001", "1", "2"}));
    ASSERT_EQ(e.Aerovias.Cuenta(), kCapacidadAerovias + 1);
    EXPECT_EQ(LeerFila(e.Aerovias, kCapacidadAerovias + 1),
              (Fila{"R25001: P    ->Q    ", "P    Q    00000", "1         2         ", "x|"}));
}

// The mapped file and the stream give the same rows whatever the shape of
// the file: no final line end, CR LF split by a page or block boundary, an
// empty file, a single line of megabytes.
TEST(CargaDatos, MapaYFlujoLeenIgual)
{
    const std::string linea = "1|2|PUEBLO";
    std::vector<std::pair<std::string, std::string>> casos = {
        {"vacio", ""},
        {"sin fin de linea", "1|2|A\r\n3|4|B"},
        {"solo CR al final", "1|2|A\r"},
        {"lineas vacias", "\r\n\n\r\n"},
        {"una linea de megas", "1|2|" + std::string(5 << 20, 'X')},
        {"una linea de megas sin separador", std::string(5 << 20, 'X') + "\r\n1|2|B\r\n"},
        {"primer campo de megas", std::string(3 << 20, '9') + "|2|B|" + std::string(3 << 20, 'C')},
        {"solo CR como fin de linea",
         [] {
             std::string t;
             for (int i = 0; i < 300000; ++i) t += "1|2|PUEBLO\r";
             return t;
         }()},
    };
    // CR at the last byte of a 4 KB page and of the stream reader's 1 MB
    // block, LF at the first byte of the next.
    for (const size_t limite : {size_t{4096}, size_t{1} << 20, size_t{2} << 20}) {
        std::string t;
        while (t.size() + linea.size() + 2 < limite) t += linea + "\r\n";
        t += std::string(limite - 1 - t.size(), 'Y') + "\r\n4|5|DESPUES\r\n";
        ASSERT_EQ(t[limite - 1], '\r');
        casos.emplace_back("CR LF partido en " + std::to_string(limite), t);
    }
    // Only pueblos.txt is overwritten; the other fixture files are loaded as well but only the
    // towns table is compared.
    for (const auto& [caso, texto] : casos) {
        CarpetaTemporal dir("forma");
        std::ofstream(dir.ruta / "pueblos.txt", std::ios::binary | std::ios::trunc) << texto;
        Estado mapa;
        std::vector<AvisoCapacidad> avisos;
        CargarDatos(mapa, dir.ruta.string(), avisos);
        const Estado flujo = Leer(LeerPoblaciones, texto);
        EXPECT_EQ(Filas(mapa.Poblaciones), Filas(flujo.Poblaciones)) << caso;
        // Besides matching, the split cases must not lose the line after the split nor glue it to
        // the padded line, whose name must still end in 'Y'.
        if (caso.rfind("CR LF partido", 0) == 0) {
            ASSERT_GE(flujo.Poblaciones.Cuenta(), 2) << caso;
            EXPECT_EQ(LeerFila(flujo.Poblaciones, flujo.Poblaciones.Cuenta()),
                      (Fila{"DESPUES", "4", "5"}))
                << caso;
            EXPECT_EQ(flujo.Poblaciones.Campo(flujo.Poblaciones.Cuenta() - 1, ColPoblacion::Nombre)
                          .back(),
                      'Y')
                << caso;
        }
    }
    // The stream reader alone: no row for empty text, and a last line with no line end still
    // counts.
    EXPECT_EQ(Leer(LeerPoblaciones, "").Poblaciones.Cuenta(), 0);
    EXPECT_EQ(Leer(LeerPoblaciones, "1|2|A\r\n3|4|B").Poblaciones.Cuenta(), 2);
}

// Both threads of the load meet a bad file: the message is that of the
// first bad file in the order the files are read, and the tables after it
// are left as they were.
TEST(CargaDatos, FalloEnAmbosHilosDaElMensajeEnOrden)
{
    // ats.txt is broken in every case, so when a missing file's "File not found" wins, that file
    // comes before ats.txt in the reading order. poblaciones -1 means the "ANTES" row must
    // survive; aeropuertos defaults to the fixture's three.
    struct Caso {
        const char* quitar;
        const char* ats;
        const char* error;
        int32_t poblaciones;
        int32_t aeropuertos = 3;
    };
    const Caso casos[] = {
        // second thread's files missing, the first thread's ats.txt broken
        {"airports.txt", "A|UN725|02\r\nx|AAA|4E|x|BBB|1\r\n", "File not found", -1, 0},
        {"navaids.txt", "A|UN725|02\r\nx|AAA|4E|x|BBB|1\r\n", "File not found", -1},
        {"waypoints.txt", "A|UN725|02\r\nx|AAA|4E|x|BBB|1\r\n", "File not found", -1},
        {"pueblos.txt", "A|UN725|02\r\nx|AAA|4E|x|BBB|1\r\n", "File not found", 0},
        {"", "A|UN725|02\r\nx|AAA|4E|x|BBB|1\r\n", "'4E' is not a valid integer value", 2},
    };
    for (const auto& c : casos) {
        CarpetaTemporal dir("dos-fallos");
        if (*c.quitar) fs::remove(dir.ruta / c.quitar);
        std::ofstream(dir.ruta / "ats.txt", std::ios::binary | std::ios::trunc) << c.ats;
        Estado e;
        // A row the load does not make, so the test can tell whether the towns table was replaced
        // or left alone.
        e.Poblaciones.Agregar({"ANTES", "1", "2"});
        std::vector<AvisoCapacidad> avisos;
        try {
            CargarDatos(e, dir.ruta.string(), avisos);
            ADD_FAILURE() << c.quitar;
        } catch (const ErrorNavirox& error) {
            EXPECT_STREQ(error.what(), c.error) << c.quitar;
        }
        EXPECT_EQ(e.Aeropuertos.Cuenta(), c.aeropuertos) << c.quitar;
        // -1: the towns file comes after the failure and is not taken
        if (c.poblaciones < 0) {
            ASSERT_EQ(e.Poblaciones.Cuenta(), 1) << c.quitar;
            EXPECT_EQ(e.Poblaciones.Campo(1, ColPoblacion::Nombre), "ANTES");
        } else {
            // When pueblos.txt itself is missing, its table ends empty rather than as before; with
            // only ats.txt broken the two fixture towns are taken.
            EXPECT_EQ(e.Poblaciones.Cuenta(), c.poblaciones) << c.quitar;
        }
        // The aircraft list is never filled when any file fails.
        EXPECT_TRUE(e.Aeronaves.empty()) << c.quitar;
    }
}

// Work that never looks at towns loads the rest alike and leaves the towns'
// file unread: a missing or broken one does not stop it.
TEST(CargaDatos, SinPoblaciones)
{
    Estado todo;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(todo, NAVIROX_FIXTURES "/basico", avisos);
    ASSERT_GT(todo.Poblaciones.Cuenta(), 0);
    // The towns file is kept, deleted, or overwritten with a line the test takes as broken, and
    // each time the load must match the full one except for towns.
    for (const std::string pueblos : {"", "falta", "rota"}) {
        CarpetaTemporal dir("sin-pueblos");
        if (pueblos == "falta") fs::remove(dir.ruta / "pueblos.txt");
        if (pueblos == "rota")
            std::ofstream(dir.ruta / "pueblos.txt", std::ios::binary | std::ios::trunc) << "X|4E|1\r\n";
        Estado sin;
        sin.Poblaciones.Agregar({"ANTES", "1", "2"});
        CargarDatos(sin, dir.ruta.string(), avisos, "", CargaPoblaciones::No);
        // Even without reading the file the towns table is emptied, so the "ANTES" row goes.
        EXPECT_EQ(sin.Poblaciones.Cuenta(), 0) << pueblos;
        EXPECT_EQ(sin.Aeropuertos.Cuenta(), todo.Aeropuertos.Cuenta()) << pueblos;
        EXPECT_EQ(sin.Radioayudas.Cuenta(), todo.Radioayudas.Cuenta()) << pueblos;
        EXPECT_EQ(sin.Aerovias.Cuenta(), todo.Aerovias.Cuenta()) << pueblos;
        EXPECT_EQ(sin.Aeronaves.size(), todo.Aeronaves.size()) << pueblos;
    }
}

TEST(CargaDatos, CargarDatosYTitulo)
{
    // View settings that CargarDatos resets, checked after the load as false and zero.
    Estado e;
    e.CapaVOR = true;
    e.MapaZoom = 3;
    e.MapaDesplY = -2;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, NAVIROX_FIXTURES "/basico", avisos);
    // CarpetaDatos keeps the folder with a separator added.
    EXPECT_EQ(e.CarpetaDatos,
              NAVIROX_FIXTURES "/basico" + std::string(1, fs::path::preferred_separator));
    EXPECT_EQ(e.TextoVersion, "Navirox v5.01a");
    EXPECT_FALSE(e.CapaVOR);
    EXPECT_EQ(e.MapaZoom, 0);
    EXPECT_EQ(e.MapaDesplY, 0);
    EXPECT_EQ(e.Aeropuertos.Cuenta(), 3);
    EXPECT_EQ(e.Radioayudas.Cuenta(), 5);
    EXPECT_EQ(e.Radioayudas.Campo(5, ColRadioayuda::Ident), "CCC");  // no line end at the end
    EXPECT_EQ(e.Poblaciones.Cuenta(), 2);
    EXPECT_EQ(e.Aerovias.Cuenta(), 2);
    ASSERT_EQ(e.Aeronaves.size(), 2u);
    EXPECT_EQ(e.Aeronaves[1].Tipo, "AT75/M");
    EXPECT_TRUE(avisos.empty());
    // The title joins TextoVersion, Airac and AiracDetalle; with both AIRAC fields emptied the
    // fixed text and the separator around them remain.
    EXPECT_EQ(TituloVentana(e),
              "Navirox v5.01a  |  Planificador de Vuelos VFR/IFR  |  Celestrovia, L\xEDneas A\xE9"
              "reas Virtuales   |  < Airac: 1310 \xB7 SEP 2013 >  |");
    e.Airac.clear();
    e.AiracDetalle.clear();
    EXPECT_EQ(TituloVentana(e),
              "Navirox v5.01a  |  Planificador de Vuelos VFR/IFR  |  Celestrovia, L\xEDneas A\xE9"
              "reas Virtuales   |  < Airac:  \xB7  >  |");
}

// Counts of the shipped sample data; a change to those files must change these numbers.
TEST(CargaDatos, DatosDeMuestra)
{
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, NAVIROX_DATA "/", avisos);
    EXPECT_EQ(e.Aeropuertos.Cuenta(), 773);
    EXPECT_EQ(e.Radioayudas.Cuenta(), 1858);
    EXPECT_EQ(e.Poblaciones.Cuenta(), 9292);
    EXPECT_EQ(e.Aerovias.Cuenta(), 309);
    EXPECT_EQ(e.Aeronaves.size(), 5u);
    EXPECT_EQ(e.Airac, "1310");
    EXPECT_EQ(e.AiracDetalle, "SEP 2013");
    EXPECT_TRUE(avisos.empty());
}

TEST(CargaDatos, FallosParanLaCarga)
{
    // One file is removed, or replaced by a folder of the same name. The expected counts show how
    // far the load got: a missing navaids.txt leaves the three airports in place, and a missing
    // aeronaves.pln leaves both tables full, so it is read after them.
    struct Caso {
        const char* archivo;
        bool carpeta;
        const char* error;
        int32_t aeropuertos, radioayudas;
    };
    const Caso casos[] = {
        {"airports.txt", false, "File not found", 0, 0},
        {"navaids.txt", false, "File not found", 3, 0},
        {"aeronaves.pln", false, "File not found", 3, 5},
        {"airports.txt", true, "Acceso denegado", 0, 0},
        {"ats.txt", true, "Acceso denegado", 3, 5},
    };
    for (const auto& c : casos) {
        CarpetaTemporal dir("carga");
        fs::remove(dir.ruta / c.archivo);
        if (c.carpeta) fs::create_directory(dir.ruta / c.archivo);
        Estado e;
        std::vector<AvisoCapacidad> avisos;
        try {
            CargarDatos(e, dir.ruta.string(), avisos);
            ADD_FAILURE() << c.archivo;
        } catch (const ErrorArchivo& error) {
            EXPECT_STREQ(error.what(), c.error) << c.archivo;
            // The error carries the full path of the file that failed, built from the folder with
            // its separator.
            EXPECT_EQ(error.Ruta(), dir.Texto() + c.archivo);
        }
        EXPECT_EQ(e.Aeropuertos.Cuenta(), c.aeropuertos) << c.archivo;
        EXPECT_EQ(e.Radioayudas.Cuenta(), c.radioayudas) << c.archivo;
    }
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    // A folder that does not exist is also an ErrorArchivo.
    EXPECT_THROW(CargarDatos(e, "/no/existe/", avisos), ErrorArchivo);
}

// The load on a thread of its own leaves the state exactly as the load on
// the caller's thread does, failures included, and tells of its end once,
// also to whoever asks after it has ended.
TEST(CargaDatos, CargaAparteDejaLoMismo)
{
    struct Caso {
        const char* quitar;
        const char* ats;
    };
    const Caso casos[] = {
        {"", nullptr},
        {"navaids.txt", nullptr},
        {"aeronaves.pln", nullptr},
        {"", "A|UN725|02\r\nx|AAA|4E|x|BBB|1\r\n"},
        {"pueblos.txt", "A|UN725|02\r\nx|AAA|4E|x|BBB|1\r\n"},
    };
    // The state before each load has a town row, a layer flag, a zoom and a route, so the
    // comparison covers fields the load replaces, resets and keeps.
    auto antes = [] {
        Estado e;
        e.Poblaciones.Agregar({"ANTES", "1", "2"});
        e.CapaFIX = true;
        e.MapaZoom = 7;
        e.Ruta.push_back({"R"});
        return e;
    };
    for (const auto& c : casos) {
        CarpetaTemporal dir("aparte");
        if (*c.quitar) fs::remove(dir.ruta / c.quitar);
        if (c.ats) std::ofstream(dir.ruta / "ats.txt", std::ios::binary | std::ios::trunc) << c.ats;
        // Labels each failure with the removed file and whether ats.txt was broken.
        const std::string contexto = std::string(c.quitar) + (c.ats ? " ats" : "");

        Estado aqui = antes();
        std::vector<AvisoCapacidad> avisosAqui;
        std::string errorAqui;
        try {
            CargarDatos(aqui, dir.ruta.string(), avisosAqui, "");
        } catch (const ErrorNavirox& x) {
            errorAqui = x.what();
        }

        Estado aparte = antes();
        std::vector<AvisoCapacidad> avisosAparte;
        std::string errorAparte;
        int avisosDeFin = 0;
        {
            CargaDatosAparte carga(aparte, dir.ruta.string(), "");
            carga.AlTerminar([&] { ++avisosDeFin; });
            // The background load must not write into the target before Entregar hands its result
            // over.
            EXPECT_EQ(aparte.Poblaciones.Cuenta(), 1) << contexto;  // untouched until handed over
            try {
                // Entregar gives the loaded state and rethrows the load's error, so errors are
                // compared as message text.
                carga.Entregar(aparte, avisosAparte);
            } catch (const ErrorNavirox& x) {
                errorAparte = x.what();
            }
            // The end callback must have run exactly once by the time Entregar returns.
            EXPECT_EQ(avisosDeFin, 1) << contexto;
            std::thread::id hiloDelFin;
            // A callback added after the load has ended runs at once, on the calling thread.
            carga.AlTerminar([&] { hiloDelFin = std::this_thread::get_id(); });
            EXPECT_EQ(hiloDelFin, std::this_thread::get_id()) << contexto;
        }
        // Destroying the load must not fire the first callback a second time.
        EXPECT_EQ(avisosDeFin, 1) << contexto;
        EXPECT_EQ(errorAparte, errorAqui) << contexto;
        // The error is empty exactly when nothing was removed and ats.txt is whole, so a missing
        // aeronaves.pln also counts as a failure.
        EXPECT_EQ(errorAparte.empty(), !*c.quitar && !c.ats) << contexto;
        EXPECT_EQ(aparte.CarpetaDatos, aqui.CarpetaDatos) << contexto;
        EXPECT_EQ(aparte.TextoVersion, aqui.TextoVersion) << contexto;
        EXPECT_EQ(aparte.Airac, aqui.Airac) << contexto;
        EXPECT_EQ(aparte.AiracDetalle, aqui.AiracDetalle) << contexto;
        EXPECT_EQ(aparte.ArchivoAeronaves, aqui.ArchivoAeronaves) << contexto;
        EXPECT_EQ(Filas(aparte.Aeropuertos), Filas(aqui.Aeropuertos)) << contexto;
        EXPECT_EQ(Filas(aparte.Radioayudas), Filas(aqui.Radioayudas)) << contexto;
        EXPECT_EQ(Filas(aparte.Poblaciones), Filas(aqui.Poblaciones)) << contexto;
        EXPECT_EQ(Filas(aparte.Aerovias), Filas(aqui.Aerovias)) << contexto;
        EXPECT_EQ(aparte.Aeronaves, aqui.Aeronaves) << contexto;
        EXPECT_EQ(aparte.CapaFIX, aqui.CapaFIX) << contexto;
        EXPECT_EQ(aparte.MapaZoom, aqui.MapaZoom) << contexto;
        EXPECT_EQ(aparte.Ruta, aqui.Ruta) << contexto;  // not the load's
        EXPECT_EQ(avisosAparte.size(), avisosAqui.size()) << contexto;
    }
}
