// The map buttons on the main window: layer switches, the world under them,
// view steps, reset and export, with the desktop's services faked.
#include "core/Version.h"
#include "map/ControlesMapaQt.h"
#include "map/FondoMapa.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"
#include "tests/FakeServicios.h"
#include "ui/VentanaPrincipal.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <QTest>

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
    // The picture of `e`, with the world under it when its switch is on.
    QImage Esperada(const Estado& e) const
    {
        static const FondoMapa mundo = FondoMapa::Leer(NAVIROX_DATA "/mundo.bin");
        QString error;
        return PintarMapa(e, ventana->imagenMapa->size(), error, e.CapaMapa ? &mundo : nullptr);
    }
    // A click of the mouse in the middle of the button, as the user gives it.
    static void Pulsar(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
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
        QTest::mouseClick(Boton(c.boton), Qt::LeftButton);
        EXPECT_TRUE(estado.*c.capa);
        EXPECT_EQ(ColorTitulo(Boton(c.boton)), kTituloCapaEncendida);
        QTest::mouseClick(Boton(c.boton), Qt::LeftButton);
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
        QTest::mouseClick(Boton(c.boton), Qt::LeftButton);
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
    for (int i = 0; i < pasos; ++i) QTest::mouseClick(ventana->botonAcercar, Qt::LeftButton);
    EXPECT_EQ(CalcularVista(estado).S, 1.0f);
    EXPECT_EQ(Imagen(), Esperada(estado));
    for (int i = 0; i < pasos; ++i) QTest::mouseClick(ventana->botonAlejar, Qt::LeftButton);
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
    limpio.CapaMapa = true;  // the world stays
    VentanaPrincipal& v = *ventana;
    for (QToolButton* b : {v.botonCapaVor, v.botonCapaApt, v.botonAcercar, v.botonAcercar,
                           v.botonOeste, v.botonNorte, v.botonCapaFix, v.botonAlejar})
        QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(v.botonVistaInicial, Qt::LeftButton);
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

    QTest::mouseClick(ventana->botonEnviarAlVisor,
                      Qt::LeftButton);  // nothing drawn yet: no file, still opened
    EXPECT_FALSE(QFileInfo::exists(bmp));
    EXPECT_EQ(servicios.documentos, QStringList{bmp});

    ventana->DibujarMapa();
    QTest::mouseClick(ventana->botonEnviarAlVisor, Qt::LeftButton);
    const QImage leida(bmp, "BMP");
    EXPECT_EQ(ventana->imagenMapa->size(), QSize(650, 650));  // 96 dpi
    EXPECT_EQ(leida.size(), QSize(650, 650));
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), Imagen());
    EXPECT_EQ(Imagen(), Esperada(estado));  // with the world under the map, as shown
    ASSERT_TRUE(estado.CapaMapa);
    EXPECT_EQ(servicios.documentos, (QStringList{bmp, bmp}));
    // The message bar says where the picture is.
    EXPECT_EQ(ventana->barraMensajes->text(),
              QStringLiteral("Guardado en ") +
                  QDir::toNativeSeparators(QDir::current().absoluteFilePath(bmp)));

    // Cannot be written: the error is shown and nothing is opened.
    ASSERT_TRUE(QDir().remove(bmp));
    ASSERT_TRUE(QDir().mkdir(bmp));
    QTest::mouseClick(ventana->botonEnviarAlVisor, Qt::LeftButton);
    EXPECT_EQ(servicios.errores,
              QStringList{QStringLiteral("No se puede crear el archivo \"plan_de_vuelo.bmp\"\n"
                                         "No se puede escribir plan_de_vuelo.bmp: compruebe que "
                                         "la carpeta existe y que tiene permiso para escribir en "
                                         "ella.")});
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

