// Writing files so that nothing is lost: the safe write's steps in order,
// two writers of one file, and a set of files replaced all at once whatever
// step the process dies at, with its locks.
#include "base/Errores.h"
#include "os/Bloqueo.h"
#include "os/CambioCarpeta.h"
#include "os/Plataforma.h"
#include "tests/CarpetaPrueba.h"
#include "tests/DiscoPrueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

void Dejar(const fs::path& carpeta, const ArchivosCarpeta& archivos)
{
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    for (const auto& [n, t] : archivos) PonerArchivo(carpeta / n, t);
}

std::vector<std::pair<std::string, std::string>> Lista(const ArchivosCarpeta& a)
{
    return {a.begin(), a.end()};
}

// The database before: no towns file; the one an import brings: all five and
// the notice. aeronaves.pln is no part of either.
const ArchivosCarpeta kViejos = {{"airports.txt", "aeropuertos viejos\r\n"},
                          {"navaids.txt", "radioayudas viejas\r\n"},
                          {"waypoints.txt", "fijos viejos\r\n"},
                          {"ats.txt", "aerovias viejas\r\n"},
                          {"NOTICE.txt", "aviso viejo\r\n"}};
const ArchivosCarpeta kNuevos = {{"airports.txt", "aeropuertos nuevos\r\n"},
                          {"navaids.txt", "radioayudas nuevas\r\n"},
                          {"waypoints.txt", "fijos nuevos\r\n"},
                          {"pueblos.txt", "pueblos nuevos\r\n"},
                          {"ats.txt", "aerovias nuevas\r\n"},
                          {"NOTICE.txt", "aviso nuevo\r\n"}};
const ArchivosCarpeta kTerceros = {{"pueblos.txt", "pueblos terceros\r\n"}};

ArchivosCarpeta Con(ArchivosCarpeta a, const ArchivosCarpeta& mas)
{
    for (const auto& [n, t] : mas) a[n] = t;
    a["aeronaves.pln"] = "aviones\r\n";
    return a;
}

// Without flushing to the disk, which only a power cut would tell from the
// real one, and which makes hundreds of runs slow.
void Reemplazar(const fs::path& carpeta, const ArchivosCarpeta& a, const Disco& d = DiscoPrueba())
{
    EscrituraCarpeta(TextoRuta(carpeta), d).Reemplazar(Lista(a));
}

// The next start of the program: it resolves what was left.
void Abrir(const fs::path& carpeta)
{
    const LecturaCarpeta lectura(TextoRuta(carpeta), DiscoPrueba());
}

}  // namespace

TEST(EscrituraSegura, SincronizaElArchivoAntesDelRenombreYLaCarpetaDespues)
{
    CarpetaPrueba t("navirox-cambio");
    const std::string ruta = t.Texto() + "plan.txt";
    PonerArchivo(ruta, "viejo");
    DiscoPrueba d;
    d.EscribirSeguro(ruta, [](std::ostream& o) { o << "nuevo"; });
    const std::string tmp = ruta + ".*.tmp~";
    EXPECT_EQ(d.Registro(), (std::vector<std::string>{"crear " + tmp, "sincronizar " + tmp,
                                                      "renombrar " + tmp + " " + ruta,
                                                      "sincronizar carpeta " + TextoRuta(t.ruta)}));
    EXPECT_EQ(ContenidoCarpeta(t.ruta), (ArchivosCarpeta{{"plan.txt", "nuevo"}}));
}

TEST(EscrituraSegura, UnFalloEnCualquierPasoDejaElArchivoViejoYNingunTemporal)
{
    CarpetaPrueba t("navirox-cambio");
    const std::string ruta = t.Texto() + "plan.txt";
    // Steps 1 to 3: creating, flushing and renaming the temporary file. The
    // fourth, the folder's flush, comes when the file is in place already.
    for (int paso = 1; paso <= 3; ++paso) {
        PonerArchivo(ruta, "viejo");
        DiscoPrueba d;
        d.falla = [&](int n, const std::string&) { return n == paso; };
        EXPECT_THROW(d.EscribirSeguro(ruta, [](std::ostream& o) { o << "nuevo"; }), ErrorArchivo)
            << paso;
        EXPECT_EQ(ContenidoCarpeta(t.ruta), (ArchivosCarpeta{{"plan.txt", "viejo"}})) << paso;
    }
    DiscoLleno lleno(3);
    EXPECT_THROW(lleno.EscribirSeguro(ruta, [](std::ostream& o) { o << "nuevo"; }), ErrorArchivo);
    EXPECT_EQ(ContenidoCarpeta(t.ruta), (ArchivosCarpeta{{"plan.txt", "viejo"}}));
}

