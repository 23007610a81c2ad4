// The route buttons of the main window, with the dialogs' part played by
// FakeServicios::alMostrar.
#include "route/ControlesRutaQt.h"
#include "route/DialogoAerovia.h"
#include "route/DialogoBuscarPunto.h"
#include "route/DialogoCoordenadas.h"

#include "tests/FakeServicios.h"
#include "tests/Piloto.h"
#include "tests/route/DatosRuta.h"
#include "ui/VentanaPrincipal.h"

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
#include <utility>

namespace {

using namespace datos_ruta;

class BotonesRuta : public ::testing::Test {
protected:
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<VentanaPrincipal> ventana;

    void SetUp() override
    {
        AgregarRadioayuda(estado.Radioayudas, "CJN", "VOR", "40371667", "-2546667", "CASTEJON",
                          "115.60", "LEC");
        AgregarRadioayuda(estado.Radioayudas, "BAGAS", "FIX", "41000000", "-3000000", "", "",
                          "LEC");
        AgregarRadioayuda(estado.Radioayudas, "PRADO", "NDB", "42000000", "-4000000", "PRADO",
                          "330.", "LEC");
        estado.Poblaciones.Agregar({"MADRID", "40493556", "-3566764"});
        // The second value of each airway point is matched against the latitude of the route row.
        // A CJN at another latitude gets no airway offered, as AeroviaDesdeLaUltimaFila shows.
        // OTRO has no radio-aid row, which AeroviaConPuntoDesconocidoAvisa relies on.
        AgregarAerovia(estado.Aerovias, "A1",
                       {{"CJN", "40371667"},
                        {"BAGAS", "41000000"},
                        {"PRADO", "42000000"},
                        {"OTRO", "43000000"}});
        // B2 also passes through CJN, yet the airway dialog lists a single airway from it.
        AgregarAerovia(estado.Aerovias, "B2", {{"ROSAL", "39000000"}, {"CJN", "40371667"}});
        // The map is drawn around the departure and destination.
        estado.Salida = {"LEMD", "MADRID", "N40* 29.61'", "W3* 34.01'", "1998"};
        estado.Destino = {"LEBL", "BARCELONA", "N41* 17.82'", "E2* 04.68'", "12"};
        // The window is built only after the tables and airports are filled, because it reads them
        // from estado.
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        ventana->HabilitarAcciones(true);
    }
    // A pointer to member lets case tables name a button and report its text on failure.
    QToolButton* Boton(QToolButton* VentanaPrincipal::*boton) const { return (*ventana).*boton; }
    void Pulsar(QToolButton* VentanaPrincipal::*boton)
    {
        QTest::mouseClick(Boton(boton), Qt::LeftButton);
    }
    // Rows shown by the view are compared with estado.Ruta to catch a list that was not refreshed.
    int FilasVistas() const { return ventana->listaRuta->model()->rowCount(); }
    // A click on the route's line `fila`; -1 leaves none chosen, a Ctrl+click
    // taking the choice off the line that has it.
    void ElegirFila(int fila)
    {
        ventana->show();
        // The window is shown first so that clicks reach the list. A Ctrl+click on the chosen row
        // clears the choice, giving -1.
        if (fila >= 0) piloto::Clic(*ventana->listaRuta, fila);
        else if (const int elegida = ventana->FilaSeleccionada(); elegida >= 0)
            piloto::Clic(*ventana->listaRuta, elegida, Qt::ControlModifier);
        // An ASSERT inside a void helper only returns from the helper; the calling loop goes on.
        ASSERT_EQ(ventana->FilaSeleccionada(), fila);
    }
    std::string Idents() const
    {
        std::string r;
        // Each row becomes Ident/ATS plus a space. Airways set through the airway dialog come out
        // padded to five characters, so "A1" is followed by four spaces: three of padding and the
        // separator.
        for (const auto& f : estado.Ruta) r += f[ColRuta::Ident] + "/" + f[ColRuta::ATS] + " ";
        return r;
    }
    void Ruta(std::initializer_list<const char*> idents)
    {
        estado.Ruta.clear();
        // Each point gets the airway "T" plus its identifier, for example A gets TA. No table
        // holds these airways, so a cleared airway shows up as an empty ATS.
        for (const char* id : idents) estado.Ruta.push_back(Fila(id, std::string("T") + id));
        // estado was edited directly, so the window is told to refresh its list.
        ventana->RutaCambiada();
    }
    // A route text put on the clipboard and pasted with Ctrl+V in the list.
    void Pegar(const char* texto)
    {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(texto));
        // Ctrl+V is sent to the route list, which therefore needs keyboard focus for the shortcut
        // to apply.
        QTest::keyClick(ventana->listaRuta, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(BotonesRuta, AnadirPuntoIFRAlFinal)
{
    Ruta({"A", "B"});
    ElegirFila(0);
    servicios.alMostrar = [](QDialog& d) {
        auto* b = dynamic_cast<DialogoBuscarPunto*>(&d);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->windowTitle(), "Seleccionar Punto de Ruta IFR");
        ASSERT_TRUE(piloto::Activar(*b));
        // Lower-case "cjn" still finds CJN. Tab leaves the field so the list holds the matches
        // before the double-click on its first row.
        QTest::keyClicks(b->campoBusqueda, "cjn");
        piloto::Tecla(b->campoBusqueda, Qt::Key_Tab);
        piloto::DobleClic(*b->listaPuntos, 0);
    };
    Pulsar(&VentanaPrincipal::botonAnadirPunto);
    EXPECT_EQ(servicios.modales, 1);
    // The point lands at row 2, after A and B, even though row 0 was selected.
    ASSERT_EQ(estado.UltimaFila(), 2);
    EXPECT_EQ(estado.Ruta[2], (FilaRuta{"CJN", "VOR", "CASTEJON", "115.60", "N40* 22.30'",
                                        "W2* 32.80'", "LEC", ""}));
    EXPECT_EQ(FilasVistas(), 3);
}

TEST_F(BotonesRuta, AnadirPuntoVFRYCierreSinEleccion)
{
    // With VFR chosen, the search offers towns: "mad" finds MADRID, whose identifier is cut to
    // MADRI with the ESP country code.
    QTest::mouseClick(ventana->opcionVfr, Qt::LeftButton);
    servicios.alMostrar = [](QDialog& d) {
        auto* b = dynamic_cast<DialogoBuscarPunto*>(&d);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->windowTitle(), "Seleccionar Punto de Ruta VFR");
        ASSERT_TRUE(piloto::Activar(*b));
        QTest::keyClicks(b->campoBusqueda, "mad");
        piloto::Tecla(b->campoBusqueda, Qt::Key_Tab);
        piloto::DobleClic(*b->listaPuntos, 0);
    };
    Pulsar(&VentanaPrincipal::botonAnadirPunto);
    ASSERT_EQ(estado.UltimaFila(), 0);
    EXPECT_EQ(estado.Ruta[0],
              (FilaRuta{"MADRI", "FIX", "MADRID", "", "N40* 29.61'", "W3* 34.01'", "ESP", ""}));
    servicios.alMostrar = nullptr;  // the close box
    Pulsar(&VentanaPrincipal::botonAnadirPunto);
    // Both openings count as modals, and the second one adds nothing to the route.
    EXPECT_EQ(servicios.modales, 2);
    EXPECT_EQ(estado.UltimaFila(), 0);
}

TEST_F(BotonesRuta, AeroviaSoloEnIFRConRuta)
{
    // Neither click opens a dialog: the first has an empty route and the second is made in VFR.
    Pulsar(&VentanaPrincipal::botonAerovia);  // empty route
    QTest::mouseClick(ventana->opcionVfr, Qt::LeftButton);
    Ruta({"CJN"});
    Pulsar(&VentanaPrincipal::botonAerovia);  // VFR
    EXPECT_EQ(servicios.modales, 0);
    QTest::mouseClick(ventana->opcionIfr, Qt::LeftButton);
    Pulsar(&VentanaPrincipal::botonAerovia);  // closed with the close box
    EXPECT_EQ(servicios.modales, 1);
    EXPECT_EQ(Idents(), "CJN/TCJN ");
}

TEST_F(BotonesRuta, AeroviaDesdeLaUltimaFila)
{
    // A namesake of the airways' CJN, elsewhere: no airway is offered.
    Ruta({"X", "CJN"});
    servicios.alMostrar = [](QDialog& d) {
        auto* b = dynamic_cast<DialogoAerovia*>(&d);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->listaAerovias->count(), 0);
    };
    Pulsar(&VentanaPrincipal::botonAerovia);
    EXPECT_EQ(Idents(), "X/TX CJN/TCJN ");

