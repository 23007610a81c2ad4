// The map painted on a picture, checked pixel by pixel, and the bitmap export.
#include "base/Errores.h"
#include "core/Version.h"
#include "map/ControlesMapaQt.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

RegistroAeropuerto Aeropuerto(std::string id, std::string lat, std::string lon)
{
    return {std::move(id), "", std::move(lat), std::move(lon), "0"};
}

Estado EstadoPlano()
{
    Estado e;
    e.TextoVersion = kTextoVersion;
    e.Salida = Aeropuerto("AAAA", "N40* 00.00'", "E0* 00.00'");
    e.Destino = Aeropuerto("BBBB", "N40* 00.00'", "E6* 00.00'");
    return e;
}

QImage Pintar(const Estado& e, QSize tam = QSize(650, 650))
{
    QString error;
    QImage im = PintarMapa(e, tam, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return im;
}

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }
const QRgb kBlancoQ = qRgb(255, 255, 255);

}  // namespace

// An airport at (X, Y): circle over X-6..X+5 and Y-6..Y+5 (right and bottom
// of its rectangle excluded), white inside, ticks from X-12 and X+12 that
// stop short of the circle's rectangle.
TEST(PintorMapa, AeropuertoPixelAPixel)
{
    Estado e = EstadoPlano();
    e.Destino = e.Salida;  // zero-length route: the airport in the centre
    const QImage im = Pintar(e);
    const PuntoMapa p = ProyectarPunto(CalcularVista(e), 40.0f, 0.0f);
    EXPECT_LE(std::abs(p.X - 325), 1);
    EXPECT_LE(std::abs(p.Y - 325), 1);
    const QRgb rojo = Rgb(255, 0, 0);
    struct Caso {
        int dx, dy;
        QRgb color;
    };
    const Caso casos[] = {
        {-13, 0, kBlancoQ}, {-12, 0, rojo},   {-7, 0, rojo}, {-6, 0, rojo},    {0, 0, kBlancoQ},
        {5, 0, rojo},       {6, 0, kBlancoQ}, {7, 0, rojo},  {12, 0, rojo},    {13, 0, kBlancoQ},
        {0, -7, kBlancoQ},  {0, -6, rojo},    {0, 5, rojo},  {0, 6, kBlancoQ},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(im.pixel(p.X + c.dx, p.Y + c.dy), c.color) << c.dx << "," << c.dy;
}

TEST(PintorMapa, SimbolosDeCapasEnSuColor)
{
    Estado e = EstadoPlano();
    // Four beacons spread along 40.5 N, one town.
    e.Radioayudas.Agregar({"VVV", "V", "", "VOR", "40500000", "1000000", "X"});
    e.Radioayudas.Agregar({"NNN", "N", "", "NDB", "40500000", "2000000", "X"});
    e.Radioayudas.Agregar({"FFF", "F", "", "FIX", "40500000", "3000000", "X"});
    e.Poblaciones.Agregar({"PUEBLO", "40500000", "4000000"});
    e.CapaVOR = e.CapaNDB = e.CapaFIX = e.CapaPOB = true;
    const QImage im = Pintar(e);
    const VistaMapa v = CalcularVista(e);
    struct Caso {
        float lon;
        int dx, dy;
        QRgb color;
    };
    const Caso casos[] = {
        {1.0f, -6, 0, Rgb(128, 0, 128)},                                   // VOR chevron tip
        {1.0f, 0, 0, kBlancoQ},          {2.0f, 0, -7, Rgb(128, 128, 0)},  // NDB tick
        {2.0f, 0, -5, Rgb(128, 128, 0)},                                   // NDB circle top
        {3.0f, 0, 3, Rgb(0, 0, 255)},                                      // fix triangle base
        {3.0f, 0, 0, kBlancoQ},                                            // filled white
        {4.0f, -4, -1, Rgb(0, 128, 0)},                                    // town outer circle
    };
    for (const Caso& c : casos) {
        const PuntoMapa p = ProyectarPunto(v, 40.5f, c.lon);
        EXPECT_EQ(im.pixel(p.X + c.dx, p.Y + c.dy), c.color) << c.lon << " " << c.dx << "," << c.dy;
    }
    // Labels are written in the symbol's colour: some purple above the VOR.
    const PuntoMapa vor = ProyectarPunto(v, 40.5f, 1.0f);
    int purpura = 0;
    for (int y = vor.Y - 20; y < vor.Y - 8; ++y)
        for (int x = vor.X - 10; x < vor.X + 20; ++x) purpura += im.pixel(x, y) == Rgb(128, 0, 128);
    EXPECT_GT(purpura, 3);
}

TEST(PintorMapa, MarcoLineaDeRutaYSello)
{
    const Estado e = EstadoPlano();
    const QImage im = Pintar(e);
    EXPECT_EQ(im.size(), QSize(650, 650));
    EXPECT_EQ(im.pixel(0, 0), kBlancoQ);
    EXPECT_EQ(im.pixel(649, 0), kBlancoQ);
    EXPECT_EQ(im.pixel(0, 649), kBlancoQ);
    // Departure (75, 325) to destination (575, 325) in the shadow colour.
    EXPECT_EQ(im.pixel(300, 325), ColorSombraEscritorio().rgb());
    EXPECT_EQ(im.pixel(300, 324), kBlancoQ);
    int negro = 0;
    for (int y = 642; y < 650; ++y)
        for (int x = 165; x < 650; ++x) negro += im.pixel(x, y) == Rgb(0, 0, 0);
    EXPECT_GT(negro, 50);
}

// A bad coordinate stops the drawing; the cleared frame and what came
// before stay.
TEST(PintorMapa, ErrorDejaLoDibujado)
{
    Estado e = EstadoPlano();
    e.Radioayudas.Agregar({"MAL", "M", "", "VOR", "4O", "1000000", "X"});
    e.CapaVOR = true;
    QString error;
    const QImage im = PintarMapa(e, QSize(650, 650), error);
    EXPECT_EQ(error, QStringLiteral("'4O' is not a valid integer value"));
    EXPECT_EQ(im.pixel(75, 325), kBlancoQ);  // airports not reached
    EXPECT_EQ(im.pixel(0, 0), kBlancoQ);
}

// A route point far off the picture (strong zoom) still gives its line.
TEST(PintorMapa, PuntosMuyLejanos)
{
    Estado e = EstadoPlano();
    e.Destino = Aeropuerto("BBBB", "N40* 00.00'", "E170* 00.00'");
    e.MapaZoom = -100000;  // scale 1: 650 pixels a hundredth of a degree
    const QImage im = Pintar(e, QSize(800, 800));
    EXPECT_EQ(im.size(), QSize(800, 800));
}

TEST(PintorMapa, GuardarBmp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage im = Pintar(EstadoPlano());
    const QString ruta = dir.filePath(QStringLiteral("plan_de_vuelo.bmp"));
    GuardarImagenBmp(im, ruta);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    f.close();
    const QImage leida(ruta, "BMP");
    EXPECT_EQ(leida.size(), QSize(650, 650));
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), im);
    // A full disk: the earlier picture stays whole.
    const qint64 antes = QFileInfo(ruta).size();
    EXPECT_THROW(GuardarImagenBmp(Pintar(EstadoPlano()).mirrored(), ruta, DiscoLleno(100)),
                 ErrorArchivo);
    EXPECT_EQ(QImage(ruta, "BMP").convertToFormat(QImage::Format_RGB32), im);
    EXPECT_EQ(QFileInfo(ruta).size(), antes);
    // A folder in the way: the error names the file and nothing is left behind.
    const QString bloqueada = dir.filePath(QStringLiteral("carpeta"));
    ASSERT_TRUE(QDir().mkdir(bloqueada));
    try {
        GuardarImagenBmp(im, bloqueada);
        ADD_FAILURE();
    } catch (const ErrorArchivo& ex) {
        EXPECT_EQ(std::string(ex.what()), NoSePuedeCrear(bloqueada.toStdString()));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("plan_de_vuelo.bmp")});
}

