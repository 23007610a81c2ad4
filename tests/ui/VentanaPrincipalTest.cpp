// The main window: layout at 96 dpi, the one-time start-up, accessible names
// and the focus chain of the header checks.
#include "core/CargaDatos.h"
#include "core/CargaDatosAparte.h"
#include "core/Coordenadas.h"
#include "tests/EsperaArranque.h"
#include "tests/FakeServicios.h"
#include "qt/Texto.h"
#include "ui/VentanaPrincipal.h"
#include "qt/AccesibleQt.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture folder with its trailing slash: tests append names such as "no_existe/" to it, and the
// saved folder is compared to this exact string.
const QString kFixtures = QStringLiteral(NAVIROX_FIXTURES "/");

// Each test gets a fresh Estado and FakeServicios. Because ventana is declared after them, it is
// destroyed before them.
class Principal : public ::testing::Test {
protected:
    // The shared state the window fills and edits; tests read it directly (Aeropuertos, Ruta,
    // Salida, Aeronaves).
    Estado estado;
    // Collects errors, messages and saved folders in lists instead of showing them, so tests can
    // compare them whole.
    FakeServicios servicios;
    // Empty until Arrancar or the test itself builds a window; resetting it closes the window.
    std::unique_ptr<VentanaPrincipal> ventana;

