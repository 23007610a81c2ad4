// An import put into a data folder whatever happens meanwhile: the process
// killed at any step, a second import at the same time, an import of some
// files only (the notice of the others kept), and sources that would take
// unbounded memory or drive the terminal.
#include "import/AvisoFuentes.h"
#include "import/ErrorImportacion.h"
#include "import/Importacion.h"

#include "base/Conversion.h"
#include "core/CargaDatos.h"
#include "os/CambioCarpeta.h"
#include "os/Plataforma.h"
#include "tests/CarpetaPrueba.h"
#include "tests/DiscoPrueba.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* kFix =
    "I\n600 Version - data cycle 2013.10. Copyright (c) 2013 Prueba fijos.\n\n"
    " 40.500000 -003.500000 BAGAS\n 41.000000 -003.000000 PRADO\n99\n";
const char* kNav =
    "I\n810 Version - data cycle 2013.10. Copyright (c) 2013 Prueba radioayudas.\n\n"
    "3 40.371667 -2.546667 2000 11560 130 0.0 CJN CASTEJON VOR-DME\n99\n";
const char* kAwy =
    "I\n640 Version - data cycle 2013.10. Copyright (c) 2013 Prueba aerovias.\n\n"
    "CJN 40.371667 -2.546667 BAGAS 40.500000 -3.500000 2 245 460 UN725\n"
    "BAGAS 40.500000 -3.500000 PRADO 41.000000 -3.000000 2 245 460 UN725\n99\n";
const char* kApt =
    "I\n1000 Version - data cycle 2013.10. Copyright (c) 2013 Prueba aeropuertos.\n\n"
    "1 1998 0 0 LEMD MADRID BARAJAS\n"
    "100 60.00 1 0 0.25 0 0 0 14L 40.0 -3.0 0 0 0 0 0 0 32R 41.0 -4.0 0 0 0 0 0 0\n99\n";
const char* kPoi =
    "# poi.dat v1.02\n"
    "# Datos de prueba bajo una licencia de prueba.\n"
    "12 40.4165 -3.70256 Madrid\n";
const char* kPoiOtro =
    "# poi.dat v1.02\n"
    "# Otros datos de prueba.\n"
    "12 40.5 -3.9 Torrelodones\n";

// What the folder holds after writing `r` over `antes`.
ArchivosCarpeta Tras(ArchivosCarpeta antes, const ResultadoImportacion& r)
{
    // Every file of the result replaces the one of the same name in `antes`, and files the result
    // lacks stay. The notice is dropped on both sides because an import merges it rather than
    // replacing it, so the tests check it apart.
    for (const auto& [n, t] : r.Archivos)
        if (n != "NOTICE.txt") antes[n] = t;
    antes.erase("NOTICE.txt");
    return antes;
}

// Comparing folders without the notice shows whether two imports differ in a data file, and not
// only in what the notice says.
ArchivosCarpeta SinAviso(ArchivosCarpeta a)
{
    a.erase("NOTICE.txt");
    return a;
}

// A whole database from X-Plane-style sources and a towns file, and one of
// towns only.
struct Fuentes {
    // Writes the six sources under `raiz`, then runs three imports. Entera takes the X-Plane
    // folder and poi.dat with default options. Otra takes the same sources with Airac set to
    // "1401", so its output can differ from Entera's. Pueblos has an empty first member and
    // ciudades.dat, so it yields only the towns file and a notice.
    explicit Fuentes(const fs::path& raiz)
    {
        PonerArchivo(raiz / "xp" / "fix.dat", kFix);
        PonerArchivo(raiz / "xp" / "nav.dat", kNav);
        PonerArchivo(raiz / "xp" / "awy.dat", kAwy);
        PonerArchivo(raiz / "xp" / "apt.dat", kApt);
        PonerArchivo(raiz / "poi.dat", kPoi);
        PonerArchivo(raiz / "ciudades.dat", kPoiOtro);
        Entera = Importar({{(raiz / "xp").string()}, "", (raiz / "poi.dat").string()}, {}, {});
        OpcionesImportacion o;
        o.Airac = "1401";
        Otra = Importar({{(raiz / "xp").string()}, "", (raiz / "poi.dat").string()}, o, {});
        Pueblos = Importar({{}, "", (raiz / "ciudades.dat").string()}, {}, {});
    }
    // Built once in the constructor and only read afterwards, which is why every test holds its
    // Fuentes const.
    ResultadoImportacion Entera, Otra, Pueblos;
};