// Symbols put from copies of their pixels give the very picture that drawing
// each shape gives: a dense map of every symbol at every pixel phase, across
// the picture's edges and overlapping one another, on a picture larger than
// the frame too; zoomed far out, where thousands of symbols and labels of
// every width pile on a few pixels and most are covered again; and when a
// bad coordinate stops the drawing half-way through a layer.
TEST(PintorMapa, CopiasDeSimbolosIgualAlDibujoDirecto)
{
    Estado e = EstadoPlano();
    // One degree is about 100 pixels here: steps of 0.0137 degree land the
    // symbols at every phase of the pixel grid, overlapping.
    const char* tipos[] = {"VOR", "NDB", "FIX"};
    for (int i = 0; i < 1500; ++i) {
        const std::string lat = std::to_string(36000000 + (i * 13700) % 8200000);
        const std::string lon = std::to_string(-3500000 + (i * 9100) % 13000000);
        e.Radioayudas.Agregar({"R" + std::to_string(i), "N", "", tipos[i % 3], lat, lon, "X"});
        if (i % 2 == 0) e.Aeropuertos.Agregar({"A" + std::to_string(i), "N", lat, lon, "0"});
        if (i % 3 == 0) e.Poblaciones.Agregar({"P" + std::to_string(i), lat, lon});
    }
    e.Ruta.push_back({"R1", "VOR", "N", "", "N39* 30.00'", "E2* 00.00'", "X", ""});
    e.Ruta.push_back({"R2", "NDB", "N", "", "N41* 00.00'", "E3* 00.00'", "X", ""});
    e.Ruta.push_back({"R3", "FIX", "N", "", "N40* 00.00'", "E6* 05.00'", "X", ""});
    e.CapaVOR = e.CapaNDB = e.CapaFIX = e.CapaAPT = e.CapaPOB = true;
    Estado roto = e;
    roto.Radioayudas.Agregar({"MALO", "N", "", "FIX", "4E", "0", "X"});
    for (int i = 0; i < 300; ++i)
        roto.Radioayudas.Agregar({"D" + std::to_string(i), "N", "", "FIX", "40000000", "0", "X"});
    for (const Estado* estado : {&e, &roto}) {
        for (const QSize tam : {QSize(650, 650), QSize(800, 800), QSize(500, 500)}) {
            for (const int32_t zoom : {0, 300, 100000}) {
                Estado m = *estado;
                m.MapaZoom = zoom;
                QImage copias = ImagenMapaNueva(tam), directo = ImagenMapaNueva(tam);
                std::string errores[2];
                int k = 0;
                for (auto [imagen, modo] : {std::pair{&copias, PintorMapa::Simbolos::Copias},
                                            std::pair{&directo, PintorMapa::Simbolos::Directo}}) {
                    PintorMapa p(*imagen, QColor(105, 105, 105), modo);
                    try {
                        ConstruirMapa(m, p, tam.width(), tam.height());
                    } catch (const ErrorConversion& x) {
                        errores[k] = x.what();
                    }
                    ++k;
                }
                const std::string caso = std::to_string(tam.width()) + " zoom " +
                                         std::to_string(zoom) + (estado == &roto ? " roto" : "");
                EXPECT_EQ(errores[0], errores[1]) << caso;
                EXPECT_EQ(errores[0].empty(), estado == &e) << caso;
                int distintos = 0, pintados = 0;
                for (int y = 0; y < tam.height(); ++y)
                    for (int x = 0; x < tam.width(); ++x) {
                        distintos += copias.pixel(x, y) != directo.pixel(x, y);
                        pintados += directo.pixel(x, y) != kBlancoQ;
                    }
                EXPECT_EQ(distintos, 0) << caso;
                EXPECT_GT(pintados, zoom < 100000 ? tam.width() * tam.height() / 80 : 300) << caso;
            }
        }
    }
}
