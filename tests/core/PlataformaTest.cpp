// File names, folders and line ends as the system sees them. The same cases
// run in the Linux build and, under Wine, in the Windows build.
#include "core/CargaDatos.h"
#include "os/Archivos.h"
#include "os/Memoria.h"
#include "os/Plataforma.h"
#include "tests/CarpetaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

struct Temporal : CarpetaPrueba {
    Temporal() : CarpetaPrueba("navirox-plataforma") {}
};

void FijarVariable(const char* nombre, const char* valor)
{
#ifdef _WIN32
    _putenv_s(nombre, valor ? valor : "");
#else
    if (valor) setenv(nombre, valor, 1);
    else unsetenv(nombre);
#endif
}

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

}  // namespace

TEST(Plataforma, Cp1252YUtf16)
{
    struct Caso {
        std::string cp1252;
        std::u16string utf16;
    };
    const Caso casos[] = {
        {"ABC", u"ABC"},
        {"Espa\361a",
         u"Espa\u00F1"
         "a"},
        {"\x80 \x9F \xFF", u"\u20AC \u0178 \u00FF"},
        {"\x81", u"\u0081"},  // a hole of the code page stays the same number
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Utf16DeCp1252(c.cp1252), c.utf16) << c.cp1252;
        EXPECT_EQ(Cp1252DeUtf16(c.utf16), c.cp1252) << c.cp1252;
    }
    EXPECT_EQ(Cp1252DeUtf16(u"\u4E2D"), "?");
}

TEST(Plataforma, NombresCp1252SeEscribenYLeen)
{
    Temporal t;
    // "Canada EUR.pla": an accent and a byte whose character is not Latin-1.
    const std::string nombre = "Ca\361ada \x80.pla";
    EscribirArchivoSeguro(t.Texto() + nombre, [](std::ostream& out) { out << "uno\r\ndos\n"; });
    std::vector<std::string> nombres;
    for (const auto& entrada : fs::directory_iterator(t.ruta))
        nombres.push_back(TextoRuta(entrada.path().filename()));
    EXPECT_EQ(nombres, std::vector<std::string>{nombre});
#ifdef _WIN32
    // What Explorer shows: the characters, not the code page's bytes.
    EXPECT_TRUE(fs::exists(t.ruta / L"Ca\u00F1"
                                    L"ada \u20AC.pla"));
#endif
    const auto in = AbrirLectura(t.Texto() + nombre);
    std::string linea;
    std::vector<std::string> lineas;
    while (LeerLinea(*in, linea)) lineas.push_back(linea);
    EXPECT_EQ(lineas, (std::vector<std::string>{"uno", "dos"}));
}

TEST(Plataforma, FinesDeLineaSeEscribenTalCual)
{
    // Files are written in binary: CR LF stays CR LF, a lone LF stays alone,
    // and no system adds a CR of its own.
    Temporal t;
    const std::string texto = "a\r\nb\nc\r\n";
    EscribirArchivoSeguro(t.Texto() + "fines.txt", [&](std::ostream& out) { out << texto; });
    EXPECT_EQ(BytesDe(t.ruta / "fines.txt"), texto);
}

TEST(Plataforma, CarpetaConLetraDeUnidadYBarrasInvertidas)
{
    // The absolute name of the fixture folder as the system writes it:
    // "Z:\...\basico" on Windows, "/.../basico" elsewhere.
    const std::string carpeta =
        TextoRuta(fs::absolute(fs::path(NAVIROX_FIXTURES) / "basico").make_preferred());
    if (kWindows) {
        ASSERT_GE(carpeta.size(), 3u);
        EXPECT_EQ(carpeta.substr(1, 2), ":\\");
    }
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    CargarDatos(e, carpeta, avisos);
    EXPECT_EQ(e.CarpetaDatos, carpeta + kSeparador);
    EXPECT_EQ(e.ArchivoAeronaves, carpeta + kSeparador + "aeronaves.pln");
    EXPECT_EQ(e.Aeropuertos.Cuenta(), 3);
    EXPECT_EQ(e.Aeronaves.size(), 2u);
}

TEST(Plataforma, ConSeparador)
{
    struct Caso {
        std::string carpeta, esperado;
    };
    const std::string s(1, kSeparador);
    const Caso casos[] = {
        {"", ""},
        {"datos", "datos" + s},
        {"datos/", "datos/"},
        // A backslash is a separator only on Windows.
        {"C:\\datos\\", kWindows ? "C:\\datos\\" : "C:\\datos\\/"},
        {"C:\\datos", kWindows ? "C:\\datos\\" : "C:\\datos/"},
    };
    for (const Caso& c : casos) EXPECT_EQ(ConSeparador(c.carpeta), c.esperado) << c.carpeta;
}

TEST(Plataforma, CarpetaDatosUsuario)
{
    const char* variable = kWindows ? "APPDATA" : "XDG_DATA_HOME";
    const char* antes = std::getenv(variable);
    const std::string guardado = antes ? antes : "";
    const std::string base = kWindows ? "C:\\Usuarios\\Ana\\AppData\\Roaming" : "/home/ana/.datos";
    FijarVariable(variable, base.c_str());
    EXPECT_EQ(CarpetaDatosUsuario(), base + kSeparador + "Celestrovia" + kSeparador + "Navirox");
    if (!kWindows) {
        // Unset, or not an absolute name: the home folder's standard place.
        FijarVariable("XDG_DATA_HOME", "relativa");
        if (const char* home = std::getenv("HOME")) {
            EXPECT_EQ(CarpetaDatosUsuario(),
                      ConSeparador(home) + ".local/share/Celestrovia/Navirox");
        }
    }
    FijarVariable(variable, antes ? guardado.c_str() : nullptr);
}

TEST(Plataforma, CarpetaEscribibleYEjecutable)
{
    Temporal t;
    EXPECT_TRUE(CarpetaEscribible(t.Texto()));
    EXPECT_TRUE(fs::is_empty(t.ruta));  // the trial file is gone
    EXPECT_FALSE(CarpetaEscribible(t.Texto() + "no-existe"));
    EXPECT_FALSE(CarpetaEscribible(""));

    // The test program's own folder holds the test program.
    const fs::path exe = RutaSistema(CarpetaEjecutable(nullptr));
    EXPECT_TRUE(fs::exists(exe / "test_core") || fs::exists(exe / "test_core.exe")) << exe;
}

// Blocks on both sides of the size from which they come in huge pages: whole,
// zero-filled where scratch, and a vector that grows across it keeps its values.
TEST(Plataforma, BloquesYMemoriaTemporal)
{
    for (const size_t bytes : {size_t{0}, size_t{1}, (size_t{1} << 20) - 1, size_t{1} << 20,
                               (size_t{5} << 20) + 3}) {
        MemoriaTemporal m(bytes);
        auto* p = static_cast<unsigned char*>(m.Datos());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::count(p, p + bytes, 0), static_cast<std::ptrdiff_t>(bytes)) << bytes;
        std::fill(p, p + bytes, 0xA5);
        void* b = ReservarBloque(bytes);
        std::memset(b, 0x5A, bytes);
        LiberarBloque(b, bytes);
    }
    VectorBloques<uint32_t> v;
    for (uint32_t i = 0; i < 600000; ++i) v.push_back(i * 7);
    bool iguales = true;
    for (uint32_t i = 0; i < v.size(); ++i) iguales = iguales && v[i] == i * 7;
    EXPECT_TRUE(iguales);
    v.clear();
    v.shrink_to_fit();
    EXPECT_EQ(v.capacity(), 0u);
}
