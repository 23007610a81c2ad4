// A pilot at the main window with the keyboard and the mouse: the route
// list brings every point added or moved into sight, and a file no desktop
// program can show is still found.
#include "aircraft/FichaAeronaveQt.h"
#include "route/DialogoAerovia.h"
#include "route/DialogoBuscarPunto.h"
#include "route/DialogoCoordenadas.h"
#include "tests/VentanaEnCarpeta.h"
#include "tests/Piloto.h"
#include "ui/VentanaPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using piloto::Tecla;
using piloto::Visible;

class Piloto : public VentanaEnCarpeta {
protected:
    // The fixture database, with the points of its airway UN725 as fixes.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CopiarFixtures(
            {"airports.txt", "navaids.txt", "pueblos.txt", "ats.txt", "aeronaves.pln"}));
        QFile fijos(datos.filePath(QStringLiteral("waypoints.txt")));
        ASSERT_TRUE(fijos.open(QIODevice::WriteOnly));
        fijos.write(
            "XYZ|40123456|-3123456|LEMD\r\nAAA|40000000|-3000000|LEMD\r\n"
            "BBB|41000000|-2000000|LEMD\r\nCCC|42000000|-1000000|LEMD\r\n");
        fijos.close();

        ASSERT_NO_FATAL_FAILURE(Arrancar());
        // The header by keyboard: departure, destination, level, aircraft.
        for (const char* t : {"lemd", "lebl", "350"}) {
            QTest::keyClicks(QApplication::focusWidget(), t);
            Tecla(QApplication::focusWidget(), Qt::Key_Tab);
        }
        Tecla(ventana->listaAeronaves, Qt::Key_Down);
        Tecla(ventana->listaAeronaves, Qt::Key_Tab);
        ASSERT_TRUE(ventana->botonAnadirPunto->isEnabled());
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    }

    // A route longer than the list can show, ending at the airway's first point.
    void RutaLarga()
    {
        estado.Ruta.clear();
        for (int i = 0; i < 39; ++i) {
            const std::string id = "P" + std::to_string(i);
            estado.Ruta.push_back({id, "FIX", id, "", "N40* 07.41'", "W3* 07.41'", "LEMD", ""});
        }
        estado.Ruta.push_back({"AAA", "FIX", "AAA", "", "N40* 00.00'", "W3* 00.00'", "LEMD", ""});
        ventana->RutaCambiada();
        // Back to the top of the list (Home alone does not move a list whose
        // first row is already the current one).
        Tecla(ventana->listaRuta, Qt::Key_End);
        Tecla(ventana->listaRuta, Qt::Key_Home);
    }
    void Pulsar(QToolButton* VentanaPrincipal::*boton)
    {
        QTest::mouseClick((*ventana).*boton, Qt::LeftButton);
    }
};

TEST_F(Piloto, LaRutaMuestraElPuntoAnadido)
{
    struct Caso {
        const char* como;
        QToolButton* VentanaPrincipal::*boton;
        std::function<void(QDialog&)> dialogo;
        int anadidas;
    };
    const Caso casos[] = {
        {"busqueda", &VentanaPrincipal::botonAnadirPunto,
         [](QDialog& d) {
             auto& b = dynamic_cast<DialogoBuscarPunto&>(d);
             ASSERT_TRUE(piloto::Activar(d));
             QTest::keyClicks(b.campoBusqueda, "xyz");
             Tecla(b.campoBusqueda, Qt::Key_Tab);
             Tecla(b.listaPuntos, Qt::Key_Down);
             Tecla(b.listaPuntos, Qt::Key_Return);
         },
         1},
        {"aerovia", &VentanaPrincipal::botonAerovia,
         [](QDialog& d) {
             auto& b = dynamic_cast<DialogoAerovia&>(d);
             piloto::DobleClic(*b.listaSalidas, 1);
         },
         2},
        {"coordenadas", &VentanaPrincipal::botonPorCoordenadas,
         [](QDialog& d) {
             auto& c = dynamic_cast<DialogoCoordenadas&>(d);
             ASSERT_TRUE(piloto::Activar(d));
             QTest::keyClicks(c.campoIdent, "pt1");
             // Tab goes through the fields in this order; each gets its text.
             for (auto [campo, texto] : {std::pair<QWidget*, const char*>{c.hemisferioLatitud, "n"},
                                         {c.gradosLatitud, "40"},
                                         {c.minutosLatitud, "5"},
                                         {c.segundosLatitud, "18"},
                                         {c.hemisferioLongitud, "w"},
                                         {c.gradosLongitud, "3"},
                                         {c.minutosLongitud, "41"},
                                         {c.segundosLongitud, "30"}}) {
                 Tecla(QApplication::focusWidget(), Qt::Key_Tab);
                 QWidget* foco = QApplication::focusWidget();
                 ASSERT_TRUE(foco == campo || foco->parentWidget() == campo)
                     << campo->objectName().toStdString();
                 QTest::keyClicks(foco, texto);
             }
             EXPECT_EQ(c.hemisferioLongitud->currentText(), "W");
             EXPECT_EQ(c.segundosLongitud->text(), "30");
             QTest::mouseClick(c.botonAceptar, Qt::LeftButton);
         },
         1},
    };
    for (const Caso& c : casos) {
        RutaLarga();
        QTreeView* l = ventana->listaRuta;
        ASSERT_FALSE(Visible(*l, estado.UltimaFila())) << c.como;
        servicios.alMostrar = c.dialogo;
        Pulsar(c.boton);
        ASSERT_EQ(estado.UltimaFila(), 39 + c.anadidas) << c.como;
        EXPECT_TRUE(Visible(*l, estado.UltimaFila())) << c.como;
        EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    }
    EXPECT_EQ(estado.Ruta.back()[ColRuta::Latitud], "N40* 05.30'");
}