    // Shows the window on the fixture database and waits for its first
    // activation, which starts the start-up, and for the start-up's end.
    void Arrancar(const QString& carpeta = kFixtures)
    {
        // Each call builds a new window. Assigning to ventana destroys any earlier one, which lets
        // NivelDeVuelo start afresh for every case.
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        // Set before show, because the start-up triggered by activation reads from this folder.
        ventana->FijarCarpetaDatos(carpeta);
        ventana->show();
        Activar(*ventana);
        // Fails the test if EsperarArranque reports that the start-up did not finish.
        ASSERT_TRUE(EsperarArranque(*ventana));
    }
    // Asks for activation, then waits until the window system reports the window active. The
    // ASSERT ends only this helper, not its caller.
    static void Activar(QWidget& w)
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Replaces the text key by key, so the field's own key handling runs (for example,
    // upper-casing in campoSlot). ASCII goes through keyClick. Any other character is sent with
    // the key code of its capital and itself as text: 'ñ' becomes key 0xD1 with text "ñ".
    static void Escribir(QLineEdit* e, const QString& texto)
    {
        e->clear();
        for (QChar c : texto) {
            if (c.unicode() < 0x80) QTest::keyClick(e, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }
    // Always acts on whichever widget has the focus. Backwards uses Key_Backtab with Shift, the
    // pair Qt produces for Shift+Tab.
    static void Tab(bool atras = false)
    {
        QTest::keyClick(QApplication::focusWidget(), atras ? Qt::Key_Backtab : Qt::Key_Tab,
                        atras ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // Clicks at a fixed point near the top-left corner rather than at the widget's centre.
    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    // True only when every flight button's enabled state equals si.
    bool AccionesHabilitadas(bool si) const
    {
        for (QToolButton* b : ventana->BotonesDeVuelo())
            if (b->isEnabled() != si) return false;
        return true;
    }
    // Departure and destination accepted: the focus is in the flight level.
    void HastaNivel()
    {
        Escribir(ventana->campoSalida, QStringLiteral("LEMD"));
        Tab();
        Escribir(ventana->campoDestino, QStringLiteral("LEBL"));
        Tab();
        // Both airport checks have passed only if the focus has moved on twice, to the level
        // field.
        ASSERT_EQ(QApplication::focusWidget(), ventana->campoNivel);
    }
};

// At scale 13/16, the original sizes in the comments shrink and round: 513x886 becomes
// 416.8x719.9, then 417x720; the column width 37 becomes 30.06, then 30.
TEST_F(Principal, TamanosA96ppp)
{
    // The expected pixel values hold only at 96 logical dpi, so any other screen stops the test
    // here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);
    Arrancar();
    EXPECT_EQ(ventana->Escala(), 13.0 / 16.0);
    EXPECT_EQ(ventana->size(), QSize(1095, 735));
    EXPECT_EQ(ventana->imagenMapa->size(), QSize(650, 650));
    EXPECT_EQ(ventana->imagenMapa->pos(), QPoint(2, 1));
    EXPECT_EQ(ventana->panelVuelo->geometry(), QRect(8, 8, 417, 720));   // 10,10 513x886
    EXPECT_EQ(ventana->campoSalida->geometry(), QRect(157, 8, 41, 21));  // 193,10 50x26
    EXPECT_EQ(ventana->botonEnviarAlVisor->geometry(), QRect(896, 4, 193, 17));
    EXPECT_EQ(ventana->rotuloSalida->font().pixelSize(), 12);  // 15 px at 120 dpi
    EXPECT_EQ(ventana->listaRuta->font().pixelSize(), 8);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(ventana->minimumSize(), ventana->maximumSize());
    const int anchos[8] = {40, 30, 65, 40, 65, 65, 35, 40};  // 49,37,80,49,80,80,43,49
    const char* cabeceras[8] = {"Ident.",  "Tipo",     "Nombre", "Freq.",
                                "Latitud", "Longitud", "Reg",    "ATS"};
    ASSERT_EQ(ventana->listaRuta->model()->columnCount(), 8);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(ventana->listaRuta->columnWidth(c), anchos[c]);
        EXPECT_EQ(ventana->listaRuta->model()->headerData(c, Qt::Horizontal).toString(),
                  QString::fromLatin1(cabeceras[c]));
    }
}

// After a good start-up: the title carries the fixture's AIRAC, only the always-active buttons are
// enabled, there is no route, 4 airports and 2 aircraft are loaded with none chosen, and IFR is
// the default.
TEST_F(Principal, EstadoTrasElArranque)
{
    Arrancar();
    EXPECT_TRUE(ventana->windowTitle().startsWith(
        QStringLiteral("Navirox v5.01a  |  Planificador de Vuelos VFR/IFR  |  ")));
    EXPECT_TRUE(ventana->windowTitle().endsWith(
        QStringLiteral("   |  < Airac: 1310 \u00b7 SEP 2013 >  |")));
    EXPECT_TRUE(AccionesHabilitadas(false));
    for (QToolButton* b : ventana->BotonesSiempreActivos())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoSalida);
    EXPECT_EQ(servicios.carpetasGuardadas, QStringList{kFixtures});
    EXPECT_TRUE(servicios.errores.isEmpty());
    EXPECT_TRUE(servicios.mensajes.isEmpty());
    EXPECT_EQ(estado.UltimaFila(), -1);
    EXPECT_EQ(estado.Aeropuertos.Cuenta(), 4);
    ASSERT_EQ(ventana->listaAeronaves->count(), 2);
    EXPECT_EQ(ventana->listaAeronaves->itemText(1), QStringLiteral("A320-200"));
    EXPECT_EQ(ventana->listaAeronaves->currentIndex(), -1);
    EXPECT_FALSE(ventana->listaAeronaves->isEditable());
    EXPECT_TRUE(ventana->opcionIfr->isChecked());
    EXPECT_FALSE(ventana->opcionVfr->isChecked());
}

// The data are read beside the window: it is on screen, takes no input and
// still has its bare title until the event loop hands it the loaded state.
TEST_F(Principal, CargaAparteHastaElBucleDeEventos)
{
    ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
    ventana->FijarCarpetaDatos(kFixtures);
    // The spy is created before Arrancar so that it cannot miss the end signal.
    QSignalSpy terminado(ventana.get(), &VentanaPrincipal::ArranqueTerminado);
    ventana->show();
    // Called directly without activation; it returns before the data are read, which the next
    // checks rely on.
    ventana->Arrancar();
    EXPECT_FALSE(ventana->Arrancada());
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(ventana->campoSalida->isEnabled());
    EXPECT_FALSE(ventana->botonCargar->isEnabled());
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Navirox"));
    EXPECT_EQ(estado.Aeropuertos.Cuenta(), 0);  // the shared state is not written meanwhile

    // WaitForMoreEvents blocks until an event arrives. The round count still bounds the wait if
    // the signal never comes.
    for (int vuelta = 0; vuelta < 100000 && terminado.isEmpty(); ++vuelta)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Exactly one emission: the start-up signals its end once.
    ASSERT_EQ(terminado.size(), 1);
    EXPECT_TRUE(ventana->Arrancada());
    EXPECT_TRUE(ventana->windowTitle().endsWith(
        QStringLiteral("   |  < Airac: 1310 \u00b7 SEP 2013 >  |")));
    EXPECT_EQ(estado.Aeropuertos.Cuenta(), 4);
    EXPECT_EQ(ventana->listaAeronaves->count(), 2);
    EXPECT_TRUE(ventana->campoSalida->isEnabled());
    EXPECT_TRUE(ventana->botonCargar->isEnabled());
    EXPECT_TRUE(AccionesHabilitadas(false));
    EXPECT_EQ(servicios.carpetasGuardadas, QStringList{kFixtures});
}

// The program begins the load before it builds the window; the window's
// first activation takes its outcome, failures shown as ever.
TEST_F(Principal, CargaAdelantada)
{
    // bien tells whether the folder holds the fixture database; each expectation below switches on
    // it.
    struct Caso {
        QString carpeta;
        bool bien;
    };
    const Caso casos[] = {{kFixtures, true}, {kFixtures + QStringLiteral("no_existe/"), false}};
    for (const Caso& c : casos) {
        // Fresh state, services and a stack window per case, so the failing case sees nothing left
        // over from the good one.
        Estado e;
        FakeServicios s;
        // The load object is built before any window exists, from the state, the folder and the
        // state's aircraft file name.
        auto carga = std::make_unique<CargaDatosAparte>(e, RutaCore(c.carpeta), e.ArchivoAeronaves);
        VentanaPrincipal v(e, s);
        v.FijarCarpetaDatos(c.carpeta);
        // Ownership of the pending load passes to the window.
        v.AdelantarCarga(std::move(carga));
        EXPECT_FALSE(v.Arrancada());
        v.show();
        Activar(v);
        ASSERT_TRUE(EsperarArranque(v));
        // With the missing folder: no AIRAC in the title, 0 airports, one error and no folder
        // saved. The departure field is enabled in both cases.
        EXPECT_EQ(v.windowTitle().contains(QStringLiteral("Airac: 1310")), c.bien);
        EXPECT_EQ(e.Aeropuertos.Cuenta(), c.bien ? 4 : 0);
        EXPECT_EQ(s.errores.size(), c.bien ? 0 : 1);
        EXPECT_EQ(s.carpetasGuardadas.size(), c.bien ? 1 : 0);
        EXPECT_TRUE(v.campoSalida->isEnabled());
    }
}

// Closed while its data are still being read, the window waits for the
// reading thread and goes without taking them.
TEST_F(Principal, CerradaDuranteLaCarga)
{
    ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
    ventana->FijarCarpetaDatos(kFixtures);
    ventana->show();
    ventana->Arrancar();
    // Destroys the window while its reader may still be running.
    ventana.reset();
    // Delivers anything already posted, so a late result would reach the state before the checks
    // below.
    QCoreApplication::processEvents();
    EXPECT_EQ(estado.Aeropuertos.Cuenta(), 0);
    EXPECT_TRUE(servicios.errores.isEmpty());
    EXPECT_TRUE(servicios.carpetasGuardadas.isEmpty());
}

TEST_F(Principal, CarpetaDelPrograma)
{
    // FijarCarpetaDatos is never called here: the default folder is the executable's, in native
    // separators and with a trailing separator.
    VentanaPrincipal v(estado, servicios);
    EXPECT_EQ(v.CarpetaDatos(),
              QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + '/'));
}

TEST_F(Principal, ElArranqueSoloCorreLaPrimeraVez)
{
    Arrancar();
    // Choices made after the start-up that a second start-up would wipe: aircraft, enabled
    // actions, a route row, a checked departure.
    ventana->listaAeronaves->setCurrentIndex(1);
    ventana->HabilitarAcciones();
    estado.Ruta.push_back({"ABC", "VOR", "ALPHA", "112.70", "", "", "LEM", ""});
    ventana->RutaCambiada();
    Escribir(ventana->campoSalida, QStringLiteral("LEMD"));
    Clic(ventana->listaRuta);  // the departure's check moves the focus on
    ASSERT_EQ(QApplication::focusWidget(), ventana->campoDestino);

    // A second top-level window, so that activating ventana again is a real new activation.
    QWidget otra;
    otra.show();
    Activar(otra);
    Activar(*ventana);
    // Called explicitly as well; it too must leave every choice in place and save no second
    // folder.
    ventana->Arrancar();

    EXPECT_EQ(ventana->listaAeronaves->currentIndex(), 1);
    EXPECT_TRUE(AccionesHabilitadas(true));
    EXPECT_EQ(estado.UltimaFila(), 0);
    EXPECT_EQ(ventana->listaRuta->model()->rowCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoDestino);
    EXPECT_EQ(servicios.carpetasGuardadas.size(), 1);
}

TEST_F(Principal, ArranqueFallido)
{
    // An empty row is left in the route. UltimaFila being -1 afterwards shows that the failed
    // start-up empties it.
    estado.Ruta.push_back({});  // whatever was there, the route ends empty
    Arrancar(kFixtures + QStringLiteral("no_existe/"));
    // The fixed message, then the file with its path and what to do.
    EXPECT_EQ(
        servicios.errores,
        QStringList{QStringLiteral("File not found\nNo se encuentra el archivo ") + kFixtures +
                    QStringLiteral("no_existe/airports.txt: compruebe que existe y que su "
                                   "nombre y su carpeta est\u00e1n bien escritos.")});
    EXPECT_TRUE(AccionesHabilitadas(false));
    for (QToolButton* b : ventana->BotonesSiempreActivos())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(estado.UltimaFila(), -1);
    EXPECT_TRUE(servicios.carpetasGuardadas.isEmpty());
    // The title keeps its bare form, with no AIRAC, when nothing loads.
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Navirox"));
}

// The fixture database with one file replaced.
QString CopiaConArchivo(const QTemporaryDir& dir, const QString& nombre, const QByteArray& texto)
{
    // Copies the six fixture files. QFile::copy does not overwrite an existing file, which is why
    // the replaced file is removed before it is written.
    for (const char* f : {"airports.txt", "navaids.txt", "waypoints.txt", "pueblos.txt", "ats.txt",
                          "aeronaves.pln"})
        QFile::copy(kFixtures + f, dir.filePath(f));
    QFile::remove(dir.filePath(nombre));
    QFile a(dir.filePath(nombre));
    if (a.open(QIODevice::WriteOnly)) a.write(texto);
    // Returns the folder with a trailing slash, the same form as kFixtures.
    return dir.path() + '/';
}

TEST_F(Principal, AeroviaConCuentaMala)
{
    QTemporaryDir dir;
    // The airway record's count field is "ZZ", which fails integer parsing. The start-up stops:
    // actions off, no route and no aircraft in the list.
    Arrancar(CopiaConArchivo(dir, "ats.txt", "A|UN725|ZZ\r\nx|AAA|1|x|BBB|2\r\n"));
    EXPECT_EQ(servicios.errores, QStringList{QStringLiteral("'ZZ' is not a valid integer value")});
    EXPECT_TRUE(AccionesHabilitadas(false));
    EXPECT_EQ(estado.UltimaFila(), -1);
    EXPECT_EQ(ventana->listaAeronaves->count(), 0);
}

// A data folder without its aircraft file says so and where one comes from.
TEST_F(Principal, ArranqueSinAeronaves)
{
    QTemporaryDir dir;
    // Written empty and then removed, so the folder lacks aeronaves.pln entirely rather than
    // holding an empty one.
    const QString carpeta = CopiaConArchivo(dir, "aeronaves.pln", "");
    ASSERT_TRUE(QFile::remove(carpeta + QStringLiteral("aeronaves.pln")));
    Arrancar(carpeta);
    // The message names the folder from dir.path(), without the trailing slash.
    EXPECT_EQ(servicios.errores,
              QStringList{QStringLiteral("File not found\nLa carpeta ") + dir.path() +
                          QStringLiteral(" no tiene aeronaves.pln, el archivo de las aeronaves: "
                                         "copie en ella el de ejemplo que trae Navirox (en "
                                         "share/navirox de la instalaci\u00f3n o en data/ de "
                                         "las fuentes) o el de otra carpeta de datos.")});
    EXPECT_TRUE(AccionesHabilitadas(false));
    EXPECT_EQ(ventana->listaAeronaves->count(), 0);
}

TEST_F(Principal, AvisoDeCapacidadUnaVez)
{
    QByteArray muchas;
    // Runs from 0 to kCapacidadAeronaves inclusive, giving one record more than the capacity; each
    // record is a "[name]" line followed by a ";" line.
    for (int i = 0; i <= kCapacidadAeronaves; ++i)
        muchas += "[A" + QByteArray::number(i) + "]\r\n;\r\n";
    QTemporaryDir dir;
    Arrancar(CopiaConArchivo(dir, "aeronaves.pln", muchas));
    // Overflow is not an error: the list keeps kCapacidadAeronaves entries and one message is
    // shown.
    EXPECT_TRUE(servicios.errores.isEmpty());
    EXPECT_EQ(ventana->listaAeronaves->count(), kCapacidadAeronaves);
    const std::string aviso = TextoAvisosCapacidad({{"aeronaves.pln", kCapacidadAeronaves}});
    EXPECT_EQ(servicios.mensajes, QStringList{DeCp1252(aviso)});
    // A second start-up must not repeat the capacity message.
    ventana->Arrancar();
    EXPECT_EQ(servicios.mensajes.size(), 1);
}

TEST_F(Principal, NombresAccesibles)
{
    Arrancar();
    struct Caso {
        QWidget* control;
        QString nombre;
    };
    const Caso casos[] = {
        {ventana->campoSalida, QStringLiteral("Apt. Salida:")},
        {ventana->campoDestino, QStringLiteral("Apt. Destino:")},
        {ventana->campoNivel, QStringLiteral("Nivel de vuelo:   FL")},
        {ventana->listaAeronaves, QStringLiteral("Aeronave:")},
        {ventana->campoCarga, QStringLiteral("Carga de Pago:")},
        {ventana->campoAltitudFix, QStringLiteral("Altitud \u00faltimo Fix:")},
        {ventana->campoSsr, QStringLiteral("SSR:")},
        {ventana->campoSlot, QStringLiteral("Slot:")},
        {ventana->opcionVfr, QStringLiteral("VFR")},
        {ventana->botonAnadirPunto, QStringLiteral("A\u00f1adir Punto")},
        {ventana->botonAcercar, QStringLiteral("Zoom +")},
        {ventana->botonEditarAeronave, QStringLiteral("Editar datos de aeronave")},
        {ventana->botonNuevaAeronave, QStringLiteral("A\u00f1adir nueva aeronave")},
        {ventana->listaRuta, QStringLiteral("Ruta")},
        {ventana->imagenMapa, QStringLiteral("Mapa")},
    };
    for (const Caso& c : casos) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(i, nullptr) << c.control->objectName().toStdString();
        EXPECT_EQ(i->text(QAccessible::Name), c.nombre) << c.control->objectName().toStdString();
    }
    // No field, list or button without a name.
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // Only line edits, buttons, combo boxes, the route list and the two airport name panels
        // are checked; every other widget is skipped.
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QComboBox*>(w) && w != ventana->listaRuta && w != ventana->nombreSalida &&
            w != ventana->nombreDestino)
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
}

