// The route dialogs driven as a user would, on the offscreen platform.
#include "route/DialogoAerovia.h"
#include "route/DialogoBuscarPunto.h"
#include "route/DialogoCoordenadas.h"
#include "qt/EstiloDialogosQt.h"
#include "qt/Texto.h"

#include "tests/FakeServicios.h"
#include "tests/Piloto.h"
#include "tests/route/DatosRuta.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace datos_ruta;

// Reads the display text of column 0 for every row of the list's model, so expectations compare
// what the user sees, padding such as "CJN  " included; a list with no rows gives an empty
// QStringList.
QStringList Lineas(const QAbstractItemView& l)
{
    QStringList r;
    const QAbstractItemModel& m = *l.model();
    for (int i = 0; i < m.rowCount(); ++i) r << m.index(i, 0).data().toString();
    return r;
}

// Types the text key by key, as the keyboard would deliver it.
void Teclear(QWidget* campo, const QString& texto)
{
    // Each character goes as a press and a release that carry only its text, with Qt::Key_unknown
    // as the key code, so letters without a key of their own, such as ñ or á, reach the field as
    // typed.
    for (QChar c : texto) {
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &pulsa);
        QApplication::sendEvent(campo, &suelta);
    }
}

// Shows the dialog as the active window with the focus in `campo`.
void Abrir(QDialog& d, QWidget* campo)
{
    // Activating the window before setFocus matters: Qt gives focus to a widget of an inactive
    // window only once that window becomes active, so without it focusWidget() would not yet be
    // campo when the checks that follow run.
    d.show();
    QApplication::setActiveWindow(&d);
    campo->setFocus();
}

using piloto::Clic;
using piloto::DobleClic;
using piloto::Tecla;

// Selects what a field holds and types over it, as a user correcting it.
void Reescribir(QWidget* campo, const QString& texto)
{
    // The click gives the field the focus, Ctrl+A then selects all it holds, and the typed text
    // replaces that selection, so the field ends holding only texto.
    QTest::mouseClick(campo, Qt::LeftButton);
    Tecla(campo, Qt::Key_A, Qt::ControlModifier);
    Teclear(campo, texto);
}

using Busqueda = DialogoBuscarPunto::Busqueda;

// Checks the look shared by the route dialogs: title, dialog size, equal minimum and maximum size
// so it cannot be resized, the tool-window flag, green group boxes in 11-pixel Verdana, accessible
// names on the controls and navy label text.
void ComprobarApariencia(QDialog& d, const QString& titulo, QSize cliente)
{
    EXPECT_EQ(d.windowTitle(), titulo);
    EXPECT_EQ(d.size(), cliente);
    EXPECT_EQ(d.minimumSize(), d.maximumSize());  // fixed size
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::Tool));
    const auto grupos = d.findChildren<QGroupBox*>();
    // ASSERT returns only from this helper, so with no group box the remaining checks are skipped
    // while the calling test carries on.
    ASSERT_FALSE(grupos.isEmpty());
    for (QGroupBox* g : grupos) {
        EXPECT_EQ(g->palette().color(QPalette::Window), QColor(192, 220, 192));
        EXPECT_EQ(g->font().family(), "Verdana");
        EXPECT_EQ(g->font().pixelSize(), 11);
    }
    // The list boxes, not the lists inside drop-down boxes.
    const auto listas = d.findChildren<QListView*>(QRegularExpression("^lista"));
    // Only views whose object name begins with "lista" are collected, which leaves out the popup
    // views that combo boxes create; each must show the pointing-hand cursor over its viewport.
    for (QListView* l : listas) EXPECT_EQ(l->viewport()->cursor().shape(), Qt::PointingHandCursor);
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // Widgets whose parent is a combo box, such as its inner line edit, are skipped: the
        // accessible name is required on the combo box itself, not on its parts.
        const bool enDesplegable = qobject_cast<QComboBox*>(w->parentWidget()) != nullptr;
        const bool control = qobject_cast<QLineEdit*>(w) || listas.contains(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w);
        if (control && !enDesplegable) {
            // The object name goes into the failure message so that the control lacking a name can
            // be identified.
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    for (QLabel* l : d.findChildren<QLabel*>()) {
        // puntoEntrada is the one label exempt from the navy text colour; the airway dialog shows
        // the entry identifier in it.
        if (l->objectName() != "puntoEntrada") {
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        }
    }
}

