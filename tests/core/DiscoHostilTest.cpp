// What the program finds on disk is not trusted: a change folder that no
// import of ours left (links, names outside the database, a list that is a
// pipe or too large, a file whose only copy would go), links at a written
// file in a shared folder, the permissions of a replaced file, temporary
// files that killed writers left, and locks that cannot be taken.
#include "base/Errores.h"
#include "core/Aeronaves.h"
#include "core/CargaDatos.h"
#include "map/FondoMapa.h"
#include "os/Archivos.h"
#include "os/CambioCarpeta.h"
#include "os/Plataforma.h"
#include "tests/CarpetaPrueba.h"
#include "tests/DiscoPrueba.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every name under a folder, never through a link and never reading what
// is not a regular file: a link as "-> target", a pipe as "|".
std::map<std::string, std::string> Foto(const fs::path& carpeta)
{
    std::map<std::string, std::string> r;
    for (auto i = fs::recursive_directory_iterator(carpeta); i != fs::recursive_directory_iterator();
         ++i) {
        const std::string n = fs::relative(i->path(), carpeta).generic_string();
        const fs::file_status s = i->symlink_status();
        if (fs::is_symlink(s)) r[n] = "-> " + fs::read_symlink(i->path()).string();
        else if (fs::is_directory(s)) r[n + "/"] = "";
        else if (fs::is_regular_file(s)) r[n] = BytesDe(i->path());
        else r[n] = "|";
    }
    return r;
}

// A data folder with an old database, a folder beside it that is nobody's
// business of ours, and the change folder to be made hostile.
struct Escena {
    CarpetaPrueba t{"navirox-hostil"};
    fs::path datos = t.ruta / "datos", afuera = t.ruta / "afuera";
    fs::path cambio = datos / ".navirox-cambio~";
    Escena()
    {
        for (const char* n : {"airports.txt", "navaids.txt", "waypoints.txt", "ats.txt", "NOTICE.txt"})
            PonerArchivo(datos / n, std::string("viejo ") + n);
        PonerArchivo(datos / "aeronaves.pln", "aviones");
        PonerArchivo(afuera / "x", "ajeno");
        PonerArchivo(afuera / "airports.txt", "ajeno");
    }
    // A change folder as an import makes it.
    void Cambio(const std::string& lista)
    {
        fs::create_directories(cambio / "nuevo");
        fs::create_directories(cambio / "viejo");
        if (!lista.empty()) PonerArchivo(cambio / "LISTA", lista);
    }
};

struct CasoHostil {
    const char* nombre;
    std::function<void(Escena&)> preparar;
    const char* entrada;  // the entry named, relative to the data folder
};

}  // namespace

