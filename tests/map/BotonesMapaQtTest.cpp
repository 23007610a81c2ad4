// The map buttons on the main window: layer switches, view steps, reset and
// export, with the desktop's services faked.
#include "map/ControlesMapaQt.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"
#include "tests/FakeServicios.h"
#include "ui/TfMain.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class BotonesMapa : public ::testing::Test {
protected:
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<TfMain> ventana;

    void SetUp() override
    {
        estado.TextoVersion = kTextoVersion;
        estado.Salida = {"LEMD", "MADRID", "N40* 29.61'", "W3* 34.01'", "1998"};
        estado.Destino = {"LEBL", "BARCELONA", "N41* 17.82'", "E2* 04.71'", "14"};
        estado.Ruta.push_back({"PUNTO", "FIX", "", "", "N40* 50.00'", "W1* 10.25'", "", ""});
        estado.Radioayudas.Agregar({"VVV", "V", "112.70", "VOR", "40500000", "-2000000", "LEM"});
        ventana = std::make_unique<TfMain>(estado, servicios);
        ventana->HabilitarAcciones(true);
    }
    QToolButton* Boton(int n) { return ventana->SpeedButton[static_cast<size_t>(n)]; }
    QImage Imagen() const
    {
        return ventana->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Esperada(const Estado& e) const
    {
        QString error;
        return PintarMapa(e, ventana->Image1->size(), error);
    }
};

}  // namespace

TEST_F(BotonesMapa, InterruptoresDeCapa)
{
    struct Caso {
        int boton;
        bool Estado::*capa;
    };
    const Caso casos[] = {{1, &Estado::CapaAPT},
                          {2, &Estado::CapaVOR},
                          {3, &Estado::CapaNDB},
                          {4, &Estado::CapaFIX},
                          {5, &Estado::CapaPOB}};
    for (const Caso& c : casos) {
        EXPECT_EQ(ColorTitulo(Boton(c.boton)), kTituloCapaInicial) << c.boton;
        Boton(c.boton)->click();
        EXPECT_TRUE(estado.*c.capa);
        EXPECT_EQ(ColorTitulo(Boton(c.boton)), kTituloCapaEncendida);
        Boton(c.boton)->click();
        EXPECT_FALSE(estado.*c.capa);
        EXPECT_EQ(ColorTitulo(Boton(c.boton)), kTituloCapaApagada);
    }
    EXPECT_TRUE(servicios.errores.isEmpty());
}

TEST_F(BotonesMapa, PasosDeVista)
{
    struct Caso {
        int boton;
        int32_t zoom, x, y;
    };
    const Caso casos[] = {
        {15, -20, 0, 0}, {15, -40, 0, 0},  {16, -20, 0, 0}, {17, -20, -20, 0},
        {20, -20, 0, 0}, {18, -20, 0, 20}, {19, -20, 0, 0},
    };
    for (const Caso& c : casos) {
        Boton(c.boton)->click();
        EXPECT_EQ(estado.MapaZoom, c.zoom) << c.boton;
        EXPECT_EQ(estado.MapaDesplX, c.x) << c.boton;
        EXPECT_EQ(estado.MapaDesplY, c.y) << c.boton;
        EXPECT_EQ(Imagen(), Esperada(estado)) << c.boton;
    }
}

// Zooming in past scale 1 keeps drawing at 1; as many steps out return to
// the first view.
TEST_F(BotonesMapa, ZoomHastaEscalaUnoYVuelta)
{
    ventana->DibujarMapa();
    const QImage inicial = Imagen();
    const int pasos = 40;  // the scale of this route is 745: 38 steps reach 1
    for (int i = 0; i < pasos; ++i) Boton(15)->click();
    EXPECT_EQ(CalcularVista(estado).S, 1.0f);
    EXPECT_EQ(Imagen(), Esperada(estado));
    for (int i = 0; i < pasos; ++i) Boton(16)->click();
    EXPECT_EQ(estado.MapaZoom, 0);
    EXPECT_EQ(Imagen(), inicial);
    EXPECT_TRUE(servicios.errores.isEmpty());
}

// The reset after any mixture gives the drawing with every layer off and the
// view at 0, with navy captions.
TEST_F(BotonesMapa, VistaInicial)
{
    Estado limpio;
    limpio.TextoVersion = estado.TextoVersion;
    limpio.Salida = estado.Salida;
    limpio.Destino = estado.Destino;
    limpio.Ruta = estado.Ruta;
    for (int n : {2, 1, 15, 15, 17, 18, 4, 16}) Boton(n)->click();
    Boton(21)->click();
    EXPECT_FALSE(estado.CapaAPT || estado.CapaVOR || estado.CapaNDB || estado.CapaFIX ||
                 estado.CapaPOB);
    EXPECT_EQ(estado.MapaZoom, 0);
    EXPECT_EQ(estado.MapaDesplX, 0);
    EXPECT_EQ(estado.MapaDesplY, 0);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(ColorTitulo(Boton(n)), kTituloCapaApagada) << n;
    EXPECT_EQ(Imagen(), Esperada(limpio));
}

TEST_F(BotonesMapa, EnviarAlVisor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString bmp = QStringLiteral("plan_de_vuelo.bmp");

    Boton(6)->click();  // nothing drawn yet: no file, still opened
    EXPECT_FALSE(QFileInfo::exists(bmp));
    EXPECT_EQ(servicios.documentos, QStringList{bmp});

    ventana->DibujarMapa();
    Boton(6)->click();
    const QImage leida(bmp, "BMP");
    EXPECT_EQ(ventana->Image1->size(), QSize(650, 650));  // 96 dpi
    EXPECT_EQ(leida.size(), QSize(650, 650));
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), Imagen());
    EXPECT_EQ(servicios.documentos, (QStringList{bmp, bmp}));

    // Cannot be written: the error is shown and nothing is opened.
    ASSERT_TRUE(QDir().remove(bmp));
    ASSERT_TRUE(QDir().mkdir(bmp));
    Boton(6)->click();
    EXPECT_EQ(servicios.errores,
              QStringList{QStringLiteral("Cannot create file \"plan_de_vuelo.bmp\"")});
    EXPECT_EQ(servicios.documentos.size(), 2);
    QDir::setCurrent(antes);
}

TEST_F(BotonesMapa, CoordenadaIlegibleSeInformaYQuedaElMarco)
{
    estado.Destino.Longitud = "E*";
    ventana->DibujarMapa();
    EXPECT_EQ(servicios.errores, QStringList{QStringLiteral("'' is not a valid integer value")});
    const QImage im = Imagen();
    ASSERT_FALSE(im.isNull());
    EXPECT_EQ(im.pixel(325, 325), qRgb(255, 255, 255));
}

TEST_F(BotonesMapa, BotonesConDibujo)
{
    const char* nombres[] = {"Zoom +",       "Zoom -",        "Mover al oeste", "Mover al norte",
                             "Mover al sur", "Mover al este", "Vista inicial"};
    for (int n = 15; n <= 21; ++n) {
        QToolButton* b = Boton(n);
        EXPECT_EQ(b->accessibleName(), QString::fromLatin1(nombres[n - 15]));
        EXPECT_TRUE(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly);
        const QIcon icono = b->icon();
        ASSERT_FALSE(icono.isNull()) << n;
        const QImage normal = icono.pixmap(b->iconSize(), QIcon::Normal).toImage();
        const QImage gris = icono.pixmap(b->iconSize(), QIcon::Disabled).toImage();
        EXPECT_NE(normal, gris) << n;
    }
}
