#include "route/EdicionRuta.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"
#include "tests/route/DatosRuta.h"

#include <gtest/gtest.h>

namespace {

using datos_ruta::Fila;

Estado Ruta(std::initializer_list<const char*> idents)
{
    Estado e;
    for (const char* id : idents) e.Ruta.push_back(Fila(id, std::string("T") + id));
    return e;
}

std::string Idents(const Estado& e)
{
    std::string r;
    for (const auto& f : e.Ruta) r += f[ColRuta::Ident] + "/" + f[ColRuta::ATS] + " ";
    return r;
}

TEST(EdicionRuta, SubirBajarEliminar)
{
    enum Accion { Subir, Bajar, Eliminar };
    struct Caso {
        Accion a;
        int fila;
        bool cambia;
        const char* queda;
    };
    const Caso casos[] = {
        // ATS texts stay at their positions.
        {Subir, 1, true, "B/TA A/TB C/TC "},     {Subir, 2, true, "A/TA C/TB B/TC "},
        {Subir, 0, false, "A/TA B/TB C/TC "},    {Subir, -1, false, "A/TA B/TB C/TC "},
        {Subir, 3, false, "A/TA B/TB C/TC "},    {Bajar, 0, true, "B/TA A/TB C/TC "},
        {Bajar, 2, false, "A/TA B/TB C/TC "},    {Bajar, -1, false, "A/TA B/TB C/TC "},
        {Eliminar, 1, true, "A/TA C/TC "},       {Eliminar, -1, false, "A/TA B/TB C/TC "},
        {Eliminar, 3, false, "A/TA B/TB C/TC "},
    };
    for (const auto& c : casos) {
        Estado e = Ruta({"A", "B", "C"});
        const bool r = c.a == Subir   ? SubirPunto(e, c.fila)
                       : c.a == Bajar ? BajarPunto(e, c.fila)
                                      : EliminarPunto(e, c.fila);
        EXPECT_EQ(r, c.cambia) << c.a << " " << c.fila;
        EXPECT_EQ(Idents(e), c.queda) << c.a << " " << c.fila;
    }
}

TEST(EdicionRuta, SubirDosVecesVuelveAlOrden)
{
    Estado e = Ruta({"A", "B"});
    SubirPunto(e, 1);
    SubirPunto(e, 1);
    EXPECT_EQ(Idents(e), "A/TA B/TB ");
}

TEST(EdicionRuta, AgregarYEliminarLaUnica)
{
    Estado e;
    AgregarPunto(e, {"X", "FIX", "X", "", "N1* 00.00'", "E1* 00.00'", "LE"});
    EXPECT_EQ(e.UltimaFila(), 0);
    EXPECT_EQ(e.Ruta[0], (FilaRuta{"X", "FIX", "X", "", "N1* 00.00'", "E1* 00.00'", "LE", ""}));
    EXPECT_TRUE(EliminarPunto(e, 0));
    EXPECT_EQ(e.UltimaFila(), -1);
    EXPECT_FALSE(BajarPunto(e, 0));
}

}  // namespace

