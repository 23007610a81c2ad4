// What a screen reader hears from the main window and every dialog: one
// table of (window, control, what is read, expected), then a sweep that
// finds no focusable control without a name or named by its identifier.
#include "aircraft/DialogoNuevaAeronave.h"
#include "route/DialogoAerovia.h"
#include "route/DialogoBuscarPunto.h"
#include "route/DialogoCoordenadas.h"
#include "tests/EsperaArranque.h"
#include "tests/FakeServicios.h"
#include "ui/VentanaPrincipal.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Folder of test data with a trailing slash, handed to the window before it starts.
const QString kFixtures = QStringLiteral(NAVIROX_FIXTURES "/");

// Which accessible property Oido reads.
enum class Lee { Nombre, Descripcion, Marcada };

struct Caso {
    // Used only to label a failure with the window's title.
    QWidget* ventana;
    QWidget* control;
    Lee lee;
    QString esperado;  // for Marcada: "si" or "no"
};

QString Oido(QWidget* control, Lee lee)
{
    // Reads through Qt's accessibility interface. The markers in parentheses mark a missing
    // interface or a control that cannot be checked, so a mismatch shows why instead of showing an
    // empty string.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control);
    if (!i) return QStringLiteral("(sin interfaz)");
    switch (lee) {
    case Lee::Nombre: return i->text(QAccessible::Name);
    case Lee::Descripcion: return i->text(QAccessible::Description);
    case Lee::Marcada:
        if (!i->state().checkable) return QStringLiteral("(no marcable)");
        return i->state().checked ? QStringLiteral("si") : QStringLiteral("no");
    }
    // Reached only for a value outside Lee.
    return {};
}

// Members are destroyed in reverse order, so the window goes before the Estado and services it was
// built with.
class Accesibilidad : public ::testing::Test {
protected:
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<VentanaPrincipal> ventana;

    // The header typed and the VOR layer switched on, keyboard and mouse.
    void SetUp() override
    {
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        ventana->FijarCarpetaDatos(kFixtures);
        ventana->show();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        ASSERT_TRUE(EsperarArranque(*ventana));
        // Each string is typed where the focus is, then Tab moves on, so departure, destination
        // and level are filled in that order; the assert below checks that the focus then reaches
        // the aircraft list.
        for (const char* t : {"lemd", "lebl", "350"}) {
            QTest::keyClicks(QApplication::focusWidget(), t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), ventana->listaAeronaves);
        // Down selects an aircraft, and Tab moves to the payload field.
        QTest::keyClick(ventana->listaAeronaves, Qt::Key_Down);
        QTest::keyClick(ventana->listaAeronaves, Qt::Key_Tab);
        QTest::keyClicks(ventana->campoCarga, "30000");
        ASSERT_TRUE(ventana->botonCapaVor->isEnabled());
        // The VOR switch is clicked with the mouse, so every test starts with it on, and no error
        // may have been reported by then.
        QTest::mouseClick(ventana->botonCapaVor, Qt::LeftButton);
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    }
};