TEST(EscrituraSegura, DosEscritoresDeUnArchivoNoSeMezclan)
{
    // The second writer starts and ends while the first is half way: each
    // has a temporary file of its own, so the file is whole, the last one's.
    CarpetaPrueba t("navirox-cambio");
    const std::string ruta = t.Texto() + "plan.PLN";
    const std::string primero(200000, 'a'), segundo(100000, 'b');
    DiscoLocal().EscribirSeguro(ruta, [&](std::ostream& o) {
        o << primero.substr(0, 100000) << std::flush;
        DiscoLocal().EscribirSeguro(ruta, [&](std::ostream& o2) { o2 << segundo; });
        EXPECT_EQ(BytesDe(ruta), segundo);
        o << primero.substr(100000);
    });
    EXPECT_EQ(ContenidoCarpeta(t.ruta), (ArchivosCarpeta{{"plan.PLN", primero}}));
}

TEST(EscrituraSegura, SigueUnEnlaceHastaSuArchivo)
{
#ifndef _WIN32
    CarpetaPrueba t("navirox-cambio");
    fs::create_directories(t.ruta / "otro");
    PonerArchivo(t.ruta / "otro" / "aeronaves.pln", "viejo");
    fs::create_symlink(t.ruta / "otro" / "aeronaves.pln", t.ruta / "aeronaves.pln");
    DiscoLocal().EscribirSeguro(t.Texto() + "aeronaves.pln", [](std::ostream& o) { o << "nuevo"; });
    EXPECT_TRUE(fs::is_symlink(t.ruta / "aeronaves.pln"));
    EXPECT_EQ(BytesDe(t.ruta / "otro" / "aeronaves.pln"), "nuevo");
#endif
}

TEST(CambioCarpeta, EnOrdenPoneLosArchivosNuevosYDejaLosDemas)
{
    CarpetaPrueba t("navirox-cambio");
    Dejar(t.ruta, Con(kViejos, {}));
    DiscoPrueba d;
    Reemplazar(t.ruta, kNuevos, d);
    EXPECT_EQ(ContenidoCarpeta(t.ruta), Con(kNuevos, {}));
    // Every new file is on the disk before the list that decides the change,
    // and the list before any old file moves.
    const std::vector<std::string> r = d.Registro();
    auto primero = [&](const std::string& que) {
        return std::find_if(r.begin(), r.end(), [&](const std::string& l) {
                   return l.rfind(que, 0) == 0;
               }) - r.begin();
    };
    const std::string cambio = t.Texto() + ".navirox-cambio~" + kSeparador;
    const auto lista = primero("renombrar " + cambio + "LISTA.*.tmp~ " + cambio + "LISTA");
    EXPECT_LT(primero("sincronizar " + cambio + "nuevo" + kSeparador + "pueblos.txt"), lista);
    EXPECT_LT(primero("sincronizar carpeta " + cambio + "nuevo"), lista);
    EXPECT_GT(primero("renombrar " + t.Texto() + "airports.txt"), lista);
    EXPECT_LT(static_cast<size_t>(lista), r.size());
}

