// The route dialogs driven as a user would, on the offscreen platform.
#include "route/TfBuscaATS.h"
#include "route/TfBuscaIFR.h"
#include "route/TfBuscaVFR.h"
#include "route/TfNuevoCOR.h"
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
    d.show();
    QApplication::setActiveWindow(&d);
    campo->setFocus();
}

using piloto::Clic;
using piloto::DobleClic;
using piloto::Tecla;

void ComprobarApariencia(QDialog& d, const QString& titulo, QSize cliente)
{
    EXPECT_EQ(d.windowTitle(), titulo);
    EXPECT_EQ(d.size(), cliente);
    EXPECT_EQ(d.minimumSize(), d.maximumSize());  // fixed size
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::Tool));
    const auto grupos = d.findChildren<QGroupBox*>();
    ASSERT_FALSE(grupos.isEmpty());
    for (QGroupBox* g : grupos) {
        EXPECT_EQ(g->palette().color(QPalette::Window), QColor(192, 220, 192));
        EXPECT_EQ(g->font().family(), "Verdana");
        EXPECT_EQ(g->font().pixelSize(), 11);
    }
    // The list boxes, not the lists inside drop-down boxes.
    const auto listas = d.findChildren<QListView*>(QRegularExpression("^ListBox"));
    for (QListView* l : listas) EXPECT_EQ(l->viewport()->cursor().shape(), Qt::PointingHandCursor);
    for (QWidget* w : d.findChildren<QWidget*>()) {
        const bool enDesplegable = qobject_cast<QComboBox*>(w->parentWidget()) != nullptr;
        const bool control = qobject_cast<QLineEdit*>(w) || listas.contains(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w);
        if (control && !enDesplegable) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    for (QLabel* l : d.findChildren<QLabel*>()) {
        if (l->objectName() != "Panel1") {
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        }
    }
}

Estado Tablas()
{
    Estado e;
    e.Poblaciones.Agregar({"MADRID", "40493556", "-3566764"});
    e.Poblaciones.Agregar({"ALCAL\xC1 DE HENARES", "40000000", "-3000000"});
    e.Poblaciones.Agregar({"VILLAMADRIDEJOS", "40001000", "-1"});
    AgregarRadioayuda(e.Radioayudas, "CJN", "VOR", "40371667", "-2546667", "CASTEJON", "115.60",
                      "LEC");
    AgregarRadioayuda(e.Radioayudas, "CJNXX", "FIX", "40000000", "-2000000", "", "", "LEC");
    AgregarRadioayuda(e.Radioayudas, "CJN", "NDB", "40371667", "-2546667", "CASTEJON", "420.",
                      "LEC");
    AgregarAerovia(e.Aerovias, "A1",
                   {{"CJN", "40371667"}, {"BAGAS", "41000000"}, {"PRADO", "42000000"}});
    AgregarAerovia(e.Aerovias, "B2", {{"ROSAL", "39000000"}, {"CJN", "40371667"}});
    AgregarAerovia(e.Aerovias, "G3",
                   {{"TOLDO", "37000000"},
                    {"CJN", "40371667"},
                    {"MIRLO", "38500000"},
                    {"CJN", "40371667"},
                    {"PINTO", "39500000"}});
    return e;
}

TEST(TfBuscaVFR, Apariencia)
{
    Estado e = Tablas();
    FakeServicios s;
    TfBuscaVFR d(e, s, nullptr);
    ComprobarApariencia(d, "Seleccionar Punto de Ruta VFR", {410, 301});
    EXPECT_EQ(d.Edit1->maxLength(), 30);
    EXPECT_EQ(d.Edit1->width(), 169);
    EXPECT_EQ(d.Edit1->accessibleName(), "Nombre de punto o Poblaci\u00f3n:");
    EXPECT_EQ(d.ListBox1->size(), QSize(377, 209));
    EXPECT_EQ(d.ListBox1->accessibleName(), "Seleccione Poblacion:");
}