// Coordinates here are integers in millionths of a degree, negative longitudes to the west:
// 40493556 gives 40 + 0.493556 × 60 = 40° 29.61', shown as "N40* 29.61'", and -3566764 gives "W3*
// 34.01'".
Estado Tablas()
{
    Estado e;
    e.Poblaciones.Agregar({"MADRID", "40493556", "-3566764"});
    e.Poblaciones.Agregar({"ALCAL\xC1 DE HENARES", "40000000", "-3000000"});
    // Its name contains MADRID, so a VFR search for "madrid" finds it too; "-1" is shown as "W0*
    // 00.00'" at two decimals of a minute.
    e.Poblaciones.Agregar({"VILLAMADRIDEJOS", "40001000", "-1"});
    // The VOR and NDB rows below share identifier and coordinates, so an IFR search for CJN lists
    // two lines for one identifier.
    AgregarRadioayuda(e.Radioayudas, "CJN", "VOR", "40371667", "-2546667", "CASTEJON", "115.60",
                      "LEC");
    // CJNXX begins with CJN, and the search for "cjn" does not list it: the IFR search matches the
    // whole identifier only.
    AgregarRadioayuda(e.Radioayudas, "CJNXX", "FIX", "40000000", "-2000000", "", "", "LEC");
    AgregarRadioayuda(e.Radioayudas, "CJN", "NDB", "40371667", "-2546667", "CASTEJON", "420.",
                      "LEC");
    // A1 starts at CJN, so its exits from CJN are BAGAS and PRADO.
    AgregarAerovia(e.Aerovias, "A1",
                   {{"CJN", "40371667"}, {"BAGAS", "41000000"}, {"PRADO", "42000000"}});
    // B2 ends at CJN, so nothing follows the entry and the airway dialog opened at CJN does not
    // offer it.
    AgregarAerovia(e.Aerovias, "B2", {{"ROSAL", "39000000"}, {"CJN", "40371667"}});
    // G3 passes CJN twice; the exits listed are every point after the first CJN, the second CJN
    // among them with its five-character padding.
    AgregarAerovia(e.Aerovias, "G3",
                   {{"TOLDO", "37000000"},
                    {"CJN", "40371667"},
                    {"MIRLO", "38500000"},
                    {"CJN", "40371667"},
                    {"PINTO", "39500000"}});
    return e;
}

// The point search in its two forms: what each one looks like and searches.
TEST(DialogoBuscarPunto, AparienciaDeLasDosBusquedas)
{
    // Per search kind: window title, dialog size, maximum length and width of the search field,
    // its accessible name, and the size and accessible name of the result list.
    struct Caso {
        Busqueda busqueda;
        const char* titulo;
        QSize tamano;
        int largo, anchoCampo;
        QString etiqueta;
        QSize lista;
        QString tituloLista;
    };
    const Caso casos[] = {
        {Busqueda::IFR,
         "Seleccionar Punto de Ruta IFR",
         {470, 302},
         5,
         57,
         QStringLiteral("Introducir Vor, Ndb o Fijo:"),
         {441, 209},
         QStringLiteral("Seleccione Fijo o Radioayuda:")},
        {Busqueda::VFR,
         "Seleccionar Punto de Ruta VFR",
         {410, 301},
         30,
         169,
         QStringLiteral("Nombre de punto o Poblaci\u00f3n:"),
         {377, 209},
         QStringLiteral("Seleccione Poblacion:")},
    };
    // A fresh Estado and FakeServicios per case keep one dialog's state out of the next; before
    // any search Eleccion() is empty.
    for (const Caso& c : casos) {
        Estado e = Tablas();
        FakeServicios s;
        DialogoBuscarPunto d(e, c.busqueda, s, nullptr);
        ComprobarApariencia(d, c.titulo, c.tamano);
        EXPECT_EQ(d.campoBusqueda->maxLength(), c.largo) << c.titulo;
        EXPECT_EQ(d.campoBusqueda->width(), c.anchoCampo) << c.titulo;
        EXPECT_EQ(d.campoBusqueda->accessibleName(), c.etiqueta) << c.titulo;
        EXPECT_EQ(d.listaPuntos->size(), c.lista) << c.titulo;
        EXPECT_EQ(d.listaPuntos->accessibleName(), c.tituloLista) << c.titulo;
        EXPECT_FALSE(d.Eleccion()) << c.titulo;
    }
}

