// The route buttons of the main window, with the dialogs' part played by
// FakeServicios::alMostrar.
#include "route/ControlesRutaQt.h"
#include "route/TfBuscaATS.h"
#include "route/TfBuscaIFR.h"
#include "route/TfBuscaVFR.h"
#include "route/TfNuevoCOR.h"

#include "tests/FakeServicios.h"
#include "tests/Piloto.h"
#include "tests/route/DatosRuta.h"
#include "ui/TfMain.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace datos_ruta;

class BotonesRuta : public ::testing::Test {
protected:
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<TfMain> ventana;

    void SetUp() override
    {
        AgregarRadioayuda(estado.Radioayudas, "CJN", "VOR", "40371667", "-2546667", "CASTEJON",
                          "115.60", "LEC");
        AgregarRadioayuda(estado.Radioayudas, "BAGAS", "FIX", "41000000", "-3000000", "", "",
                          "LEC");
        AgregarRadioayuda(estado.Radioayudas, "PRADO", "NDB", "42000000", "-4000000", "PRADO",
                          "330.", "LEC");
        estado.Poblaciones.Agregar({"MADRID", "40493556", "-3566764"});
        AgregarAerovia(estado.Aerovias, "A1",
                       {{"CJN", "40371667"},
                        {"BAGAS", "41000000"},
                        {"PRADO", "42000000"},
                        {"OTRO", "43000000"}});
        AgregarAerovia(estado.Aerovias, "B2", {{"ROSAL", "39000000"}, {"CJN", "40371667"}});
        // The map is drawn around the departure and destination.
        estado.Salida = {"LEMD", "MADRID", "N40* 29.61'", "W3* 34.01'", "1998"};
        estado.Destino = {"LEBL", "BARCELONA", "N41* 17.82'", "E2* 04.68'", "12"};
        ventana = std::make_unique<TfMain>(estado, servicios);
        ventana->HabilitarAcciones(true);
    }
    void Pulsar(int n) { ventana->SpeedButton[static_cast<size_t>(n)]->click(); }
    int FilasVistas() const { return ventana->ListView1->model()->rowCount(); }
    std::string Idents() const
    {
        std::string r;
        for (const auto& f : estado.Ruta) r += f[ColRuta::Ident] + "/" + f[ColRuta::ATS] + " ";
        return r;
    }
    void Ruta(std::initializer_list<const char*> idents)
    {
        estado.Ruta.clear();
        for (const char* id : idents) estado.Ruta.push_back(Fila(id, std::string("T") + id));
        ventana->RutaCambiada();
    }
};

TEST_F(BotonesRuta, AnadirPuntoIFRAlFinal)
{
    Ruta({"A", "B"});
    ventana->SeleccionarFila(0);
    servicios.alMostrar = [](QDialog& d) {
        auto* b = dynamic_cast<TfBuscaIFR*>(&d);
        ASSERT_TRUE(b);
        b->Edit1->setText("CJN");
        b->Edit1Exit();
        piloto::DobleClic(*b->ListBox1, 0);
    };
    Pulsar(7);
    EXPECT_EQ(servicios.modales, 1);
    ASSERT_EQ(estado.UltimaFila(), 2);
    EXPECT_EQ(estado.Ruta[2], (FilaRuta{"CJN", "VOR", "CASTEJON", "115.60", "N40* 22.30'",
                                        "W2* 32.80'", "LEC", ""}));
    EXPECT_EQ(FilasVistas(), 3);
}

TEST_F(BotonesRuta, AnadirPuntoVFRYCierreSinEleccion)
{
    ventana->RadioButton1->setChecked(true);
    servicios.alMostrar = [](QDialog& d) {
        auto* b = dynamic_cast<TfBuscaVFR*>(&d);
        ASSERT_TRUE(b);
        b->Edit1->setText("MAD");
        b->Edit1Exit();
        piloto::DobleClic(*b->ListBox1, 0);
    };
    Pulsar(7);
    ASSERT_EQ(estado.UltimaFila(), 0);
    EXPECT_EQ(estado.Ruta[0],
              (FilaRuta{"MADRI", "FIX", "MADRID", "", "N40* 29.61'", "W3* 34.01'", "ESP", ""}));
    servicios.alMostrar = nullptr;  // the close box
    Pulsar(7);
    EXPECT_EQ(servicios.modales, 2);
    EXPECT_EQ(estado.UltimaFila(), 0);
}