TEST(TfBuscaVFR, BuscaAlSalirDelCampoYEligeConDobleClic)
{
    Estado e = Tablas();
    FakeServicios s;
    TfBuscaVFR d(e, s, nullptr);
    Abrir(d, d.Edit1);
    EXPECT_EQ(QApplication::focusWidget(), d.Edit1);
    QTest::keyClicks(d.Edit1, "madrid");
    EXPECT_EQ(d.Edit1->text(), "MADRID");
    QTest::keyClick(d.Edit1, Qt::Key_Return);  // return does not search
    EXPECT_EQ(d.ListBox1->model()->rowCount(), 0);
    d.ListBox1->setFocus();  // leaving the field does
    EXPECT_EQ(Lineas(*d.ListBox1),
              QStringList({"MADRID -  ( N40* 29.61' - W3* 34.01' )",
                           "VILLAMADRIDEJOS -  ( N40* 00.06' - W0* 00.00' )"}));
    EXPECT_EQ(d.ListBox1->visualRect(d.ListBox1->model()->index(0, 0)).height(), 13);

    // A second search replaces the list, and the choice comes from it.
    d.Edit1->setFocus();
    d.Edit1->clear();
    Teclear(d.Edit1, QStringLiteral("alcal\u00e1"));
    EXPECT_EQ(d.Edit1->text(), "ALCAL\u00C1");
    d.ListBox1->setFocus();
    ASSERT_EQ(d.ListBox1->model()->rowCount(), 1);
    e.PuntoAceptado = false;
    DobleClic(*d.ListBox1, 0);
    EXPECT_TRUE(e.PuntoAceptado);
    EXPECT_EQ(e.PuntoElegido, (PuntoRuta{"ALCAL", "FIX", "ALCAL\xC1 DE HENARES", "", "N40* 00.00'",
                                         "W3* 00.00'", "ESP"}));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(s.errores.isEmpty());
}

TEST(TfBuscaVFR, SinSeleccionNadaYCampoVacioNoLista)
{
    Estado e = Tablas();
    FakeServicios s;
    TfBuscaVFR d(e, s, nullptr);
    d.show();
    d.Edit1Exit();
    EXPECT_EQ(d.ListBox1->model()->rowCount(), 0);
    d.Edit1->setText("MADRID");
    d.Edit1Exit();
    ASSERT_EQ(d.ListBox1->model()->rowCount(), 2);
    e.PuntoAceptado = false;
    d.ListBox1DblClick();
    EXPECT_FALSE(e.PuntoAceptado);
    EXPECT_TRUE(d.isVisible());
}

// A coordinate that cannot be read goes to the error box and lists nothing,
// in both search dialogs, even after a good line.
TEST(DialogosRuta, DatoIlegibleVaAlCuadroDeError)
{
    Estado e;
    e.Poblaciones.Agregar({"ROTA", "1", "2"});
    e.Poblaciones.Agregar({"ROTA", "4x", "0"});
    e.Radioayudas.Agregar({"ROTA", "A", "", "FIX", "1", "2", "LE"});
    e.Radioayudas.Agregar({"ROTA", "B", "", "FIX", "4x", "0", "LE"});
    auto buscar = [](auto& d, const FakeServicios& s) {
        d.Edit1->setText("ROTA");
        d.Edit1Exit();
        EXPECT_EQ(s.errores, QStringList("'4x' is not a valid integer value"));
        EXPECT_EQ(d.ListBox1->model()->rowCount(), 0);
    };
    FakeServicios svfr, sifr;
    TfBuscaVFR vfr(e, svfr, nullptr);
    buscar(vfr, svfr);
    TfBuscaIFR ifr(e, sifr, nullptr);
    buscar(ifr, sifr);
}

TEST(TfBuscaIFR, BuscaIdentificadorExacto)
{
    Estado e = Tablas();
    FakeServicios s;
    TfBuscaIFR d(e, s, nullptr);
    ComprobarApariencia(d, "Seleccionar Punto de Ruta IFR", {470, 302});
    EXPECT_EQ(d.Edit1->maxLength(), 5);
    EXPECT_EQ(d.Edit1->width(), 57);
    EXPECT_EQ(d.Edit1->accessibleName(), "Introducir Vor, Ndb o Fijo:");
    EXPECT_EQ(d.ListBox1->size(), QSize(441, 209));
    Abrir(d, d.Edit1);
    QTest::keyClicks(d.Edit1, "cjn");
    d.ListBox1->setFocus();
    EXPECT_EQ(Lineas(*d.ListBox1),
              QStringList({"CJN - VOR - CASTEJON - 115.60 - LEC -  ( N40* 22.30' - W2* 32.80' )",
                           "CJN - NDB - CASTEJON - 420. - LEC -  ( N40* 22.30' - W2* 32.80' )"}));
    DobleClic(*d.ListBox1, 1);
    EXPECT_TRUE(e.PuntoAceptado);
    EXPECT_EQ(e.PuntoElegido,
              (PuntoRuta{"CJN", "NDB", "CASTEJON", "420.", "N40* 22.30'", "W2* 32.80'", "LEC"}));
    EXPECT_FALSE(d.isVisible());
}

