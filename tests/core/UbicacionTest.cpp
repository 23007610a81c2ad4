// Where the database and the aircraft file are taken from, on a temporary
// tree standing for an installed program: prefix/bin without data, the
// sample database in prefix/share/navirox, and a per-user folder.
#include "core/Aeronaves.h"
#include "core/CargaDatos.h"
#include "core/Ubicacion.h"
#include "os/Plataforma.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

// Reads a file in binary, so comparisons see every byte as written, CR LF included.
std::string Leer(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A temporary installed tree: prefix/bin without data, prefix/share/navirox with the sample
// database, and a per-user path that is only named. The random suffix keeps runs apart, and the
// destructor removes the whole tree.
struct Instalacion {
    fs::path raiz, bin, share, usuario;
    Instalacion()
    {
        raiz = fs::temp_directory_path() /
               ("navirox-ubicacion-" + std::to_string(std::random_device{}()));
        bin = raiz / "prefijo" / "bin";
        share = raiz / "prefijo" / "share" / "navirox";
        usuario = raiz / "casa" / "Celestrovia" / "Navirox";  // not made: a first start
        fs::create_directories(bin);
        fs::create_directories(share);
        // With a folder as source and default options, this copies the files directly inside it,
        // not its subfolders.
        fs::copy(NAVIROX_DATA, share);
    }
    ~Instalacion() { fs::remove_all(raiz); }
    // Passes bin, false for EjecutableEscribible (so portable mode is off unless a case sets it),
    // the per-user folder and share, in the order CarpetasPrograma declares them.
    CarpetasPrograma Carpetas() const
    {
        return {TextoRuta(bin), false, TextoRuta(usuario), TextoRuta(share)};
    }
    // A folder with its trailing separator, the form in which the folders from ResolverUbicacion
    // are compared.
    static std::string Carpeta(const fs::path& p) { return ConSeparador(TextoRuta(p)); }
};

}  // namespace

TEST(Ubicacion, PrimerArranqueCopiaAeronavesYLuegoConservaLasEdiciones)
{
    Instalacion i;
    const std::string instalado = Leer(i.share / "aeronaves.pln");

    // On a first start the per-user folder holds no database, so data is read from share while the
    // aircraft file is copied into the new per-user folder.
    const UbicacionDatos u = ResolverUbicacion(i.Carpetas());
    EXPECT_FALSE(u.Portable);
    EXPECT_TRUE(u.AeronavesCopiadas);
    EXPECT_EQ(u.CarpetaDatos, Instalacion::Carpeta(i.share));
    EXPECT_EQ(u.ArchivoAeronaves, Instalacion::Carpeta(i.usuario) + "aeronaves.pln");
    EXPECT_EQ(Leer(i.usuario / "aeronaves.pln"), instalado);

    // The pilot adds an aircraft; it is written to the per-user copy only.
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, u.CarpetaDatos, avisos, u.ArchivoAeronaves);
    const size_t antes = e.Aeronaves.size();
    Aeronave propia;
    propia.Identificacion = "PROPIA";
    // Adding an aircraft rewrites the file CargarDatos was given, the per-user copy; the installed
    // file must stay byte for byte the same.
    AgregarAeronave(e, propia);
    const std::string editado = Leer(i.usuario / "aeronaves.pln");
    EXPECT_NE(editado, instalado);
    EXPECT_EQ(Leer(i.share / "aeronaves.pln"), instalado);

    // Second start, then an upgrade that brings a new installed file: the
    // user's copy stays as the user left it.
    for (const char* nuevo : {"", "[NUEVA]\r\n;\r\n"}) {
        if (*nuevo) std::ofstream(i.share / "aeronaves.pln", std::ios::binary) << nuevo;
        const UbicacionDatos otra = ResolverUbicacion(i.Carpetas());
        EXPECT_FALSE(otra.AeronavesCopiadas);
        EXPECT_EQ(otra.ArchivoAeronaves, u.ArchivoAeronaves);
        EXPECT_EQ(Leer(i.usuario / "aeronaves.pln"), editado);
        Estado f;
        // The list read from the per-user copy has one aircraft more than the first load, and the
        // added one comes last.
        CargarDatos(f, otra.CarpetaDatos, avisos, otra.ArchivoAeronaves);
        ASSERT_EQ(f.Aeronaves.size(), antes + 1);
        EXPECT_EQ(f.Aeronaves.back().Identificacion, "PROPIA");
    }
}

