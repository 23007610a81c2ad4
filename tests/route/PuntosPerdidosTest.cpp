// The points of a flight that a new database no longer has.
#include "route/PuntosPerdidos.h"

#include "route/BuscaPuntos.h"

#include <gtest/gtest.h>

namespace {

// A database of two airports, two beacons of the same identifier at two
// places, a fix and a town; `sin` leaves out the entry of that identifier
// (or town name), `aqui` moves the fix.
Estado Datos(const std::string& sin = {}, const char* latitudFijo = "41000000")
{
    Estado e;
    for (const char* a : {"LEMD", "LEBL"})
        if (sin != a) e.Aeropuertos.Agregar({a, "AEROPUERTO", "40000000", "-3000000", "0"});
    if (sin != "CJN") {
        e.Radioayudas.Agregar({"CJN", "CASTEJON", "11560", "VOR", "40371667", "-2546667", "LE"});
        e.Radioayudas.Agregar({"CJN", "OTRO", "11560", "VOR", "10000000", "10000000", "XX"});
    }
    if (sin != "BAGAS")
        e.Radioayudas.Agregar({"BAGAS", "BAGAS", "", "FIX", latitudFijo, "-3500000", "LE"});
    if (sin != "TORRELODONES") e.Poblaciones.Agregar({"TORRELODONES", "40500000", "-3900000"});
    return e;
}

// The flight: LEMD to LEBL through CJN (Castejon), BAGAS, the town and a
// point typed as coordinates.
Estado Vuelo()
{
    Estado e = Datos();
    e.Salida.Ident = "LEMD";
    e.Destino.Ident = "LEBL";
    auto fila = [](const PuntoRuta& p) {
        FilaRuta f;
        std::copy(p.begin(), p.end(), f.begin());
        return f;
    };
    e.Ruta.push_back(fila(PuntoDeRadioayuda(e.Radioayudas, 1)));
    e.Ruta.push_back(fila(PuntoDeRadioayuda(e.Radioayudas, 3)));
    e.Ruta.push_back(fila(PuntoDePoblacion(EntradaDePoblacion(e.Poblaciones, 1))));
    e.Ruta.push_back(FilaRuta{"PT1", "FIX", "PT1", "", "N40* 00.00'", "W3* 00.00'", "LE"});
    return e;
}

// The data without CJN, and a CJN whose latitude cannot be read.
Estado ConRadioayudaIlegible()
{
    Estado e = Datos("CJN");
    e.Radioayudas.Agregar({"CJN", "CASTEJON", "11560", "VOR", "4O371667", "-2546667", "LE"});
    return e;
}

TEST(PuntosPerdidos, LosQueFaltanEnLosDatosNuevos)
{
    struct Caso {
        const char* que;
        Estado nuevos;
        std::vector<std::string> perdidos;
    };
    const Caso casos[] = {
        {"los mismos datos", Datos(), {}},
        {"sin la salida", Datos("LEMD"), {"LEMD"}},
        {"sin el destino", Datos("LEBL"), {"LEBL"}},
        {"sin la radioayuda", Datos("CJN"), {"CJN"}},
        {"el fijo en otro sitio", Datos({}, "41500000"), {"BAGAS"}},
        {"sin el pueblo", Datos("TORRELODONES"), {"TORRE"}},
        {"una coordenada ilegible", ConRadioayudaIlegible(), {"CJN"}},
        {"nada", Estado(), {"LEMD", "CJN", "BAGAS", "TORRE", "LEBL"}},
    };
    const Estado vuelo = Vuelo();
    for (const Caso& c : casos) EXPECT_EQ(PuntosPerdidos(vuelo, c.nuevos), c.perdidos) << c.que;
}

}  // namespace
