// The map buttons on the main window: layer switches, view steps, reset and
// export, with the desktop's services faked.
#include "map/ControlesMapaQt.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"
#include "tests/FakeServicios.h"
#include "ui/VentanaPrincipal.h"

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
    std::unique_ptr<VentanaPrincipal> ventana;

    void SetUp() override
    {
        estado.TextoVersion = kTextoVersion;
        estado.Salida = {"LEMD", "MADRID", "N40* 29.61'", "W3* 34.01'", "1998"};
        estado.Destino = {"LEBL", "BARCELONA", "N41* 17.82'", "E2* 04.71'", "14"};
        estado.Ruta.push_back({"PUNTO", "FIX", "", "", "N40* 50.00'", "W1* 10.25'", "", ""});
        estado.Radioayudas.Agregar({"VVV", "V", "112.70", "VOR", "40500000", "-2000000", "LEM"});
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        ventana->HabilitarAcciones(true);
    }
    QToolButton* Boton(QToolButton* VentanaPrincipal::*boton) { return (*ventana).*boton; }
    QImage Imagen() const
    {
        return ventana->imagenMapa->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Esperada(const Estado& e) const
    {
        QString error;
        return PintarMapa(e, ventana->imagenMapa->size(), error);
    }
};

}  // namespace

TEST_F(BotonesMapa, InterruptoresDeCapa)
{
    struct Caso {
        QToolButton* VentanaPrincipal::*boton;
        bool Estado::*capa;
    };
    const Caso casos[] = {{&VentanaPrincipal::botonCapaApt, &Estado::CapaAPT},
                          {&VentanaPrincipal::botonCapaVor, &Estado::CapaVOR},
                          {&VentanaPrincipal::botonCapaNdb, &Estado::CapaNDB},
                          {&VentanaPrincipal::botonCapaFix, &Estado::CapaFIX},
                          {&VentanaPrincipal::botonCapaPob, &Estado::CapaPOB}};
    for (const Caso& c : casos) {
        EXPECT_EQ(ColorTitulo(Boton(c.boton)), kTituloCapaInicial)
            << Boton(c.boton)->text().toStdString();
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
        QToolButton* VentanaPrincipal::*boton;
        int32_t zoom, x, y;
    };
    using V = VentanaPrincipal;
    const Caso casos[] = {
        {&V::botonAcercar, -20, 0, 0}, {&V::botonAcercar, -40, 0, 0}, {&V::botonAlejar, -20, 0, 0},
        {&V::botonOeste, -20, -20, 0}, {&V::botonEste, -20, 0, 0},    {&V::botonNorte, -20, 0, 20},
        {&V::botonSur, -20, 0, 0},
    };
    for (const Caso& c : casos) {
        Boton(c.boton)->click();
        const std::string boton = Boton(c.boton)->accessibleName().toStdString();
        EXPECT_EQ(estado.MapaZoom, c.zoom) << boton;
        EXPECT_EQ(estado.MapaDesplX, c.x) << boton;
        EXPECT_EQ(estado.MapaDesplY, c.y) << boton;
        EXPECT_EQ(Imagen(), Esperada(estado)) << boton;
    }
}

// Zooming in past scale 1 keeps drawing at 1; as many steps out return to
// the first view.
TEST_F(BotonesMapa, ZoomHastaEscalaUnoYVuelta)
{
    ventana->DibujarMapa();
    const QImage inicial = Imagen();
    const int pasos = 40;  // the scale of this route is 745: 38 steps reach 1
    for (int i = 0; i < pasos; ++i) ventana->botonAcercar->click();
    EXPECT_EQ(CalcularVista(estado).S, 1.0f);
    EXPECT_EQ(Imagen(), Esperada(estado));
    for (int i = 0; i < pasos; ++i) ventana->botonAlejar->click();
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
    VentanaPrincipal& v = *ventana;
    for (QToolButton* b : {v.botonCapaVor, v.botonCapaApt, v.botonAcercar, v.botonAcercar,
                           v.botonOeste, v.botonNorte, v.botonCapaFix, v.botonAlejar})
        b->click();
    v.botonVistaInicial->click();
    EXPECT_FALSE(estado.CapaAPT || estado.CapaVOR || estado.CapaNDB || estado.CapaFIX ||
                 estado.CapaPOB);
    EXPECT_EQ(estado.MapaZoom, 0);
    EXPECT_EQ(estado.MapaDesplX, 0);
    EXPECT_EQ(estado.MapaDesplY, 0);
    for (QToolButton* b : v.BotonesCapa())
        EXPECT_EQ(ColorTitulo(b), kTituloCapaApagada) << b->text().toStdString();
    EXPECT_EQ(Imagen(), Esperada(limpio));
}

TEST_F(BotonesMapa, EnviarAlVisor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString bmp = QStringLiteral("plan_de_vuelo.bmp");

    ventana->botonEnviarAlVisor->click();  // nothing drawn yet: no file, still opened
    EXPECT_FALSE(QFileInfo::exists(bmp));
    EXPECT_EQ(servicios.documentos, QStringList{bmp});

    ventana->DibujarMapa();
    ventana->botonEnviarAlVisor->click();
    const QImage leida(bmp, "BMP");
    EXPECT_EQ(ventana->imagenMapa->size(), QSize(650, 650));  // 96 dpi
    EXPECT_EQ(leida.size(), QSize(650, 650));
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), Imagen());
    EXPECT_EQ(servicios.documentos, (QStringList{bmp, bmp}));

    // Cannot be written: the error is shown and nothing is opened.
    ASSERT_TRUE(QDir().remove(bmp));
    ASSERT_TRUE(QDir().mkdir(bmp));
    ventana->botonEnviarAlVisor->click();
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
    const std::vector<QToolButton*> vista = ventana->BotonesVista();
    ASSERT_EQ(vista.size(), std::size(nombres));
    for (size_t n = 0; n < vista.size(); ++n) {
        QToolButton* b = vista[n];
        EXPECT_EQ(b->accessibleName(), QString::fromLatin1(nombres[n]));
        EXPECT_TRUE(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly);
        const QIcon icono = b->icon();
        ASSERT_FALSE(icono.isNull()) << n;
        const QImage normal = icono.pixmap(b->iconSize(), QIcon::Normal).toImage();
        const QImage gris = icono.pixmap(b->iconSize(), QIcon::Disabled).toImage();
        EXPECT_NE(normal, gris) << n;
    }
}