// An identifier shared by thousands of rows: every line is listed, and the
// line reached with the keyboard or the mouse is that row; a new search
// replaces the list.
TEST(TfBuscaIFR, IdentificadorCompartidoPorMilesDeFilas)
{
    Estado e = Tablas();
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        e.Radioayudas.Agregar({"MISMO", "P" + n, "", "FIX", n, "-" + n, "LE"});
    }
    FakeServicios s;
    TfBuscaIFR d(e, s, nullptr);
    Abrir(d, d.Edit1);
    QTest::keyClicks(d.Edit1, "mismo");
    Tecla(d.Edit1, Qt::Key_Tab);
    ASSERT_EQ(d.ListBox1->model()->rowCount(), 3000);
    EXPECT_EQ(Lineas(*d.ListBox1)[2999],
              "MISMO - FIX - P2999 -  - LE -  ( N0* 00.18' - W0* 00.18' )");
    Tecla(d.ListBox1, Qt::Key_End);
    Clic(*d.ListBox1, 2998);  // the end of the list is on view
    Tecla(d.ListBox1, Qt::Key_Return);
    EXPECT_TRUE(e.PuntoAceptado);
    EXPECT_EQ(e.PuntoElegido[ColRuta::Nombre], "P2998");

    Abrir(d, d.Edit1);
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, "cjn");
    Tecla(d.Edit1, Qt::Key_Tab);
    EXPECT_EQ(Lineas(*d.ListBox1).size(), 2);
    EXPECT_EQ(LineaSeleccionada(*d.ListBox1), -1);
}

TEST(TfBuscaATS, AeroviasYSalidas)
{
    Estado e = Tablas();
    e.EntradaAerovia = "CJN";
    FakeServicios s;
    TfBuscaATS d(e, s, nullptr);
    ComprobarApariencia(d, QStringLiteral("Seleccionar Aerov\u00eda y punto de salida"),
                        {327, 321});
    EXPECT_EQ(d.Panel1->text(), "CJN");
    EXPECT_EQ(d.Panel1->size(), QSize(187, 22));
    EXPECT_EQ(d.ListBox1->size(), QSize(169, 225));
    EXPECT_EQ(d.ListBox2->size(), QSize(105, 225));
    EXPECT_EQ(Lineas(*d.ListBox1), QStringList({"A1   : CJN  ->PRADO", "G3   : TOLDO->PINTO"}));
    d.show();
    // The first line is selected on opening, its exits listed.
    EXPECT_EQ(e.AeroviaElegida, "A1   ");
    EXPECT_EQ(Lineas(*d.ListBox2), QStringList({"BAGAS", "PRADO"}));
    Clic(*d.ListBox1, 1);  // the exit list belongs to the last airway clicked
    EXPECT_EQ(e.AeroviaElegida, "G3   ");
    EXPECT_EQ(Lineas(*d.ListBox2), QStringList({"MIRLO", "CJN  ", "PINTO"}));
    DobleClic(*d.ListBox2, 1);
    EXPECT_TRUE(e.PuntoAceptado);
    EXPECT_EQ(e.TramoPuntos, (std::vector<std::string>{"MIRLO", "CJN"}));
    EXPECT_EQ(e.TramoLatitudes, (std::vector<std::string>{"38500000", "40371667"}));
    EXPECT_FALSE(d.isVisible());
}