TEST_F(BotonesRuta, AeroviaSoloEnIFRConRuta)
{
    Pulsar(8);  // empty route
    ventana->RadioButton1->setChecked(true);
    Ruta({"CJN"});
    Pulsar(8);  // VFR
    EXPECT_EQ(servicios.modales, 0);
    ventana->RadioButton2->setChecked(true);
    Pulsar(8);  // closed with the close box
    EXPECT_EQ(servicios.modales, 1);
    EXPECT_EQ(Idents(), "CJN/TCJN ");
}

TEST_F(BotonesRuta, AeroviaDesdeLaUltimaFila)
{
    Ruta({"X", "CJN"});
    ventana->SeleccionarFila(0);  // the entry is still the last row
    servicios.alMostrar = [this](QDialog& d) {
        auto* b = dynamic_cast<TfBuscaATS*>(&d);
        ASSERT_TRUE(b);
        EXPECT_EQ(estado.EntradaAerovia, "CJN");
        ASSERT_EQ(b->ListBox1->count(), 1);
        piloto::Clic(*b->ListBox1, 0);
        piloto::DobleClic(*b->ListBox2, 1);
    };
    Pulsar(8);
    EXPECT_EQ(Idents(), "X/TX CJN/A1    BAGAS/A1    PRADO/ ");
    EXPECT_EQ(FilasVistas(), 4);
    EXPECT_TRUE(servicios.mensajes.isEmpty());
}

TEST_F(BotonesRuta, AeroviaConPuntoDesconocidoAvisa)
{
    Ruta({"CJN"});
    servicios.alMostrar = [](QDialog& d) {
        auto* b = static_cast<TfBuscaATS*>(&d);
        piloto::Clic(*b->ListBox1, 0);
        piloto::DobleClic(*b->ListBox2, 2);  // OTRO has no beacon or fix row
    };
    Pulsar(8);
    EXPECT_EQ(Idents(), "CJN/A1    BAGAS/A1    PRADO/ ");
    const QString aviso = QStringLiteral(
        "Estos puntos de la aerov\u00eda no est\u00e1n en la base de "
        "datos de radioayudas y no se han a\u00f1adido a la ruta: OTRO");
    EXPECT_EQ(servicios.mensajes, QStringList(aviso));
}

TEST_F(BotonesRuta, PorCoordenadas)
{
    servicios.alMostrar = [](QDialog& d) {
        auto* c = dynamic_cast<TfNuevoCOR*>(&d);
        ASSERT_TRUE(c);
        c->Edit10->setText("PT1");
        c->ComboBox1->setEditText("N");
        c->Edit1->setText("40");
        c->Edit2->setText("5");
        c->Edit3->setText("18");
        c->ComboBox2->setEditText("W");
        c->Edit4->setText("003");
        c->Edit5->setText("41");
        c->Edit6->setText("30");
        QTest::mouseClick(c->Button1, Qt::LeftButton);
    };
    Pulsar(9);
    ASSERT_EQ(estado.UltimaFila(), 0);
    EXPECT_EQ(estado.Ruta[0],
              (FilaRuta{"PT1", "FIX", "PT1", "", "N40* 05.30'", "W3* 41.50'", "LE", ""}));
}

// Every button redraws the map, also when it changes nothing.
TEST_F(BotonesRuta, SiempreRedibujaElMapa)
{
    for (int n : {7, 8, 9, 10, 11, 12}) {
        ventana->Image1->clear();
        Pulsar(n);
        EXPECT_FALSE(ventana->Image1->pixmap().isNull()) << n;
    }
    EXPECT_EQ(servicios.modales, 2);  // "A\u00F1adir Punto" and "Por Coordenadas", closed at once
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join("|").toStdString();
}