// A name longer than its panel shows from its start and ends in an ellipsis;
// the whole name is the tooltip and what a screen reader hears.
TEST_F(Principal, NombreLargoDeAeropuerto)
{
    const QString largo =
        QStringLiteral("ADOLFO SUAREZ MADRID-BARAJAS AEROPUERTO INTERNACIONAL TERMINAL CUATRO");
    QTemporaryDir dir;
    // An airports file with its header line and two airports, coordinates given as signed
    // integers.
    Arrancar(CopiaConArchivo(dir, "airports.txt",
                             "X|1310|SEP 2013|\r\nA|LEMD|" + largo.toLatin1() +
                                 "|40493556|-3566764|1998\r\nA|LEBL|BARCELONA EL PRAT|41297078|"
                                 "2078464|12\r\n"));
    Escribir(ventana->campoSalida, QStringLiteral("LEMD"));
    Tab();
    Escribir(ventana->campoDestino, QStringLiteral("LEBL"));
    Tab();
    auto* salida = qobject_cast<PanelValor*>(ventana->nombreSalida);
    auto* destino = qobject_cast<PanelValor*>(ventana->nombreDestino);
    ASSERT_TRUE(salida && destino);
    EXPECT_EQ(salida->text(), largo);
    const QString mostrado = salida->TextoMostrado();
    // U+2026 is the single-character ellipsis that ends the shortened text.
    EXPECT_TRUE(mostrado.endsWith(QChar(0x2026))) << mostrado.toStdString();
    // Once the ellipsis is removed, what remains must be the start of the full name.
    EXPECT_TRUE(largo.startsWith(mostrado.chopped(1))) << mostrado.toStdString();
    EXPECT_GT(mostrado.size(), 10);
    EXPECT_EQ(destino->TextoMostrado(), QStringLiteral("BARCELONA EL PRAT"));  // it fits

    // A tooltip event at the panel's own point, sent directly, before its toolTip is read.
    QHelpEvent ayuda(QEvent::ToolTip, QPoint(5, 5), salida->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(salida, &ayuda);
    EXPECT_EQ(salida->toolTip(), largo);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(salida)->text(QAccessible::Name),
              QStringLiteral("Aeropuerto de salida: ") + largo);
}