TEST(DialogoBuscarPunto, VFRBuscaAlSalirDelCampoYEligeConDobleClic)
{
    Estado e = Tablas();
    FakeServicios s;
    DialogoBuscarPunto d(e, Busqueda::VFR, s, nullptr);
    Abrir(d, d.campoBusqueda);
    EXPECT_EQ(QApplication::focusWidget(), d.campoBusqueda);
    // Typed lowercase comes out in capitals, the field converting as it goes.
    QTest::keyClicks(d.campoBusqueda, "madrid");
    EXPECT_EQ(d.campoBusqueda->text(), "MADRID");
    Tecla(d.campoBusqueda, Qt::Key_Return);  // Enter searches, the field kept
    EXPECT_EQ(QApplication::focusWidget(), d.campoBusqueda);
    // MADRID and VILLAMADRIDEJOS both contain the typed text, so the VFR search matches anywhere
    // in the name.
    EXPECT_EQ(d.listaPuntos->model()->rowCount(), 2);
    Tecla(d.campoBusqueda, Qt::Key_Tab);  // leaving the field does as well
    EXPECT_EQ(QApplication::focusWidget(), d.listaPuntos);
    // A VFR line is the name, an empty middle part and the coordinates; VILLAMADRIDEJOS's 40001000
    // gives 0.001 × 60 = 0.06 minutes.
    EXPECT_EQ(Lineas(*d.listaPuntos),
              QStringList({"MADRID -  ( N40* 29.61' - W3* 34.01' )",
                           "VILLAMADRIDEJOS -  ( N40* 00.06' - W0* 00.00' )"}));
    EXPECT_EQ(d.listaPuntos->visualRect(d.listaPuntos->model()->index(0, 0)).height(), 13);

    // A second search replaces the list, and the choice comes from it.
    Reescribir(d.campoBusqueda, QStringLiteral("alcal\u00e1"));
    // Ctrl+A in Reescribir made the typed text replace MADRID rather than add to it.
    EXPECT_EQ(d.campoBusqueda->text(), "ALCAL\u00C1");
    Tecla(d.campoBusqueda, Qt::Key_Tab);
    ASSERT_EQ(d.listaPuntos->model()->rowCount(), 1);
    DobleClic(*d.listaPuntos, 0);
    // A VFR choice becomes a FIX point whose identifier is the first five characters of the name,
    // with the full name in the third column, no frequency and region ESP.
    EXPECT_EQ(d.Eleccion(), (PuntoRuta{"ALCAL", "FIX", "ALCAL\xC1 DE HENARES", "", "N40* 00.00'",
                                       "W3* 00.00'", "ESP"}));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // errores gathers what the dialog sends to the error box; a successful search leaves it empty.
    EXPECT_TRUE(s.errores.isEmpty());
}

// Enter searches; the places of the same name come nearest first to the
// route's last point, else to the departure airport.
TEST(DialogoBuscarPunto, IntroBuscaYLoMasCercanoPrimero)
{
    Estado e = Tablas();
    // A second CJN VOR at 20° N, 90° W gives the IFR case a namesake far from the table's CJN to
    // sort against.
    AgregarRadioayuda(e.Radioayudas, "CJN", "VOR", "20000000", "-90000000", "LEJOS", "116.00",
                      "MMX");
    struct Caso {
        const char* que;
        Busqueda busqueda;
        std::string salida[2];  // departure's latitude and longitude; none when empty
        std::vector<FilaRuta> ruta;
        const char* texto;
        QString primera;
    };
    // A route point at N40 00.00, W0 01.00: one minute from VILLAMADRIDEJOS and more than three
    // degrees from MADRID.
    const FilaRuta cercaDeVilla{"VILLA",       "FIX",        "VILLA", "",
                                "N40* 00.00'", "W0* 01.00'", "ESP",   ""};
    // With no reference the table order stands; a departure beside VILLAMADRIDEJOS puts it first;
    // a route ending near it puts it first although the departure lies beside MADRID; an IFR
    // departure one minute from the distant CJN puts that one first.
    const Caso casos[] = {
        {"sin referencia, en el orden de la tabla",
         Busqueda::VFR,
         {"", ""},
         {},
         "madrid",
         QStringLiteral("MADRID -  ( N40* 29.61' - W3* 34.01' )")},
        {"junto a la salida",
         Busqueda::VFR,
         {"N40* 00.00'", "W0* 02.00'"},
         {},
         "madrid",
         QStringLiteral("VILLAMADRIDEJOS -  ( N40* 00.06' - W0* 00.00' )")},
        {"el \u00faltimo punto antes que la salida",
         Busqueda::VFR,
         {"N40* 29.00'", "W3* 34.00'"},
         {cercaDeVilla},
         "madrid",
         QStringLiteral("VILLAMADRIDEJOS -  ( N40* 00.06' - W0* 00.00' )")},
        {"IFR junto a la salida lejana",
         Busqueda::IFR,
         {"N20* 00.00'", "W89* 59.00'"},
         {},
         "cjn",
         QStringLiteral("CJN - VOR - LEJOS - 116.00 - MMX -  ( N20* 00.00' - W90* 00.00' )")},
    };
    for (const Caso& c : casos) {
        // Each case works on a copy of e, so the departure and route set here do not carry into
        // the next case.
        Estado caso = e;
        caso.Salida.Latitud = c.salida[0];
        caso.Salida.Longitud = c.salida[1];
        caso.Ruta = c.ruta;
        FakeServicios s;
        DialogoBuscarPunto d(caso, c.busqueda, s, nullptr);
        Abrir(d, d.campoBusqueda);
        QTest::keyClicks(d.campoBusqueda, c.texto);
        Tecla(d.campoBusqueda, Qt::Key_Return);
        // value(0) yields an empty string when nothing was listed, so an empty result fails the
        // comparison instead of indexing past the end.
        EXPECT_EQ(Lineas(*d.listaPuntos).value(0), c.primera) << c.que;
        EXPECT_TRUE(s.errores.isEmpty()) << c.que;
    }
}

