// Every reader of outside text against the same hostile inputs: lines of
// megabytes, NUL bytes, lone CRs, bytes Windows-1252 leaves undefined, no
// final line end. Each ends with a load, whose rows are written out below,
// or with an error; none crashes or hangs.
#include "base/Errores.h"
#include "core/Aeronaves.h"
#include "core/CargaDatos.h"
#include "formats/ArchivoPlan.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::vector<std::pair<std::string, std::string>> Hostiles()
{
    const std::string mega(3 << 20, 'A');
    return {
        {"vacio", ""},
        {"linea de megas", mega},
        {"linea de megas con campos", "A|" + mega + "|" + mega + "\r\n"},
        {"NUL", "A|\0|\0\0|\0\r\n"s},
        {"CR sueltos", "A|X\rY|1\r2|3\r\rA|Z|4|5|6\r"},
        {"bytes sin definir", "A|\x81\x8D\x8F\x90\x9D|\xFF|\x80\r\n"},
        {"sin fin de linea", "A|LEMD|MADRID|40000000|-3000000|1998"},
        {"solo separadores", std::string(100000, '|')},
        {"muchas lineas vacias", std::string(200000, '\n')},
    };
}

// Bytes outside printable ASCII as \xHH, so that a summary can be compared
// and read.
std::string Visible(std::string_view t)
{
    std::string r;
    for (const char c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127) {
            r += c;
        } else {
            const char* const hex = "0123456789ABCDEF";
            r += "\\x";
            r += hex[b >> 4];
            r += hex[b & 15];
        }
    }
    return r;
}

// A field as the summaries show it: whole up to 12 characters, else its
// first character and its length ("A*500").
std::string Campo(std::string_view t)
{
    if (t.size() <= 12) return Visible(t);
    return Visible(t.substr(0, 1)) + "*" + std::to_string(t.size());
}

// What a table holds: its number of rows, then the fields of the first and
// the last row.
std::string Resumen(const TablaTexto& t)
{
    std::string r = std::to_string(t.Cuenta()) + " filas";
    auto fila = [&](int32_t f) {
        std::string s;
        for (int c = 1; c <= t.Columnas(); ++c) {
            const std::string_view v = t.Campo(f, c);
            EXPECT_LE(v.size(), 500u);
            s += (c > 1 ? "|" : "") + Campo(v);
        }
        return s;
    };
    if (t.Cuenta() >= 1) r += ": " + fila(1);
    if (t.Cuenta() >= 2) r += " ... " + fila(t.Cuenta());
    return r;
}

struct Lector {
    const char* nombre;
    std::function<std::string(std::istream&)> leer;  // answers what was loaded
};

// A reader of a navigation file, on a state of its own.
Lector Navegacion(const char* nombre, void (*leer)(std::istream&, Estado&),
                  TablaTexto Estado::*tabla)
{
    return {nombre, [leer, tabla](std::istream& in) {
                Estado e;
                leer(in, e);
                return Resumen(e.*tabla);
            }};
}

std::vector<Lector> Lectores()
{
    return {
        Navegacion("airports", LeerAeropuertos, &Estado::Aeropuertos),
        Navegacion("navaids", LeerRadioayudas, &Estado::Radioayudas),
        Navegacion("waypoints", LeerFijos, &Estado::Radioayudas),
        Navegacion("pueblos", LeerPoblaciones, &Estado::Poblaciones),
        Navegacion("ats", LeerAerovias, &Estado::Aerovias),
        {"aeronaves",
         [](std::istream& in) {
             std::vector<Aeronave> v;
             LeerAeronaves(in, v);
             return std::to_string(v.size()) + " aeronaves";
         }},
        {"plan",
         [](std::istream& in) {
             Estado e;
             Cabecera c;
             AplicarPlan(LeerPlan(in), e, c);
             return std::to_string(e.Ruta.size()) + " filas de ruta, de " + Visible(c.ApSalida) +
                    " a " + Visible(c.ApDestino);
         }},
    };
}

