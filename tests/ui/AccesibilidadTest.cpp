// What a screen reader hears from the main window and every dialog: one
// table of (window, control, what is read, expected), then a sweep that
// finds no focusable control without a name or named by its identifier.
#include "aircraft/TfNuevoAvion.h"
#include "route/TfBuscaATS.h"
#include "route/TfBuscaIFR.h"
#include "route/TfBuscaVFR.h"
#include "route/TfNuevoCOR.h"
#include "tests/EsperaArranque.h"
#include "tests/FakeServicios.h"
#include "ui/TfMain.h"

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

const QString kFixtures = QStringLiteral(NAVIROX_FIXTURES "/");

enum class Lee { Nombre, Descripcion, Marcada };

struct Caso {
    QWidget* ventana;
    QWidget* control;
    Lee lee;
    QString esperado;  // for Marcada: "si" or "no"
};

QString Oido(QWidget* control, Lee lee)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control);
    if (!i) return QStringLiteral("(sin interfaz)");
    switch (lee) {
    case Lee::Nombre: return i->text(QAccessible::Name);
    case Lee::Descripcion: return i->text(QAccessible::Description);
    case Lee::Marcada:
        if (!i->state().checkable) return QStringLiteral("(no marcable)");
        return i->state().checked ? QStringLiteral("si") : QStringLiteral("no");
    }
    return {};
}

class Accesibilidad : public ::testing::Test {
protected:
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<TfMain> ventana;

    // The header typed and the VOR layer switched on, keyboard and mouse.
    void SetUp() override
    {
        ventana = std::make_unique<TfMain>(estado, servicios);
        ventana->FijarCarpetaDatos(kFixtures);
        ventana->show();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        ASSERT_TRUE(EsperarArranque(*ventana));
        for (const char* t : {"lemd", "lebl", "350"}) {
            QTest::keyClicks(QApplication::focusWidget(), t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), ventana->ComboBox1);
        QTest::keyClick(ventana->ComboBox1, Qt::Key_Down);
        QTest::keyClick(ventana->ComboBox1, Qt::Key_Tab);
        QTest::keyClicks(ventana->Edit4, "30000");
        ASSERT_TRUE(ventana->SpeedButton[2]->isEnabled());
        QTest::mouseClick(ventana->SpeedButton[2], Qt::LeftButton);
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    }
};

