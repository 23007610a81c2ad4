/*
 * Tests the reading and writing of the aircraft file. Leer parses a text with LeerAeronaves; Con
 * builds an expected row with its name and at most one other field set; kSeccionCompleta holds the
 * exact bytes written for B737(). The cases cover how sections and keys are parsed, the exact CRLF
 * output and the round trip back, the optional Equipo and Estela keys, the cut at the table's
 * capacity with its warning text, and a save on a full disk that must leave the old file in place.
 */
#include "core/Aeronaves.h"
#include "base/Errores.h"
#include "core/CargaDatos.h"
#include "os/Archivos.h"
#include "tests/AeronavePrueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::vector<Aeronave> Leer(const std::string& texto)
{
    std::istringstream in(texto);
    // The table starts with one row so that an empty result proves the reader replaces the table's
    // contents; a reader that appended would still pass on a fresh, empty vector.
    std::vector<Aeronave> tabla{Aeronave{}};  // emptied by the reader
    LeerAeronaves(in, tabla);
    return tabla;
}

// `campo` is a pointer to one of Aeronave's string members; null leaves every field but the name
// empty. For example, Con("A", &Aeronave::Tipo, "Y") is a row named "A" with Tipo "Y".
Aeronave Con(std::string nombre, std::string Aeronave::*campo = nullptr, std::string valor = "")
{
    Aeronave a;
    a.Identificacion = std::move(nombre);
    if (campo) a.*campo = std::move(valor);
    return a;
}

// The sixteen keys in their fixed order, each line ending in CRLF, and the section closed by
// ";\r\n". Its last three bytes are that closing line, which the test of Equipo and Estela relies
// on.
const char* const kSeccionCompleta =
    "[B737-800]\r\nMatricula=ECABC\r\nTipo=B738/M\r\nMtow=174200\r\nDow=91300\r\nMlw=146300\r\n"
    "Reserva=6000\r\nTas_Ascenso=280\r\nTas_Crucero=450\r\nTas_Descenso=300\r\nTas_App=180\r\n"
    "Flw_Ascenso=7000\r\nFlw_Crucero=5200\r\nFlw_Descenso=2000\r\nFlw_App=3000\r\n"
    "Fpm_Ascenso=2000\r\nFpm_Descenso=2500\r\n;\r\n";

}  // namespace

TEST(Aeronaves, LecturaDeSecciones)
{
    struct Caso {
        std::string texto;
        std::vector<Aeronave> tabla;
    };
    // The cases accept ":" as well as "=" as the separator and treat key names as case-sensitive.
    // A key with a leading space is ignored. Lines outside a section are skipped, and the last
    // value given for a key wins. The name runs up to the first "]" and is empty when there is
    // none. A value is cut to 100 characters. Embedded NUL bytes and bytes above 127 are kept,
    // which is why the last text uses the "s" literal, since a plain C string would end at the
    // NUL.
    const Caso casos[] = {
        {"[A]\nTas_Ascenso=250\n;\n", {Con("A", &Aeronave::Tas_Ascenso, "250")}},
        {"[A]\r\nTas_Ascenso:250\r\n;\r\n", {Con("A", &Aeronave::Tas_Ascenso, "250")}},
        {"[A]\nTas_ascenso=250\n;\n", {Con("A")}},
        {"[A]\nTipo=\n;\n[B]\nTipo\n;\n", {Con("A"), Con("B")}},
        {"[A]\n Tipo=X\n;\n", {Con("A")}},
        {"[A320]resto]\n;\n[A320\n;\n[]\n;\n", {Con("A320"), Con(""), Con("")}},
        {"Tipo=X\n\n;\n[A]\nTipo=Y\n;\nTipo=Z\n[B]\n;", {Con("A", &Aeronave::Tipo, "Y"), Con("B")}},
        {"[A]\nTipo=1\nMtow=5\nTipo=2\n;\n", {[] {
             auto a = Con("A", &Aeronave::Tipo, "2");
             a.Mtow = "5";
             return a;
         }()}},
        // a second header inside a section starts nothing new
        {"[A]\nTipo=1\n[B]\nTipo=2\nDow=3\n;\n", {[] {
             auto a = Con("A", &Aeronave::Tipo, "2");
             a.Dow = "3";
             return a;
         }()}},
        // "; " does not close a section, and a section cut by the end of the file is kept
        {"[A]\n; \nTipo=X\n;\n[B]\nTipo=Y",
         {Con("A", &Aeronave::Tipo, "X"), Con("B", &Aeronave::Tipo, "Y")}},
        {"[A]\nMatricula=" + std::string(150, 'M') + "\n;\n",
         {Con("A", &Aeronave::Matricula, std::string(100, 'M'))}},
        {"", {}},
        {"[A\0B]\n\xFFTipo\nTipo=\xD1\0\n;\n"s,
         {Con(std::string("A\0B", 3), &Aeronave::Tipo, std::string("\xD1\0", 2))}},
    };
    // The input text is streamed with each failure so the failing case can be identified.
    for (const auto& c : casos) EXPECT_EQ(Leer(c.texto), c.tabla) << c.texto;
}