// A point moved out of the visible part of the list comes into sight.
TEST_F(Piloto, LaRutaMuestraElPuntoMovido)
{
    RutaLarga();
    QTreeView* l = ventana->listaRuta;
    Tecla(l, Qt::Key_End);  // the end in sight: the first row shown is far down
    const int arriba = l->indexAt(QPoint(2, 2)).row();
    ASSERT_GT(arriba, 0);
    piloto::Clic(*l, arriba);
    ASSERT_EQ(ventana->FilaSeleccionada(), arriba);
    ASSERT_FALSE(Visible(*l, arriba - 1));
    Pulsar(&VentanaPrincipal::botonSubirPunto);  // "Subir Punto"
    EXPECT_TRUE(Visible(*l, arriba - 1));
    EXPECT_EQ(ventana->FilaSeleccionada(), arriba - 1);  // the selection follows the point

    Tecla(l, Qt::Key_Home);
    const int abajo = l->indexAt(QPoint(2, l->viewport()->height() - 2)).row();
    ASSERT_GT(abajo, 0);
    piloto::Clic(*l, abajo - 1);  // the last row wholly shown
    ASSERT_FALSE(Visible(*l, abajo));
    Pulsar(&VentanaPrincipal::botonBajarPunto);  // "Bajar Punto"
    EXPECT_TRUE(Visible(*l, abajo));
}