TEST_F(Accesibilidad, LoQueOyeUnLectorDePantalla)
{
    TfMain* m = ventana.get();
    TfBuscaVFR vfr(estado, servicios, m);
    TfBuscaIFR ifr(estado, servicios, m);
    estado.EntradaAerovia = "AAA";
    TfBuscaATS ats(estado, servicios, m);
    TfNuevoCOR cor(estado, servicios, m);
    cor.show();
    QTest::mouseClick(cor.Button1, Qt::LeftButton);  // all empty: three fields marked
    TfNuevoAvion avion(estado, servicios, *m->ComboBox1, m);

    const QString mal = QStringLiteral("valor no v\u00e1lido");
    const Caso casos[] = {
        {m, m->Edit1, Lee::Nombre, QStringLiteral("Apt. Salida:")},
        {m, m->Panel1, Lee::Nombre, QStringLiteral("Aeropuerto de salida: MADRID BARAJAS")},
        {m, m->Panel2, Lee::Nombre, QStringLiteral("Aeropuerto de destino: BARCELONA EL PRAT")},
        {m, m->Edit4, Lee::Nombre, QStringLiteral("Carga de Pago:")},
        {m, m->Edit4, Lee::Descripcion, QStringLiteral("libras")},
        {m, m->Edit5, Lee::Descripcion, QStringLiteral("pies")},
        {m, m->SpeedButton[1], Lee::Nombre, QStringLiteral("APT")},
        {m, m->SpeedButton[1], Lee::Descripcion, QStringLiteral("Aeropuertos")},
        {m, m->SpeedButton[1], Lee::Marcada, QStringLiteral("no")},
        {m, m->SpeedButton[2], Lee::Descripcion, QStringLiteral("VOR")},
        {m, m->SpeedButton[2], Lee::Marcada, QStringLiteral("si")},
        {m, m->SpeedButton[3], Lee::Descripcion, QStringLiteral("NDB")},
        {m, m->SpeedButton[4], Lee::Descripcion, QStringLiteral("Fijos")},
        {m, m->SpeedButton[5], Lee::Descripcion, QStringLiteral("Poblaciones")},
        {m, m->SpeedButton[5], Lee::Marcada, QStringLiteral("no")},
        {m, m->SpeedButton[7], Lee::Descripcion, QStringLiteral("Alt+A")},
        {m, m->SpeedButton[23], Lee::Descripcion, QStringLiteral("Alt+R")},
        {m, m->Image1, Lee::Nombre, QStringLiteral("Mapa")},
        {m, m->Image1, Lee::Descripcion,
         QStringLiteral("Ruta de LEMD a LEBL. Capas mostradas: VOR.")},
        {&vfr, vfr.Edit1, Lee::Nombre, QStringLiteral("Nombre de punto o Poblaci\u00f3n:")},
        {&vfr, vfr.ListBox1, Lee::Nombre, QStringLiteral("Seleccione Poblacion:")},
        {&ifr, ifr.ListBox1, Lee::Nombre, QStringLiteral("Seleccione Fijo o Radioayuda:")},
        {&ats, ats.Panel1, Lee::Nombre, QStringLiteral("Punto de Entrada a la Aerov\u00eda: AAA")},
        {&ats, ats.ListBox1, Lee::Nombre, QStringLiteral("Seleccione Aerov\u00eda:")},
        {&ats, ats.ListBox2, Lee::Nombre, QStringLiteral("Seleccione Salida:")},
        {&cor, cor.Edit10, Lee::Nombre, QStringLiteral("Identificaci\u00f3n:")},
        {&cor, cor.Edit10, Lee::Descripcion, mal},
        {&cor, cor.ComboBox1, Lee::Nombre, QStringLiteral("Hemisferio de latitud")},
        {&cor, cor.ComboBox1->lineEdit(), Lee::Nombre, QStringLiteral("Hemisferio de latitud")},
        {&cor, cor.ComboBox1->lineEdit(), Lee::Descripcion, mal},
        {&cor, cor.ComboBox2, Lee::Nombre, QStringLiteral("Hemisferio de longitud")},
        {&cor, cor.Edit1, Lee::Nombre, QStringLiteral("Grados de latitud")},
        {&cor, cor.Edit1, Lee::Descripcion, QStringLiteral("grados")},
        {&cor, cor.Edit2, Lee::Nombre, QStringLiteral("Minutos de latitud")},
        {&cor, cor.Edit2, Lee::Descripcion, QStringLiteral("minutos")},
        {&cor, cor.Edit3, Lee::Nombre, QStringLiteral("Segundos de latitud")},
        {&cor, cor.Edit3, Lee::Descripcion, QStringLiteral("segundos")},
        {&cor, cor.Edit4, Lee::Nombre, QStringLiteral("Grados de longitud")},
        {&cor, cor.Edit5, Lee::Nombre, QStringLiteral("Minutos de longitud")},
        {&cor, cor.Edit6, Lee::Nombre, QStringLiteral("Segundos de longitud")},
        {&cor, cor.Edit6, Lee::Descripcion, QStringLiteral("segundos")},
        {&cor, cor.Button1, Lee::Nombre, QStringLiteral("Aceptar")},
        {&cor, cor.Button1, Lee::Descripcion, QStringLiteral("Alt+A")},
        {&avion, avion.Edit[4], Lee::Nombre, QStringLiteral("MTOW:")},
        {&avion, avion.Edit[4], Lee::Descripcion, QStringLiteral("libras")},
        {&avion, avion.Edit[7], Lee::Descripcion, QStringLiteral("nudos")},
        {&avion, avion.Edit[11], Lee::Descripcion, QStringLiteral("libras por hora")},
        {&avion, avion.Edit[15], Lee::Descripcion, QStringLiteral("pies por minuto")},
    };
    for (const Caso& c : casos) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(Oido(c.control, c.lee).toStdString(), c.esperado.toStdString())
            << c.ventana->windowTitle().toStdString() << " / "
            << c.control->objectName().toStdString() << " / " << static_cast<int>(c.lee);
    }

    // Corrected and accepted again, the field is no longer said to be wrong.
    QTest::keyClicks(cor.Edit10, "pt1");
    QTest::mouseClick(cor.Button1, Qt::LeftButton);
    EXPECT_EQ(Oido(cor.Edit10, Lee::Descripcion), QString());

    // Every control the focus can reach has a name, and no control is named
    // by its identifier.
    const QRegularExpression identificador(
        QStringLiteral("^(Edit|ListBox|ComboBox|Panel|SpeedButton|Button|RadioButton|ListView|"
                       "Label|GroupBox|Image)\\d+$"));
    for (QWidget* v : std::initializer_list<QWidget*>{m, &vfr, &ifr, &ats, &cor, &avion}) {
        QList<QWidget*> controles = v->findChildren<QWidget*>();
        controles << v;
        for (QWidget* w : controles) {
            if (w->window() != v) continue;
            const QString nombre = Oido(w, Lee::Nombre);
            const std::string donde = v->windowTitle().toStdString() + " / " +
                                      w->metaObject()->className() + " " +
                                      w->objectName().toStdString();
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
    QToolButton* vor = ventana->SpeedButton[2];
    QTest::mouseClick(vor, Qt::LeftButton);
    EXPECT_EQ(Oido(vor, Lee::Marcada), QStringLiteral("no"));
    QTest::mouseClick(ventana->SpeedButton[5], Qt::LeftButton);
    EXPECT_EQ(Oido(ventana->SpeedButton[5], Lee::Marcada), QStringLiteral("si"));
    EXPECT_EQ(Oido(ventana->Image1, Lee::Descripcion),
              QStringLiteral("Ruta de LEMD a LEBL. Capas mostradas: poblaciones."));
    QTest::mouseClick(ventana->SpeedButton[21], Qt::LeftButton);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Oido(ventana->SpeedButton[n], Lee::Marcada), QStringLiteral("no")) << n;
    // Pressed through the screen reader's action, the switch works as clicked.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(vor);
    ASSERT_TRUE(i && i->actionInterface());
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(estado.CapaVOR);
    EXPECT_EQ(Oido(vor, Lee::Marcada), QStringLiteral("si"));
}

}  // namespace
