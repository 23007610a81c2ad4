// The output buttons of the main window: load, report, save and export,
// with the pickers and the desktop answered by the test.
#include "tests/EsperaArranque.h"
#include "tests/FakeServicios.h"
#include "ui/VentanaPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

namespace {

// The trailing slash lets plan names be appended directly.
const QString kPlanes = QStringLiteral(NAVIROX_FIXTURES "/");

// An unreadable file gives an empty array, so a missing output fails any comparison against a
// non-empty fixture.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh window over a fresh Estado and FakeServicios, running inside a temporary
// current folder.
class BotonesPlan : public ::testing::Test {
protected:
    QTemporaryDir carpeta;  // the current folder, where the report is written
    // Captured when the fixture is built, before SetUp changes the current folder, so TearDown can
    // restore it.
    QString anterior = QDir::currentPath();
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<VentanaPrincipal> ventana;

    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        // The report is written to the current folder, so tests find plan_de_vuelo.txt by its bare
        // name inside the temporary folder.
        QDir::setCurrent(carpeta.path());
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        ventana->FijarCarpetaDatos(kPlanes + QStringLiteral("datos/"));
        ventana->show();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        ASSERT_TRUE(EsperarArranque(*ventana));
        // The window must start without errors, or every later check on servicios.errores would be
        // meaningless.
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    }
    void TearDown() override { QDir::setCurrent(anterior); }

    // The name has to be queued before the click, because the open picker takes the next name from
    // FakeServicios.
    void Cargar(const QString& plan)
    {
        servicios.nombresAbrir.push_back(kPlanes + plan);
        QTest::mouseClick(ventana->botonCargar, Qt::LeftButton);
    }
};

TEST_F(BotonesPlan, CargarRestauraYElInformeSaleComoElEjemplo)
{
    // With the focus already in the aircraft list, loading runs no check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ventana->campoSalida);  // an empty departure holds it
    // Each field gets lower-case text and a Tab, which has to move the focus on to the next field
    // in this order.
    for (auto [campo, texto] : {std::pair{ventana->campoSalida, "lemd"},
                                {ventana->campoDestino, "lebl"},
                                {ventana->campoNivel, "350"}}) {
        ASSERT_EQ(QApplication::focusWidget(), campo);
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), ventana->listaAeronaves);
    Cargar(QStringLiteral("ejemplo_informe.PLA"));
    ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    // The loaded plan overrides what was typed.
    EXPECT_EQ(ventana->campoSalida->text(), QStringLiteral("LEMD"));
    EXPECT_EQ(ventana->nombreDestino->text(), QStringLiteral("BARCELONA EL PRAT"));
    EXPECT_EQ(ventana->campoNivel->text(), QStringLiteral("350"));
    EXPECT_TRUE(ventana->opcionIfr->isChecked());
    EXPECT_EQ(ventana->listaAeronaves->currentText(), QStringLiteral("B737-800"));
    // The loaded route has two rows (CJN and MAMES), so the last row is at index 1.
    EXPECT_EQ(estado.UltimaFila(), 1);
    // The airway column of the first row holds UN725.
    EXPECT_EQ(estado.Ruta[0][ColRuta::ATS], "UN725");
    // Once a plan is loaded, every flight button is enabled.
    for (QToolButton* b : ventana->BotonesDeVuelo())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    QTest::mouseClick(ventana->botonVisualizarPlan, Qt::LeftButton);
    ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    // The report must match the IFR fixture byte for byte.
    EXPECT_EQ(Leer(QStringLiteral("plan_de_vuelo.txt")), Leer(kPlanes + "plan_de_vuelo_ifr.txt"));
    // Only the report is handed to the desktop to open.
    EXPECT_EQ(servicios.documentos, QStringList{QStringLiteral("plan_de_vuelo.txt")});
    // The message bar says where the report is.
    EXPECT_EQ(ventana->barraMensajes->text(),
              QStringLiteral("Guardado en ") +
                  QDir::toNativeSeparators(QDir::current().absoluteFilePath(
                      QStringLiteral("plan_de_vuelo.txt"))));

    // Saved again, the plan is the same file, text for text.
    servicios.nombresGuardar.push_back(carpeta.filePath(QStringLiteral("copia.PLA")));
    QTest::mouseClick(ventana->botonGuardar, Qt::LeftButton);
    EXPECT_EQ(ventana->barraMensajes->text(),
              QStringLiteral("Guardado en ") +
                  QDir::toNativeSeparators(carpeta.filePath(QStringLiteral("copia.PLA"))));
    // The proposed file name is built from the registration, the flight rules and the departure
    // and destination names.
    EXPECT_EQ(servicios.propuestos.value(0),
              QStringLiteral("ECABC IFR MADRID BARAJAS to BARCELONA EL PRAT.PLA"));
    EXPECT_EQ(servicios.titulosPedidos.value(0),
              QStringLiteral("Seleccione Carpeta de Planes de Vuelo"));
    // Saving again writes the same bytes as the loaded plan.
    EXPECT_EQ(Leer(carpeta.filePath(QStringLiteral("copia.PLA"))),
              Leer(kPlanes + "ejemplo_informe.PLA"));
}