// The whole route with the keyboard alone: a beacon found by its name, a
// stretch of its airway, a point by coordinates, a point moved and deleted.
TEST_F(Piloto, RutaSoloConElTeclado)
{
    // Back in the main window when a dialog has closed, as the desktop does.
    auto alt = [this](Qt::Key k) {
        ASSERT_TRUE(piloto::Activar(*ventana));
        Tecla(QApplication::focusWidget(), k, Qt::AltModifier);
    };
    servicios.alMostrar = [](QDialog& d) {
        ASSERT_TRUE(piloto::Activar(d));
        QWidget* foco = QApplication::focusWidget();
        if (auto* b = dynamic_cast<DialogoBuscarPunto*>(&d)) {
            QTest::keyClicks(b->campoBusqueda, "aaa");
            Tecla(b->campoBusqueda, Qt::Key_Tab);
            Tecla(b->listaPuntos, Qt::Key_Down);
            Tecla(b->listaPuntos, Qt::Key_Return);
        } else if (auto* a = dynamic_cast<DialogoAerovia*>(&d)) {
            // The airway the list opens on is chosen; Tab to its exits.
            Tecla(foco, Qt::Key_Tab);
            Tecla(a->listaSalidas, Qt::Key_Down);  // the second exit, CCC
            Tecla(a->listaSalidas, Qt::Key_Return);
        } else if (auto* c = dynamic_cast<DialogoCoordenadas*>(&d)) {
            ASSERT_EQ(foco, c->campoIdent);
            for (const char* texto : {"pt1", "n", "40", "5", "18", "w", "3", "41", "30"}) {
                QTest::keyClicks(QApplication::focusWidget(), texto);
                Tecla(QApplication::focusWidget(), Qt::Key_Tab);
            }
            Tecla(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);  // "Aceptar"
        }
    };
    alt(Qt::Key_A);  // "Anadir Punto"
    alt(Qt::Key_V);  // "Aerovia"
    alt(Qt::Key_C);  // "Por Coordenadas"
    ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    std::string idents;
    for (const auto& f : estado.Ruta) idents += f[ColRuta::Ident] + "/" + f[ColRuta::ATS] + " ";
    EXPECT_EQ(idents, "AAA/UN725 BBB/UN725 CCC/ PT1/ ");

    // Into the route list, onto BBB, down one place: the legs AAA-CCC and
    // CCC-BBB are on UN725 (both points in its record), so the rows keep it;
    // the selection follows BBB.
    QTreeView* l = ventana->listaRuta;
    ASSERT_TRUE(piloto::Activar(*ventana));
    for (int i = 0; i < 20 && QApplication::focusWidget() != l; ++i)
        Tecla(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), l);
    Tecla(l, Qt::Key_Home);
    Tecla(l, Qt::Key_Down);
    ASSERT_EQ(ventana->FilaSeleccionada(), 1);
    auto ruta = [this] {
        std::string r;
        for (const auto& f : estado.Ruta) r += f[ColRuta::Ident] + "/" + f[ColRuta::ATS] + " ";
        return r;
    };
    alt(Qt::Key_B);  // "Bajar Punto"
    EXPECT_EQ(ruta(), "AAA/UN725 CCC/UN725 BBB/ PT1/ ");
    EXPECT_EQ(ventana->FilaSeleccionada(), 2);
    // "Eliminar Punto": BBB; the new leg CCC-PT1 is on no airway.
    alt(Qt::Key_E);
    EXPECT_EQ(ruta(), "AAA/UN725 CCC/ PT1/ ");

    // The last point, clicked, up two places by key (AAA-PT1 is on no
    // airway), then down by a click on the button.
    piloto::Clic(*l, 2);
    ASSERT_EQ(ventana->FilaSeleccionada(), 2);
    alt(Qt::Key_S);  // "Subir Punto"
    alt(Qt::Key_S);
    EXPECT_EQ(ruta(), "PT1/ AAA/ CCC/ ");
    EXPECT_EQ(ventana->FilaSeleccionada(), 0);
    Pulsar(&VentanaPrincipal::botonBajarPunto);
    EXPECT_EQ(ruta(), "AAA/ PT1/ CCC/ ");
    EXPECT_EQ(ventana->FilaSeleccionada(), 1);
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
}

// No program for the map picture: the user is told where the file is.
// The aircraft dialogs by the keyboard alone: Alt+N opens the new aircraft's,
// typed and accepted with Alt+A; Alt+M opens the chosen aircraft's.
TEST_F(Piloto, AeronavesSoloConElTeclado)
{
    const size_t antes = estado.Aeronaves.size();
    servicios.alMostrar = [&](QDialog& d) {
        ASSERT_TRUE(piloto::Activar(d));
        QTest::keyClicks(QApplication::focusWidget(), "DASH8");
        Tecla(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        EXPECT_FALSE(d.isVisible());  // accepted and closed
    };
    Tecla(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(servicios.modales, 1);
    ASSERT_EQ(estado.Aeronaves.size(), antes + 1);
    EXPECT_EQ(estado.Aeronaves.back().Identificacion, "DASH8");

    QString mostrado;
    servicios.alMostrar = [&](QDialog& d) {
        mostrado = dynamic_cast<FichaAeronave&>(d).campoIdentificacion->text();
    };
    ASSERT_TRUE(piloto::Activar(*ventana));
    Tecla(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(servicios.modales, 2);
    EXPECT_EQ(mostrado, ventana->listaAeronaves->currentText());
}

TEST_F(Piloto, SinVisorSeDiceDondeQuedaElArchivo)
{
    QTemporaryDir carpeta;
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(carpeta.path()));
    servicios.abreDocumentos = false;
    Pulsar(&VentanaPrincipal::botonEnviarAlVisor);
    QDir::setCurrent(antes);
    const QString ruta = QDir::toNativeSeparators(carpeta.filePath("plan_de_vuelo.bmp"));
    EXPECT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(servicios.mensajes,
              QStringList(QStringLiteral("No hay ning\u00fan programa del escritorio que pueda "
                                         "mostrar el archivo. Se ha guardado en:\n") +
                          ruta));
}

}  // namespace