TEST(DialogoBuscarPunto, SinSeleccionNadaYCampoVacioNoLista)
{
    Estado e = Tablas();
    FakeServicios s;
    DialogoBuscarPunto d(e, Busqueda::VFR, s, nullptr);
    Abrir(d, d.campoBusqueda);
    Tecla(d.campoBusqueda, Qt::Key_Tab);  // an empty field lists nothing
    EXPECT_EQ(d.listaPuntos->model()->rowCount(), 0);
    QTest::mouseClick(d.campoBusqueda, Qt::LeftButton);
    QTest::keyClicks(d.campoBusqueda, "madrid");
    Tecla(d.campoBusqueda, Qt::Key_Tab);
    ASSERT_EQ(d.listaPuntos->model()->rowCount(), 2);
    DobleClic(*d.listaPuntos, -1);  // below the lines: no line is selected
    EXPECT_EQ(LineaSeleccionada(*d.listaPuntos), -1);
    // With no line selected there is no choice and the dialog stays open, unlike the airway
    // dialog, which accepts an empty stretch in the same case.
    EXPECT_FALSE(d.Eleccion());
    EXPECT_TRUE(d.isVisible());
}

// A coordinate that cannot be read goes to the error box and lists nothing,
// in both searches, even after a good line.
TEST(DialogoBuscarPunto, DatoIlegibleVaAlCuadroDeError)
{
    Estado e;
    // Each table holds a readable ROTA row followed by one whose latitude "4x" is not an integer.
    e.Poblaciones.Agregar({"ROTA", "1", "2"});
    e.Poblaciones.Agregar({"ROTA", "4x", "0"});
    e.Radioayudas.Agregar({"ROTA", "A", "", "FIX", "1", "2", "LE"});
    e.Radioayudas.Agregar({"ROTA", "B", "", "FIX", "4x", "0", "LE"});
    for (Busqueda b : {Busqueda::VFR, Busqueda::IFR}) {
        FakeServicios s;
        DialogoBuscarPunto d(e, b, s, nullptr);
        Abrir(d, d.campoBusqueda);
        QTest::keyClicks(d.campoBusqueda, "rota");
        Tecla(d.campoBusqueda, Qt::Key_Tab);
        // One message names the unreadable value, and the good row read before it is dropped too:
        // the search lists nothing rather than a partial result.
        EXPECT_EQ(s.errores, QStringList("'4x' is not a valid integer value"));
        EXPECT_EQ(d.listaPuntos->model()->rowCount(), 0);
    }
}

TEST(DialogoBuscarPunto, IFRBuscaIdentificadorExacto)
{
    Estado e = Tablas();
    FakeServicios s;
    DialogoBuscarPunto d(e, Busqueda::IFR, s, nullptr);
    Abrir(d, d.campoBusqueda);
    QTest::keyClicks(d.campoBusqueda, "cjn");
    Tecla(d.campoBusqueda, Qt::Key_Tab);
    // An IFR line is identifier, type, name, frequency, region, then coordinates; 40371667 gives
    // 0.371667 × 60 = 22.30' and -2546667 gives "W2* 32.80'".
    EXPECT_EQ(Lineas(*d.listaPuntos),
              QStringList({"CJN - VOR - CASTEJON - 115.60 - LEC -  ( N40* 22.30' - W2* 32.80' )",
                           "CJN - NDB - CASTEJON - 420. - LEC -  ( N40* 22.30' - W2* 32.80' )"}));
    // The second line returns the NDB row, not the VOR that shares its identifier and coordinates.
    DobleClic(*d.listaPuntos, 1);
    EXPECT_EQ(d.Eleccion(),
              (PuntoRuta{"CJN", "NDB", "CASTEJON", "420.", "N40* 22.30'", "W2* 32.80'", "LEC"}));
    EXPECT_FALSE(d.isVisible());
}

// Shown through the services, the dialog answers what the user chose, or
// nothing when it was closed.
TEST(DialogoBuscarPunto, ElegirDevuelveLaEleccion)
{
    Estado e = Tablas();
    FakeServicios s;
    // alMostrar acts for the user while FakeServicios shows the dialog modally; the handler
    // searches and accepts the only line with the keyboard.
    s.alMostrar = [](QDialog& d) {
        auto& b = dynamic_cast<DialogoBuscarPunto&>(d);
        Abrir(b, b.campoBusqueda);
        QTest::keyClicks(b.campoBusqueda, "cjnxx");
        Tecla(b.campoBusqueda, Qt::Key_Tab);
        // The first arrow press after the list fills highlights its first line, here CJNXX.
        Tecla(b.listaPuntos, Qt::Key_Down);
        Tecla(b.listaPuntos, Qt::Key_Return);
    };
    const auto punto = DialogoBuscarPunto::Elegir(e, Busqueda::IFR, s, nullptr);
    ASSERT_TRUE(punto);
    EXPECT_EQ((*punto)[ColRuta::Ident], "CJNXX");
    // With no handler the dialog returns unaccepted, as if closed.
    s.alMostrar = nullptr;  // the close box
    EXPECT_FALSE(DialogoBuscarPunto::Elegir(e, Busqueda::IFR, s, nullptr));
    // modales counts the modal showings, one per Elegir call.
    EXPECT_EQ(s.modales, 2);
}