// An empty field stops the report with the fixed message, and a second line
// names the field and what to write in it.
TEST_F(BotonesPlan, CampoVacioSeNombra)
{
    Cargar(QStringLiteral("ejemplo_informe.PLA"));
    ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    QTest::mouseClick(ventana->campoAltitudFix, Qt::LeftButton);
    // Ctrl+A selects the whole text so Delete empties the field.
    QTest::keyClick(ventana->campoAltitudFix, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ventana->campoAltitudFix, Qt::Key_Delete);
    ASSERT_TRUE(ventana->campoAltitudFix->text().isEmpty());
    QTest::mouseClick(ventana->botonVisualizarPlan, Qt::LeftButton);
    // The first line is the integer conversion error for the empty text; the second names the
    // field and what to write in it.
    EXPECT_EQ(servicios.errores,
              QStringList{QStringLiteral(
                  "'' is not a valid integer value\nEl campo \u00abAltitud \u00faltimo "
                  "Fix\u00bb est\u00e1 vac\u00edo: escriba la altitud del \u00faltimo punto de "
                  "la ruta en pies (por ejemplo 3000) y vuelva a intentarlo.")});
    // A failed report leaves no file behind.
    EXPECT_FALSE(QFile::exists(QStringLiteral("plan_de_vuelo.txt")));
}

// Without a program for text files the user is told where the report is.
TEST_F(BotonesPlan, InformeSinVisor)
{
    Cargar(QStringLiteral("ejemplo_informe.PLA"));
    // Makes the fake desktop report that no program can open the file.
    servicios.abreDocumentos = false;
    QTest::mouseClick(ventana->botonVisualizarPlan, Qt::LeftButton);
    ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    const QString ruta = QDir::toNativeSeparators(carpeta.filePath("plan_de_vuelo.txt"));
    EXPECT_TRUE(QFile::exists(ruta));
    // The message ends with the native path of the saved report.
    EXPECT_EQ(servicios.mensajes,
              QStringList(QStringLiteral("No hay ning\u00fan programa del escritorio que pueda "
                                         "mostrar el archivo. Se ha guardado en:\n") +
                          ruta));
}

// Loading moves the focus to the aircraft list; leaving the departure field
// this way runs its check, which looks the airport up in the database.
TEST_F(BotonesPlan, CargarDesdeLaSalidaRepiteSuComprobacion)
{
    Cargar(QStringLiteral("ejemplo_informe.PLA"));
    EXPECT_EQ(ventana->campoSalida->text(), QStringLiteral("LEMD"));
    // The loaded text does not by itself fill in the airport name.
    EXPECT_NE(ventana->nombreSalida->text(), QStringLiteral("MADRID BARAJAS"));
    // The focus ends in the destination field after loading.
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoDestino);
}

TEST_F(BotonesPlan, UnPlanIlegibleNoTocaElActual)
{
    Cargar(QStringLiteral("ejemplo_informe.PLA"));
    // A copy, to prove that the failed load below leaves the route untouched.
    const auto ruta = estado.Ruta;
    Cargar(QStringLiteral("linea5_mala.PLA"));
    // The bad plan gives exactly one error.
    ASSERT_EQ(servicios.errores.size(), 1);
    // The fixed message, and under it the plan that was not loaded.
    EXPECT_EQ(servicios.errores[0],
              QStringLiteral("'uno' is not a valid integer value\nNo se ha cargado el plan ") +
                  kPlanes +
                  QStringLiteral("linea5_mala.PLA: corrija el archivo o vuelva a guardarlo con "
                                 "el programa que lo hizo."));
    EXPECT_EQ(estado.Ruta, ruta);
    EXPECT_EQ(ventana->campoSalida->text(), QStringLiteral("LEMD"));

    // A missing file is a second error with its own explanation, and the route is again kept.
    Cargar(QStringLiteral("no_existe.PLA"));
    EXPECT_EQ(servicios.errores.value(1),
              QStringLiteral("File not found\nNo se encuentra el archivo ") + kPlanes +
                  QStringLiteral("no_existe.PLA: compruebe que existe y que su nombre y su "
                                 "carpeta est\u00e1n bien escritos."));
    EXPECT_EQ(estado.Ruta, ruta);
}