TEST_F(Principal, ControlesDeDiseno)
{
    Arrancar();
    struct Caso {
        QLineEdit* campo;
        int largo;
    };
    // Each header field's maximum length. Typing beyond it is dropped, which the campoSlot example
    // below relies on.
    for (const Caso& c : {Caso{ventana->campoSalida, 4}, Caso{ventana->campoDestino, 4},
                          Caso{ventana->campoNivel, 3}, Caso{ventana->campoCarga, 7},
                          Caso{ventana->campoAltitudFix, 5}, Caso{ventana->campoSsr, 4},
                          Caso{ventana->campoSlot, 4}})
        EXPECT_EQ(c.campo->maxLength(), c.largo) << c.campo->objectName().toStdString();
    std::vector<QToolButton*> botones = ventana->BotonesDeVuelo();
    for (QToolButton* b : ventana->BotonesSiempreActivos()) botones.push_back(b);
    // Every flight button and every always-active button counted together; none of them takes the
    // focus.
    EXPECT_EQ(botones.size(), 30u);  // every button of the window, "Importar datos..." included
    for (QToolButton* b : botones)
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    EXPECT_EQ(ventana->botonVisualizarPlan->text(),
              QStringLiteral("Visualizar / Imprimir Plan de Vuelo"));
    EXPECT_TRUE(ventana->botonVisualizarPlan->font().bold());
    auto color = [&](QToolButton* b) {
        return b->palette().color(QPalette::Active, QPalette::ButtonText);
    };
    EXPECT_EQ(color(ventana->botonEliminarPunto), QColor(255, 0, 0));
    EXPECT_EQ(color(ventana->botonSubirPunto), QColor(0, 128, 128));

    // Letters become capitals as they are typed, the cursor stays after them.
    Escribir(ventana->campoSlot, QStringLiteral("ab1\u00f1z"));
    // "ab1ñz" becomes "AB1Ñ": each letter is upper-cased, and "z" is dropped by the 4-character
    // limit, leaving the cursor at 4.
    EXPECT_EQ(ventana->campoSlot->text(), QStringLiteral("AB1\u00d1"));
    EXPECT_EQ(ventana->campoSlot->cursorPosition(), 4);
    // With the cursor at 1, Backspace removes "A" and the typed "x" arrives as "X". The result is
    // "XB1Ñ", with the cursor still at 1.
    ventana->campoSlot->setCursorPosition(1);
    QTest::keyClick(ventana->campoSlot, Qt::Key_Backspace);
    QTest::keyClick(ventana->campoSlot, Qt::Key_X);
    EXPECT_EQ(ventana->campoSlot->text(), QStringLiteral("XB1\u00d1"));
    EXPECT_EQ(ventana->campoSlot->cursorPosition(), 1);

    // Keyboard order of the panel.
    Cabecera c;
    c.ApSalida = "LEMD";
    c.ApDestino = "LEBL";
    c.Nivel = "350";
    c.Aeronave = 0;
    // A complete header, so that every field passes its check as Tab walks past it.
    ventana->PonerCabecera(c);
    QWidget* orden[] = {ventana->campoSalida,     ventana->campoDestino, ventana->campoNivel,
                        ventana->listaAeronaves,  ventana->campoCarga,   ventana->campoSsr,
                        ventana->campoAltitudFix, ventana->campoSlot,    ventana->opcionIfr,
                        ventana->listaRuta};
    // Each Tab must move from the expected widget to the next. The checked IFR option is the radio
    // group's only stop before the route list.
    for (QWidget* w : orden) {
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        Tab();
    }
    // The header read back after the walk equals the one put in.
    EXPECT_EQ(ventana->LeerCabecera(), c);
    // Once VFR is checked, it takes StrongFocus and IFR drops to ClickFocus: only the checked
    // option is a Tab stop.
    Clic(ventana->opcionVfr);  // VFR: now it is the stop
    EXPECT_TRUE(ventana->opcionVfr->isChecked());
    EXPECT_EQ(ventana->opcionVfr->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(ventana->opcionIfr->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(ventana->LeerCabecera().VFR);
}

TEST_F(Principal, AeropuertoDesconocidoVaciaElCampo)
{
    Arrancar();
    // Earlier values in the panel and the state, so the test can see that a refused code leaves
    // them alone.
    ventana->nombreSalida->setText(QStringLiteral("ANTERIOR"));
    estado.Salida.Nombre = "ANTERIOR";
    Escribir(ventana->campoSalida, QStringLiteral("ZZZZ"));
    Tab();
    // An unknown code empties the field and keeps the focus there; nothing is reported as an
    // error.
    EXPECT_EQ(ventana->campoSalida->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoSalida);
    EXPECT_EQ(ventana->nombreSalida->text(), QStringLiteral("ANTERIOR"));
    EXPECT_EQ(estado.Salida.Nombre, "ANTERIOR");

    Tab(true);  // an empty departure cannot be left backwards either
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoSalida);
    // A mouse click elsewhere cannot take the focus out of the empty departure either.
    Clic(ventana->listaRuta);
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoSalida);
    EXPECT_TRUE(servicios.errores.isEmpty());
}