namespace {

// Rows at latitudes of their own, so that namesakes can be told apart.
FilaRuta FilaEn(const std::string& id, const char* latitud, const std::string& ats = "")
{
    return {id, "FIX", id, "", LatitudTexto(latitud), "W3* 00.00'", "LE", ats};
}

// UN1 runs A - B - C; UN2 runs C - X. A second B lies far away.
Estado ConAerovias(std::initializer_list<FilaRuta> filas)
{
    Estado e;
    datos_ruta::AgregarAerovia(e.Aerovias, "UN1",
                               {{"A", "40000000"}, {"B", "41000000"}, {"C", "42000000"}});
    datos_ruta::AgregarAerovia(e.Aerovias, "UN2", {{"C", "42000000"}, {"X", "43000000"}});
    e.Ruta = filas;
    return e;
}

std::string Tramos(const Estado& e)
{
    std::string r;
    for (const auto& f : e.Ruta) r += f[ColRuta::Ident] + "/" + std::string(Recortar(f[ColRuta::ATS])) + " ";
    return r;
}

TEST(EdicionRuta, MoverYQuitarGuardanSoloAeroviasCiertas)
{
    enum Accion { Subir, Bajar, Quitar };
    struct Caso {
        Accion a;
        int fila;
        const char* queda;
        int seleccion;  // -1: nothing moved
    };
    const Caso casos[] = {
        // A/UN1 B/UN1 C/UN2 X/ D/ to begin with.
        // B goes down: A then C is still on UN1, C then B too (flown back).
        {Bajar, 1, "A/UN1 C/UN1 B/ X/ D/ ", 2},
        // C goes up past B: the same rows.
        {Subir, 2, "A/UN1 C/UN1 B/ X/ D/ ", 1},
        // X goes up: B's leg now reaches X, off UN1; X then C is on UN2.
        {Subir, 3, "A/UN1 B/ X/UN2 C/ D/ ", 2},
        // A goes down: B then A on UN1, A then C on UN1 too.
        {Bajar, 0, "B/UN1 A/UN1 C/UN2 X/ D/ ", 1},
        // D goes up: C's leg now reaches D, which is not on UN2.
        {Subir, 4, "A/UN1 B/UN1 C/ D/ X/ ", 3},
        {Subir, 0, "A/UN1 B/UN1 C/UN2 X/ D/ ", -1},
        {Bajar, 4, "A/UN1 B/UN1 C/UN2 X/ D/ ", -1},
        {Bajar, -1, "A/UN1 B/UN1 C/UN2 X/ D/ ", -1},
        // Deleting the middle of a stretch keeps the airway; deleting a point
        // whose next one is off the airway clears it.
        {Quitar, 1, "A/UN1 C/UN2 X/ D/ ", 0},
        {Quitar, 3, "A/UN1 B/UN1 C/ D/ ", 0},
        {Quitar, 4, "A/UN1 B/UN1 C/UN2 X/ ", 0},
        {Quitar, 5, "A/UN1 B/UN1 C/UN2 X/ D/ ", -1},
    };
    for (const Caso& k : casos) {
        Estado e = ConAerovias({FilaEn("A", "40000000", "UN1  "), FilaEn("B", "41000000", "UN1  "),
                                FilaEn("C", "42000000", "UN2  "), FilaEn("X", "43000000"),
                                FilaEn("D", "44000000")});
        e.NivelesRuta = {"", "", "", "300"};
        int seleccion = -1;
        if (k.a == Quitar) {
            if (QuitarPunto(e, k.fila)) seleccion = 0;
        } else {
            seleccion = MoverPunto(e, k.fila, k.a == Subir ? -1 : 1).value_or(-1);
        }
        EXPECT_EQ(Tramos(e), k.queda) << k.a << " " << k.fila;
        EXPECT_EQ(seleccion, k.seleccion) << k.a << " " << k.fila;
    }
}

TEST(EdicionRuta, NombreYLatitudDeLaAerovia)
{
    const Estado e = ConAerovias({});
    const FilaRuta a = FilaEn("A", "40000000", "UN1  ");
    EXPECT_TRUE(TramoEnAerovia(e.Aerovias, a, FilaEn("C", "42000000")));
    // A namesake of B far from the airway, an airway of another name, none.
    EXPECT_FALSE(TramoEnAerovia(e.Aerovias, a, FilaEn("B", "10000000")));
    EXPECT_FALSE(TramoEnAerovia(e.Aerovias, FilaEn("A", "40000000", "UN2"), FilaEn("C", "42000000")));
    EXPECT_FALSE(TramoEnAerovia(e.Aerovias, FilaEn("A", "40000000"), FilaEn("B", "41000000")));
    EXPECT_FALSE(TramoEnAerovia(e.Aerovias, FilaEn("A", "10000000", "UN1"), FilaEn("B", "41000000")));
}

TEST(EdicionRuta, LosCambiosDeNivelSiguenASuPunto)
{
    Estado e = ConAerovias({FilaEn("A", "40000000"), FilaEn("B", "41000000"),
                            FilaEn("C", "42000000")});
    e.NivelesRuta = {"", "300"};
    ASSERT_EQ(MoverPunto(e, 1, 1), 2);
    EXPECT_EQ(e.NivelesRuta, (std::vector<std::string>{"", "", "300"}));
    ASSERT_TRUE(SubirPunto(e, 2));
    EXPECT_EQ(e.NivelesRuta, (std::vector<std::string>{"", "300", ""}));
    ASSERT_TRUE(QuitarPunto(e, 0));
    EXPECT_EQ(e.NivelesRuta, (std::vector<std::string>{"300", ""}));
    // Rows beyond the list have no change to move.
    e.NivelesRuta.clear();
    ASSERT_EQ(MoverPunto(e, 0, 1), 1);
    EXPECT_TRUE(e.NivelesRuta.empty());
}

}  // namespace