TEST(Ubicacion, BaseDeDatosDelUsuarioGanaALaInstalada)
{
    Instalacion i;
    fs::create_directories(i.usuario);
    // Four of the five files are not a database: the installed one is used,
    // and the user is told.
    for (const char* f : {"airports.txt", "navaids.txt", "waypoints.txt", "pueblos.txt"})
        fs::copy_file(fs::path(NAVIROX_FIXTURES) / "basico" / f, i.usuario / f);
    // Only ats.txt is missing, so the notice names it, the per-user folder and the installed
    // folder the data falls back to.
    const UbicacionDatos incompleta = ResolverUbicacion(i.Carpetas());
    EXPECT_EQ(incompleta.CarpetaDatos, Instalacion::Carpeta(i.share));
    EXPECT_EQ(incompleta.Aviso, "A la carpeta de datos " + Instalacion::Carpeta(i.usuario) +
                                    " le falta ats.txt: se leen los datos de " +
                                    Instalacion::Carpeta(i.share) +
                                    ". Vuelva a importar los datos en ella para completarla.");

    // With the fifth file in place the per-user folder is complete, takes precedence and produces
    // no notice.
    fs::copy_file(fs::path(NAVIROX_FIXTURES) / "basico" / "ats.txt", i.usuario / "ats.txt");
    const UbicacionDatos u = ResolverUbicacion(i.Carpetas());
    EXPECT_EQ(u.CarpetaDatos, Instalacion::Carpeta(i.usuario));
    EXPECT_EQ(u.Aviso, "");
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, u.CarpetaDatos, avisos, u.ArchivoAeronaves);
    EXPECT_EQ(e.Aeropuertos.Cuenta(), 3);  // the small database, not the sample
    // Whichever path was chosen for the aircraft file, its bytes equal those of the installed
    // file.
    EXPECT_EQ(Leer(RutaSistema(u.ArchivoAeronaves)), Leer(i.share / "aeronaves.pln"));
}

TEST(Ubicacion, CarpetaPortableSoloSiSePuedeEscribirYTieneLosDatos)
{
    struct Caso {
        bool escribible, conDatos, portable;
    };
    // Portable only when the executable folder is both writable and holds the data; lacking
    // either, share is used.
    const Caso casos[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Caso& c : casos) {
        Instalacion i;
        if (c.conDatos) fs::copy(NAVIROX_DATA, i.bin);
        CarpetasPrograma carpetas = i.Carpetas();
        carpetas.EjecutableEscribible = c.escribible;
        const UbicacionDatos u = ResolverUbicacion(carpetas);
        EXPECT_EQ(u.Portable, c.portable) << c.escribible << c.conDatos;
        if (c.portable) {
            EXPECT_EQ(u.CarpetaDatos, Instalacion::Carpeta(i.bin));
            EXPECT_EQ(u.ArchivoAeronaves, Instalacion::Carpeta(i.bin) + "aeronaves.pln");
            EXPECT_FALSE(fs::exists(i.usuario));  // nothing made outside the program's folder
        } else {
            EXPECT_EQ(u.CarpetaDatos, Instalacion::Carpeta(i.share));
        }
    }
}

TEST(Ubicacion, SinCopiaPosibleLeeLaInstalada)
{
    Instalacion i;
    // A file where the per-user folder should go: the folder cannot be made.
    fs::create_directories(i.usuario.parent_path());
    // A regular file at the per-user path makes its folder impossible to create, so the aircraft
    // file stays the installed one and nothing is copied.
    std::ofstream(i.usuario) << "x";
    const UbicacionDatos u = ResolverUbicacion(i.Carpetas());
    EXPECT_FALSE(u.AeronavesCopiadas);
    EXPECT_EQ(u.ArchivoAeronaves, Instalacion::Carpeta(i.share) + "aeronaves.pln");

    CarpetasPrograma sinUsuario = i.Carpetas();
    // With no per-user folder at all, the result is the same fallback to the installed file.
    sinUsuario.DatosUsuario.clear();
    EXPECT_EQ(ResolverUbicacion(sinUsuario).ArchivoAeronaves, u.ArchivoAeronaves);
}

TEST(Ubicacion, CarpetaInstaladaJuntoABin)
{
    Instalacion i;
    // The installed folder is derived from bin as its sibling share/navirox; bin itself and an
    // empty name hold no database.
    EXPECT_EQ(CarpetaInstalada(TextoRuta(i.bin)), Instalacion::Carpeta(i.share));
    EXPECT_TRUE(TieneBaseDatos(CarpetaInstalada(TextoRuta(i.bin))));
    EXPECT_FALSE(TieneBaseDatos(TextoRuta(i.bin)));
    EXPECT_FALSE(TieneBaseDatos(""));
}

TEST(Ubicacion, TituloNombraLaCarpetaSoloInstalado)
{
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, NAVIROX_FIXTURES "/basico", avisos);
    const std::string titulo = TituloVentana(e);
    // With TituloConCarpeta left as loaded, the title ends in ">  |"; set, the data folder is
    // appended after "  Datos: ".
    EXPECT_EQ(titulo.substr(titulo.size() - 4), ">  |");
    e.TituloConCarpeta = true;
    EXPECT_EQ(TituloVentana(e), titulo + "  Datos: " + e.CarpetaDatos);
}