    // Now the last row matches the latitude CJN has on the airways, while selecting row 0 leaves
    // the entry point as the last row.
    estado.Ruta.back()[ColRuta::Latitud] = "N40* 22.30'";  // the airways' CJN
    ElegirFila(0);                                         // the entry is still the last row
    servicios.alMostrar = [this](QDialog& d) {
        auto* b = dynamic_cast<DialogoAerovia*>(&d);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->puntoEntrada->text(), "CJN");
        ASSERT_EQ(b->listaAerovias->count(), 1);
        piloto::Clic(*b->listaAerovias, 0);
        // A1's exits after CJN are BAGAS, PRADO and OTRO, so row 1 is PRADO. CJN and BAGAS take
        // A1, and PRADO ends the segment with no airway.
        piloto::DobleClic(*b->listaSalidas, 1);
    };
    Pulsar(&VentanaPrincipal::botonAerovia);
    EXPECT_EQ(Idents(), "X/TX CJN/A1    BAGAS/A1    PRADO/ ");
    EXPECT_EQ(FilasVistas(), 4);
    EXPECT_TRUE(servicios.mensajes.isEmpty());
}

TEST_F(BotonesRuta, AeroviaConPuntoDesconocidoAvisa)
{
    Ruta({"CJN"});
    estado.Ruta.back()[ColRuta::Latitud] = "N40* 22.30'";
    servicios.alMostrar = [](QDialog& d) {
        auto* b = static_cast<DialogoAerovia*>(&d);
        piloto::Clic(*b->listaAerovias, 0);
        // Exit row 2 is OTRO. CJN, BAGAS and PRADO are still added, and OTRO is dropped with a
        // warning naming it.
        piloto::DobleClic(*b->listaSalidas, 2);  // OTRO has no beacon or fix row
    };
    Pulsar(&VentanaPrincipal::botonAerovia);
    EXPECT_EQ(Idents(), "CJN/A1    BAGAS/A1    PRADO/ ");
    const QString aviso = QStringLiteral(
        "Estos puntos de la aerov\u00eda no est\u00e1n en la base de "
        "datos de radioayudas y no se han a\u00f1adido a la ruta: OTRO");
    EXPECT_EQ(servicios.mensajes, QStringList(aviso));
}