TEST_F(BotonesPlan, ComprobacionesAntesDeExportarYGuardar)
{
    Cargar(QStringLiteral("ejemplo_informe.PLA"));
    QTest::mouseClick(ventana->campoCarga, Qt::LeftButton);
    QTest::keyClick(ventana->campoCarga, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ventana->campoCarga, Qt::Key_Delete);
    ASSERT_TRUE(ventana->campoCarga->text().isEmpty());
    // With an empty payload both export and save stop at the check with the same message.
    QTest::mouseClick(ventana->botonExportarPlan, Qt::LeftButton);
    QTest::mouseClick(ventana->botonGuardar, Qt::LeftButton);
    EXPECT_EQ(servicios.mensajes, QStringList({QStringLiteral(" No se introdujo carga de pago"),
                                               QStringLiteral(" No se introdujo carga de pago")}));
    // No name was proposed, so neither picker was opened.
    EXPECT_TRUE(servicios.propuestos.isEmpty());

    QTest::keyClicks(ventana->campoCarga, "30000");
    // Type 0 is the first filter, the *.PLN format.
    servicios.tiposGuardar.push_back(0);
    servicios.nombresGuardar.push_back(carpeta.filePath(QStringLiteral("ruta.PLN")));
    QTest::mouseClick(ventana->botonExportarPlan, Qt::LeftButton);
    // The filter order fixes what types 0, 1 and 2 mean.
    EXPECT_EQ(servicios.filtrosPedidos.last(),
              QStringLiteral("Planes de Vuelo MS Flight Simulator  (*.PLN);;"
                             "Plan XML de simulador actual (*.pln);;"
                             "Plan FMS de X-Plane 11/12 (*.fms)"));
    const QByteArray pln = Leer(carpeta.filePath(QStringLiteral("ruta.PLN")));
    // The file starts with the [flightplan] section, with CRLF line ends.
    EXPECT_TRUE(pln.startsWith("[flightplan]\r\nAppVersion=9.0.30612\r\ntitle=LEMD to LEBL\r\n"));
    EXPECT_TRUE(
        pln.contains("waypoint.2=, MAMES, , MAMES, I, N41* 57.92', W0* 06.38', +000000.00, \r\n"));

    // Cancelling the picker writes nothing.
    QTest::mouseClick(ventana->botonExportarPlan, Qt::LeftButton);
    // With no name queued the picker is cancelled, so only ruta.PLN is in the folder.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 1);

    // The file type chosen decides the format.
    for (const auto& [tipo, nombre, comienzo] :
         {std::tuple{1, "ruta_xml.pln", QByteArray("\xEF\xBB\xBF<?xml")},
          std::tuple{2, "ruta.fms", QByteArray("I\r\n1100 Version\r\n")}}) {
        // Types 1 and 2 choose the XML and FMS formats, each recognised by how its file begins.
        servicios.tiposGuardar.push_back(tipo);
        servicios.nombresGuardar.push_back(carpeta.filePath(QString::fromLatin1(nombre)));
        QTest::mouseClick(ventana->botonExportarPlan, Qt::LeftButton);
        EXPECT_TRUE(Leer(carpeta.filePath(QString::fromLatin1(nombre))).startsWith(comienzo))
            << nombre;
    }
    EXPECT_TRUE(servicios.errores.isEmpty());
}