// An identifier shared by thousands of rows: every line is listed, and the
// line reached with the keyboard or the mouse is that row; a new search
// replaces the list.
TEST(DialogoBuscarPunto, IdentificadorCompartidoPorMilesDeFilas)
{
    Estado e = Tablas();
    // Row i lies at latitude i and longitude -i millionths of a degree: 2999 gives 0.002999 × 60 =
    // 0.18 minutes.
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        e.Radioayudas.Agregar({"MISMO", "P" + n, "", "FIX", n, "-" + n, "LE"});
    }
    FakeServicios s;
    DialogoBuscarPunto d(e, Busqueda::IFR, s, nullptr);
    Abrir(d, d.campoBusqueda);
    QTest::keyClicks(d.campoBusqueda, "mismo");
    Tecla(d.campoBusqueda, Qt::Key_Tab);
    ASSERT_EQ(d.listaPuntos->model()->rowCount(), 3000);
    EXPECT_EQ(Lineas(*d.listaPuntos)[2999],
              "MISMO - FIX - P2999 -  - LE -  ( N0* 00.18' - W0* 00.18' )");
    Tecla(d.listaPuntos, Qt::Key_End);
    // End scrolled to the bottom, so the click lands on row 2998.
    Clic(*d.listaPuntos, 2998);  // the end of the list is on view
    Tecla(d.listaPuntos, Qt::Key_Return);
    ASSERT_TRUE(d.Eleccion());
    EXPECT_EQ((*d.Eleccion())[ColRuta::Nombre], "P2998");

    // The choice hid the dialog; showing it again runs a second search in the same instance.
    Abrir(d, d.campoBusqueda);
    Reescribir(d.campoBusqueda, QStringLiteral("cjn"));
    Tecla(d.campoBusqueda, Qt::Key_Tab);
    EXPECT_EQ(Lineas(*d.listaPuntos).size(), 2);
    // The new list starts with nothing selected; index 2998 is not carried over.
    EXPECT_EQ(LineaSeleccionada(*d.listaPuntos), -1);
}

TEST(DialogoAerovia, AeroviasYSalidas)
{
    Estado e = Tablas();
    FakeServicios s;
    // With an empty latitude, every airway where CJN has a point after it is listed.
    DialogoAerovia d(e, "CJN", "", s, nullptr);
    ComprobarApariencia(d, QStringLiteral("Seleccionar Aerov\u00eda y punto de salida"),
                        {327, 321});
    EXPECT_EQ(d.puntoEntrada->text(), "CJN");
    EXPECT_EQ(d.puntoEntrada->size(), QSize(187, 22));
    EXPECT_EQ(d.listaAerovias->size(), QSize(169, 225));
    EXPECT_EQ(d.listaSalidas->size(), QSize(105, 225));
    // Each line is the padded airway name, then its first and last points padded to five
    // characters, as AgregarAerovia writes the description.
    EXPECT_EQ(Lineas(*d.listaAerovias),
              QStringList({"A1   : CJN  ->PRADO", "G3   : TOLDO->PINTO"}));
    d.show();
    // The first line is selected on opening, its exits listed.
    EXPECT_EQ(d.AeroviaSeleccionada(), "A1   ");
    EXPECT_EQ(Lineas(*d.listaSalidas), QStringList({"BAGAS", "PRADO"}));
    Clic(*d.listaAerovias, 1);  // the exit list belongs to the last airway clicked
    EXPECT_EQ(d.AeroviaSeleccionada(), "G3   ");
    EXPECT_EQ(Lineas(*d.listaSalidas), QStringList({"MIRLO", "CJN  ", "PINTO"}));
    // Exit 1 of G3 is the second CJN; the stretch runs from the point after the entry up to and
    // including that exit, each point with its latitude from the airway row.
    DobleClic(*d.listaSalidas, 1);
    ASSERT_TRUE(d.Eleccion());
    EXPECT_EQ(d.Eleccion()->Aerovia, "G3   ");
    EXPECT_EQ(d.Eleccion()->Puntos,
              (std::vector<PuntoAerovia>{{"MIRLO", "38500000"}, {"CJN", "40371667"}}));
    EXPECT_FALSE(d.isVisible());
}