// Loads the folder as a start of the program would and returns the row count over four tables.
// Capacity warnings are collected and then ignored. A positive result means the folder held a
// loadable database.
int Cargar(const fs::path& datos)
{
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, TextoRuta(datos), avisos);
    return e.Aeropuertos.Cuenta() + e.Radioayudas.Cuenta() + e.Poblaciones.Cuenta() +
           e.Aerovias.Cuenta();
}

}  // namespace

TEST(EscrituraImportacion, UnaMuerteEnCualquierPasoNoMezclaNiPierdeNada)
{
    CarpetaPrueba t("navirox-escritura");
    const Fuentes f(t.ruta / "fuentes");
    const fs::path datos = t.ruta / "datos", copia = t.ruta / "copia";
    // Starts each attempt from nothing. aeronaves.pln is not among the imported files, so each
    // comparison of whole folders also checks that the import leaves it alone. The first write
    // uses a DiscoPrueba with no death set.
    auto empezar = [&] {
        fs::remove_all(datos);
        PonerArchivo(datos / "aeronaves.pln", "[A320]\r\n;\r\n");
        EscribirCarpeta(datos.string(), f.Entera, DiscoPrueba());
    };
    empezar();
    // The old and new states are taken whole, notice included, to compare against after each
    // death.
    const ArchivosCarpeta viejos = ContenidoCarpeta(datos);
    DiscoPrueba entero;
    EscribirCarpeta(datos.string(), f.Otra, entero);
    const ArchivosCarpeta nuevos = ContenidoCarpeta(datos);
    // Without a difference in the data files themselves, the loop could not tell a death that kept
    // the old database from one that finished the new.
    ASSERT_NE(SinAviso(viejos), SinAviso(nuevos));
    // An uninterrupted write of Otra over Entera counts its steps, and the loop then kills a write
    // at each one.
    const int pasos = entero.pasos;

    int comoAntes = 0, comoDespues = 0;
    // k runs from 1 to one past the number of steps the whole run counted, so the last value lies
    // beyond every step of that run.
    for (int k = 1; k <= pasos + 1; ++k) {
        empezar();
        DiscoPrueba d;
        d.morirEn = k;
        try {
            EscribirCarpeta(datos.string(), f.Otra, d);
        } catch (const Muerte&) {
        }
        // The next start loads the folder: always the whole of one database.
        const int filas = Cargar(datos);
        EXPECT_GT(filas, 0);
        const ArchivosCarpeta despues = ContenidoCarpeta(datos);
        // A death must leave exactly the old or exactly the new folder, notice included. Both
        // counters must end above zero, which checks the deaths on both sides of the point where
        // the new database takes over.
        if (despues == viejos) ++comoAntes;
        else if (despues == nuevos) ++comoDespues;
        else ADD_FAILURE() << "muerte en el paso " << k << ": ni lo viejo ni lo nuevo";
        // Then an import of the towns only: the other files stay, and so
        // does what the notice said of them.
        EscribirCarpeta(datos.string(), f.Pueblos, DiscoPrueba());
        // Whatever state the death left is the base: only the files of Pueblos replace their
        // namesakes.
        EXPECT_EQ(SinAviso(ContenidoCarpeta(datos)), Tras(despues, f.Pueblos)) << k;
        const std::string aviso = BytesDe(datos / "NOTICE.txt");
        // The entries for the four X-Plane files come from the notice that survived the death,
        // whether Entera's or Otra's. Both name the same sources, so the same lines are expected
        // in either case.
        for (const char* n : {"airports.txt <- apt.dat", "navaids.txt <- nav.dat",
                              "waypoints.txt <- fix.dat", "ats.txt <- awy.dat",
                              "pueblos.txt <- ciudades.dat"})
            EXPECT_NE(aviso.find(n), std::string::npos) << k << ": " << n << "\n" << aviso;
        // pueblos.txt was just replaced, so its old entry naming poi.dat must not survive the
        // merge.
        EXPECT_EQ(aviso.find("pueblos.txt <- poi.dat"), std::string::npos) << k;
    }
    EXPECT_GT(comoAntes, 0);
    EXPECT_GT(comoDespues, 0);
}

