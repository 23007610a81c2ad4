// "Ruta automatica..." in the main window over the bundled database, driven
// by keys and clicks as a pilot does, the desktop answered by the test.
#include "route/DialogoRutaAutomatica.h"
#include "tests/EsperaArranque.h"
#include "tests/FakeServicios.h"
#include "tests/Piloto.h"
#include "ui/VentanaPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using piloto::Tecla;

namespace {

class RutaAutomaticaVentana : public ::testing::Test {
protected:
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<VentanaPrincipal> ventana;

    void SetUp() override
    {
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        ventana->FijarCarpetaDatos(QStringLiteral(NAVIROX_DATA "/"));
        ventana->show();
        ASSERT_TRUE(piloto::Activar(*ventana));
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        ASSERT_TRUE(EsperarArranque(*ventana));
        for (const char* t : {"lemd", "lebl", "300"}) {
            QTest::keyClicks(QApplication::focusWidget(), t);
            Tecla(QApplication::focusWidget(), Qt::Key_Tab);
        }
        Tecla(ventana->listaAeronaves, Qt::Key_Down);
        Tecla(ventana->listaAeronaves, Qt::Key_Tab);
        ASSERT_TRUE(ventana->botonRutaAutomatica->isEnabled());
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    }

    // Alt+U in the main window, the dialog handled by `enDialogo`.
    void AbrirRutaAutomatica(std::function<void(DialogoRutaAutomatica&)> enDialogo)
    {
        servicios.alMostrar = [enDialogo](QDialog& d) {
            auto* r = dynamic_cast<DialogoRutaAutomatica*>(&d);
            ASSERT_NE(r, nullptr);
            ASSERT_TRUE(piloto::Activar(*r));
            enDialogo(*r);
        };
        ASSERT_TRUE(piloto::Activar(*ventana));
        Tecla(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('|').toStdString();
    }

    // The finder's routes for the header's airports, as the command line gives them.
    std::vector<RutaAutomatica> Rutas(int alternativas)
    {
        OpcionesRutaAutomatica o;
        o.Nivel = 300;
        o.Alternativas = alternativas;
        BuscadorRutas b(estado);
        return b.Buscar(estado.Salida, estado.Destino, o);
    }
};

}  // namespace

TEST_F(RutaAutomaticaVentana, ConElTecladoLaPrimeraRutaLlenaLaLista)
{
    QString linea;
    AbrirRutaAutomatica([&](DialogoRutaAutomatica& d) {
        // Opened with the header's rules and level, searched at once.
        EXPECT_TRUE(d.opcionIfr->isChecked());
        EXPECT_EQ(d.campoNivel->text(), QStringLiteral("300"));
        ASSERT_EQ(d.listaRutas->count(), 1);
        linea = d.listaRutas->item(0)->text();
        // The keys go where the dialog has its focus: the routes found.
        ASSERT_EQ(d.focusWidget(), d.listaRutas);
        Tecla(d.focusWidget(), Qt::Key_Return);
    });
    const std::vector<RutaAutomatica> rutas = Rutas(1);
    ASSERT_EQ(rutas.size(), 1u);
    EXPECT_EQ(linea.toStdString(), LineaRutaAutomatica(1, rutas[0]));
    EXPECT_EQ(estado.Ruta, rutas[0].Filas);
    EXPECT_EQ(ventana->listaRuta->model()->rowCount(), static_cast<int>(rutas[0].Filas.size()));
    EXPECT_TRUE(servicios.preguntas.isEmpty());  // the list was empty
}

TEST_F(RutaAutomaticaVentana, ConElRatonLaSegundaDeTresSustituyeLaRutaTrasPreguntar)
{
    estado.Ruta.push_back({"CJN", "VOR", "CASTEJON", "115.60", "N40* 22.26'", "W2* 32.79'", "LE", ""});
    ventana->RutaCambiada();
    servicios.respuestas.push_back(true);
    AbrirRutaAutomatica([&](DialogoRutaAutomatica& d) {
        Tecla(d.campoAlternativas, Qt::Key_Up);
        Tecla(d.campoAlternativas, Qt::Key_Up);
        QTest::mouseClick(d.botonBuscar, Qt::LeftButton);
        ASSERT_EQ(d.listaRutas->count(), 3);
        piloto::Clic(*d.listaRutas, 1);
        QTest::mouseClick(d.botonAceptar, Qt::LeftButton);
    });
    const std::vector<RutaAutomatica> rutas = Rutas(3);
    ASSERT_EQ(rutas.size(), 3u);
    EXPECT_EQ(estado.Ruta, rutas[1].Filas);
    ASSERT_EQ(servicios.preguntas.size(), 1);

    // The options are remembered: the next time it opens with three routes.
    EXPECT_EQ(servicios.numerosAjustes[QStringLiteral("RutaAutomatica/Alternativas")], 3);
    AbrirRutaAutomatica([&](DialogoRutaAutomatica& d) {
        EXPECT_EQ(d.campoAlternativas->value(), 3);
        EXPECT_EQ(d.listaRutas->count(), 3);
        Tecla(d.listaRutas, Qt::Key_Escape);
    });
    EXPECT_EQ(estado.Ruta, rutas[1].Filas);
}

TEST_F(RutaAutomaticaVentana, SinRutaLoDiceEnElDialogoYNoCambiaNada)
{
    AbrirRutaAutomatica([&](DialogoRutaAutomatica& d) {
        // No airway point within 1 NM of the departure.
        d.campoRadio->selectAll();
        QTest::keyClicks(d.campoRadio, "1");
        Tecla(d.campoRadio, Qt::Key_Return);
        EXPECT_EQ(d.listaRutas->count(), 0);
        EXPECT_FALSE(d.botonAceptar->isEnabled());
        EXPECT_TRUE(d.rotuloResultado->text().startsWith(QStringLiteral("ninguna aerov")))
            << d.rotuloResultado->text().toStdString();
        // A field that is no number is marked and not searched with.
        d.campoRadio->selectAll();
        QTest::keyClicks(d.campoRadio, "x");
        Tecla(d.campoRadio, Qt::Key_Return);
        EXPECT_EQ(d.listaRutas->count(), 0);
        // A radius past half the Earth gets the command line's message.
        d.campoRadio->selectAll();
        QTest::keyClicks(d.campoRadio, "20000");
        Tecla(d.campoRadio, Qt::Key_Return);
        EXPECT_EQ(d.listaRutas->count(), 0);
        EXPECT_EQ(d.rotuloResultado->text(),
                  QStringLiteral("El radio no puede pasar de 10829 millas, media vuelta a la "
                                 "Tierra."));
        Tecla(d.listaRutas, Qt::Key_Escape);
    });
    EXPECT_TRUE(estado.Ruta.empty());
    EXPECT_EQ(servicios.modales, 1);
}