TEST(Aeronaves, EscrituraExactaYVuelta)
{
    std::ostringstream out;
    Aeronave vacia;
    // The empty row is still written with its "[]" header and every key present with an empty
    // value; Equipo and Estela are left out because they are empty.
    EscribirAeronaves(out, {B737(), vacia});
    EXPECT_EQ(out.str(), std::string(kSeccionCompleta) +
                             "[]\r\nMatricula=\r\nTipo=\r\nMtow=\r\nDow=\r\nMlw=\r\nReserva=\r\n"
                             "Tas_Ascenso=\r\nTas_Crucero=\r\nTas_Descenso=\r\nTas_App=\r\n"
                             "Flw_Ascenso=\r\nFlw_Crucero=\r\nFlw_Descenso=\r\nFlw_App=\r\n"
                             "Fpm_Ascenso=\r\nFpm_Descenso=\r\n;\r\n");
    Aeronave rara = B737();
    // The name holds a byte above 127 and an unclosed "[", Tipo holds the format's own marks, and
    // Reserva holds exactly 100 characters, the longest value the reader keeps; all of them must
    // read back unchanged.
    rara.Identificacion = "Cessna 172 \xC1guila [x";
    rara.Tipo = "=;[";
    rara.Reserva = std::string(100, '9');
    const std::vector<Aeronave> tabla{B737(), vacia, rara};
    std::ostringstream otra;
    EscribirAeronaves(otra, tabla);
    EXPECT_EQ(Leer(otra.str()), tabla);
}

TEST(Aeronaves, EquipoYEstelaSoloCuandoTienenValor)
{
    // The flight plan's keys go after the sixteen others and only when set:
    // a file without them is written as it always was.
    Aeronave a = B737();
    a.Equipo = "SDFGRWY/LB1";
    a.Estela = "M";
    std::ostringstream out;
    EscribirAeronaves(out, {a, B737()});
    std::string seccion(kSeccionCompleta);
    // Inserting at size() - 3 puts the two keys just before the closing ";\r\n", after the sixteen
    // others.
    seccion.insert(seccion.size() - 3, "Equipo=SDFGRWY/LB1\r\nEstela=M\r\n");
    EXPECT_EQ(out.str(), seccion + kSeccionCompleta);
    EXPECT_EQ(Leer(out.str()), (std::vector<Aeronave>{a, B737()}));

    // Read as the others: prefix, any separator, last one wins, anywhere in the section.
    struct Caso {
        std::string texto;
        std::string equipo, estela;
    };
    // In the second case Equipo is read twice and the later value wins. "estela" does not match
    // the key because names are case-sensitive, so Estela stays empty.
    const Caso casos[] = {
        {"[A]\nEstela:H\nTipo=X\nEquipo=S/C\n;\n", "S/C", "H"},
        {"[A]\nEquipo=S\nEquipo=SDFG/S\nestela=L\n;\n", "SDFG/S", ""},
        {"[A]\nEquipo\nEstela=\n;\n", "", ""},
    };
    for (const Caso& c : casos) {
        const auto tabla = Leer(c.texto);
        ASSERT_EQ(tabla.size(), 1u) << c.texto;
        EXPECT_EQ(tabla[0].Equipo, c.equipo) << c.texto;
        EXPECT_EQ(tabla[0].Estela, c.estela) << c.texto;
    }
}