TEST(EscrituraImportacion, DosImportacionesALaVezNoSeEstorban)
{
    CarpetaPrueba t("navirox-escritura");
    const Fuentes f(t.ruta / "fuentes");
    const fs::path datos = t.ruta / "datos";
    PonerArchivo(datos / "aeronaves.pln", "[A320]\r\n;\r\n");
    EscribirCarpeta(datos.string(), f.Entera);
    const ArchivosCarpeta viejos = ContenidoCarpeta(datos);
    DiscoPrueba entero;
    EscribirCarpeta(datos.string(), f.Otra, entero);
    const ArchivosCarpeta nuevos = ContenidoCarpeta(datos);

    // At each step of the first, a second import into the same folder is
    // refused and changes nothing; the first ends whole.
    for (int k = 1; k <= entero.pasos; ++k) {
        fs::remove_all(datos);
        PonerArchivo(datos / "aeronaves.pln", "[A320]\r\n;\r\n");
        EscribirCarpeta(datos.string(), f.Entera, DiscoPrueba());
        DiscoPrueba d;
        // The hook runs before step k of the first import and tries a second one into the same
        // folder. Reaching ADD_FAILURE means the second import was accepted. Otherwise it must
        // fail with ErrorArchivo and this message.
        d.antesDelPaso = [&](int paso) {
            if (paso != k) return;
            try {
                EscribirCarpeta(datos.string(), f.Pueblos, DiscoPrueba());
                ADD_FAILURE() << k;
            } catch (const ErrorArchivo& e) {
                EXPECT_NE(std::string(e.what()).find("Otro proceso de Navirox est\xE1 usando"),
                          std::string::npos);
            }
        };
        EscribirCarpeta(datos.string(), f.Otra, d);
        // The comparison covers every file, notice included, so the refused import left no trace,
        // and the first one finished as if alone.
        EXPECT_EQ(ContenidoCarpeta(datos), nuevos) << k;
    }
}

TEST(EscrituraImportacion, ElAvisoConservaLoQueDeciaDeLosArchivosQueQuedan)
{
    // The folder of the sample database, whose notice has a form of its
    // own: kept whole, at the end, for the files the import leaves.
    CarpetaPrueba t("navirox-escritura");
    const Fuentes f(t.ruta / "fuentes");
    const fs::path datos = t.ruta / "datos";
    // The sample database's own notice is not in the importer's form, so a merge has to keep it
    // whole.
    fs::copy(NAVIROX_DATA, datos);
    const std::string muestra = BytesDe(datos / "NOTICE.txt");
    EscribirCarpeta(datos.string(), f.Pueblos);
    const std::string aviso = BytesDe(datos / "NOTICE.txt");
    // Entries are written with CRLF line ends.
    EXPECT_NE(aviso.find("pueblos.txt <- ciudades.dat\r\n"), std::string::npos) << aviso;
    const std::string cola =
        "Aviso anterior, que sigue valiendo para airports.txt, navaids.txt, waypoints.txt, "
        "ats.txt:\r\n\r\n";
    // The header of the kept part names the files that remain, in this order. What follows it is
    // the sample notice, byte for byte.
    ASSERT_NE(aviso.find(cola), std::string::npos) << aviso;
    EXPECT_EQ(aviso.substr(aviso.find(cola) + cola.size()), muestra);
    // A second import of the towns keeps the same.
    EscribirCarpeta(datos.string(), f.Pueblos);
    // Merging again must not wrap the old notice a second time, so the bytes stay identical.
    EXPECT_EQ(BytesDe(datos / "NOTICE.txt"), aviso);
    // A whole import needs nothing of it.
    EscribirCarpeta(datos.string(), f.Entera);
    // After a whole import, nothing is kept. The notice equals the text of the last entry of
    // Entera's files.
    EXPECT_EQ(BytesDe(datos / "NOTICE.txt"), f.Entera.Archivos.back().second);
}

#ifndef _WIN32
// An old notice that is a link is not read: the linked file (anybody's)
// would be copied into the new notice, which all can read. The import is
// refused with the link named, and nothing is written.
TEST(EscrituraImportacion, UnAvisoEnlazadoNoSeLee)
{
    CarpetaPrueba t("navirox-escritura");
    const Fuentes f(t.ruta / "fuentes");
    const fs::path datos = t.ruta / "datos";
    fs::copy(NAVIROX_DATA, datos);
    // A file outside the data folder, which the link will point to.
    PonerArchivo(t.ruta / "secreto.txt", "clave privada");
    fs::remove(datos / "NOTICE.txt");
    fs::create_symlink(t.ruta / "secreto.txt", datos / "NOTICE.txt");
    // The snapshot holds the link itself, so the checks after the refusal confirm it was neither
    // followed nor replaced.
    const ArchivosCarpeta antes = ContenidoCarpeta(datos);
    try {
        EscribirCarpeta(datos.string(), f.Pueblos);
        ADD_FAILURE();
    } catch (const ErrorArchivo& e) {
        // The message names the link's path under the resolved folder, not the path of its target.
        const std::string aviso = TextoRuta(fs::canonical(datos) / "NOTICE.txt");
        EXPECT_EQ(TextoCompleto(e), aviso + " es un enlace: no se lee.\nBorre " + aviso +
                                        " o c\xE1mbielo por el aviso mismo, y vuelva a importar.");
    }
    EXPECT_EQ(ContenidoCarpeta(datos), antes);
    EXPECT_TRUE(fs::is_symlink(datos / "NOTICE.txt"));
}
#endif