TEST(CambioCarpeta, UnaMuerteEnCualquierPasoDejaLoViejoOLoNuevoEntero)
{
    CarpetaPrueba t("navirox-cambio");
    const fs::path datos = t.ruta / "datos", copia = t.ruta / "copia";
    Dejar(datos, Con(kViejos, {}));
    DiscoPrueba entero;
    Reemplazar(datos, kNuevos, entero);
    const int pasos = entero.pasos;
    ASSERT_GT(pasos, 20);

    int viejos = 0, nuevos = 0;
    for (int k = 1; k <= pasos + 1; ++k) {
        Dejar(datos, Con(kViejos, {}));
        DiscoPrueba d;
        d.morirEn = k;
        bool murio = false;
        try {
            Reemplazar(datos, kNuevos, d);
        } catch (const Muerte&) {
            murio = true;
        }
        EXPECT_EQ(murio, k <= pasos);
        // What the dead process left, and (at every third step, to keep the
        // test quick) the next start killed in turn at each of its own
        // steps, then a start that ends.
        fs::remove_all(copia);
        fs::copy(datos, copia, fs::copy_options::recursive);
        DiscoPrueba arreglo;
        { LecturaCarpeta lectura(TextoRuta(datos), arreglo); }
        for (int j = 1; k % 3 == 0 && j <= arreglo.pasos; ++j) {
            fs::remove_all(datos);
            fs::copy(copia, datos, fs::copy_options::recursive);
            DiscoPrueba otro;
            otro.morirEn = j;
            EXPECT_THROW({ LecturaCarpeta l(TextoRuta(datos), otro); }, Muerte);
            Abrir(datos);
            const ArchivosCarpeta despues = ContenidoCarpeta(datos);
            EXPECT_TRUE(despues == Con(kViejos, {}) || despues == Con(kNuevos, {}))
                << "muerte en el paso " << k << " y al arreglarlo en el " << j;
        }
        fs::remove_all(datos);
        fs::copy(copia, datos, fs::copy_options::recursive);
        Abrir(datos);
        const ArchivosCarpeta despues = ContenidoCarpeta(datos);
        if (despues == Con(kViejos, {})) ++viejos;
        else if (despues == Con(kNuevos, {})) ++nuevos;
        else ADD_FAILURE() << "muerte en el paso " << k << ": ni lo viejo ni lo nuevo";
        // And a new change goes through.
        Reemplazar(datos, kTerceros);
        EXPECT_EQ(ContenidoCarpeta(datos), Con(despues, kTerceros)) << k;
    }
    EXPECT_GT(viejos, 0);
    EXPECT_GT(nuevos, 0);
}

