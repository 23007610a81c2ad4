// "Importar datos..." from the main window, played with clicks and keys on a
// small FlightGear-style folder: the files found, a progress bar per file,
// the database put in place (title, tables) with the flight's lost points
// told, and a failed or cancelled import that leaves the folder as it was.
#include "route/BuscaPuntos.h"
#include "route/CabeceraVuelo.h"
#include "tests/VentanaEnCarpeta.h"
#include "ui/DialogoImportarDatos.h"
#include "ui/VentanaPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString kFlightGear = QStringLiteral(NAVIROX_IMPORT_FIXTURES "/flightgear");

using Contenido = std::map<QString, QByteArray>;

// Every file under the folder, by its relative name, with its bytes.
Contenido Leer(const QString& carpeta)
{
    Contenido c;
    QDirIterator i(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString f = i.next();
        QFile a(f);
        if (a.open(QIODevice::ReadOnly)) c[QDir(carpeta).relativeFilePath(f)] = a.readAll();
    }
    return c;
}

// Runs the event loop until `hecho`, bounded by a count of rounds.
bool Esperar(const std::function<bool()>& hecho)
{
    for (int vuelta = 0; vuelta < 100000 && !hecho(); ++vuelta)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return hecho();
}

void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Replaces the text of a field as a user does: select all, type.
void Escribir(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
}

class ImportarDatos : public VentanaEnCarpeta {
protected:
    // The window on a copy of the fixture database, with a route through
    // its beacon ABC and its fix XYZ, which the imported data lack.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CopiarFixtures({"airports.txt", "navaids.txt", "waypoints.txt",
                                                "pueblos.txt", "ats.txt", "aeronaves.pln"}));
        ASSERT_NO_FATAL_FAILURE(Arrancar());
        for (const char* ident : {"ABC", "XYZ"}) {
            const std::vector<PuntoRuta> p = BuscarRadioayudas(estado.Radioayudas, ident);
            ASSERT_EQ(p.size(), 1u) << ident;
            FilaRuta f;
            std::copy(p[0].begin(), p[0].end(), f.begin());
            estado.Ruta.push_back(f);
        }
        ventana->RutaCambiada();
    }

    // Opens the dialog with Alt+D, as the keyboard reaches the button, and
    // lets `piloto` play on it.
    void Importar(const std::function<void(DialogoImportarDatos&)>& piloto)
    {
        bool abierto = false;
        servicios.alMostrar = [&](QDialog& d) {
            auto* dialogo = qobject_cast<DialogoImportarDatos*>(&d);
            ASSERT_NE(dialogo, nullptr);
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Importar datos de navegaci\u00f3n"));
            abierto = true;
            piloto(*dialogo);
        };
        QTest::keyClick(ventana.get(), Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(abierto);
    }
};