// Given the entry's latitude, the namesake of another continent offers
// nothing; without it, every airway of that identifier is offered.
TEST(DialogoAerovia, LaEntradaPorSuLatitud)
{
    Estado e = Tablas();
    // UJ16 has a CJN at 20000000, far from the table's CJN at 40371667.
    AgregarAerovia(e.Aerovias, "UJ16", {{"CJN", "20000000"}, {"LEJOS", "21000000"}});
    FakeServicios s;
    DialogoAerovia todas(e, "CJN", "", s, nullptr);
    EXPECT_EQ(Lineas(*todas.listaAerovias),
              QStringList({"A1   : CJN  ->PRADO", "G3   : TOLDO->PINTO", "UJ16 : CJN  ->LEJOS"}));
    // "N40* 22.30'" is how 40371667 is shown, so it matches the CJN of A1 and G3 but not that of
    // UJ16.
    DialogoAerovia aqui(e, "CJN", "N40* 22.30'", s, nullptr);
    EXPECT_EQ(Lineas(*aqui.listaAerovias),
              QStringList({"A1   : CJN  ->PRADO", "G3   : TOLDO->PINTO"}));
    DialogoAerovia alli(e, "CJN", "N20* 00.00'", s, nullptr);
    EXPECT_EQ(Lineas(*alli.listaAerovias), QStringList({"UJ16 : CJN  ->LEJOS"}));
    alli.show();
    EXPECT_EQ(Lineas(*alli.listaSalidas), QStringList({"LEJOS"}));
}

// Whatever selects a line of the airway list, the exit list is that
// airway's, and a double-click on an exit hands over that airway's stretch.
TEST(DialogoAerovia, LasSalidasSonSiempreLasDeLaAeroviaResaltada)
{
    using Accion = std::function<void(DialogoAerovia&)>;
    struct Caso {
        const char* como;
        Accion accion;
        const char* aerovia;  // the airway chosen, and the line highlighted
        QStringList salidas;
    };
    const QStringList deA1{"BAGAS", "PRADO"};
    const QStringList deG3{"MIRLO", "CJN  ", "PINTO"};
    const Caso casos[] = {
        {"al abrir", [](DialogoAerovia&) {}, "A1   ", deA1},
        {"clic", [](DialogoAerovia& d) { Clic(*d.listaAerovias, 1); }, "G3   ", deG3},
        {"flecha abajo", [](DialogoAerovia& d) { Tecla(d.listaAerovias, Qt::Key_Down); }, "G3   ",
         deG3},
        {"teclado y luego clic",
         [](DialogoAerovia& d) {
             Tecla(d.listaAerovias, Qt::Key_Down);
             Clic(*d.listaAerovias, 0);
         },
         "A1   ", deA1},
        {"fin", [](DialogoAerovia& d) { Tecla(d.listaAerovias, Qt::Key_End); }, "G3   ", deG3},
        {"fin e inicio",
         [](DialogoAerovia& d) {
             Tecla(d.listaAerovias, Qt::Key_End);
             Tecla(d.listaAerovias, Qt::Key_Home);
         },
         "A1   ", deA1},
        {"ctrl+espacio quita la marca y espacio la vuelve a poner",
         [](DialogoAerovia& d) {
             Tecla(d.listaAerovias, Qt::Key_Down);
             Tecla(d.listaAerovias, Qt::Key_Space, Qt::ControlModifier);
             EXPECT_TRUE(d.listaAerovias->selectedItems().isEmpty());
             EXPECT_EQ(d.listaSalidas->count(), 0);
             EXPECT_EQ(d.AeroviaSeleccionada(), "");
             Tecla(d.listaAerovias, Qt::Key_Space);
         },
         "G3   ", deG3},
    };
    // Each case gets a fresh dialog with the focus on the airway list, then checks name,
    // highlight, exits and the stretch a double-click gives.
    for (const Caso& c : casos) {
        Estado e = Tablas();
        FakeServicios sd;
        DialogoAerovia d(e, "CJN", "", sd, nullptr);
        Abrir(d, d.listaAerovias);
        c.accion(d);
        EXPECT_EQ(d.AeroviaSeleccionada(), c.aerovia) << c.como;
        const auto marcadas = d.listaAerovias->selectedItems();
        ASSERT_EQ(marcadas.size(), 1) << c.como;
        // The first five characters of the highlighted line are the padded airway name.
        EXPECT_EQ(marcadas[0]->text().left(5), QString::fromLatin1(c.aerovia)) << c.como;
        EXPECT_EQ(Lineas(*d.listaSalidas), c.salidas) << c.como;
        DobleClic(*d.listaSalidas, 1);
        ASSERT_TRUE(d.Eleccion()) << c.como;
        ASSERT_EQ(d.Eleccion()->Puntos.size(), 2u) << c.como;
        // Exits are shown padded, so the listed text is trimmed before comparing with the
        // stretch's last identifier.
        EXPECT_EQ(DeCp1252(d.Eleccion()->Puntos[1].Ident), c.salidas[1].trimmed()) << c.como;
        EXPECT_EQ(d.Eleccion()->Aerovia, c.aerovia) << c.como;
    }
}