TEST(EscrituraImportacion, ElAvisoEsUtf8YLeeLosViejosEnWindows1252)
{
    CarpetaPrueba t("navirox-escritura");
    const Fuentes f(t.ruta / "fuentes");
    const fs::path datos = t.ruta / "datos";
    EscribirCarpeta(datos.string(), f.Entera);
    const std::string aviso = BytesDe(datos / "NOTICE.txt");
    EXPECT_TRUE(EsUtf8(aviso));
    // rfind at position 0 returning 0 means the notice starts with this header.
    EXPECT_EQ(aviso.rfind("Datos de navegaci\xC3\xB3n importados con navirox-cli importar\r\n", 0),
              0u)
        << aviso;
    // A folder imported before the notice was UTF-8: its notice in
    // Windows-1252 is read as such and its entries kept, in UTF-8.
    PonerArchivo(datos / "NOTICE.txt", Cp1252DeUtf8(aviso));
    // The header's non-ASCII character makes the recoded notice invalid UTF-8, so the import has
    // to take the Windows-1252 path.
    ASSERT_FALSE(EsUtf8(BytesDe(datos / "NOTICE.txt")));
    EscribirCarpeta(datos.string(), f.Pueblos);
    const std::string mezcla = BytesDe(datos / "NOTICE.txt");
    EXPECT_TRUE(EsUtf8(mezcla));
    for (const char* n : {"airports.txt <- apt.dat", "navaids.txt <- nav.dat",
                          "waypoints.txt <- fix.dat", "ats.txt <- awy.dat",
                          "pueblos.txt <- ciudades.dat"})
        EXPECT_NE(mezcla.find(n), std::string::npos) << n << "\n" << mezcla;
    // The recoded notice is still recognised as the importer's own form. Its entries are merged
    // one by one rather than appended whole after a trailer.
    EXPECT_EQ(mezcla.find("Aviso anterior"), std::string::npos) << mezcla;
}