// Whatever selects a line of the airway list, the exit list is that
// airway's, and a double-click on an exit hands over that airway's stretch.
TEST(TfBuscaATS, LasSalidasSonSiempreLasDeLaAeroviaResaltada)
{
    using Accion = std::function<void(TfBuscaATS&)>;
    struct Caso {
        const char* como;
        Accion accion;
        const char* aerovia;  // AeroviaElegida, and the line highlighted
        QStringList salidas;
    };
    const QStringList deA1{"BAGAS", "PRADO"};
    const QStringList deG3{"MIRLO", "CJN  ", "PINTO"};
    const Caso casos[] = {
        {"al abrir", [](TfBuscaATS&) {}, "A1   ", deA1},
        {"clic", [](TfBuscaATS& d) { Clic(*d.ListBox1, 1); }, "G3   ", deG3},
        {"flecha abajo", [](TfBuscaATS& d) { Tecla(d.ListBox1, Qt::Key_Down); }, "G3   ", deG3},
        {"teclado y luego clic",
         [](TfBuscaATS& d) {
             Tecla(d.ListBox1, Qt::Key_Down);
             Clic(*d.ListBox1, 0);
         },
         "A1   ", deA1},
        {"fin", [](TfBuscaATS& d) { Tecla(d.ListBox1, Qt::Key_End); }, "G3   ", deG3},
        {"fin e inicio",
         [](TfBuscaATS& d) {
             Tecla(d.ListBox1, Qt::Key_End);
             Tecla(d.ListBox1, Qt::Key_Home);
         },
         "A1   ", deA1},
        {"ctrl+espacio quita la marca y espacio la vuelve a poner",
         [](TfBuscaATS& d) {
             Tecla(d.ListBox1, Qt::Key_Down);
             Tecla(d.ListBox1, Qt::Key_Space, Qt::ControlModifier);
             EXPECT_TRUE(d.ListBox1->selectedItems().isEmpty());
             EXPECT_EQ(d.ListBox2->count(), 0);
             Tecla(d.ListBox1, Qt::Key_Space);
         },
         "G3   ", deG3},
    };
    for (const Caso& c : casos) {
        Estado e = Tablas();
        e.EntradaAerovia = "CJN";
        FakeServicios sd;
        TfBuscaATS d(e, sd, nullptr);
        Abrir(d, d.ListBox1);
        c.accion(d);
        EXPECT_EQ(e.AeroviaElegida, c.aerovia) << c.como;
        const auto marcadas = d.ListBox1->selectedItems();
        ASSERT_EQ(marcadas.size(), 1) << c.como;
        EXPECT_EQ(marcadas[0]->text().left(5), QString::fromLatin1(c.aerovia)) << c.como;
        EXPECT_EQ(Lineas(*d.ListBox2), c.salidas) << c.como;
        DobleClic(*d.ListBox2, 1);
        EXPECT_TRUE(e.PuntoAceptado) << c.como;
        ASSERT_EQ(e.TramoCuenta(), 2) << c.como;
        EXPECT_EQ(DeCp1252(e.TramoPuntos[1]), c.salidas[1].trimmed()) << c.como;
        EXPECT_EQ(e.AeroviaElegida, c.aerovia) << c.como;
    }
}

// Enter and Return on the highlighted line choose it as a double-click does.
TEST(DialogosRuta, IntroEligeLaLineaResaltada)
{
    for (Qt::Key intro : {Qt::Key_Return, Qt::Key_Enter}) {
        Estado e = Tablas();
        FakeServicios svfr;
        TfBuscaVFR vfr(e, svfr, nullptr);
        Abrir(vfr, vfr.Edit1);
        QTest::keyClicks(vfr.Edit1, "madrid");
        Tecla(vfr.Edit1, Qt::Key_Tab);  // the search runs as the field is left
        ASSERT_EQ(QApplication::focusWidget(), vfr.ListBox1);
        // The list was filled as the focus came in: the first arrow press
        // highlights the first line, the second the next one.
        Tecla(vfr.ListBox1, Qt::Key_Down);
        Tecla(vfr.ListBox1, Qt::Key_Down);
        Tecla(vfr.ListBox1, intro);
        EXPECT_TRUE(e.PuntoAceptado);
        EXPECT_EQ(e.PuntoElegido[2], "VILLAMADRIDEJOS");
        EXPECT_FALSE(vfr.isVisible());

        e.PuntoAceptado = false;
        FakeServicios sifr;
        TfBuscaIFR ifr(e, sifr, nullptr);
        Abrir(ifr, ifr.Edit1);
        QTest::keyClicks(ifr.Edit1, "cjn");
        Tecla(ifr.Edit1, Qt::Key_Tab);
        Tecla(ifr.ListBox1, Qt::Key_Down);
        Tecla(ifr.ListBox1, Qt::Key_Down);
        Tecla(ifr.ListBox1, intro);
        EXPECT_TRUE(e.PuntoAceptado);
        EXPECT_EQ(e.PuntoElegido[1], "NDB");
        EXPECT_FALSE(ifr.isVisible());

        e.PuntoAceptado = false;
        e.EntradaAerovia = "CJN";
        FakeServicios sats;
        TfBuscaATS ats(e, sats, nullptr);
        Abrir(ats, ats.ListBox1);
        Tecla(ats.ListBox1, Qt::Key_Down);  // G3
        Tecla(ats.ListBox1, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ats.ListBox2);
        // Coming in, the focus marks the first exit; one arrow down, the second.
        Tecla(ats.ListBox2, Qt::Key_Down);
        Tecla(ats.ListBox2, intro);
        EXPECT_TRUE(e.PuntoAceptado);
        EXPECT_EQ(e.AeroviaElegida, "G3   ");
        EXPECT_EQ(e.TramoPuntos, (std::vector<std::string>{"MIRLO", "CJN"}));
        EXPECT_FALSE(ats.isVisible());
    }
}