// Enter and Return on the highlighted line choose it as a double-click does.
TEST(DialogosRuta, IntroEligeLaLineaResaltada)
{
    // Return on the main keyboard and Enter on the keypad must both act as a double-click.
    for (Qt::Key intro : {Qt::Key_Return, Qt::Key_Enter}) {
        Estado e = Tablas();
        FakeServicios svfr;
        DialogoBuscarPunto vfr(e, Busqueda::VFR, svfr, nullptr);
        Abrir(vfr, vfr.campoBusqueda);
        QTest::keyClicks(vfr.campoBusqueda, "madrid");
        Tecla(vfr.campoBusqueda, Qt::Key_Tab);  // the search runs as the field is left
        ASSERT_EQ(QApplication::focusWidget(), vfr.listaPuntos);
        // The list was filled as the focus came in: the first arrow press
        // highlights the first line, the second the next one.
        Tecla(vfr.listaPuntos, Qt::Key_Down);
        Tecla(vfr.listaPuntos, Qt::Key_Down);
        Tecla(vfr.listaPuntos, intro);
        ASSERT_TRUE(vfr.Eleccion());
        EXPECT_EQ((*vfr.Eleccion())[ColRuta::Nombre], "VILLAMADRIDEJOS");
        EXPECT_FALSE(vfr.isVisible());

        FakeServicios sifr;
        DialogoBuscarPunto ifr(e, Busqueda::IFR, sifr, nullptr);
        Abrir(ifr, ifr.campoBusqueda);
        QTest::keyClicks(ifr.campoBusqueda, "cjn");
        Tecla(ifr.campoBusqueda, Qt::Key_Tab);
        Tecla(ifr.listaPuntos, Qt::Key_Down);
        Tecla(ifr.listaPuntos, Qt::Key_Down);
        Tecla(ifr.listaPuntos, intro);
        ASSERT_TRUE(ifr.Eleccion());
        EXPECT_EQ((*ifr.Eleccion())[ColRuta::Tipo], "NDB");
        EXPECT_FALSE(ifr.isVisible());

        FakeServicios sats;
        DialogoAerovia ats(e, "CJN", "", sats, nullptr);
        Abrir(ats, ats.listaAerovias);
        // The first line is already selected on opening, so one Down reaches the second.
        Tecla(ats.listaAerovias, Qt::Key_Down);  // G3
        Tecla(ats.listaAerovias, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ats.listaSalidas);
        // Coming in, the focus marks the first exit; one arrow down, the second.
        Tecla(ats.listaSalidas, Qt::Key_Down);
        Tecla(ats.listaSalidas, intro);
        ASSERT_TRUE(ats.Eleccion());
        EXPECT_EQ(ats.Eleccion()->Aerovia, "G3   ");
        EXPECT_EQ(ats.Eleccion()->Puntos,
                  (std::vector<PuntoAerovia>{{"MIRLO", "38500000"}, {"CJN", "40371667"}}));
        EXPECT_FALSE(ats.isVisible());
    }
}

TEST(DialogoAerovia, DobleClicSinSalidaDaTramoVacio)
{
    Estado e = Tablas();
    FakeServicios s;
    DialogoAerovia d(e, "CJN", "", s, nullptr);
    d.show();
    // A double-click below A1's exits still accepts, handing a stretch with no points and closing
    // the dialog.
    DobleClic(*d.listaSalidas, -1);
    ASSERT_TRUE(d.Eleccion());
    EXPECT_TRUE(d.Eleccion()->Puntos.empty());
    EXPECT_FALSE(d.isVisible());
}

TEST(DialogoAerovia, ElegirDevuelveElTramoONada)
{
    Estado e = Tablas();
    FakeServicios s;
    s.alMostrar = [](QDialog& d) {
        auto& a = dynamic_cast<DialogoAerovia&>(d);
        // A1 is selected on showing, so exit 0 gives a stretch of just BAGAS.
        DobleClic(*a.listaSalidas, 0);
    };
    const auto tramo = DialogoAerovia::Elegir(e, "CJN", "", s, nullptr);
    ASSERT_TRUE(tramo);
    EXPECT_EQ(tramo->Aerovia, "A1   ");
    EXPECT_EQ(tramo->Puntos, (std::vector<PuntoAerovia>{{"BAGAS", "41000000"}}));
    s.alMostrar = nullptr;  // the close box
    EXPECT_FALSE(DialogoAerovia::Elegir(e, "CJN", "", s, nullptr));
}