TEST_F(Accesibilidad, LoQueOyeUnLectorDePantalla)
{
    VentanaPrincipal* m = ventana.get();
    // All dialogs take the main window as parent; only the coordinates dialog is shown, to take
    // the click.
    DialogoBuscarPunto vfr(estado, DialogoBuscarPunto::Busqueda::VFR, servicios, m);
    DialogoBuscarPunto ifr(estado, DialogoBuscarPunto::Busqueda::IFR, servicios, m);
    DialogoAerovia ats(estado, "AAA", "", servicios, m);
    DialogoCoordenadas cor(servicios, m);
    cor.show();
    QTest::mouseClick(cor.botonAceptar, Qt::LeftButton);  // all empty: three fields marked
    DialogoNuevaAeronave avion(estado, servicios, *m->listaAeronaves, m);

    // The description of every field that the empty Aceptar marked as wrong.
    const QString mal = QStringLiteral("valor no v\u00e1lido");
    // Each entry names the window, the control, the property and what a screen reader must get;
    // the sweep below covers the controls not listed here.
    const Caso casos[] = {
        {m, m->campoSalida, Lee::Nombre, QStringLiteral("Apt. Salida:")},
        {m, m->nombreSalida, Lee::Nombre, QStringLiteral("Aeropuerto de salida: MADRID BARAJAS")},
        {m, m->nombreDestino, Lee::Nombre,
         QStringLiteral("Aeropuerto de destino: BARCELONA EL PRAT")},
        {m, m->campoCarga, Lee::Nombre, QStringLiteral("Carga de Pago:")},
        {m, m->campoCarga, Lee::Descripcion, QStringLiteral("libras")},
        {m, m->campoAltitudFix, Lee::Descripcion, QStringLiteral("pies")},
        {m, m->botonCapaApt, Lee::Nombre, QStringLiteral("APT")},
        {m, m->botonCapaApt, Lee::Descripcion, QStringLiteral("Aeropuertos")},
        {m, m->botonCapaApt, Lee::Marcada, QStringLiteral("no")},
        {m, m->botonCapaVor, Lee::Descripcion, QStringLiteral("VOR")},
        {m, m->botonCapaVor, Lee::Marcada, QStringLiteral("si")},
        {m, m->botonCapaNdb, Lee::Descripcion, QStringLiteral("NDB")},
        {m, m->botonCapaFix, Lee::Descripcion, QStringLiteral("Fijos")},
        {m, m->botonCapaPob, Lee::Descripcion, QStringLiteral("Poblaciones")},
        {m, m->botonCapaPob, Lee::Marcada, QStringLiteral("no")},
        {m, m->botonCapaMapa, Lee::Nombre, QStringLiteral("MAPA")},
        {m, m->botonCapaMapa, Lee::Descripcion, QStringLiteral("Mapa del mundo")},
        {m, m->botonCapaMapa, Lee::Marcada, QStringLiteral("si")},
        {m, m->botonAnadirPunto, Lee::Descripcion, QStringLiteral("Alt+A")},
        {m, m->botonCargar, Lee::Descripcion, QStringLiteral("Alt+R")},
        {m, m->botonImportarDatos, Lee::Nombre, QStringLiteral("Importar datos\u2026")},
        {m, m->botonImportarDatos, Lee::Descripcion, QStringLiteral("Alt+D")},
        {m, m->barraMensajes, Lee::Nombre, QStringLiteral("Mensajes")},
        {m, m->imagenMapa, Lee::Nombre, QStringLiteral("Mapa")},
        {m, m->imagenMapa, Lee::Descripcion,
         QStringLiteral("Ruta de LEMD a LEBL. Capas mostradas: VOR.")},
        {&vfr, vfr.campoBusqueda, Lee::Nombre, QStringLiteral("Nombre de punto o Poblaci\u00f3n:")},
        {&vfr, vfr.listaPuntos, Lee::Nombre, QStringLiteral("Seleccione Poblacion:")},
        {&ifr, ifr.listaPuntos, Lee::Nombre, QStringLiteral("Seleccione Fijo o Radioayuda:")},
        {&ats, ats.puntoEntrada, Lee::Nombre,
         QStringLiteral("Punto de Entrada a la Aerov\u00eda: AAA")},
        {&ats, ats.listaAerovias, Lee::Nombre, QStringLiteral("Seleccione Aerov\u00eda:")},
        {&ats, ats.listaSalidas, Lee::Nombre, QStringLiteral("Seleccione Salida:")},
        {&cor, cor.campoIdent, Lee::Nombre, QStringLiteral("Identificaci\u00f3n:")},
        {&cor, cor.campoIdent, Lee::Descripcion, mal},
        {&cor, cor.hemisferioLatitud, Lee::Nombre, QStringLiteral("Hemisferio de latitud")},
        {&cor, cor.hemisferioLatitud->lineEdit(), Lee::Nombre,
         QStringLiteral("Hemisferio de latitud")},
        {&cor, cor.hemisferioLatitud->lineEdit(), Lee::Descripcion, mal},
        {&cor, cor.hemisferioLongitud, Lee::Nombre, QStringLiteral("Hemisferio de longitud")},
        {&cor, cor.gradosLatitud, Lee::Nombre, QStringLiteral("Grados de latitud")},
        {&cor, cor.gradosLatitud, Lee::Descripcion, QStringLiteral("grados")},
        {&cor, cor.minutosLatitud, Lee::Nombre, QStringLiteral("Minutos de latitud")},
        {&cor, cor.minutosLatitud, Lee::Descripcion, QStringLiteral("minutos")},
        {&cor, cor.segundosLatitud, Lee::Nombre, QStringLiteral("Segundos de latitud")},
        {&cor, cor.segundosLatitud, Lee::Descripcion, QStringLiteral("segundos")},
        {&cor, cor.gradosLongitud, Lee::Nombre, QStringLiteral("Grados de longitud")},
        {&cor, cor.minutosLongitud, Lee::Nombre, QStringLiteral("Minutos de longitud")},
        {&cor, cor.segundosLongitud, Lee::Nombre, QStringLiteral("Segundos de longitud")},
        {&cor, cor.segundosLongitud, Lee::Descripcion, QStringLiteral("segundos")},
        {&cor, cor.botonAceptar, Lee::Nombre, QStringLiteral("Aceptar")},
        {&cor, cor.botonAceptar, Lee::Descripcion, QStringLiteral("Alt+A")},
        {&avion, avion.campoMtow, Lee::Nombre, QStringLiteral("MTOW:")},
        {&avion, avion.campoMtow, Lee::Descripcion, QStringLiteral("libras")},
        {&avion, avion.campoTasAscenso, Lee::Descripcion, QStringLiteral("nudos")},
        {&avion, avion.campoFlwAscenso, Lee::Descripcion, QStringLiteral("libras por hora")},
        {&avion, avion.campoFpmAscenso, Lee::Descripcion, QStringLiteral("pies por minuto")},
    };
    // A failure names the window, the control and the property read, as its number.
    for (const Caso& c : casos) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(Oido(c.control, c.lee).toStdString(), c.esperado.toStdString())
            << c.ventana->windowTitle().toStdString() << " / "
            << c.control->objectName().toStdString() << " / " << static_cast<int>(c.lee);
    }

    // Corrected and accepted again, the field is no longer said to be wrong.
    QTest::keyClicks(cor.campoIdent, "pt1");
    QTest::mouseClick(cor.botonAceptar, Qt::LeftButton);
    // Only the identification field is checked after the correction.
    EXPECT_EQ(Oido(cor.campoIdent, Lee::Descripcion), QString());

    // Every control the focus can reach has a name, and no control is named
    // by its identifier.
    const QRegularExpression identificador(
        QStringLiteral("^(Edit|ListBox|ComboBox|Panel|SpeedButton|Button|RadioButton|ListView|"
                       "Label|GroupBox|Image)\\d+$"));
    // The dialogs are children of the main window, so findChildren on it also returns their
    // controls; the window() check below leaves each control to its own top level.
    for (QWidget* v : std::initializer_list<QWidget*>{m, &vfr, &ifr, &ats, &cor, &avion}) {
        QList<QWidget*> controles = v->findChildren<QWidget*>();
        // The top-level window is checked as well.
        controles << v;
        for (QWidget* w : controles) {
            if (w->window() != v) continue;
            const QString nombre = Oido(w, Lee::Nombre);
            const std::string donde = v->windowTitle().toStdString() + " / " +
                                      w->metaObject()->className() + " " +
                                      w->objectName().toStdString();
            // Only focusable controls must have a name, but no control, focusable or not, may be
            // named like an identifier.
            if (w->focusPolicy() != Qt::NoFocus) {
                EXPECT_FALSE(nombre.isEmpty()) << donde;
            }
            EXPECT_FALSE(identificador.match(nombre).hasMatch())
                << donde << ": " << nombre.toStdString();
        }
    }
}