TEST(Aeronaves, CorteEnLaCapacidad)
{
    std::string texto;
    // Writes kCapacidadAeronaves + 1 sections, N1 to N501. The checks below expect the reader to
    // keep N1 to N500 and raise a single warning that names the file and its capacity.
    for (int i = 1; i <= kCapacidadAeronaves + 1; ++i)
        texto += "[N" + std::to_string(i) + "]\r\nTipo=T\r\n;\r\n";
    std::istringstream in(texto);
    std::vector<Aeronave> tabla;
    std::vector<AvisoCapacidad> avisos;
    LeerAeronaves(in, tabla, avisos);
    ASSERT_EQ(tabla.size(), 500u);
    EXPECT_EQ(tabla.back().Identificacion, "N500");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].Archivo, "aeronaves.pln");
    EXPECT_EQ(avisos[0].Capacidad, 500);

    // the keys of a dropped section do not reach the last stored one
    std::istringstream corto("[A]\n;\n[B]\nTipo=1\n;\n[C]\nTipo=2\n;\n");
    avisos.clear();
    // The last argument sets the capacity to 1. B's "Tipo=1" must not end up in A, the one row
    // kept, and the warning text reports the capacity as given.
    LeerAeronaves(corto, tabla, avisos, 1);
    EXPECT_EQ(tabla, std::vector<Aeronave>{Con("A")});
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(
        TextoAvisosCapacidad(avisos),
        "Algunos archivos de datos tienen m\xE1s filas de las que caben en sus tablas; "
        "solo se han cargado las primeras:\n"
        "  aeronaves.pln (capacidad: 1 filas)\n"
        "Si guarda una aeronave, las que no se han cargado desaparecer\xE1n de aeronaves.pln.");
}

TEST(Aeronaves, GuardarSinPerderElArchivo)
{
    // The folder is named after the process id so that runs in parallel use different folders, and
    // it is removed first to clear what an earlier run left behind.
    const fs::path dir =
        fs::temp_directory_path() / ("navirox-aeronaves-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Estado e;
    e.CarpetaDatos = dir.string() + "/";
    AgregarAeronave(e, B737());
    auto contenido = [&] {
        std::ifstream f(dir / "aeronaves.pln", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_EQ(contenido(), kSeccionCompleta);

    // With a disk that fails part-way through a write, the save throws ErrorArchivo and the file
    // still holds the earlier section.
    EXPECT_THROW(AgregarAeronave(e, Con("A320"), DiscoLleno(100)), ErrorArchivo);
    EXPECT_EQ(contenido(), kSeccionCompleta);
    // Nothing but the file and the writers' lock file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::exists(dir / ".navirox-bloqueo"));

    std::vector<Aeronave> leidas;
    std::vector<AvisoCapacidad> avisos;
    LeerAeronavesArchivo(e.CarpetaDatos + "aeronaves.pln", leidas, avisos);
    EXPECT_EQ(leidas, std::vector<Aeronave>{B737()});
    fs::remove_all(dir);
    try {
        // The folder is gone by now, so the read must throw ErrorArchivo with this exact message.
        LeerAeronavesArchivo(e.CarpetaDatos + "aeronaves.pln", leidas, avisos);
        FAIL();
    } catch (const ErrorArchivo& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
}
