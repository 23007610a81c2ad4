// The world under the map, painted: land, sea, lakes and borders where they
// are, and the map without it unchanged.
#include "core/Version.h"
#include "map/FondoMapa.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const FondoMapa& Mundo()
{
    static const FondoMapa mundo = FondoMapa::Leer(NAVIROX_DATA "/mundo.bin");
    return mundo;
}

RegistroAeropuerto Aeropuerto(std::string id, std::string lat, std::string lon)
{
    return {std::move(id), "", std::move(lat), std::move(lon), "0"};
}

// Madrid to Barcelona at the default zoom, the background on.
Estado MadridBarcelona()
{
    Estado e;
    e.TextoVersion = kTextoVersion;
    e.Salida = Aeropuerto("LEMD", "N40* 29.61'", "W3* 34.01'");
    e.Destino = Aeropuerto("LEBL", "N41* 17.82'", "E2* 04.71'");
    e.CapaMapa = true;
    return e;
}

QImage Pintar(const Estado& e, const FondoMapa* fondo)
{
    QString error;
    QImage im = PintarMapa(e, QSize(650, 650), error, fondo);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return im;
}

QRgb Rgb(ColorMapa c) { return qRgb(c.R, c.G, c.B); }

struct Lugar {
    const char* nombre;
    float lat, lon;
    ColorMapa color;
};

void MirarLugares(const Estado& e, const QImage& im, std::initializer_list<Lugar> lugares)
{
    const VistaMapa v = CalcularVista(e);
    for (const Lugar& l : lugares) {
        const PuntoMapa p = ProyectarPunto(v, l.lat, l.lon);
        ASSERT_TRUE(im.rect().contains(p.X, p.Y)) << l.nombre;
        EXPECT_EQ(im.pixel(p.X, p.Y), Rgb(l.color)) << l.nombre;
    }
}

}  // namespace

TEST(FondoMapaQt, TierraYMarEnLaRutaMadridBarcelona)
{
    const Estado e = MadridBarcelona();
    MirarLugares(e, Pintar(e, &Mundo()),
                 {
                     {"Cuenca", 40.07f, -2.13f, ColoresMapa::kTierra},
                     {"Zaragoza", 41.65f, -0.88f, ColoresMapa::kTierra},
                     {"Teruel", 40.34f, -1.11f, ColoresMapa::kTierra},
                     {"entre el Ebro y Mallorca", 40.5f, 2.0f, ColoresMapa::kAgua},
                     {"golfo de Valencia", 39.7f, 0.2f, ColoresMapa::kAgua},
                     {"Mallorca", 39.62f, 2.95f, ColoresMapa::kTierra},
                 });
}

// Across the Pyrenees along 1 E, from France to Spain, one pixel at least
// takes the border's colour.
TEST(FondoMapaQt, LaFronteraDeLosPirineos)
{
    const Estado e = MadridBarcelona();
    const QImage im = Pintar(e, &Mundo());
    const VistaMapa v = CalcularVista(e);
    const PuntoMapa francia = ProyectarPunto(v, 43.2f, 1.0f);
    const PuntoMapa espana = ProyectarPunto(v, 42.0f, 1.0f);
    int frontera = 0;
    for (int y = francia.Y; y <= espana.Y; ++y)
        for (int x = francia.X - 1; x <= francia.X + 1; ++x)
            frontera += im.pixel(x, y) == Rgb(ColoresMapa::kFrontera);
    EXPECT_GT(frontera, 0);
    EXPECT_EQ(im.pixel(francia.X, francia.Y), Rgb(ColoresMapa::kTierra));
    EXPECT_EQ(im.pixel(espana.X, espana.Y), Rgb(ColoresMapa::kTierra));
}

// Near: Lake Geneva between Geneva and Lausanne; far, over Africa: Lake
// Victoria with land around.
TEST(FondoMapaQt, LagosDeCercaYDeLejos)
{
    Estado e;
    e.TextoVersion = kTextoVersion;
    e.CapaMapa = true;
    e.Salida = Aeropuerto("LSGG", "N46* 14.30'", "E6* 06.55'");
    e.Destino = Aeropuerto("LSZH", "N47* 27.90'", "E8* 32.95'");
    MirarLugares(e, Pintar(e, &Mundo()),
                 {
                     {"lago Leman", 46.45f, 6.55f, ColoresMapa::kAgua},
                     {"Berna", 46.95f, 7.45f, ColoresMapa::kTierra},
                     {"lago de Neuchatel", 46.90f, 6.85f, ColoresMapa::kAgua},
                 });

    e.Salida = Aeropuerto("HKJK", "S1* 19.14'", "E36* 55.50'");
    e.Destino = Aeropuerto("HUEN", "N0* 02.55'", "E32* 26.57'");
    e.MapaZoom = 3000;  // about 37 degrees across: the far data
    ASSERT_GE(CalcularVista(e).S, kEscalaFondoCerca);
    MirarLugares(
        e, Pintar(e, &Mundo()),
        {
            {"lago Victoria", -1.8f, 33.0f, ColoresMapa::kAgua},  // the border runs along 1 S
            {"Tanzania", -5.0f, 35.0f, ColoresMapa::kTierra},
            {"oceano Indico", -5.0f, 45.0f, ColoresMapa::kAgua},
        });
}

// Zoomed far out the world is a rectangle of water and land; white outside.
TEST(FondoMapaQt, MuyLejosElMundoEnteroSobreBlanco)
{
    Estado e = MadridBarcelona();
    e.MapaZoom = 100000;
    const QImage im = Pintar(e, &Mundo());
    MirarLugares(e, im,
                 {
                     {"Sahara", 26.0f, 4.0f, ColoresMapa::kTierra},
                     {"Pacifico", 0.0f, -150.0f, ColoresMapa::kAgua},
                     {"Siberia", 62.0f, 100.0f, ColoresMapa::kTierra},
                 });
    EXPECT_EQ(im.pixel(2, 2), qRgb(255, 255, 255));
}

// Without the switch, or without a background, the picture is the one the
// map has always drawn.
TEST(FondoMapaQt, SinFondoLaImagenDeSiempre)
{
    Estado e = MadridBarcelona();
    e.CapaAPT = e.CapaVOR = true;
    e.CapaMapa = false;
    const QImage antes = Pintar(e, nullptr);
    EXPECT_EQ(Pintar(e, &Mundo()), antes);
    e.CapaMapa = true;
    EXPECT_EQ(Pintar(e, nullptr), antes);
    EXPECT_NE(Pintar(e, &Mundo()), antes);
}

// The symbols and the route keep their colours over the background.
TEST(FondoMapaQt, SimbolosYRutaEncima)
{
    const Estado e = MadridBarcelona();
    const QImage con = Pintar(e, &Mundo());
    const VistaMapa v = CalcularVista(e);
    const PuntoMapa lemd = ProyectarPunto(v, 40.4935f, -3.5668f);
    EXPECT_EQ(con.pixel(lemd.X - 9, lemd.Y), qRgb(255, 0, 0));  // the airport's tick
    const PuntoMapa medio = ProyectarPunto(v, 40.89f, -0.75f);
    int sombra = 0;
    for (int y = medio.Y - 3; y <= medio.Y + 3; ++y)
        sombra += con.pixel(medio.X, y) == ColorSombraEscritorio().rgb();
    EXPECT_EQ(sombra, 1);
}
