// Two windows (two processes) on one aircraft file: each add and edit reads
// the file again under its folder's lock, so neither loses the other's work.
#include "base/Errores.h"
#include "core/Aeronaves.h"
#include "os/Bloqueo.h"
#include "os/Plataforma.h"
#include "tests/AeronavePrueba.h"
#include "tests/CarpetaPrueba.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

Aeronave Llamada(const std::string& nombre, const std::string& tipo = "")
{
    Aeronave a;
    a.Identificacion = nombre;
    a.Tipo = tipo;
    return a;
}

std::vector<Aeronave> DelArchivo(const std::string& ruta)
{
    std::vector<Aeronave> t;
    std::vector<AvisoCapacidad> avisos;
    LeerAeronavesArchivo(ruta, t, avisos);
    return t;
}

// A window as it stands after its start: the table read from the file.
Estado Ventana(const std::string& ruta)
{
    Estado e;
    e.ArchivoAeronaves = ruta;
    e.Aeronaves = DelArchivo(ruta);
    return e;
}

// The aircraft file of the folder with one aircraft in it; answers its name.
std::string ArchivoConUnaAeronave(const CarpetaPrueba& t)
{
    const std::string ruta = TextoRuta(t.ruta / "aeronaves.pln");
    Estado e;
    e.ArchivoAeronaves = ruta;
    AgregarAeronave(e, B737());
    return ruta;
}

}  // namespace

TEST(DosVentanas, NingunaPierdeLasAeronavesDeLaOtra)
{
    CarpetaPrueba t("navirox-ventanas");
    const std::string ruta = ArchivoConUnaAeronave(t);
    Estado una = Ventana(ruta), otra = Ventana(ruta);

    AgregarAeronave(una, Llamada("C172"));
    AgregarAeronave(otra, Llamada("PA28"));  // typed by hand in the second window
    const std::vector<Aeronave> tres = {B737(), Llamada("C172"), Llamada("PA28")};
    EXPECT_EQ(DelArchivo(ruta), tres);
    EXPECT_EQ(otra.Aeronaves, tres);

    // The first window edits its own new aircraft; the second one, which
    // never showed it, edits another: both edits stay.
    ModificarAeronave(una, 2, Llamada("C172", "C172/L"));
    ModificarAeronave(otra, 1, Llamada("B737-800", "B738/H"));
    const std::vector<Aeronave> editadas = {Llamada("B737-800", "B738/H"),
                                            Llamada("C172", "C172/L"), Llamada("PA28")};
    EXPECT_EQ(DelArchivo(ruta), editadas);
    EXPECT_EQ(otra.Aeronaves, editadas);

    // The first window edits the aircraft the second has just changed: it is
    // told, writes nothing and now shows the file's table.
    try {
        ModificarAeronave(una, 1, Llamada("B737-800", "B738/M"));
        ADD_FAILURE();
    } catch (const ErrorNavirox& e) {
        EXPECT_STREQ(e.what(),
                     "Otra ventana ha guardado cambios de esta aeronave en aeronaves.pln; los "
                     "suyos no se han guardado. Abra de nuevo el di\xE1logo para ver los datos "
                     "guardados.");
    }
    EXPECT_EQ(DelArchivo(ruta), editadas);
    EXPECT_EQ(una.Aeronaves, editadas);
    // Tried again on what it now shows, the edit goes in.
    ModificarAeronave(una, 1, Llamada("B737-800", "B738/M"));
    EXPECT_EQ(DelArchivo(ruta)[0].Tipo, "B738/M");
}

TEST(DosVentanas, UnaQueGuardaEnEseMomentoHaceDesistirALaOtra)
{
    CarpetaPrueba t("navirox-ventanas");
    const std::string ruta = ArchivoConUnaAeronave(t);
    Estado e = Ventana(ruta);
    const Bloqueo otra(ArchivoBloqueo(TextoRuta(t.ruta)), Bloqueo::Modo::Exclusivo, false, false);
    ASSERT_TRUE(otra.Tomado());
    try {
        AgregarAeronave(e, Llamada("C172"));
        ADD_FAILURE();
    } catch (const ErrorArchivo& error) {
        EXPECT_STREQ(error.what(),
                     "Otra ventana de Navirox est\xE1 guardando el archivo de aeronaves en este "
                     "momento. Vuelva a intentarlo.");
    }
    EXPECT_EQ(e.Aeronaves, std::vector<Aeronave>{B737()});
    EXPECT_EQ(DelArchivo(ruta), std::vector<Aeronave>{B737()});
}
