#include "route/EdicionRuta.h"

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