TEST_F(BotonesRuta, SubirBajarEliminar)
{
    struct Caso {
        int boton;
        int seleccion;
        const char* queda;
        int seleccionDespues;
    };
    const Caso casos[] = {
        {10, 1, "B/TA A/TB C/TC ", 1},   {10, 0, "A/TA B/TB C/TC ", 0},
        {10, -1, "A/TA B/TB C/TC ", -1}, {11, 1, "A/TA C/TB B/TC ", 1},
        {11, 2, "A/TA B/TB C/TC ", 2},   {11, -1, "A/TA B/TB C/TC ", -1},
        {12, 1, "A/TA C/TC ", -1},       {12, -1, "A/TA B/TB C/TC ", -1},
    };
    for (const auto& c : casos) {
        Ruta({"A", "B", "C"});
        ventana->SeleccionarFila(c.seleccion);
        Pulsar(c.boton);
        EXPECT_EQ(Idents(), c.queda) << c.boton << " " << c.seleccion;
        EXPECT_EQ(FilasVistas(), estado.UltimaFila() + 1);
        EXPECT_EQ(ventana->FilaSeleccionada(), c.seleccionDespues) << c.boton << " " << c.seleccion;
    }
    Ruta({"A"});
    ventana->SeleccionarFila(0);
    Pulsar(12);
    EXPECT_EQ(estado.UltimaFila(), -1);
    EXPECT_EQ(FilasVistas(), 0);
}

}  // namespace

namespace {

// Ctrl+V in the route list appends the clipboard's route; an unknown point
// asks first and adds what was understood only on "yes"; Ctrl+C puts the
// route as the flight plan message writes it on the clipboard.
TEST_F(BotonesRuta, PegarYCopiarRutaConElTeclado)
{
    estado.Aeropuertos.Agregar({"LEMD", "MADRID", "40493556", "-3566764", "1998"});
    estado.Aeropuertos.Agregar({"LEBL", "BARCELONA", "41297078", "2078464", "12"});
    ventana->show();
    ventana->ListView1->setFocus();
    auto pegar = [&](const char* texto) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(texto));
        QTest::keyClick(ventana->ListView1, Qt::Key_V, Qt::ControlModifier);
    };

    pegar("LEMD N0450F350 CJN A1 PRADO LEBL");
    EXPECT_EQ(Idents(), "CJN/A1    BAGAS/A1    PRADO/ ");
    EXPECT_EQ(ventana->Edit1->text(), QStringLiteral("LEMD"));
    EXPECT_EQ(ventana->Edit2->text(), QStringLiteral("LEBL"));
    EXPECT_EQ(ventana->Edit3->text(), QStringLiteral("350"));
    EXPECT_EQ(ventana->Panel2->text(), QStringLiteral("BARCELONA"));
    EXPECT_EQ(FilasVistas(), 3);
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();

    QTest::keyClick(ventana->ListView1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("CJN A1 PRADO"));

    pegar("LEMD XYZZY BAGAS LEBL");
    ASSERT_EQ(servicios.preguntas.size(), 1);
    EXPECT_TRUE(servicios.preguntas[0].contains(QStringLiteral("XYZZY")));
    EXPECT_EQ(estado.Ruta.size(), 3u);

    servicios.respuestas.push_back(true);
    pegar("LEMD XYZZY BAGAS LEBL");
    EXPECT_EQ(Idents(), "CJN/A1    BAGAS/A1    PRADO/ BAGAS/ ");
    EXPECT_EQ(FilasVistas(), 4);

    // Nothing to paste: the pilot is told, and the route stays as it was.
    pegar(" \r\n");
    ASSERT_EQ(servicios.errores.size(), 1);
    EXPECT_EQ(servicios.errores[0],
              QStringLiteral("El portapapeles no tiene ninguna ruta que pegar."));
    EXPECT_EQ(estado.Ruta.size(), 4u);
}

}  // namespace