// Whoever opens the folder next, a reader (the window's start) or a writer
// (an import), refuses the change and touches nothing in or out of it.
TEST(CarpetaHostil, UnCambioQueNoEsNuestroNoSeToca)
{
    const std::vector<CasoHostil> casos = {
        {"carpeta de cambio enlazada", [](Escena& e) { fs::create_directory_symlink(e.afuera, e.cambio); },
         ".navirox-cambio~"},
        {"nombre que sale de la carpeta", [](Escena& e) { e.Cambio("1 ../afuera/x\r\n"); },
         ".navirox-cambio~/LISTA"},
        {"archivo de aeronaves", [](Escena& e) { e.Cambio("1 aeronaves.pln\r\n"); },
         ".navirox-cambio~/LISTA"},
        {"archivo de bloqueo", [](Escena& e) { e.Cambio("1 .navirox-bloqueo\r\n"); },
         ".navirox-cambio~/LISTA"},
        {"nombre repetido", [](Escena& e) { e.Cambio("1 ats.txt\r\n1 ats.txt\r\n"); },
         ".navirox-cambio~/LISTA"},
        {"lista tuberia",
         [](Escena& e) {
             e.Cambio("");
             ASSERT_EQ(::mkfifo((e.cambio / "LISTA").c_str(), 0600), 0);
         },
         ".navirox-cambio~/LISTA"},
        {"lista enlazada a /dev/zero",
         [](Escena& e) {
             e.Cambio("");
             fs::create_symlink("/dev/zero", e.cambio / "LISTA");
         },
         ".navirox-cambio~/LISTA"},
        {"lista enorme", [](Escena& e) { e.Cambio(std::string(80000, '\n') + "1 ats.txt\r\n"); },
         ".navirox-cambio~/LISTA"},
        {"copia nueva que falta",
         [](Escena& e) {
             e.Cambio("1 airports.txt\r\n");
             fs::rename(e.datos / "airports.txt", e.cambio / "viejo" / "airports.txt");
         },
         "airports.txt"},
        {"nuevo enlazado",
         [](Escena& e) {
             e.Cambio("1 airports.txt\r\n");
             fs::remove(e.cambio / "nuevo");
             fs::create_directory_symlink(e.afuera, e.cambio / "nuevo");
         },
         ".navirox-cambio~/nuevo"},
        {"viejo enlazado",
         [](Escena& e) {
             e.Cambio("");
             fs::remove(e.cambio / "viejo");
             fs::create_directory_symlink(e.afuera, e.cambio / "viejo");
         },
         ".navirox-cambio~/viejo"},
        {"archivo ajeno en nuevo",
         [](Escena& e) {
             e.Cambio("");
             PonerArchivo(e.cambio / "nuevo" / "aeronaves.pln", "otros aviones");
         },
         ".navirox-cambio~/nuevo/aeronaves.pln"},
        {"enlace en viejo",
         [](Escena& e) {
             e.Cambio("");
             fs::create_symlink(e.afuera / "airports.txt", e.cambio / "viejo" / "airports.txt");
         },
         ".navirox-cambio~/viejo/airports.txt"},
        {"carpeta de otro usuario",
         [](Escena& e) {
             e.Cambio("");
             if (::geteuid() != 0) GTEST_SKIP() << "sin otro usuario";
             ASSERT_EQ(::lchown(e.cambio.c_str(), 65534, 65534), 0);
         },
         ".navirox-cambio~"},
    };
    for (const CasoHostil& c : casos) {
        for (const bool escritor : {false, true}) {
            Escena e;
            c.preparar(e);
            if (::testing::Test::IsSkipped()) return;
            const auto datos = Foto(e.datos), afuera = Foto(e.afuera);
            const std::string entrada = TextoRuta(e.datos / c.entrada);
            try {
                if (escritor) {
                    EscrituraCarpeta(TextoRuta(e.datos)).Reemplazar({{"pueblos.txt", "nuevos"}});
                } else {
                    const LecturaCarpeta lectura(TextoRuta(e.datos));
                }
                ADD_FAILURE() << c.nombre;
            } catch (const ErrorArchivo& x) {
                const std::string m = x.what();
                EXPECT_EQ(m.rfind("No se toca la importaci\xF3n que qued\xF3 a medias en ", 0), 0u)
                    << c.nombre << ": " << m;
                EXPECT_NE(m.find(entrada + " "), std::string::npos) << c.nombre << ": " << m;
                EXPECT_NE(m.find("borre a mano la carpeta"), std::string::npos) << c.nombre;
            }
            auto despues = Foto(e.datos);
            despues.erase(".navirox-bloqueo");
            EXPECT_EQ(despues, datos) << c.nombre << (escritor ? " (escritor)" : " (lector)");
            EXPECT_EQ(Foto(e.afuera), afuera) << c.nombre;
            // The start that only tries to resolve says no and leaves it too.
            EXPECT_FALSE(ResolverCarpeta(TextoRuta(e.datos))) << c.nombre;
        }
    }
}

// The list an import writes is read back as it was written; anything else
// in it is refused.
TEST(CarpetaHostil, LaListaDelCambio)
{
    const auto lista = LeerListaCambio("1 airports.txt\r\n0 pueblos.txt\r\n\r\n1 NOTICE.txt");
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[1].Nombre, "pueblos.txt");
    EXPECT_FALSE(lista[1].Habia);
    EXPECT_TRUE(lista[2].Habia);
    for (const char* mala : {"1 /etc/passwd", "1 ../airports.txt", "2 ats.txt", "1  ats.txt",
                             "1 ats.txt\r\n0 ats.txt", "ats.txt", "1 mundo.bin"})
        EXPECT_THROW(LeerListaCambio(mala), ErrorNavirox) << mala;
    EXPECT_THROW(LeerListaCambio(std::string(5000, '\n')), ErrorNavirox);
}