// "MAPA" is on from the first run, red; a click turns the world off and back
// on, keeps the choice in the settings and redraws.
TEST_F(BotonesMapa, InterruptorDelMundo)
{
    QToolButton* mapa = ventana->botonCapaMapa;
    ASSERT_TRUE(mapa->isEnabled());
    EXPECT_EQ(mapa->text(), QStringLiteral("MAPA"));
    EXPECT_TRUE(estado.CapaMapa);
    EXPECT_EQ(ColorTitulo(mapa), kTituloCapaEncendida);
    ventana->DibujarMapa();
    const QImage conMundo = Imagen();
    EXPECT_EQ(conMundo, Esperada(estado));
    // Inland Spain, half way from Madrid to Barcelona, shows land.
    const PuntoMapa tierra = ProyectarPunto(CalcularVista(estado), 41.0f, -1.5f);
    EXPECT_EQ(conMundo.pixel(tierra.X, tierra.Y),
              qRgb(ColoresMapa::kTierra.R, ColoresMapa::kTierra.G, ColoresMapa::kTierra.B));

    const QString ajuste = QString::fromLatin1(kAjusteMapaMundo);
    Pulsar(mapa);
    EXPECT_FALSE(estado.CapaMapa);
    EXPECT_EQ(ColorTitulo(mapa), kTituloCapaApagada);
    EXPECT_EQ(servicios.ajustes, (std::map<QString, bool>{{ajuste, false}}));
    const QImage sinMundo = Imagen();
    EXPECT_EQ(sinMundo, Esperada(estado));
    EXPECT_EQ(sinMundo.pixel(tierra.X, tierra.Y), qRgb(255, 255, 255));

    Pulsar(mapa);
    EXPECT_TRUE(estado.CapaMapa);
    EXPECT_EQ(ColorTitulo(mapa), kTituloCapaEncendida);
    EXPECT_EQ(servicios.ajustes.at(ajuste), true);
    EXPECT_EQ(Imagen(), conMundo);

    // The reset leaves the world as it is.
    Pulsar(ventana->botonVistaInicial);
    EXPECT_TRUE(estado.CapaMapa);
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    EXPECT_TRUE(servicios.mensajes.isEmpty()) << servicios.mensajes.join('|').toStdString();
}

// A window opened after the user turned the world off starts with it off,
// maroon as a switch never pressed, and draws no world.
TEST_F(BotonesMapa, ElMundoApagadoSeRecuerda)
{
    servicios.ajustes[QString::fromLatin1(kAjusteMapaMundo)] = false;
    Estado otro = estado;
    otro.CapaMapa = true;
    VentanaPrincipal segunda(otro, servicios);
    segunda.HabilitarAcciones(true);
    EXPECT_FALSE(otro.CapaMapa);
    EXPECT_EQ(ColorTitulo(segunda.botonCapaMapa), kTituloCapaInicial);
    segunda.DibujarMapa();
    QString error;
    EXPECT_EQ(segunda.imagenMapa->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              PintarMapa(otro, segunda.imagenMapa->size(), error));
    Pulsar(segunda.botonCapaMapa);
    EXPECT_TRUE(otro.CapaMapa);
    EXPECT_EQ(ColorTitulo(segunda.botonCapaMapa), kTituloCapaEncendida);
}

// Settings that cannot be written: the error is shown, the switch and the
// picture stay as they were.
TEST_F(BotonesMapa, SinAjustesNadaCambia)
{
    ventana->DibujarMapa();
    const QImage antes = Imagen();
    servicios.ajustesFallan = true;
    Pulsar(ventana->botonCapaMapa);
    EXPECT_EQ(servicios.errores,
              QStringList{QStringLiteral("Cannot write the settings value \"MapaMundo\"")});
    EXPECT_TRUE(estado.CapaMapa);
    EXPECT_EQ(ColorTitulo(ventana->botonCapaMapa), kTituloCapaEncendida);
    EXPECT_EQ(Imagen(), antes);
}

// The world's file is read at the first drawing, not when the window opens;
// a missing or damaged one is told once, in Spanish, and the map is drawn
// without the world.
TEST_F(BotonesMapa, MundoIlegibleSeDiceUnaVez)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Caso {
        const char* nombre;
        QByteArray bytes;  // empty: no file
        const char* mensaje;
    };
    QFile original(QStringLiteral(NAVIROX_DATA "/mundo.bin"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray cortado = original.readAll().left(5000);
    const Caso casos[] = {
        {"falta.bin", {}, "No se puede abrir el fondo del mapa ("},
        {"cortado.bin", cortado, ") est\u00e1 da\u00f1ado: el mapa se dibuja sin fondo."},
        {"basura.bin", QByteArray(64, 'x'),
         ") est\u00e1 da\u00f1ado: el mapa se dibuja sin fondo."},
    };
    for (const Caso& c : casos) {
        const QString ruta = dir.filePath(QString::fromLatin1(c.nombre));
        FakeServicios propios;
        Estado e = estado;
        VentanaPrincipal v(e, propios);
        v.FijarArchivoFondoMapa(ruta);
        // Written only now: the window has not looked for it yet.
        if (!c.bytes.isEmpty()) {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        v.HabilitarAcciones(true);
        v.DibujarMapa();
        ASSERT_EQ(propios.mensajes.size(), 1) << c.nombre;
        EXPECT_TRUE(propios.mensajes[0].contains(QString::fromUtf8(c.mensaje)))
            << propios.mensajes[0].toStdString();
        EXPECT_TRUE(propios.errores.isEmpty()) << c.nombre;
        QString error;
        EXPECT_EQ(v.imagenMapa->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  PintarMapa(e, v.imagenMapa->size(), error))
            << c.nombre;
        Pulsar(v.botonAcercar);
        Pulsar(v.botonCapaMapa);
        Pulsar(v.botonCapaMapa);
        EXPECT_EQ(propios.mensajes.size(), 1) << c.nombre;
    }
}