TEST_F(Principal, SalidaValidaTomaLaPrimeraFila)
{
    Arrancar();
    Escribir(ventana->campoSalida, QStringLiteral("lemd"));
    // Escribir sends keys straight to the widget, so the level field gets its text while the
    // departure still has the focus.
    Escribir(ventana->campoNivel, QStringLiteral("A50"));  // typed while the focus is elsewhere
    // A click into the flight level lands in the destination, and the flight
    // level's check does not run.
    Clic(ventana->campoNivel);
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoDestino);
    EXPECT_EQ(ventana->campoNivel->text(), QStringLiteral("A50"));
    EXPECT_EQ(ventana->nombreSalida->text(), QStringLiteral("MADRID BARAJAS"));
    const RegistroAeropuerto esperado{"LEMD", "MADRID BARAJAS", LatitudTexto("40493556"),
                                      LongitudTexto("-3566764"), "1998"};
    // 40493556 is degrees in millionths: 0.493556 x 60 = 29.613 minutes, shown as 29.61'.
    EXPECT_EQ(esperado.Latitud, "N40* 29.61'");
    EXPECT_EQ(estado.Salida, esperado);

    Escribir(ventana->campoDestino, QStringLiteral("LEBL"));
    // Leaving a valid destination backwards still moves the focus forward to the level field.
    Tab(true);  // leaving a valid field backwards lands in the next one
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoNivel);
    EXPECT_EQ(ventana->nombreDestino->text(), QStringLiteral("BARCELONA EL PRAT"));
    EXPECT_EQ(estado.Destino.Elevacion, "12");
}