TEST(CambioCarpeta, UnFalloAlMoverDevuelveLosViejos)
{
    CarpetaPrueba t("navirox-cambio");
    // ats.txt, the third old file in the order of the list, fails to step
    // aside: the two moved before it come back.
    const std::string apartar = "renombrar " + t.Texto() + "ats.txt ";
    const std::string mensaje = NoSePuedeCrear(t.Texto() + "ats.txt");
    Dejar(t.ruta, Con(kViejos, {}));
    DiscoPrueba d;
    d.falla = [&](int, const std::string& que) { return que.rfind(apartar, 0) == 0; };
    try {
        Reemplazar(t.ruta, kNuevos, d);
        ADD_FAILURE();
    } catch (const ErrorArchivo& e) {
        EXPECT_EQ(std::string(e.what()), mensaje);
    }
    EXPECT_EQ(ContenidoCarpeta(t.ruta), Con(kViejos, {}));

    // The undo fails as well, its mark written: the next one to open the
    // folder puts the old files back.
    struct Caso {
        bool marca;  // the undo mark can be written
        ArchivosCarpeta despues;
        const char* dice;
    };
    for (const Caso& c : {Caso{true, Con(kViejos, {}), ": se devolver\xE1n"},
                          Caso{false, Con(kNuevos, {}), ": se terminar\xE1"}}) {
        Dejar(t.ruta, Con(kViejos, {}));
        DiscoPrueba roto;
        bool fallado = false;
        roto.falla = [&](int, const std::string& que) {
            fallado = fallado || que.rfind(apartar, 0) == 0;
            const bool marca = que.find("DESHACER") != std::string::npos;
            return fallado && (!marca || !c.marca) && que.rfind("renombrar", 0) == 0;
        };
        try {
            Reemplazar(t.ruta, kNuevos, roto);
            ADD_FAILURE();
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(std::string(e.what()).rfind(mensaje + ". ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.dice), std::string::npos) << e.what();
        }
        EXPECT_NE(ContenidoCarpeta(t.ruta), c.despues);
        { LecturaCarpeta lectura(t.Texto()); }
        EXPECT_EQ(ContenidoCarpeta(t.ruta), c.despues);
    }
}

TEST(CambioCarpeta, UnSegundoEscritorEsRechazado)
{
    CarpetaPrueba t("navirox-cambio");
    Dejar(t.ruta, Con(kViejos, {}));
    {
        // The second change starts while the first is writing its files.
        DiscoPrueba d;
        int intentos = 0;
        d.antesDelPaso = [&](int paso) {
            if (paso != 8) return;
            ++intentos;
            try {
                Reemplazar(t.ruta, kTerceros);
                ADD_FAILURE();
            } catch (const ErrorArchivo& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Otro proceso de Navirox est\xE1 usando la carpeta " + t.Texto() +
                              " (otra importaci\xF3n o una ventana que la lee). Vuelva a "
                              "intentarlo cuando termine.");
            }
        };
        Reemplazar(t.ruta, kNuevos, d);
        EXPECT_EQ(intentos, 1);
    }
    EXPECT_EQ(ContenidoCarpeta(t.ruta), Con(kNuevos, {}));
    Reemplazar(t.ruta, kTerceros);
    EXPECT_EQ(ContenidoCarpeta(t.ruta), Con(kNuevos, kTerceros));
}

// A folder where a file of the set goes is no old file: it is not moved or
// emptied, and nothing of the set is written.
TEST(CambioCarpeta, UnaCarpetaConElNombreDeUnArchivoSeRespeta)
{
    CarpetaPrueba t("navirox-cambio");
    Dejar(t.ruta, Con(kViejos, {}));
    fs::create_directories(t.ruta / "pueblos.txt");
    PonerArchivo(t.ruta / "pueblos.txt" / "nota", "mia\r\n");
    try {
        Reemplazar(t.ruta, kNuevos);
        ADD_FAILURE();
    } catch (const ErrorArchivo& e) {
        const std::string carpeta = t.Texto() + "pueblos.txt";
        EXPECT_EQ(std::string(e.what()), carpeta + " es una carpeta: no se escribe en su lugar. "
                                                    "C\xE1mbiele el nombre o elija otra carpeta de datos.");
    }
    ArchivosCarpeta esperado = Con(kViejos, {});
    esperado["pueblos.txt/"] = "";
    esperado["pueblos.txt/nota"] = "mia\r\n";
    EXPECT_EQ(ContenidoCarpeta(t.ruta), esperado);
}

// A reader makes the lock file, so that a first import waits for it, and
// nothing else.
TEST(CambioCarpeta, LeerUnaCarpetaSinEscritorCreaSoloElBloqueo)
{
    CarpetaPrueba t("navirox-cambio");
    Dejar(t.ruta, Con(kViejos, {}));
    {
        LecturaCarpeta lectura(t.Texto());
        EXPECT_TRUE(lectura.Bloqueada());
    }
    EXPECT_TRUE(fs::is_regular_file(t.ruta / ".navirox-bloqueo"));
    EXPECT_TRUE(ResolverCarpeta(t.Texto()));
    EXPECT_EQ(ContenidoCarpeta(t.ruta), Con(kViejos, {}));
}

#ifndef _WIN32
TEST(Bloqueo, ElDeUnProcesoMuertoSeToma)
{
    CarpetaPrueba t("navirox-cambio");
    const std::string archivo = ArchivoBloqueo(t.Texto());
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        Bloqueo b(archivo, Bloqueo::Modo::Exclusivo, false, true);
        const char tomado = b.Tomado() ? '1' : '0';
        if (write(tubo[1], &tomado, 1) != 1) _exit(1);
        raise(SIGKILL);
        _exit(0);
    }
    char tomado = 0;
    ASSERT_EQ(read(tubo[0], &tomado, 1), 1);
    EXPECT_EQ(tomado, '1');
    int estado = 0;
    waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFSIGNALED(estado));
    close(tubo[0]);
    close(tubo[1]);
    // The lock file is still there; its lock went with the process.
    EXPECT_TRUE(fs::exists(archivo));
    const Bloqueo b(archivo, Bloqueo::Modo::Exclusivo, false, false);
    EXPECT_TRUE(b.Tomado());
}
#endif

TEST(Bloqueo, UnoExclusivoExcluyeAOtro)
{
    CarpetaPrueba t("navirox-cambio");
    const std::string archivo = ArchivoBloqueo(t.Texto());
    Bloqueo a(archivo, Bloqueo::Modo::Exclusivo, false, true);
    ASSERT_TRUE(a.Tomado());
    const Bloqueo b(archivo, Bloqueo::Modo::Compartido, false, false);
    EXPECT_TRUE(b.Ocupado());
    EXPECT_FALSE(b.Tomado());
    a.Soltar();
    const Bloqueo c(archivo, Bloqueo::Modo::Compartido, false, false);
    const Bloqueo d(archivo, Bloqueo::Modo::Compartido, false, false);
    EXPECT_TRUE(c.Tomado());
    EXPECT_TRUE(d.Tomado());
    const Bloqueo sinArchivo(t.Texto() + "no-existe", Bloqueo::Modo::Exclusivo, false, false);
    EXPECT_FALSE(sinArchivo.Tomado());
    EXPECT_FALSE(sinArchivo.Ocupado());
}