// The status colour of a switch changes with each click, and so does what
// the screen reader hears; the reset turns every switch off.
TEST_F(Accesibilidad, InterruptoresDeCapa)
{
    QToolButton* vor = ventana->botonCapaVor;
    // SetUp left the VOR switch on, so this click turns it off.
    QTest::mouseClick(vor, Qt::LeftButton);
    EXPECT_EQ(Oido(vor, Lee::Marcada), QStringLiteral("no"));
    QTest::mouseClick(ventana->botonCapaPob, Qt::LeftButton);
    EXPECT_EQ(Oido(ventana->botonCapaPob, Lee::Marcada), QStringLiteral("si"));
    // The map's description lists only the layers that are on, now just the towns.
    EXPECT_EQ(Oido(ventana->imagenMapa, Lee::Descripcion),
              QStringLiteral("Ruta de LEMD a LEBL. Capas mostradas: poblaciones."));
    QTest::mouseClick(ventana->botonVistaInicial, Qt::LeftButton);
    // BotonesCapa leaves out the world switch, which the next test shows stays on after the same
    // reset.
    for (QToolButton* b : ventana->BotonesCapa())
        EXPECT_EQ(Oido(b, Lee::Marcada), QStringLiteral("no")) << b->text().toStdString();
    // Pressed through the screen reader's action, the switch works as clicked.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(vor);
    ASSERT_TRUE(i && i->actionInterface());
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The action changes the Estado, not only the button's state.
    EXPECT_TRUE(estado.CapaVOR);
    EXPECT_EQ(Oido(vor, Lee::Marcada), QStringLiteral("si"));
}

// The world's switch is heard as the layers' are: on from the start, off
// after a click, on again through the screen reader's action; the reset
// leaves it as it is.
TEST_F(Accesibilidad, InterruptorDelMundo)
{
    QToolButton* mapa = ventana->botonCapaMapa;
    // The world switch takes no focus, so the sweep does not require a name for it, though it has
    // one.
    EXPECT_EQ(mapa->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Oido(mapa, Lee::Marcada), QStringLiteral("si"));
    QTest::mouseClick(mapa, Qt::LeftButton);
    // A click on the world switch turns off CapaMapa in the Estado.
    EXPECT_FALSE(estado.CapaMapa);
    EXPECT_EQ(Oido(mapa, Lee::Marcada), QStringLiteral("no"));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(mapa);
    ASSERT_TRUE(i && i->actionInterface());
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(estado.CapaMapa);
    EXPECT_EQ(Oido(mapa, Lee::Marcada), QStringLiteral("si"));
    QTest::mouseClick(ventana->botonVistaInicial, Qt::LeftButton);
    // The reset that turned the layer switches off leaves this one on.
    EXPECT_EQ(Oido(mapa, Lee::Marcada), QStringLiteral("si"));
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
}

}  // namespace