// A change cut short by a kill is still carried on by the next start: the
// checks refuse only what no change of ours leaves.
TEST(CarpetaHostil, UnCambioNuestroSigueTerminandose)
{
    Escena e;
    e.Cambio("1 airports.txt\r\n0 pueblos.txt\r\n");
    PonerArchivo(e.cambio / "nuevo" / "airports.txt", "nuevo airports");
    PonerArchivo(e.cambio / "nuevo" / "pueblos.txt", "nuevo pueblos");
    fs::rename(e.datos / "airports.txt", e.cambio / "viejo" / "airports.txt");
    PonerArchivo(e.cambio / "LISTA.0000abcd1234.tmp~", "");
    { LecturaCarpeta lectura(TextoRuta(e.datos)); }
    EXPECT_FALSE(fs::exists(e.cambio));
    EXPECT_EQ(BytesDe(e.datos / "airports.txt"), "nuevo airports");
    EXPECT_EQ(BytesDe(e.datos / "pueblos.txt"), "nuevo pueblos");
}

// A link at the file written is followed in the user's own folder, but not
// one of another user in a folder others write to (sticky, as /tmp): the
// file it points to stays as it was.
TEST(CarpetaHostil, UnEnlaceAjenoEnUnaCarpetaCompartidaNoSeSigue)
{
    if (::geteuid() != 0) GTEST_SKIP() << "sin otro usuario";
    CarpetaPrueba t("navirox-hostil");
    const fs::path compartida = t.ruta / "compartida", privado = t.ruta / "privado.txt";
    fs::create_directories(compartida);
    fs::permissions(compartida, fs::perms::all | fs::perms::sticky_bit);
    PonerArchivo(privado, "secreto");
    fs::permissions(privado, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path enlace = compartida / "plan_de_vuelo.txt";
    fs::create_symlink(privado, enlace);
    ASSERT_EQ(::lchown(enlace.c_str(), 65534, 65534), 0);
    try {
        EscribirArchivoSeguro(TextoRuta(enlace), [](std::ostream& o) { o << "informe"; });
        ADD_FAILURE();
    } catch (const ErrorArchivo& x) {
        EXPECT_EQ(std::string(x.what()),
                  "No se escribe " + TextoRuta(enlace) +
                      ": es un enlace de otro usuario en una carpeta compartida, y seguirlo "
                      "podr\xED" "a sustituir un archivo ajeno. Gu\xE1rdelo con otro nombre o en otra "
                      "carpeta.");
    }
    EXPECT_EQ(BytesDe(privado), "secreto");
    EXPECT_EQ(fs::status(privado).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(enlace));
    // The user's own link there is followed, as in any folder.
    ASSERT_EQ(::lchown(enlace.c_str(), 0, 0), 0);
    EscribirArchivoSeguro(TextoRuta(enlace), [](std::ostream& o) { o << "informe"; });
    EXPECT_EQ(BytesDe(privado), "informe");
}

// The new file has the old one's mode, never a wider one; a file made anew
// the mode the user's mask gives; while it is written, only the user can
// read it.
TEST(CarpetaHostil, ReescribirGuardaLosPermisos)
{
    CarpetaPrueba t("navirox-hostil");
    const fs::path ruta = t.ruta / "plan.PLA";
    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    auto modo = [&] {
        struct stat st;
        ::stat(ruta.c_str(), &st);
        return st.st_mode & 07777;
    };
    EscribirArchivoSeguro(TextoRuta(ruta), [&](std::ostream& o) {
        o << "nuevo";
        for (const auto& f : fs::directory_iterator(t.ruta)) {
            struct stat st;
            ::stat(f.path().c_str(), &st);
            EXPECT_EQ(st.st_mode & 07777, 0600u) << f.path();
        }
    });
    EXPECT_EQ(modo(), 0666u & ~mascara);
    for (const mode_t m : {0600, 0640, 0604}) {
        ::chmod(ruta.c_str(), m);
        EscribirArchivoSeguro(TextoRuta(ruta), [](std::ostream& o) { o << "otra vez"; });
        EXPECT_EQ(modo(), static_cast<unsigned>(m));
    }
}

// Temporary files that a killed writer left are removed at the next write
// to their folder: only our exact pattern, only a file, only of a process
// that is gone, and only when nobody has written to it for a while.
TEST(CarpetaHostil, LosTemporalesDeUnEscritorMuertoSeQuitan)
{
    CarpetaPrueba t("navirox-hostil");
    char propio[9];
    std::snprintf(propio, sizeof propio, "%08lx", static_cast<unsigned long>(::getpid()));
    const std::string muerto = "7ffffff0";  // no process has so high a number
    const std::map<std::string, bool> temporales = {
        {"plan.PLA." + muerto + "1a2b.tmp~", true},
        {"otro.txt." + muerto + "0000.tmp~", true},
        {"plan.PLA." + std::string(propio) + "1a2b.tmp~", false},  // a writer at work
        {"plan.PLA." + muerto + "1a2.tmp~", false},                // not our pattern
        {"plan.PLA.tmp~", false},
        {"notas." + muerto + "1a2b.tmp", false},
    };
    const auto antiguo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& [n, quitar] : temporales) {
        PonerArchivo(t.ruta / n, "a medias");
        fs::last_write_time(t.ruta / n, antiguo);
    }
    PonerArchivo(t.ruta / ("fresco." + muerto + "0001.tmp~"), "a medias");  // written just now
    fs::create_symlink(t.ruta / "plan.PLA", t.ruta / ("enlace." + muerto + "0002.tmp~"));
    EscribirArchivoSeguro(t.Texto() + "plan.PLA", [](std::ostream& o) { o << "plan"; });
    for (const auto& [n, quitar] : temporales) EXPECT_EQ(fs::exists(t.ruta / n), !quitar) << n;
    EXPECT_TRUE(fs::exists(t.ruta / ("fresco." + muerto + "0001.tmp~")));
    EXPECT_TRUE(fs::is_symlink(t.ruta / ("enlace." + muerto + "0002.tmp~")));
    EXPECT_EQ(BytesDe(t.ruta / "plan.PLA"), "plan");
}