TEST_F(ImportarDatos, LosDatosNuevosSustituyenALosViejosSinReiniciar)
{
    const QString tituloAntes = ventana->windowTitle();
    const Contenido antes = Leer(datos.path());
    const int32_t aeropuertos = estado.Aeropuertos.Cuenta();
    servicios.carpetasElegir = {kFlightGear};
    Importar([&](DialogoImportarDatos& d) {
        EXPECT_EQ(d.rotuloDestino->text(), QStringLiteral("Se escribir\u00e1 en: ") +
                                               QDir::toNativeSeparators(datos.path() + '/'));
        Clic(d.botonElegirXPlane);
        // Found by its files; FlightGear's towns fill the towns file.
        EXPECT_EQ(d.rotuloEncontrados->text(),
                  QStringLiteral("Encontrados: apt.dat, nav.dat, fix.dat, awy.dat, poi.dat"));
        EXPECT_TRUE(d.campoPueblos->text().endsWith(QStringLiteral("poi.dat")));
        Escribir(d.campoPoblacionMinima, QStringLiteral("0"));
        Clic(d.botonImportar);
        EXPECT_TRUE(d.Importando());
        ASSERT_TRUE(Esperar([&] { return !d.Importando(); }));
        // A bar per file read, each full.
        ASSERT_EQ(d.Barras().size(), 5u);
        const char* nombres[] = {"fix.dat", "nav.dat", "awy.dat", "apt.dat", "poi.dat"};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(d.Barras()[i]->accessibleName(), QString::fromLatin1(nombres[i]));
            EXPECT_EQ(d.Barras()[i]->value(), 100);
        }
        const QString resumen = d.textoResumen->toPlainText();
        EXPECT_TRUE(
            resumen.startsWith(QStringLiteral("airports.txt: 3 filas\nnavaids.txt: 2 filas")))
            << resumen.toStdString();
        EXPECT_TRUE(resumen.contains(QStringLiteral("Carpeta escrita: ") +
                                     QDir::toNativeSeparators(QDir(datos.path()).canonicalPath())))
            << resumen.toStdString();
        Clic(d.botonCerrar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();

    // The folder holds the new files; the window shows them at once.
    const Contenido despues = Leer(datos.path());
    EXPECT_NE(despues.at(QStringLiteral("airports.txt")), antes.at(QStringLiteral("airports.txt")));
    EXPECT_EQ(despues.at(QStringLiteral("aeronaves.pln")),
              antes.at(QStringLiteral("aeronaves.pln")));
    EXPECT_TRUE(despues.count(QStringLiteral("NOTICE.txt")));
    EXPECT_NE(ventana->windowTitle(), tituloAntes);
    EXPECT_TRUE(ventana->windowTitle().contains(QStringLiteral("< Airac: 1710 \u00b7 SEP 2017 >")))
        << ventana->windowTitle().toStdString();
    EXPECT_NE(estado.Aeropuertos.Cuenta(), aeropuertos);
    EXPECT_GT(BuscarAeropuerto(estado.Aeropuertos, "LECU"), 0);
    EXPECT_EQ(BuscarAeropuerto(estado.Aeropuertos, "LEXX"), 0);
    EXPECT_EQ(BuscarRadioayudas(estado.Radioayudas, "CJN").size(), 1u);
    EXPECT_TRUE(BuscarRadioayudas(estado.Radioayudas, "ABC").empty());
    // The route stays, and the pilot is told which of its points are gone.
    EXPECT_EQ(estado.Ruta.size(), 2u);
    ASSERT_EQ(servicios.mensajes.size(), 1);
    EXPECT_TRUE(servicios.mensajes[0].contains(QStringLiteral(": ABC, XYZ.")))
        << servicios.mensajes[0].toStdString();
    EXPECT_TRUE(ventana->barraMensajes->text().contains(QDir::toNativeSeparators(datos.path())));
}

TEST_F(ImportarDatos, UnCampoMalNoEmpiezaNada)
{
    const Contenido antes = Leer(datos.path());
    struct Caso {
        const char *zona, *poblacion, *error;
    };
    const Caso casos[] = {
        {"40 44 -10", "0", "La zona son cuatro"},
        {"44 40 -10 5", "0", "La zona son cuatro"},
        {"", "mil", "La poblaci\xC3\xB3n m\xC3\xADnima"},
        {"", "-5", "La poblaci\xC3\xB3n m\xC3\xADnima"},
    };
    servicios.carpetasElegir = {kFlightGear, kFlightGear, kFlightGear, kFlightGear};
    Importar([&](DialogoImportarDatos& d) {
        Clic(d.botonElegirXPlane);
        for (const Caso& c : casos) {
            servicios.errores.clear();
            Escribir(d.campoZona, QString::fromLatin1(c.zona));
            Escribir(d.campoPoblacionMinima, QString::fromLatin1(c.poblacion));
            Clic(d.botonImportar);
            EXPECT_FALSE(d.Importando()) << c.zona << c.poblacion;
            ASSERT_EQ(servicios.errores.size(), 1) << c.zona << c.poblacion;
            EXPECT_TRUE(servicios.errores[0].startsWith(QString::fromUtf8(c.error)))
                << servicios.errores[0].toStdString();
        }
        Clic(d.botonCerrar);
    });
    EXPECT_EQ(Leer(datos.path()), antes);
}

TEST_F(ImportarDatos, UnaFuenteQueFallaDejaLaCarpetaComoEstaba)
{
    const Contenido antes = Leer(datos.path());
    const QString tituloAntes = ventana->windowTitle();
    const QString falta = QDir(datos.path()).filePath(QStringLiteral("no_esta.txt"));
    servicios.carpetasElegir = {kFlightGear};
    Importar([&](DialogoImportarDatos& d) {
        Clic(d.botonElegirXPlane);
        Escribir(d.campoPueblos, falta);
        Clic(d.botonImportar);
        ASSERT_TRUE(Esperar([&] { return !d.Importando(); }));
        EXPECT_EQ(d.rotuloProgreso->text(), QStringLiteral("La importaci\u00f3n ha fallado."));
        Clic(d.botonCerrar);
    });
    ASSERT_EQ(servicios.errores.size(), 1);
    EXPECT_EQ(servicios.errores[0], falta + QStringLiteral(": no se encuentra el archivo"));
    EXPECT_EQ(Leer(datos.path()), antes);
    EXPECT_EQ(ventana->windowTitle(), tituloAntes);
}

// A folder standing where the notice goes is refused before anything is
// written, named once, and left whole with the rest of the database.
TEST_F(ImportarDatos, UnaCarpetaDondeVaUnArchivoSeRespeta)
{
    const QString aviso = QDir(datos.path()).filePath(QStringLiteral("NOTICE.txt"));
    QFile::remove(aviso);
    ASSERT_TRUE(QDir().mkpath(aviso));
    QFile mio(aviso + QStringLiteral("/mio.txt"));
    ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
    mio.write("mio");
    mio.close();
    // The window's reader has made the lock file already.
    const Contenido antes = Leer(datos.path());
    ASSERT_EQ(antes.count(QStringLiteral(".navirox-bloqueo")), 1u);
    servicios.carpetasElegir = {kFlightGear};
    Importar([&](DialogoImportarDatos& d) {
        Clic(d.botonElegirXPlane);
        Clic(d.botonImportar);
        ASSERT_TRUE(Esperar([&] { return !d.Importando(); }));
        Clic(d.botonCerrar);
    });
    ASSERT_EQ(servicios.errores.size(), 1);
    EXPECT_EQ(servicios.errores[0],
              QFileInfo(aviso).canonicalFilePath() +
                  QStringLiteral(" es una carpeta: no se escribe en su lugar. C\u00e1mbiele el "
                                 "nombre o elija otra carpeta de datos."));
    Contenido despues = Leer(datos.path());
    EXPECT_EQ(despues, antes);
}

#ifndef _WIN32
TEST_F(ImportarDatos, CancelarDejaLaCarpetaComoEstaba)
{
    // The towns come through a pipe that this test feeds: the import waits
    // on it while the test sees the progress and cancels.
    QTemporaryDir fuentes;
    const QString tubo = fuentes.filePath(QStringLiteral("pueblos.dat"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    const Contenido antes = Leer(datos.path());
    const QString tituloAntes = ventana->windowTitle();
    const int32_t aeropuertos = estado.Aeropuertos.Cuenta();
    servicios.carpetasElegir = {kFlightGear};
    Importar([&](DialogoImportarDatos& d) {
        Clic(d.botonElegirXPlane);
        Escribir(d.campoPueblos, tubo);
        EXPECT_FALSE(d.botonCancelar->isEnabled());
        Clic(d.botonImportar);
        int escritor = -1;
        ASSERT_TRUE(Esperar([&] {
            if (escritor < 0)
                escritor = open(QFile::encodeName(tubo).constData(), O_WRONLY | O_NONBLOCK);
            return escritor >= 0 && !d.Barras().empty() &&
                   d.Barras().back()->accessibleName() == QStringLiteral("pueblos.dat");
        }));
        // The X-Plane files are read, the towns begun.
        EXPECT_EQ(d.Barras().size(), 5u);
        EXPECT_EQ(d.Barras()[0]->value(), 100);
        ASSERT_TRUE(d.botonCancelar->isEnabled());
        Clic(d.botonCancelar);
        const char lineas[] = "# poi.dat v1.02\n12 40.4165 -3.70256 Madrid\n";
        EXPECT_EQ(write(escritor, lineas, sizeof lineas - 1),
                  static_cast<ssize_t>(sizeof lineas - 1));
        close(escritor);
        ASSERT_TRUE(Esperar([&] { return !d.Importando(); }));
        EXPECT_TRUE(
            d.textoResumen->toPlainText().startsWith(QStringLiteral("Importaci\u00f3n cancelada")))
            << d.textoResumen->toPlainText().toStdString();
        EXPECT_TRUE(d.TomarDatos() == nullptr);
        Clic(d.botonCerrar);
    });
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    EXPECT_EQ(Leer(datos.path()), antes);
    EXPECT_EQ(ventana->windowTitle(), tituloAntes);
    EXPECT_EQ(estado.Aeropuertos.Cuenta(), aeropuertos);
}
#endif

}  // namespace