TEST_F(Principal, CoordenadaMalaDetieneLaBusqueda)
{
    Arrancar();
    Escribir(ventana->campoSalida, QStringLiteral("LEXX"));
    Tab();
    // The fixture's LEXX latitude fails integer parsing, as the message shows. The name is taken,
    // the latitude stays empty, and the code remains in the field.
    EXPECT_EQ(servicios.errores,
              QStringList{QStringLiteral("'4O493556' is not a valid integer value")});
    EXPECT_EQ(ventana->nombreSalida->text(), QStringLiteral("COORDENADA MALA"));
    EXPECT_EQ(estado.Salida.Ident, "LEXX");
    EXPECT_EQ(estado.Salida.Nombre, "COORDENADA MALA");
    EXPECT_EQ(estado.Salida.Latitud, "");
    EXPECT_EQ(ventana->campoSalida->text(), QStringLiteral("LEXX"));
}

TEST_F(Principal, NivelDeVuelo)
{
    struct Caso {
        const char* texto;
        bool vale;
    };
    // Accepted: "350", "-5", "$1F" and " 35" (a leading space passes). Refused: "a50", an empty
    // text, and "35 " (a trailing space fails).
    const Caso casos[] = {{"350", true}, {"-5", true},  {"$1F", true}, {"a50", false},
                          {"", false},   {" 35", true}, {"35 ", false}};
    for (const Caso& c : casos) {
        // A new window per case, so each value is checked from a clean start.
        Arrancar();
        HastaNivel();
        Escribir(ventana->campoNivel, QString::fromLatin1(c.texto));
        Tab();
        if (c.vale) {
            EXPECT_EQ(QApplication::focusWidget(), ventana->listaAeronaves) << c.texto;
            // An accepted level is shown upper-cased; a refused one empties the field and keeps
            // the focus.
            EXPECT_EQ(ventana->campoNivel->text(), QString::fromLatin1(c.texto).toUpper())
                << c.texto;
        } else {
            EXPECT_EQ(QApplication::focusWidget(), ventana->campoNivel) << c.texto;
            EXPECT_EQ(ventana->campoNivel->text(), QString()) << c.texto;
        }
    }
}