// A lock that cannot be taken, for whatever reason, stops every writer
// before it writes anything, naming the lock file and the cause.
TEST(CarpetaHostil, SinBloqueoNoSeEscribe)
{
    struct Caso {
        std::errc causa;
        const char* dice;
    };
    for (const Caso& c : {Caso{std::errc::no_lock_available, "no admite bloqueos"},
                          Caso{std::errc::permission_denied, "no tiene permiso para abrirlo"},
                          Caso{std::errc::read_only_file_system, "el disco es de solo lectura"},
                          Caso{std::errc::resource_unavailable_try_again, "Otr"}}) {
        Escena e;
        const auto antes = Foto(e.datos);
        DiscoPrueba d;
        d.fallaBloqueo = [&](const std::string&) { return std::make_error_code(c.causa); };
        const std::string bloqueo = TextoRuta(e.datos / ".navirox-bloqueo");
        try {
            EscrituraCarpeta(TextoRuta(e.datos), d).Reemplazar({{"pueblos.txt", "nuevos"}});
            ADD_FAILURE() << c.dice;
        } catch (const ErrorArchivo& x) {
            EXPECT_NE(std::string(x.what()).find(c.dice), std::string::npos) << x.what();
            if (c.causa != std::errc::resource_unavailable_try_again) {
                EXPECT_EQ(std::string(x.what()).rfind("No se puede tomar el bloqueo " + bloqueo + ": ", 0), 0u)
                    << x.what();
            }
        }
        EXPECT_EQ(Foto(e.datos), antes) << c.dice;

        Estado estado;
        estado.CarpetaDatos = TextoRuta(e.datos) + "/";
        EXPECT_THROW(AgregarAeronave(estado, Aeronave{}, d), ErrorArchivo) << c.dice;
        EXPECT_EQ(BytesDe(e.datos / "aeronaves.pln"), "aviones");
    }
}

// Where a regular file is expected, a pipe is refused at once, never
// waited on.
TEST(CarpetaHostil, UnaTuberiaNoEsUnArchivo)
{
    CarpetaPrueba t("navirox-hostil");
    const fs::path tuberia = t.ruta / "airports.txt";
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    try {
        AbrirLectura(TextoRuta(tuberia));
        ADD_FAILURE();
    } catch (const ErrorArchivo& x) {
        EXPECT_EQ(std::string(x.what()),
                  TextoRuta(tuberia) + " no es un archivo normal (es una tuber\xED" "a, un "
                                       "dispositivo o algo semejante): no se lee. Elija un archivo.");
    }
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    EXPECT_THROW(CargarDatos(e, t.Texto(), avisos), ErrorArchivo);
    // The world under the map as well.
    const fs::path mundo = t.ruta / "mundo.bin";
    ASSERT_EQ(::mkfifo(mundo.c_str(), 0600), 0);
    EXPECT_THROW(FondoMapa::Leer(TextoRuta(mundo)), ErrorArchivo);
}

#endif