TEST(DialogoCoordenadas, Apariencia)
{
    FakeServicios s;
    DialogoCoordenadas d(s, nullptr);
    ComprobarApariencia(d, "Nuevo Punto por Coordenadas", {363, 177});
    EXPECT_EQ(d.findChild<QGroupBox*>()->title(),
              QStringLiteral("Coordendas del nuevo Punto a a\u00f1adir:"));
    // Five characters for the identification, two for degrees of latitude, three for degrees of
    // longitude, two for each minutes and seconds field.
    const std::pair<QLineEdit*, int> maximos[] = {{d.campoIdent, 5},      {d.gradosLatitud, 2},
                                                  {d.minutosLatitud, 2},  {d.segundosLatitud, 2},
                                                  {d.gradosLongitud, 3},  {d.minutosLongitud, 2},
                                                  {d.segundosLongitud, 2}};
    for (const auto& [campo, maximo] : maximos) EXPECT_EQ(campo->maxLength(), maximo);
    // The longitude box holds W as its second entry.
    EXPECT_EQ(d.hemisferioLatitud->count(), 2);
    EXPECT_EQ(d.hemisferioLongitud->itemText(1), "W");
    EXPECT_EQ(d.botonAceptar->size(), QSize(65, 17));
    // ClickFocus keeps the button out of the Tab order, so Escribir's Tab presses pass through the
    // fields only.
    EXPECT_EQ(d.botonAceptar->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(d.campoIdent->accessibleName(), QStringLiteral("Identificaci\u00f3n:"));
    // The first activation puts the focus in the identification.
    d.show();
    // The focus placed here must be moved to campoIdent by the first activation.
    d.segundosLatitud->setFocus();
    ASSERT_TRUE(piloto::Activar(d));
    EXPECT_EQ(QApplication::focusWidget(), d.campoIdent);
}

// Types the nine fields in their keyboard order, from the identification.
void Escribir(DialogoCoordenadas& d, std::initializer_list<const char*> textos)
{
    // Escribir starts from the identification, so activation must have put the focus there.
    ASSERT_TRUE(piloto::Activar(d));
    ASSERT_EQ(QApplication::focusWidget(), d.campoIdent);
    bool primero = true;
    for (const char* t : textos) {
        // A Tab goes between texts, none before the first; an empty text leaves its field empty.
        if (!primero) Tecla(QApplication::focusWidget(), Qt::Key_Tab);
        primero = false;
        QTest::keyClicks(QApplication::focusWidget(), t);
    }
}

TEST(DialogoCoordenadas, MarcaLosCamposMalosYLuegoAcepta)
{
    FakeServicios s;
    DialogoCoordenadas d(s, nullptr);
    d.show();
    // Nine fields in Tab order: identification, latitude hemisphere, degrees, minutes, seconds,
    // then the same for longitude, here with an empty hemisphere.
    Escribir(d, {"PT1", "N", "91", "5", "18", "", "003", "41", "61"});
    EXPECT_EQ(d.hemisferioLatitud->currentText(), "N");
    EXPECT_EQ(d.segundosLongitud->text(), "61");
    // With bad fields the click neither gives a choice nor closes the dialog.
    QTest::mouseClick(d.botonAceptar, Qt::LeftButton);
    EXPECT_FALSE(d.Eleccion());
    EXPECT_TRUE(d.isVisible());
    // Only 91 degrees of latitude, the empty longitude hemisphere and 61 seconds are marked.
    const std::pair<QWidget*, bool> marcas[] = {
        {d.campoIdent, false},     {d.hemisferioLatitud, false}, {d.gradosLatitud, true},
        {d.minutosLatitud, false}, {d.segundosLatitud, false},   {d.hemisferioLongitud, true},
        {d.gradosLongitud, false}, {d.minutosLongitud, false},   {d.segundosLongitud, true}};
    for (const auto& [campo, mal] : marcas)
        EXPECT_EQ(CampoMarcado(*campo), mal) << campo->objectName().toStdString();
    // A hemisphere box is marked in the field typed into, not in its list.
    EXPECT_EQ(d.hemisferioLongitud->lineEdit()->palette().color(QPalette::Base),
              QColor(Qt::yellow));
    EXPECT_NE(d.hemisferioLongitud->view()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(d.minutosLatitud->text(), "05");  // rewritten although the checks failed
    // "003" is rewritten without its leading zeros.
    EXPECT_EQ(d.gradosLongitud->text(), "3");

    Reescribir(d.gradosLatitud, QStringLiteral("40"));
    Reescribir(d.hemisferioLongitud->lineEdit(), QStringLiteral("w"));
    Reescribir(d.segundosLongitud, QStringLiteral("30"));
    // Alt+A presses the Aceptar button through its shortcut.
    Tecla(d.segundosLongitud, Qt::Key_A, Qt::AltModifier);  // "Aceptar"
    for (const auto& [campo, mal] : marcas) EXPECT_FALSE(CampoMarcado(*campo));
    // 18 seconds are 0.30 minutes, giving "N40* 05.30'", and 30 seconds 0.50, giving "W3* 41.50'";
    // the point is a FIX named by its identification, region LE.
    EXPECT_EQ(d.Eleccion(),
              (PuntoRuta{"PT1", "FIX", "PT1", "", "N40* 05.30'", "W3* 41.50'", "LE"}));
    EXPECT_FALSE(d.isVisible());
}

TEST(DialogoCoordenadas, CamposEnMayusculas)
{
    FakeServicios s;
    DialogoCoordenadas d(s, nullptr);
    d.show();
    // Teclear carries ñ as text; the field returns it as Ñ.
    Teclear(d.campoIdent, QStringLiteral("ab\u00f1c"));
    EXPECT_EQ(d.campoIdent->text(), QStringLiteral("AB\u00d1C"));
    // The hemisphere box's edit field converts to capitals as well.
    QTest::keyClicks(d.hemisferioLatitud->lineEdit(), "s");
    EXPECT_EQ(d.hemisferioLatitud->currentText(), "S");
}

}  // namespace