TEST_F(Principal, AeronaveHabilitaLasAccionesAlSalir)
{
    Arrancar();
    HastaNivel();
    Escribir(ventana->campoNivel, QStringLiteral("350"));
    Tab();
    ASSERT_EQ(QApplication::focusWidget(), ventana->listaAeronaves);
    // With no aircraft chosen, Tab cannot leave the list and the actions stay off.
    Tab();  // nothing chosen: the focus stays
    EXPECT_EQ(QApplication::focusWidget(), ventana->listaAeronaves);
    EXPECT_TRUE(AccionesHabilitadas(false));

    // The arrow keys choose: the first press the first aircraft, the next the second.
    QTest::keyClick(ventana->listaAeronaves, Qt::Key_Down);
    QTest::keyClick(ventana->listaAeronaves, Qt::Key_Down);
    ASSERT_EQ(ventana->listaAeronaves->currentIndex(), 1);
    // A disabled button does nothing here and, taking no focus, leaves it in the list.
    Clic(ventana->botonVisualizarPlan);  // disabled, and buttons take no focus
    EXPECT_TRUE(AccionesHabilitadas(false));
    EXPECT_EQ(QApplication::focusWidget(), ventana->listaAeronaves);
    // Leaving the list with an aircraft chosen, here by a click, is what enables the actions.
    Clic(ventana->campoSlot);
    EXPECT_EQ(QApplication::focusWidget(), ventana->campoSlot);
    EXPECT_TRUE(AccionesHabilitadas(true));
    EXPECT_EQ(ventana->LeerCabecera().Aeronave, 1);
}

TEST_F(Principal, ListaDeRuta)
{
    Arrancar();
    QTreeView* l = ventana->listaRuta;
    EXPECT_FALSE(l->rootIsDecorated());
    EXPECT_EQ(l->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(l->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(l->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Two rows, so that there is a second row to select.
    estado.Ruta = {{"A", "FIX", "A", "", "", "", "LE", ""},
                   {"B", "FIX", "B", "", "", "", "LE", ""}};
    ventana->RutaCambiada();
    // RutaCambiada leaves no row selected.
    EXPECT_EQ(ventana->FilaSeleccionada(), -1);
    ventana->SeleccionarFila(1);
    EXPECT_EQ(ventana->FilaSeleccionada(), 1);
    EXPECT_EQ(l->model()->index(1, 0).data().toString(), QStringLiteral("B"));
    // -1 clears the selection.
    ventana->SeleccionarFila(-1);
    EXPECT_EQ(ventana->FilaSeleccionada(), -1);
}

}  // namespace