// What each reader makes of each hostile input: the rows a load that
// succeeds holds (no field longer than 500 characters), or the error that
// stops it. Readers in the order of Lectores().
TEST(EntradasHostiles, CadaLectorCargaLoQueDiceONada)
{
    struct Caso {
        const char* caso;
        std::vector<std::string> esperado;  // airports, navaids, waypoints, pueblos, ats,
                                            // aeronaves, plan
    };
    const Caso casos[] = {
        {"vacio",
         {"0 filas", "0 filas", "0 filas", "0 filas", "0 filas", "0 aeronaves",
          "error: '' is not a valid integer value"}},
        {"linea de megas",
         {"1 filas: ||||A*100", "1 filas: ||.|NDB|||AAA", "1 filas: |||FIX|||AAA",
          "1 filas: A*500||", "error: 'AA' is not a valid integer value", "0 aeronaves",
          "error: '' is not a valid integer value"}},
        {"linea de megas con campos",
         {"1 filas: ||||A*100", "1 filas: A||.|NDB|||AAA", "1 filas: A|A||FIX|||AAA",
          "1 filas: A*500|A|", "error: 'AA' is not a valid integer value", "0 aeronaves",
          "error: '' is not a valid integer value"}},
        {"NUL",
         {"1 filas: \\x00|\\x00\\x00|||\\x00", "1 filas: A|\\x00|\\x00\\x00.|NDB|||\\x00",
          "1 filas: A|A||FIX|\\x00|\\x00\\x00|\\x00", "1 filas: \\x00\\x00|\\x00|A|\\x00",
          // The message quotes the NULs escaped, as its own text.
          "error: '\\x00\\x00' is not a valid integer value", "0 aeronaves",
          "error: '' is not a valid integer value"}},
        {"CR sueltos",
         {"1 filas: X\\x0DY|1\\x0D2|3\\x0D\\x0DA|Z|4|5|6", "1 filas: A|X\\x0DY|1\\x0D2.|NDB|5||6",
          "1 filas: A|A||FIX|X\\x0DY|1\\x0D2|3\\x0D\\x0D", "1 filas: 1*16|A|X\\x0DY",
          "error: '1\\x0D' is not a valid integer value", "0 aeronaves",
          "error: '' is not a valid integer value"}},
        {"bytes sin definir",
         {"1 filas: \\x81\\x8D\\x8F\\x90\\x9D|\\xFF|||\\x80",
          "1 filas: A|\\x81\\x8D\\x8F\\x90\\x9D|\\xFF.|NDB|||\\x80",
          "1 filas: A|A||FIX|\\x81\\x8D\\x8F\\x90\\x9D|\\xFF|\\x80",
          "1 filas: \\xFF|\\x80|A|\\x81\\x8D\\x8F\\x90\\x9D",
          "error: '\\xFF|' is not a valid integer value", "0 aeronaves",
          "error: '' is not a valid integer value"}},
        {"sin fin de linea",
         {"1 filas: LEMD|MADRID|40000000|-3000000|1998", "1 filas: A|LEMD|MAD.RI|NDB|||199",
          "1 filas: A|A||FIX|LEMD|MADRID|400", "1 filas: M*29|A|LEMD",
          "error: 'MA' is not a valid integer value", "0 aeronaves",
          "error: '' is not a valid integer value"}},
        {"solo separadores",
         {"0 filas", "1 filas: ||.|NDB||||||", "1 filas: |||FIX||||||", "1 filas: |*499||",
          "0 filas", "0 aeronaves", "error: '' is not a valid integer value"}},
        {"muchas lineas vacias",
         {"0 filas", "200000 filas: ||.|NDB||| ... ||.|NDB|||",
          "200000 filas: |||FIX||| ... |||FIX|||", "200000 filas: || ... ||", "0 filas",
          "0 aeronaves", "error: '' is not a valid integer value"}},
    };
    const std::vector<std::pair<std::string, std::string>> hostiles = Hostiles();
    ASSERT_EQ(std::size(casos), hostiles.size());
    const std::vector<Lector> lectores = Lectores();
    for (size_t k = 0; k < hostiles.size(); ++k) {
        const auto& [caso, texto] = hostiles[k];
        ASSERT_EQ(caso, casos[k].caso);
        ASSERT_EQ(casos[k].esperado.size(), lectores.size());
        for (size_t l = 0; l < lectores.size(); ++l) {
            std::istringstream in(texto);
            std::string leido;
            try {
                leido = lectores[l].leer(in);
            } catch (const ErrorNavirox& e) {
                leido = "error: " + Visible(e.what());
            }
            EXPECT_EQ(leido, casos[k].esperado[l]) << lectores[l].nombre << ": " << caso;
        }
    }
}

// A long line keeps only 500 characters of what follows its separators, so a
// line of megabytes costs no more memory in the table than a short one.
TEST(EntradasHostiles, LineasLargasNoLlenanLaTabla)
{
    Estado e;
    std::istringstream in("40000000|-3000000|" + std::string(5 << 20, 'X') + "\n");
    LeerPoblaciones(in, e);
    ASSERT_EQ(e.Poblaciones.Cuenta(), 1);
    // 500 characters after the first separator, less the longitude field.
    EXPECT_EQ(e.Poblaciones.Campo(1, ColPoblacion::Nombre).size(), 500u - 9u);
}

// A plan announcing two thousand million rows is refused at once.
TEST(EntradasHostiles, PlanConMillonesDeFilas)
{
    std::istringstream in("[x]\r\n#\r\n#\r\n#\r\n2147483646\r\n");
    EXPECT_THROW(LeerPlan(in), ErrorArchivo);
}

}  // namespace