TEST_F(BotonesRuta, PorCoordenadas)
{
    servicios.alMostrar = [](QDialog& d) {
        auto* c = dynamic_cast<DialogoCoordenadas*>(&d);
        ASSERT_TRUE(c);
        ASSERT_TRUE(piloto::Activar(*c));
        ASSERT_EQ(QApplication::focusWidget(), c->campoIdent);
        // Each field typed in, then Tab to the next one.
        for (const char* t : {"pt1", "n", "40", "5", "18", "w", "003", "41", "30"}) {
            QTest::keyClicks(QApplication::focusWidget(), t);
            piloto::Tecla(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::mouseClick(c->botonAceptar, Qt::LeftButton);
    };
    Pulsar(&VentanaPrincipal::botonPorCoordenadas);
    ASSERT_EQ(estado.UltimaFila(), 0);
    EXPECT_EQ(estado.Ruta[0],
              (FilaRuta{"PT1", "FIX", "PT1", "", "N40* 05.30'", "W3* 41.50'", "LE", ""}));
}

// Every button redraws the map, also when it changes nothing.
TEST_F(BotonesRuta, SiempreRedibujaElMapa)
{
    for (QToolButton* b : ventana->BotonesRuta()) {
        // The image is cleared before each click, so a non-null pixmap afterwards proves that this
        // button redrew the map.
        ventana->imagenMapa->clear();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(ventana->imagenMapa->pixmap().isNull()) << b->text().toStdString();
    }
    // "A\u00F1adir Punto", "Por Coordenadas" and "Ruta autom\u00E1tica", closed at once.
    EXPECT_EQ(servicios.modales, 3);
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join("|").toStdString();
}

TEST_F(BotonesRuta, SubirBajarEliminar)
{
    struct Caso {
        QToolButton* VentanaPrincipal::*boton;
        int seleccion;
        const char* queda;
        int seleccionDespues;
    };
    using V = VentanaPrincipal;
    // Moving a point clears the airway of every row whose leg changed. For example, raising B in
    // A,B,C gives B,A,C with both of them cleared, C keeping TC, and the selection following B to
    // row 0. Clicks with nothing chosen, or at the ends, change nothing.
    const Caso casos[] = {
        // The airways TA, TB and TC are in no table: every row whose leg
        // changed loses its airway, and the selection follows the point.
        {&V::botonSubirPunto, 1, "B/ A/ C/TC ", 0},
        {&V::botonSubirPunto, 0, "A/TA B/TB C/TC ", 0},
        {&V::botonSubirPunto, -1, "A/TA B/TB C/TC ", -1},
        {&V::botonBajarPunto, 1, "A/ C/ B/ ", 2},
        {&V::botonBajarPunto, 2, "A/TA B/TB C/TC ", 2},
        {&V::botonBajarPunto, -1, "A/TA B/TB C/TC ", -1},
        {&V::botonEliminarPunto, 1, "A/ C/TC ", -1},
        {&V::botonEliminarPunto, -1, "A/TA B/TB C/TC ", -1},
    };
    for (const auto& c : casos) {
        Ruta({"A", "B", "C"});
        ElegirFila(c.seleccion);
        Pulsar(c.boton);
        EXPECT_EQ(Idents(), c.queda) << Boton(c.boton)->text().toStdString() << " " << c.seleccion;
        // UltimaFila is the last index, so the view must show one row more than it; an empty route
        // gives -1 and 0.
        EXPECT_EQ(FilasVistas(), estado.UltimaFila() + 1);
        EXPECT_EQ(ventana->FilaSeleccionada(), c.seleccionDespues)
            << Boton(c.boton)->text().toStdString() << " " << c.seleccion;
    }
    Ruta({"A"});
    ElegirFila(0);
    Pulsar(&VentanaPrincipal::botonEliminarPunto);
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
    // The airports are needed for the pasted LEMD and LEBL to fill the header and the destination
    // name.
    estado.Aeropuertos.Agregar({"LEMD", "MADRID", "40493556", "-3566764", "1998"});
    estado.Aeropuertos.Agregar({"LEBL", "BARCELONA", "41297078", "2078464", "12"});
    ventana->show();
    ventana->listaRuta->setFocus();
    // The group N0450F350 sets the level to 350, and A1 between CJN and PRADO is expanded to
    // include BAGAS.
    Pegar("LEMD N0450F350 CJN A1 PRADO LEBL");
    EXPECT_EQ(Idents(), "CJN/A1    BAGAS/A1    PRADO/ ");
    EXPECT_EQ(ventana->campoSalida->text(), QStringLiteral("LEMD"));
    EXPECT_EQ(ventana->campoDestino->text(), QStringLiteral("LEBL"));
    EXPECT_EQ(ventana->campoNivel->text(), QStringLiteral("350"));
    EXPECT_EQ(ventana->nombreDestino->text(), QStringLiteral("BARCELONA"));
    EXPECT_EQ(FilasVistas(), 3);
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();

    QTest::keyClick(ventana->listaRuta, Qt::Key_C, Qt::ControlModifier);
    // Copying writes only the route part of the message, with the airway in place of the points it
    // covers.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("CJN A1 PRADO"));

    Pegar("LEMD XYZZY BAGAS LEBL");
    // The unknown XYZZY triggers one question. With no yes queued, the route keeps its three rows.
    ASSERT_EQ(servicios.preguntas.size(), 1);
    EXPECT_TRUE(servicios.preguntas[0].contains(QStringLiteral("XYZZY")));
    EXPECT_EQ(estado.Ruta.size(), 3u);

    servicios.respuestas.push_back(true);
    Pegar("LEMD XYZZY BAGAS LEBL");
    // After yes, BAGAS is appended and XYZZY is left out.
    EXPECT_EQ(Idents(), "CJN/A1    BAGAS/A1    PRADO/ BAGAS/ ");
    EXPECT_EQ(FilasVistas(), 4);

    // Nothing to paste: the pilot is told, and the route stays as it was.
    Pegar(" \r\n");
    // A paste of only blanks and a line break is reported once as an error and changes nothing.
    ASSERT_EQ(servicios.errores.size(), 1);
    EXPECT_EQ(servicios.errores[0],
              QStringLiteral("El portapapeles no tiene ninguna ruta que pegar."));
    EXPECT_EQ(estado.Ruta.size(), 4u);
}

// A route between other airports than the header's is asked about first,
// naming both pairs; "no" leaves everything as it was, "yes" adds its
// points and keeps the flight's airports.
TEST_F(BotonesRuta, PegarRutaDeOtrosAeropuertosPreguntaAntes)
{
    // Every airport shares the same coordinates; only the identifiers matter for the question.
    for (const auto& [ident, nombre] : {std::pair{"LEMD", "MADRID"},
                                        {"LEBL", "BARCELONA"},
                                        {"LEVC", "VALENCIA"},
                                        {"LEZL", "SEVILLA"}})
        estado.Aeropuertos.Agregar({ident, nombre, "40000000", "-3000000", "100"});
    ventana->show();
    ventana->listaRuta->setFocus();
    // The first paste sets the flight's airports, so it raises no question.
    Pegar("LEMD N0450F350 CJN LEBL");
    ASSERT_EQ(Idents(), "CJN/ ");
    ASSERT_TRUE(servicios.preguntas.isEmpty());

    const QString pregunta = QStringLiteral(
        "La ruta va de LEVC a LEZL y el vuelo, de LEMD a LEBL.\n"
        "\u00bfA\u00f1adir sus puntos a la ruta de todos modos?");
    Pegar("LEVC N0450F350 BAGAS A1 PRADO LEZL");
    EXPECT_EQ(servicios.preguntas, QStringList{pregunta});
    EXPECT_EQ(Idents(), "CJN/ ");

    servicios.respuestas.push_back(true);
    Pegar("LEVC N0450F350 BAGAS A1 PRADO LEZL");
    // The question is asked on every such paste. With yes, the points are added while LEMD and
    // LEBL stay as departure and destination.
    EXPECT_EQ(servicios.preguntas, QStringList({pregunta, pregunta}));
    EXPECT_EQ(Idents(), "CJN/ BAGAS/A1    PRADO/ ");
    EXPECT_EQ(ventana->campoSalida->text(), QStringLiteral("LEMD"));
    EXPECT_EQ(ventana->campoDestino->text(), QStringLiteral("LEBL"));
    EXPECT_EQ(FilasVistas(), 3);
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
}

}  // namespace