// "Cargar" by its key reads the plans of other programs as well as its own;
// what could not be used is said once, and the rest is loaded.
TEST_F(BotonesPlan, CargarPlanesDeOtrosProgramasConAltR)
{
    // One file to load, the route points expected afterwards, and the warning expected.
    struct Caso {
        const char* plan;
        std::vector<std::string> puntos;
        QString aviso;  // empty: none
    };
    const QString sinUN725 = QStringLiteral(
        "Del plan no se ha podido usar:\n- la aerov\u00eda UN725 de CJN a MAMES, que no los une");
    const Caso casos[] = {
        {"ajenos/lemd_lebl.fms",
         {"AA", "GRANJA", "SELVA"},
         QStringLiteral("Del plan no se ha podido usar:\n"
                        "- la aerov\u00eda A24 de GRANJA a SELVA, que no los une")},
        // Our own exports read back: the small database has no UN725.
        {"ejemplo_ifr.fms", {"CJN", "MAMES"}, sinUN725},
        {"ejemplo_ifr_xml.pln", {"CJN", "MAMES"}, sinUN725},
        {"ejemplo_ifr.PLN", {"CJN", "MAMES"}, sinUN725},
        {"ejemplo_informe.PLA", {"CJN", "MAMES"}, {}},
    };
    for (const Caso& caso : casos) {
        servicios.mensajes.clear();
        // Clearing the route makes each case prove that its own file filled it.
        estado.Ruta.clear();
        servicios.nombresAbrir.push_back(kPlanes + QString::fromLatin1(caso.plan));
        // Alt+R goes to the window, as the keyboard would send it.
        QTest::keyClick(ventana.get(), Qt::Key_R, Qt::AltModifier);
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
        std::vector<std::string> puntos;
        for (const FilaRuta& f : estado.Ruta) puntos.push_back(f[ColRuta::Ident]);
        EXPECT_EQ(puntos, caso.puntos) << caso.plan;
        EXPECT_EQ(ventana->campoSalida->text(), QStringLiteral("LEMD")) << caso.plan;
        EXPECT_EQ(ventana->campoDestino->text(), QStringLiteral("LEBL")) << caso.plan;
        // All warnings, joined, must equal the single expected one; an empty aviso means none at
        // all.
        EXPECT_EQ(servicios.mensajes.join(QLatin1Char('\n')).toStdString(),
                  caso.aviso.toStdString())
            << caso.plan;
    }
    // The open picker offers every readable plan format in one filter first.
    EXPECT_TRUE(servicios.filtrosPedidos.value(0).startsWith(
        QStringLiteral("Planes de vuelo (*.PLA *.pln *.PLN *.fms *.lnmpln *.xml *.fpl);;")));
}

// The export dialog opens on the XML plan the first time, then on the type
// the pilot used last, kept in the settings; a cancelled dialog keeps it.
TEST_F(BotonesPlan, ExportarAbreEnElTipoUsadoUltimo)
{
    Cargar(QStringLiteral("ejemplo_informe.PLA"));
    // Exports FMS (type 2), then PLN (type 0), each to a new file.
    for (const auto& [elegido, nombre] : {std::pair{2, "ruta.fms"}, {0, "ruta.PLN"}}) {
        servicios.tiposGuardar.push_back(elegido);
        servicios.nombresGuardar.push_back(carpeta.filePath(QString::fromLatin1(nombre)));
        QTest::mouseClick(ventana->botonExportarPlan, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(carpeta.filePath(QString::fromLatin1(nombre)))) << nombre;
    }
    // No name is queued, so this picker is cancelled.
    QTest::mouseClick(ventana->botonExportarPlan, Qt::LeftButton);  // cancelled
    QTest::mouseClick(ventana->botonExportarPlan, Qt::LeftButton);
    // The picker opens on 1 the first time, then on each last choice: 2, then 0, and 0 again after
    // the cancel, which does not change the setting.
    EXPECT_EQ(servicios.tiposPreseleccionados, (std::vector<int>{1, 2, 0, 0}));
    // Four openings, each with a proposed name whose extension matches the preselected type.
    ASSERT_EQ(servicios.propuestos.size(), 4);
    EXPECT_TRUE(servicios.propuestos[0].endsWith(QStringLiteral(".pln")));
    EXPECT_TRUE(servicios.propuestos[1].endsWith(QStringLiteral(".fms")));
    EXPECT_TRUE(servicios.propuestos[2].endsWith(QStringLiteral(".PLN")));
    // The last type used is stored in the settings as a number.
    EXPECT_EQ(servicios.numerosAjustes.at(QStringLiteral("Exportar/Formato")), 0.0);
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
}

TEST_F(BotonesPlan, UnFalloDelCalculoNoDejaInforme)
{
    // This plan makes the calculation divide by zero.
    Cargar(QStringLiteral("division.PLA"));
    QTest::mouseClick(ventana->botonVisualizarPlan, Qt::LeftButton);
    EXPECT_EQ(servicios.errores, QStringList{QStringLiteral("Floating point division by zero")});
    EXPECT_FALSE(QFile::exists(QStringLiteral("plan_de_vuelo.txt")));
    // With no report, nothing is handed to the desktop.
    EXPECT_TRUE(servicios.documentos.isEmpty());
}

}  // namespace
