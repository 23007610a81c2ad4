// Every reader of outside text against the same hostile inputs: lines of
// megabytes, NUL bytes, lone CRs, bytes Windows-1252 leaves undefined, no
// final line end. Each must end with a sound load or a clear error.
#include "core/Aeronaves.h"
#include "core/CargaDatos.h"
#include "core/Errores.h"
#include "plan/ArchivoPlan.h"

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

struct Lector {
    const char* nombre;
    std::function<void(std::istream&)> leer;
};

// A reader of a navigation file, on a state of its own.
Lector Navegacion(const char* nombre, void (*leer)(std::istream&, Estado&))
{
    return {nombre, [leer](std::istream& in) {
                Estado e;
                leer(in, e);
            }};
}

TEST(EntradasHostiles, NingunLectorSeCaeNiSeCuelga)
{
    const std::vector<Lector> lectores = {
        Navegacion("airports", LeerAeropuertos),
        Navegacion("navaids", LeerRadioayudas),
        Navegacion("waypoints", LeerFijos),
        Navegacion("pueblos", LeerPoblaciones),
        Navegacion("ats", LeerAerovias),
        {"aeronaves",
         [](std::istream& in) {
             std::vector<Aeronave> v;
             LeerAeronaves(in, v);
         }},
        {"plan",
         [](std::istream& in) {
             Estado e;
             Cabecera c;
             AplicarPlan(LeerPlan(in), e, c);
         }},
    };
    for (const auto& [caso, texto] : Hostiles()) {
        for (const auto& l : lectores) {
            std::istringstream in(texto);
            try {
                l.leer(in);
            } catch (const ErrorNavirox& e) {
                EXPECT_FALSE(std::string(e.what()).empty()) << l.nombre << ": " << caso;
            }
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