TEST(EscrituraImportacion, MezclaDeAvisos)
{
    const std::string cabeza =
        "Datos de navegaci\xC3\xB3n importados con navirox-cli importar\r\n===\r\n\r\n"
        "Cada archivo conserva la licencia de su fuente:\r\n";
    const std::string pie = "\r\nCambios: los de siempre.\r\nEstos datos no sirven.\r\n";
    // Every notice in the importer's form is this head, then its entries, then this foot.
    auto aviso = [&](const std::string& entradas) { return cabeza + entradas + pie; };
    const std::string a = "\r\nairports.txt <- apt.dat\r\n    Licencia A\r\n";
    const std::string n = "\r\nnavaids.txt <- nav.dat\r\n";
    const std::string w1 = "\r\nwaypoints.txt <- fix.dat\r\n    Licencia F\r\n";
    const std::string w2 = "\r\nwaypoints.txt <- awy.dat\r\n    Licencia W\r\n";
    const std::string p1 = "\r\npueblos.txt <- cities.txt\r\n    CC BY\r\n";
    const std::string p2 = "\r\npueblos.txt <- poi.dat\r\n    ODbL\r\n";
    struct Caso {
        const char* que;
        std::string nuevo, viejo;
        std::vector<std::string> importados, quedan;
        std::string esperado;
    };
    // Traces of MezclarAviso(nuevo, viejo, importados, quedan). Old entries for files not in
    // quedan are dropped, so p1 goes even when pueblos.txt is not imported. Kept entries follow
    // the new ones in their old order, and both waypoints.txt entries stay. A kept file with no
    // old entry gets a "fuente desconocida" line. An old notice of another form is appended whole
    // after a trailer listing the kept files. When such a trailer is already there, it is rebuilt
    // with only the files still kept.
    const Caso casos[] = {
        {"todo importado", aviso(a + n), aviso(p1), {"airports.txt", "navaids.txt"}, {},
         aviso(a + n)},
        {"los pueblos nuevos, lo demas queda", aviso(p2), aviso(a + n + w1 + w2 + p1),
         {"pueblos.txt"}, {"airports.txt", "navaids.txt", "waypoints.txt"},
         aviso(a + n + w1 + w2 + p2)},
        {"un archivo sin aviso anterior", aviso(p2), "", {"pueblos.txt"}, {"airports.txt"},
         aviso(p2 + "\r\nairports.txt <- fuente desconocida: ya estaba en la carpeta antes de "
                    "importar\r\n")},
        {"un aviso de otra forma", aviso(p2), "Otra forma\r\nde aviso\r\n", {"pueblos.txt"},
         {"airports.txt", "ats.txt"},
         aviso(p2) + "\r\nAviso anterior, que sigue valiendo para airports.txt, ats.txt:\r\n\r\n"
                     "Otra forma\r\nde aviso\r\n"},
        {"el de otra forma ya mezclado", aviso(a),
         aviso(p2) + "\r\nAviso anterior, que sigue valiendo para airports.txt, ats.txt:\r\n\r\n"
                     "Otra forma\r\n",
         {"airports.txt"}, {"pueblos.txt", "ats.txt"},
         aviso(a + p2) + "\r\nAviso anterior, que sigue valiendo para ats.txt:\r\n\r\n"
                         "Otra forma\r\n"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MezclarAviso(c.nuevo, c.viejo, c.importados, c.quedan), c.esperado) << c.que;
}

// ---- sources that would take unbounded memory -------------------------------

namespace {
// A source of endless bytes without a line end after `lineas` short lines.
class FuenteSinFin : public FuenteLineas {
public:
    // `leidos` counts every byte handed out over all calls to Leer.
    explicit FuenteSinFin(int lineas) : FuenteLineas("sinfin.dat"), lineas_(lineas) {}
    size_t leidos = 0;

protected:
    size_t Leer(char* destino, size_t n) override
    {
        for (size_t i = 0; i < n; ++i, ++leidos)
            destino[i] = leidos < static_cast<size_t>(lineas_) * 2 && leidos % 2 ? '\n' : '0';
        // Leer always fills the whole request and never returns 0, so the source never ends on its
        // own.
        return n;
    }

private:
    int lineas_;
};
}  // namespace

TEST(EscrituraImportacion, UnaLineaSinFinSeRechazaConSuNumero)
{
    // With 0 the first line is endless, and with 2 it is the third, so the expected number is
    // lineas + 1.
    for (const int lineas : {0, 2}) {
        FuenteSinFin f(lineas);
        std::string_view l;
        try {
            while (f.Siguiente(l)) {
            }
            ADD_FAILURE();
        } catch (const ErrorImportacion& e) {
            EXPECT_EQ(std::string(e.what()),
                      "sinfin.dat, l\xEDnea " + std::to_string(lineas + 1) +
                          ": la l\xEDnea es demasiado larga (m\xE1s de 65536 caracteres)");
        }
        // What was read stays within the reader's one buffer.
        EXPECT_LE(f.leidos, 1u << 18);
    }
}

TEST(EscrituraImportacion, UnaBombaGzipSeRechazaSinLeerlaEntera)
{
    // 64 MB of zeros in a few tens of kilobytes.
    CarpetaPrueba t("navirox-escritura");
    const fs::path bomba = t.ruta / "bomba.dat.gz";
    {
        // Compression level 1, the fastest.
        gzFile g = gzopen(bomba.string().c_str(), "wb1");
        ASSERT_NE(g, nullptr);
        // 1 << 20 '0' characters, written 64 times: one line of 64 MiB with no newline.
        const std::string ceros(1 << 20, '0');
        for (int i = 0; i < 64; ++i)
            gzwrite(g, ceros.data(), static_cast<unsigned>(ceros.size()));
        gzclose(g);
    }
    // The compressed file stays under 1 MiB, so only the decompressed size can trip the limit.
    EXPECT_LT(fs::file_size(bomba), 1u << 20);
    try {
        Importar({{}, "", bomba.string()}, {}, {});
        ADD_FAILURE();
    } catch (const ErrorImportacion& e) {
        EXPECT_EQ(e.Linea(), 1);
        EXPECT_NE(std::string(e.what()).find("demasiado larga"), std::string::npos);
    }
}

TEST(EscrituraImportacion, LosMensajesMuestranEscapadosLosCaracteresDeControl)
{
    Importacion imp({});
    std::istringstream in(std::string("I\n600 Version\n 4\x1B]0;titulo\x07 -3.5 BAGAS\n99\n"));
    FuenteFlujo f(in, "fix\x1B.dat");
    try {
        imp.LeerFixDat(f);
        ADD_FAILURE();
    } catch (const ErrorImportacion& e) {
        // Each control byte is written as \x and two hex digits, in the file name as in the quoted
        // value. Line numbers count from the "I" line.
        EXPECT_EQ(std::string(e.what()),
                  "fix\\x1B.dat, l\xEDnea 3: latitud no v\xE1lida '4\\x1B]0;titulo\\x07'");
    }
}