TEST(TfBuscaATS, DobleClicSinSalidaDaTramoVacio)
{
    Estado e = Tablas();
    e.EntradaAerovia = "CJN";
    e.TramoPuntos = {"VIEJO"};
    e.TramoLatitudes = {"1"};
    FakeServicios s;
    TfBuscaATS d(e, s, nullptr);
    d.show();
    DobleClic(*d.ListBox2, -1);
    EXPECT_TRUE(e.PuntoAceptado);
    EXPECT_EQ(e.TramoCuenta(), 0);
    EXPECT_FALSE(d.isVisible());
}

TEST(TfNuevoCOR, Apariencia)
{
    Estado e;
    FakeServicios s;
    TfNuevoCOR d(e, s, nullptr);
    ComprobarApariencia(d, "Nuevo Punto por Coordenadas", {363, 177});
    EXPECT_EQ(d.findChild<QGroupBox*>()->title(),
              QStringLiteral("Coordendas del nuevo Punto a a\u00f1adir:"));
    const std::pair<QLineEdit*, int> maximos[] = {{d.Edit10, 5}, {d.Edit1, 2}, {d.Edit2, 2},
                                                  {d.Edit3, 2},  {d.Edit4, 3}, {d.Edit5, 2},
                                                  {d.Edit6, 2}};
    for (const auto& [campo, maximo] : maximos) EXPECT_EQ(campo->maxLength(), maximo);
    EXPECT_EQ(d.ComboBox1->count(), 2);
    EXPECT_EQ(d.ComboBox2->itemText(1), "W");
    EXPECT_EQ(d.Button1->size(), QSize(65, 17));
    EXPECT_EQ(d.Button1->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(d.Edit10->accessibleName(), QStringLiteral("Identificaci\u00f3n:"));
    Abrir(d, d.Edit3);
    d.FormActivate();
    EXPECT_EQ(QApplication::focusWidget(), d.Edit10);
}

void Escribir(TfNuevoCOR& d, const char* id, const char* hlat, const char* g, const char* m,
              const char* s, const char* hlon, const char* g2, const char* m2, const char* s2)
{
    d.Edit10->setText(id);
    d.ComboBox1->setEditText(hlat);
    d.Edit1->setText(g);
    d.Edit2->setText(m);
    d.Edit3->setText(s);
    d.ComboBox2->setEditText(hlon);
    d.Edit4->setText(g2);
    d.Edit5->setText(m2);
    d.Edit6->setText(s2);
}

TEST(TfNuevoCOR, MarcaLosCamposMalosYLuegoAcepta)
{
    Estado e;
    FakeServicios s;
    TfNuevoCOR d(e, s, nullptr);
    d.show();
    Escribir(d, "PT1", "N", "91", "5", "18", "", "003", "41", "61");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_FALSE(e.PuntoAceptado);
    EXPECT_TRUE(d.isVisible());
    const std::pair<QWidget*, bool> marcas[] = {
        {d.Edit10, false}, {d.ComboBox1, false}, {d.Edit1, true},
        {d.Edit2, false},  {d.Edit3, false},     {d.ComboBox2, true},
        {d.Edit4, false},  {d.Edit5, false},     {d.Edit6, true}};
    for (const auto& [campo, mal] : marcas)
        EXPECT_EQ(CampoMarcado(*campo), mal) << campo->objectName().toStdString();
    // A hemisphere box is marked in the field typed into, not in its list.
    EXPECT_EQ(d.ComboBox2->lineEdit()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_NE(d.ComboBox2->view()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(d.Edit2->text(), "05");  // rewritten although the checks failed
    EXPECT_EQ(d.Edit4->text(), "3");

    d.Edit1->setText("40");
    d.ComboBox2->setEditText("W");
    d.Edit6->setText("30");
    d.Button1Click();
    for (const auto& [campo, mal] : marcas) EXPECT_FALSE(CampoMarcado(*campo));
    EXPECT_TRUE(e.PuntoAceptado);
    EXPECT_EQ(e.PuntoElegido,
              (PuntoRuta{"PT1", "FIX", "PT1", "", "N40* 05.30'", "W3* 41.50'", "LE"}));
    EXPECT_FALSE(d.isVisible());
}

TEST(TfNuevoCOR, CamposEnMayusculas)
{
    Estado e;
    FakeServicios s;
    TfNuevoCOR d(e, s, nullptr);
    d.show();
    Teclear(d.Edit10, QStringLiteral("ab\u00f1c"));
    EXPECT_EQ(d.Edit10->text(), QStringLiteral("AB\u00d1C"));
    QTest::keyClicks(d.ComboBox1->lineEdit(), "s");
    EXPECT_EQ(d.ComboBox1->currentText(), "S");
}

}  // namespace
