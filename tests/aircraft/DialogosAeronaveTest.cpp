// The new-aircraft and edit-aircraft dialogs and the two buttons that open
// them, driven as a user would through the fake services.
#include "aircraft/ControlesAeronavesQt.h"
#include "aircraft/DialogoEditarAeronave.h"
#include "aircraft/DialogoNuevaAeronave.h"
#include "aircraft/ListaAeronavesQt.h"
#include "core/Aeronaves.h"
#include "os/Archivos.h"
#include "qt/EstiloQt.h"
#include "qt/Texto.h"
#include "tests/FakeServicios.h"
#include "tests/Piloto.h"
#include "ui/VentanaPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The message shown when editing is asked for with no aircraft selected.
const QString kSinAeronave = QStringLiteral("No hay ning\u00fana aeronave seleccionada");
// The message shown when the table already holds 500 aircraft, where the dialog is never opened.
const QString kTablaLlena = QStringLiteral(
    "No se pueden a\u00f1adir m\u00e1s aeronaves: la tabla admite 500 como m\u00e1ximo.");

// The values follow the struct's member order: the name, the four TAS, the four FLW, the two FPM,
// then Matricula, Tipo "B738/M", Mtow, Dow, Mlw and Reserva. The two trailing empty strings leave
// the remaining members unset. Only the name varies between calls.
Aeronave Avion(const std::string& nombre)
{
    return {nombre, "280",   "450",    "300",    "180",   "7000",   "5200", "2000", "3000", "2000",
            "2500", "ECABC", "B738/M", "174200", "91300", "146300", "6000", "",     ""};
}

// Undoes the full-disk simulation whatever way the test ends.
struct DiscoSinSitio {
    FakeServicios& servicios;
    explicit DiscoSinSitio(FakeServicios& s) : servicios(s) { servicios.discoLleno.emplace(0); }
    ~DiscoSinSitio() { Vaciar(); }
    void Vaciar() { servicios.discoLleno.reset(); }
};

// The combo box is a child of `ventana`, which also serves as the dialogs' parent. `dir` is a
// temporary data folder, removed when the test ends.
class Dialogos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing "/" is needed because file names are appended directly to CarpetaDatos.
        estado.CarpetaDatos = dir.path().toStdString() + "/";
    }

    std::string Ruta() const { return estado.CarpetaDatos + "aeronaves.pln"; }
    std::string Archivo() const
    {
        std::ifstream in(Ruta(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void PonerArchivo(const std::string& texto)
    {
        std::ofstream(Ruta(), std::ios::binary) << texto;
    }
    // The table, its file as the program writes it, and the list filled.
    void Empezar(std::vector<Aeronave> tabla, int elegida)
    {
        estado.Aeronaves = std::move(tabla);
        // Writes the file through the program's own writer, to the table's path when one is set
        // and to the default one otherwise. Archivo() therefore starts equal to Escrito(tabla),
        // and a later byte-for-byte match shows whether anything was written.
        EscribirArchivoSeguro(estado.ArchivoAeronaves.empty() ? estado.CarpetaDatos + "aeronaves.pln"
                                                              : estado.ArchivoAeronaves,
                              [&](std::ostream& o) { EscribirAeronaves(o, estado.Aeronaves); });
        LlenarListaAeronaves(lista, estado);
        // -1 leaves the list with no selection.
        lista.setCurrentIndex(elegida);
    }
    std::string Escrito(const std::vector<Aeronave>& tabla) const
    {
        std::ostringstream s;
        EscribirAeronaves(s, tabla);
        return s.str();
    }
    // Plays the user's part: `rellenar` types, then "Aceptar" is clicked.
    void AlAceptar(std::function<void(FichaAeronave&)> rellenar)
    {
        // Runs while the dialog is open. Accepting happens through a real mouse click on Aceptar,
        // and a null `rellenar` accepts the dialog exactly as it opened. The dynamic_cast throws
        // if the dialog shown is not a FichaAeronave.
        servicios.alMostrar = [rellenar](QDialog& d) {
            auto& ficha = dynamic_cast<FichaAeronave&>(d);
            if (rellenar) rellenar(ficha);
            QTest::mouseClick(ficha.botonAceptar, Qt::LeftButton);
        };
    }
    void Nuevo() { ControlesAeronaves::NuevaAeronave(estado, servicios, lista, &ventana); }
    void Editar() { ControlesAeronaves::EditarAeronave(estado, servicios, lista, &ventana); }

    QTemporaryDir dir;
    Estado estado;
    FakeServicios servicios;
    QWidget ventana;
    QComboBox lista{&ventana};
};

// Types `texto` into a field a key at a time, as the keyboard would
// (QTest::keyClicks only knows ASCII).
void Teclear(QWidget* campo, const QString& texto)
{
    // Each character goes in as a press and a release that carry only its text. This way
    // characters such as "ó" reach the field the same as ASCII.
    for (const QChar c : texto) {
        QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &pulsar);
        QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &soltar);
    }
}

double DpiPantalla()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen, for example on a machine with no display, 96 dpi is assumed.
    return s ? s->logicalDotsPerInch() : 96.0;
}

// Names of the fields in the order the Tab key visits them.
QStringList OrdenTab(FichaAeronave& d)
{
    QStringList orden;
    QWidget* w = d.campoIdentificacion;
    // The focus chain is circular, so the loop stops once it gets back to the identification
    // field. Only line edits that take Tab focus are listed, which leaves out labels, boxes, the
    // wake list and the Aceptar button.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && qobject_cast<QLineEdit*>(w))
            orden << w->objectName();
        w = w->nextInFocusChain();
    } while (w != d.campoIdentificacion);
    return orden;
}

}  // namespace

TEST(EscalaDiseno, TextoDeLaPantallaSobreElDelDiseno)
{
    struct Caso {
        double dpi;
        int diseno;
        double escala;
    };
    // The cases give 13 for 96 dpi, 16 for 120 and 19 for 144, and the scale is the screen's value
    // over the design's. A screen at 96 dpi with a 120 dpi design therefore gives 13/16, not
    // 96/120.
    const Caso casos[] = {
        {96, 120, 13.0 / 16}, {120, 120, 1.0},      {144, 120, 19.0 / 16},
        {96, 96, 1.0},        {120, 96, 16.0 / 13}, {144, 96, 19.0 / 13},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(EscalaDiseno(c.dpi, c.diseno), c.escala) << c.dpi << " " << c.diseno;
}

TEST_F(Dialogos, DisenoDeAmbosDialogos)
{
    struct Caso {
        bool edicion;
        QString titulo;
        int dpiDiseno, letraPx;
        QSize cliente;
        QRect grupos[5];
        QRect boton;
        int largoReserva;
        QStringList orden;
    };
    const QStringList ordenNuevo = {"campoIdentificacion",
                                    "campoMatricula",
                                    "campoTipo",
                                    "campoMtow",
                                    "campoDow",
                                    "campoReserva",
                                    "campoTasAscenso",
                                    "campoTasCrucero",
                                    "campoTasDescenso",
                                    "campoTasAproximacion",
                                    "campoFlwAscenso",
                                    "campoFlwCrucero",
                                    "campoFlwDescenso",
                                    "campoFlwAproximacion",
                                    "campoFpmAscenso",
                                    "campoFpmDescenso",
                                    "campoEquipo"};
    QStringList ordenEdicion = ordenNuevo;
    // The MLW field exists only in the edit dialog.
    ordenEdicion.insert(6, "campoMlw");  // after the reserve, although drawn above it
    // Sizes and rectangles are given in design pixels: the new dialog is designed at 96 dpi with
    // an 11 px font, the edit dialog at 120 dpi with 15 px. In the edit dialog the plan's box adds
    // 99 + 8 = 107 to the height and to the button's y.
    const Caso casos[] = {
        {false,
         QStringLiteral("A\u00f1adir una nueva Aeronave"),
         96,
         11,
         // The four boxes as they always were; the flight plan's box below,
         // as large as "Ratios:", and the dialog and button 81 + 7 lower.
         {367, 570 + 88},
         {{8, 8, 353, 177},
          {6, 192, 353, 129},
          {6, 328, 353, 129},
          {6, 464, 353, 81},
          {6, 552, 353, 81}},
         {152, 552 + 88, 65, 17},
         3,
         ordenNuevo},
        {true,
         QStringLiteral("Modificaci\u00f3n Datos de Aeronave"),
         120,
         15,
         {452, 732 + 107},
         {{10, 10, 434, 247},
          {7, 266, 435, 159},
          {7, 433, 435, 159},
          {7, 601, 435, 99},
          {7, 708, 435, 99}},
         {187, 709 + 107, 80, 21},
         5,
         ordenEdicion},
    };
    Empezar({Avion("B737")}, 0);
    const double dpi = DpiPantalla();
    for (const Caso& c : casos) {
        std::unique_ptr<FichaAeronave> d;
        if (c.edicion)
            d = std::make_unique<DialogoEditarAeronave>(estado, servicios, lista, &ventana);
        else d = std::make_unique<DialogoNuevaAeronave>(estado, servicios, lista, &ventana);
        // Each value is scaled and rounded on its own, x, y, width and height separately, so the
        // expected geometry matches the screen this test runs on.
        const double s = EscalaDiseno(dpi, c.dpiDiseno);
        const auto px = [s](int v) { return static_cast<int>(std::lround(v * s)); };
        const auto r = [&](QRect q) {
            return QRect(px(q.x()), px(q.y()), px(q.width()), px(q.height()));
        };
        SCOPED_TRACE(c.titulo.toStdString());
        EXPECT_EQ(d->windowTitle(), c.titulo);
        EXPECT_TRUE(d->windowFlags().testFlag(Qt::Tool));
        EXPECT_EQ(d->size(), QSize(px(c.cliente.width()), px(c.cliente.height())));
        // The font uses the plain dpi ratio, not EscalaDiseno: on a 96 dpi screen the edit dialog
        // gets lround(15 * 96 / 120) = 12 px.
        EXPECT_EQ(d->font().pixelSize(), std::lround(c.letraPx * dpi / c.dpiDiseno));
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(185, 209, 234));
        for (size_t g = 0; g < d->grupos.size(); ++g) {
            EXPECT_EQ(d->grupos[g]->geometry(), r(c.grupos[g])) << g;
            EXPECT_EQ(d->grupos[g]->palette().color(QPalette::Window), QColor(192, 220, 192));
            EXPECT_EQ(d->grupos[g]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        }
        EXPECT_EQ(d->botonAceptar->geometry(), r(c.boton));
        EXPECT_EQ(d->botonAceptar->text(), QStringLiteral("Aceptar"));
        EXPECT_EQ(d->botonAceptar->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(d->botonAceptar->autoDefault() || d->botonAceptar->isDefault());
        EXPECT_EQ(d->botonAceptar->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(OrdenTab(*d), c.orden);

        using F = FichaAeronave;
        // Pairs each field, as a pointer to a member, with the length limit it must have. The
        // reserve is limited to 3 in the new dialog and to 5 in the edit dialog.
        const std::pair<CampoAeronave * F::*, int> largos[] = {{&F::campoIdentificacion, 30},
                                                               {&F::campoMatricula, 5},
                                                               {&F::campoTipo, 20},
                                                               {&F::campoMtow, 6},
                                                               {&F::campoDow, 6},
                                                               {&F::campoReserva, c.largoReserva},
                                                               {&F::campoTasAscenso, 4},
                                                               {&F::campoTasCrucero, 4},
                                                               {&F::campoTasDescenso, 4},
                                                               {&F::campoTasAproximacion, 4},
                                                               {&F::campoFlwAscenso, 4},
                                                               {&F::campoFlwCrucero, 4},
                                                               {&F::campoFlwDescenso, 4},
                                                               {&F::campoFlwAproximacion, 4},
                                                               {&F::campoFpmAscenso, 4},
                                                               {&F::campoFpmDescenso, 4},
                                                               {&F::campoEquipo, 50},
                                                               {&F::campoMlw, 6}};
        for (const auto& [campo, largo] : largos) {
            // The new dialog has no MLW field, so the pointer must be null, and `continue` keeps
            // the check below from dereferencing it.
            if (campo == &F::campoMlw && !c.edicion) {
                EXPECT_EQ(d.get()->*campo, nullptr);
                continue;
            }
            ASSERT_NE(d.get()->*campo, nullptr);
            EXPECT_EQ((d.get()->*campo)->maxLength(), largo)
                << (d.get()->*campo)->objectName().toStdString();
        }
        // Each field's accessible name must equal the text of a label whose buddy is that field.
        // "Descensos" has no colon.
        const std::pair<QWidget*, QString> nombres[] = {
            {d->campoIdentificacion, "Identificaci\u00f3n:"},
            {d->campoMatricula, "Matr\u00edcula:"},
            {d->campoReserva, "Reservas:"},
            {d->campoTasAproximacion, "TAS en Aproximaci\u00f3n:"},
            {d->campoFlwAproximacion, "FLW en Aproximaci\u00f3n:"},
            {d->campoFpmDescenso, "Descensos"},
            {d->campoEquipo, "Equipo (casilla 10):"},
            {d->listaEstela, "Estela turbulenta:"}};
        for (const auto& [campo, nombre] : nombres) {
            EXPECT_EQ(campo->accessibleName(), nombre);
            bool conEtiqueta = false;
            for (QLabel* l : d->findChildren<QLabel*>())
                conEtiqueta |= l->buddy() == campo && l->text() == nombre;
            EXPECT_TRUE(conEtiqueta) << campo->objectName().toStdString();
        }
        // The wake category's list: the four categories, after the
        // equipment in the keyboard's order and inside the flight plan's box.
        QStringList categorias;
        for (int i = 0; i < d->listaEstela->count(); ++i) categorias << d->listaEstela->itemText(i);
        EXPECT_EQ(categorias, QStringList({"L", "M", "H", "J"}));
        EXPECT_FALSE(d->listaEstela->isEditable());
        QWidget* siguiente = d->campoEquipo->nextInFocusChain();
        // Labels and boxes in the chain are skipped; the first widget after the equipment field
        // that takes Tab focus must be the wake list.
        while (!(siguiente->focusPolicy() & Qt::TabFocus))
            siguiente = siguiente->nextInFocusChain();
        EXPECT_EQ(siguiente, d->listaEstela);
        EXPECT_EQ(d->listaEstela->parentWidget(), d->grupos[4]);
        EXPECT_EQ(d->campoEquipo->parentWidget(), d->grupos[4]);
        EXPECT_EQ(d->grupos[4]->title(), QStringLiteral("Plan de vuelo OACI:"));
    }
}

TEST_F(Dialogos, AnadirConTodoVacioEscribeUnaSeccionVacia)
{
    // With no selection at the start, the list must still show no selection after the add.
    Empezar({Avion("B737")}, -1);
    AlAceptar(nullptr);
    Nuevo();
    EXPECT_EQ(servicios.modales, 1);
    ASSERT_EQ(estado.Aeronaves.size(), 2u);
    // With every field left empty, the row added equals a default Aeronave. It is written as a
    // "[]" section with each key empty and without the two flight plan keys.
    EXPECT_EQ(estado.Aeronaves[1], Aeronave{});
    const std::string vacia =
        "[]\r\nMatricula=\r\nTipo=\r\nMtow=\r\nDow=\r\nMlw=\r\nReserva=\r\n"
        "Tas_Ascenso=\r\nTas_Crucero=\r\nTas_Descenso=\r\nTas_App=\r\nFlw_Ascenso=\r\n"
        "Flw_Crucero=\r\nFlw_Descenso=\r\nFlw_App=\r\nFpm_Ascenso=\r\nFpm_Descenso=\r\n;\r\n";
    EXPECT_EQ(Archivo(), Escrito({Avion("B737")}) + vacia);
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.itemText(1), QString());
    EXPECT_EQ(lista.currentIndex(), -1);
}

TEST_F(Dialogos, AnadirGuardaLoTecleadoYConservaLaEleccion)
{
    // Each round calls Empezar again, which resets the table to two rows and rewrites the file, so
    // each round expects three rows.
    for (int elegida : {-1, 0, 1}) {
        SCOPED_TRACE(elegida);
        Empezar({Avion("B737"), Avion("A320")}, elegida);
        AlAceptar([](FichaAeronave& d) {
            Teclear(d.campoIdentificacion, QStringLiteral("Mi Avi\u00f3n"));  // case kept
            // The field takes 5 characters and turns them to capitals, so "ec-abcd" is stored as
            // "EC-AB". The name keeps its case, and its "ó" is stored as the single byte 0xF3.
            Teclear(d.campoMatricula, QStringLiteral("ec-abcd"));  // 5 characters at most
            Teclear(d.campoTipo, QStringLiteral("c172/l"));
            Teclear(d.campoReserva, QStringLiteral("12345"));    // 3 in this dialog
            Teclear(d.campoFpmDescenso, QStringLiteral("7oo"));  // letters are kept
        });
        Nuevo();
        ASSERT_EQ(estado.Aeronaves.size(), 3u);
        Aeronave esperado;
        esperado.Identificacion = "Mi Avi\xF3n";
        esperado.Matricula = "EC-AB";
        esperado.Tipo = "C172/L";
        esperado.Reserva = "123";
        esperado.Fpm_Descenso = "7OO";
        EXPECT_EQ(estado.Aeronaves[2], esperado);
        EXPECT_EQ(Archivo(), Escrito(estado.Aeronaves));
        EXPECT_NE(Archivo().find("[Mi Avi\xF3n]\r\nMatricula=EC-AB\r\n"), std::string::npos);
        ASSERT_EQ(lista.count(), 3);
        EXPECT_EQ(lista.itemText(2), QStringLiteral("Mi Avi\u00f3n"));
        // The selection the list had before the add is kept, even when it was none.
        EXPECT_EQ(lista.currentIndex(), elegida);
    }
}

TEST_F(Dialogos, EditarYRenombrarConservaLaEleccion)
{
    Empezar({Avion("B737"), Avion("A320"), Avion("ATR")}, 1);
    AlAceptar([](FichaAeronave& d) {
        EXPECT_EQ(d.campoIdentificacion->text(), QStringLiteral("A320"));
        EXPECT_EQ(d.campoMtow->text(), QStringLiteral("174200"));
        EXPECT_EQ(d.campoMlw->text(), QStringLiteral("146300"));
        EXPECT_EQ(d.campoFpmDescenso->text(), QStringLiteral("2500"));
        QTest::keyClick(d.campoIdentificacion, Qt::Key_A, Qt::ControlModifier);  // typed over
        Teclear(d.campoIdentificacion, QStringLiteral("A320neo"));
        QTest::keyClick(d.campoMlw, Qt::Key_A, Qt::ControlModifier);  // typed over
        Teclear(d.campoMlw, QStringLiteral("145000"));
    });
    Editar();
    EXPECT_EQ(servicios.modales, 1);
    Aeronave esperado = Avion("A320neo");
    esperado.Mlw = "145000";
    ASSERT_EQ(estado.Aeronaves.size(), 3u);
    EXPECT_EQ(estado.Aeronaves[1], esperado);
    // Only the edited row changes. Its neighbours are rewritten as they were and keep their
    // positions.
    EXPECT_EQ(Archivo(), Escrito({Avion("B737"), esperado, Avion("ATR")}));
    EXPECT_EQ(lista.itemText(1), QStringLiteral("A320neo"));
    EXPECT_EQ(lista.currentIndex(), 1);
}

// The flight plan's equipment and wake category, typed and picked with the
// keyboard in both dialogs, go into the row and the file. A file written
// before they existed loads, and shows the plan's defaults.
TEST_F(Dialogos, EquipoYEstelaTecleadosSeGuardan)
{
    // A section as files had it before the two keys.
    const std::string antiguo =
        "[A320]\r\nMatricula=ECABC\r\nTipo=A320/M\r\nMtow=169000\r\nDow=93000\r\n"
        "Mlw=142000\r\nReserva=6000\r\nTas_Ascenso=280\r\nTas_Crucero=450\r\n"
        "Tas_Descenso=300\r\nTas_App=180\r\nFlw_Ascenso=7000\r\nFlw_Crucero=5200\r\n"
        "Flw_Descenso=2000\r\nFlw_App=3000\r\nFpm_Ascenso=2000\r\nFpm_Descenso=2500\r\n;\r\n";
    // The fixture's own PonerArchivo writes these bytes as they are, without going through the
    // program's writer. The keys absent from the old section load as empty strings.
    PonerArchivo(antiguo);
    std::vector<AvisoCapacidad> avisos;
    LeerAeronavesArchivo(Ruta(), estado.Aeronaves, avisos);
    ASSERT_EQ(estado.Aeronaves.size(), 1u);
    EXPECT_EQ(estado.Aeronaves[0].Equipo, "");
    EXPECT_EQ(estado.Aeronaves[0].Estela, "");
    LlenarListaAeronaves(lista, estado);

    // Types the equipment, then Tab to the list and a letter picks there.
    const auto rellenar = [](FichaAeronave& d, const char* equipo, Qt::Key estela) {
        // The dialog must be the active window before the keyboard's focus can move into it; the
        // Tab key must then take the focus from the equipment field to the wake list.
        ASSERT_TRUE(piloto::Activar(d));
        d.campoEquipo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d.campoEquipo, equipo);
        QTest::keyClick(d.campoEquipo, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.listaEstela);
        QTest::keyClick(d.listaEstela, estela);
    };

    // Edited: the plan's defaults for an A320/M are shown, then replaced.
    QTest::keyClick(&lista, Qt::Key_Down);
    ASSERT_EQ(lista.currentIndex(), 0);
    AlAceptar([&](FichaAeronave& d) {
        // The list shows the category taken from the type "A320/M", and the equipment field is
        // empty with the plan's default as its placeholder.
        EXPECT_EQ(d.listaEstela->currentText(), QStringLiteral("M"));
        EXPECT_EQ(d.campoEquipo->text(), QString());
        EXPECT_EQ(d.campoEquipo->placeholderText(), QStringLiteral("SDFWY/S"));
        rellenar(d, "sdfgrwy/s", Qt::Key_H);
        EXPECT_EQ(d.campoEquipo->text(), QStringLiteral("SDFGRWY/S"));  // in capitals
        EXPECT_EQ(d.listaEstela->currentText(), QStringLiteral("H"));
    });
    Editar();
    EXPECT_EQ(estado.Aeronaves[0].Equipo, "SDFGRWY/S");
    EXPECT_EQ(estado.Aeronaves[0].Estela, "H");
    EXPECT_EQ(Archivo(),
              antiguo.substr(0, antiguo.size() - 3) + "Equipo=SDFGRWY/S\r\nEstela=H\r\n;\r\n");

    // New: a light aircraft, whose type brings the defaults along as typed.
    AlAceptar([&](FichaAeronave& d) {
        // The new dialog opens with the same defaults; typing the type "c172/l" moves both the
        // list and the placeholder to a light aircraft's values.
        EXPECT_EQ(d.listaEstela->currentText(), QStringLiteral("M"));
        EXPECT_EQ(d.campoEquipo->placeholderText(), QStringLiteral("SDFWY/S"));
        Teclear(d.campoIdentificacion, QStringLiteral("Cessna"));
        Teclear(d.campoTipo, QStringLiteral("c172/l"));
        EXPECT_EQ(d.listaEstela->currentText(), QStringLiteral("L"));
        EXPECT_EQ(d.campoEquipo->placeholderText(), QStringLiteral("S/C"));
        rellenar(d, "sdfgy/c", Qt::Key_L);
    });
    Nuevo();
    ASSERT_EQ(estado.Aeronaves.size(), 2u);
    // "L" was what the list already showed: nothing was picked, and the
    // plan goes on taking the category from the type.
    EXPECT_EQ(estado.Aeronaves[1].Equipo, "SDFGY/C");
    EXPECT_EQ(estado.Aeronaves[1].Estela, "");
    EXPECT_EQ(EstelaAeronave(estado.Aeronaves[1]), "L");
    EXPECT_EQ(Archivo(), Escrito(estado.Aeronaves));

    // What was written reads back the same.
    std::vector<Aeronave> leidas;
    LeerAeronavesArchivo(Ruta(), leidas, avisos);
    EXPECT_EQ(leidas, estado.Aeronaves);
}

// Left as shown, the two stay out of the row: the plan keeps deriving them
// from the type and MTOW, and a file edited without touching them stays as
// it was. A category the list cannot show is kept as the row held it.
TEST_F(Dialogos, EquipoYEstelaSinTocarNoSeEscriben)
{
    Aeronave rara = Avion("RARA");
    // "x" is not among L, M, H and J, so the list cannot show it.
    rara.Estela = "x";
    Empezar({Avion("B737"), rara}, 0);
    const std::string archivo = Archivo();
    AlAceptar([](FichaAeronave& d) {
        // Typing another type moves the shown default along with it.
        QTest::keyClick(d.campoTipo, Qt::Key_A, Qt::ControlModifier);
        Teclear(d.campoTipo, QStringLiteral("b748/h"));
        EXPECT_EQ(d.listaEstela->currentText(), QStringLiteral("H"));
        QTest::keyClick(d.campoTipo, Qt::Key_A, Qt::ControlModifier);
        Teclear(d.campoTipo, QStringLiteral("B738/M"));
        EXPECT_EQ(d.listaEstela->currentText(), QStringLiteral("M"));
    });
    Editar();
    EXPECT_EQ(Archivo(), archivo);

    QTest::keyClick(&lista, Qt::Key_Down);
    ASSERT_EQ(lista.currentIndex(), 1);
    AlAceptar([](FichaAeronave& d) {
        // The list falls back to the category from the type, yet the row's own "x" is kept after
        // the dialog is accepted.
        EXPECT_EQ(d.listaEstela->currentText(), QStringLiteral("M"));  // from "B738/M"
    });
    Editar();
    EXPECT_EQ(estado.Aeronaves[1].Estela, "x");
    EXPECT_EQ(Archivo(), archivo);
}

TEST_F(Dialogos, LaCruzDeCierreNoCambiaNada)
{
    Empezar({Avion("B737"), Avion("A320")}, 1);
    // A hand-written file that a rewrite would not reproduce.
    const std::string aMano = "comentario\n" + Escrito(estado.Aeronaves);
    PonerArchivo(aMano);
    servicios.alMostrar = [](QDialog& d) {
        auto& ficha = dynamic_cast<FichaAeronave&>(d);
        Teclear(ficha.campoIdentificacion, QStringLiteral("Otro"));
        // Closing the window after typing must throw the typing away. The two calls that follow
        // are closed at once by the fake's MostrarModal, which makes three dialogs shown and none
        // accepted.
        ficha.close();
    };
    Editar();
    servicios.alMostrar = nullptr;  // closed at once
    Editar();
    Nuevo();
    EXPECT_EQ(servicios.modales, 3);
    EXPECT_EQ(Archivo(), aMano);
    EXPECT_EQ(estado.Aeronaves, (std::vector<Aeronave>{Avion("B737"), Avion("A320")}));
    EXPECT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.itemText(1), QStringLiteral("A320"));
    EXPECT_EQ(lista.currentIndex(), 1);
}

TEST_F(Dialogos, UnValorMasLargoQueSuCampoSeMuestraEntero)
{
    // The name has 40 characters against a limit of 30. Values loaded from the row are shown whole
    // even when they are longer than their field's limit.
    Aeronave largo = Avion(std::string(40, 'x'));
    largo.Matricula = "ec-abcd";   // 7 > 5, and in small letters
    largo.Reserva = "1234567";     // 7 > 5
    largo.Tas_Ascenso = "123456";  // 6 > 4
    Empezar({largo}, 0);
    AlAceptar([](FichaAeronave& d) {
        EXPECT_EQ(d.campoIdentificacion->text(), QString(40, 'x'));
        EXPECT_EQ(d.campoMatricula->text(), QStringLiteral("ec-abcd"));
        EXPECT_EQ(d.campoReserva->text(), QStringLiteral("1234567"));
        EXPECT_EQ(d.campoTasAscenso->text(), QStringLiteral("123456"));
        // The limit still holds for typing: nothing goes in while the text
        // is too long, and what is rubbed out does not come back as room.
        d.campoReserva->setFocus();
        d.campoReserva->end(false);
        // The reserve allows 5 characters. "8" is refused at 7 characters. After one Backspace
        // there are 6, still over the limit, so "9" is refused too. After two more there are 4
        // ("1234"), and of "99" only one fits, which gives "12349".
        Teclear(d.campoReserva, QStringLiteral("8"));
        EXPECT_EQ(d.campoReserva->text(), QStringLiteral("1234567"));
        QTest::keyClick(d.campoReserva, Qt::Key_Backspace);
        Teclear(d.campoReserva, QStringLiteral("9"));
        EXPECT_EQ(d.campoReserva->text(), QStringLiteral("123456"));
        QTest::keyClick(d.campoReserva, Qt::Key_Backspace);
        QTest::keyClick(d.campoReserva, Qt::Key_Backspace);
        Teclear(d.campoReserva, QStringLiteral("99"));
        EXPECT_EQ(d.campoReserva->text(), QStringLiteral("12349"));
    });
    Editar();
    Aeronave esperado = largo;
    esperado.Reserva = "12349";
    ASSERT_EQ(estado.Aeronaves.size(), 1u);
    // The lowercase registration is stored as loaded: the capitals apply only to what is typed.
    EXPECT_EQ(estado.Aeronaves[0], esperado);  // the other long values stored whole
}

TEST_F(Dialogos, UnaEscrituraFallidaNoCambiaLaTablaYDejaElDialogoAbierto)
{
    for (bool edicion : {false, true}) {
        SCOPED_TRACE(edicion);
        servicios.errores.clear();
        Empezar({Avion("B737"), Avion("A320")}, 0);
        const std::vector<Aeronave> antes = estado.Aeronaves;
        const std::string archivo = Archivo();
        servicios.alMostrar = [&](QDialog& dlg) {
            auto& d = dynamic_cast<FichaAeronave&>(dlg);
            // Created inside the lambda, so the disk fails only while this dialog is open. The
            // destructor restores the disk even when an assertion leaves the lambda early.
            DiscoSinSitio lleno(servicios);
            QTest::keyClick(d.campoIdentificacion, Qt::Key_A, Qt::ControlModifier);  // typed over
            Teclear(d.campoIdentificacion, QStringLiteral("Nuevo"));
            QTest::mouseClick(d.botonAceptar, Qt::LeftButton);
            // Two failed clicks must report two errors while the table, the file and the list stay
            // unchanged and the dialog stays open.
            QTest::mouseClick(d.botonAceptar, Qt::LeftButton);
            EXPECT_EQ(servicios.errores.size(), 2);
            EXPECT_FALSE(servicios.errores.value(0).isEmpty());
            EXPECT_EQ(estado.Aeronaves, antes);
            EXPECT_EQ(Archivo(), archivo);
            EXPECT_EQ(lista.count(), 2);
            EXPECT_TRUE(d.isVisible());
            // Shown again (after the error box) the dialog keeps what was typed.
            d.hide();
            d.show();
            EXPECT_EQ(d.campoIdentificacion->text(), QStringLiteral("Nuevo"));
            lleno.Vaciar();
            // With the disk working again, the same dialog saves on this click and closes.
            QTest::mouseClick(d.botonAceptar, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        };
        if (edicion) Editar();
        else Nuevo();
        std::vector<Aeronave> despues = antes;
        if (edicion) despues[0].Identificacion = "Nuevo";
        else {
            despues.emplace_back();
            despues.back().Identificacion = "Nuevo";
        }
        // Neither failed click added a row, so the new aircraft appears only once.
        EXPECT_EQ(estado.Aeronaves, despues);  // added once only
        EXPECT_EQ(Archivo(), Escrito(despues));
        EXPECT_EQ(lista.currentIndex(), 0);
    }
}

TEST_F(Dialogos, LaAeronave501SeRechazaSinAbrirElDialogo)
{
    // With 500 rows the add is refused with a message and no dialog. No file is written, and
    // Archivo() reads an absent file as empty.
    std::vector<Aeronave> llena(500, Avion("B737"));
    estado.Aeronaves = llena;
    Nuevo();
    EXPECT_EQ(servicios.mensajes, QStringList{kTablaLlena});
    EXPECT_EQ(servicios.modales, 0);
    EXPECT_EQ(estado.Aeronaves.size(), 500u);
    EXPECT_TRUE(Archivo().empty());

    // With 499 the dialog opens and the 500th goes in.
    estado.Aeronaves.pop_back();
    // Accepting the dialog as opened adds an empty row, which takes the table to exactly 500.
    AlAceptar(nullptr);
    Nuevo();
    EXPECT_EQ(servicios.modales, 1);
    EXPECT_EQ(estado.Aeronaves.size(), 500u);
}

TEST_F(Dialogos, EditarSinAeronaveElegidaLoDice)
{
    // With no selection, Editar shows the message instead of a dialog and leaves the file as
    // Empezar wrote it.
    Empezar({Avion("B737")}, -1);
    const std::string archivo = Archivo();
    Editar();
    EXPECT_EQ(servicios.mensajes, QStringList{kSinAeronave});
    EXPECT_EQ(servicios.modales, 0);
    EXPECT_EQ(Archivo(), archivo);
}

TEST_F(Dialogos, LosBotonesDeLaVentanaPrincipalAbrenLosDialogos)
{
    // The real main window works on the same state and fake services, so its two buttons reach the
    // same code as Nuevo() and Editar().
    VentanaPrincipal principal(estado, servicios);
    estado.Aeronaves = {Avion("B737")};
    LlenarListaAeronaves(*principal.listaAeronaves, estado);
    principal.listaAeronaves->setCurrentIndex(-1);
    QToolButton* editar = principal.botonEditarAeronave;
    QToolButton* anadir = principal.botonNuevaAeronave;
    EXPECT_FALSE(editar->icon().isNull());
    EXPECT_FALSE(anadir->icon().isNull());
    EXPECT_EQ(editar->toolTip(), QStringLiteral("Editar datos de aeronave"));
    EXPECT_EQ(anadir->accessibleName(), QStringLiteral("A\u00f1adir nueva aeronave"));

    QTest::mouseClick(editar, Qt::LeftButton);
    EXPECT_EQ(servicios.mensajes, QStringList{kSinAeronave});
    EXPECT_EQ(servicios.modales, 0);

    AlAceptar([](FichaAeronave& d) { Teclear(d.campoIdentificacion, QStringLiteral("ATR")); });
    QTest::mouseClick(anadir, Qt::LeftButton);
    ASSERT_EQ(estado.Aeronaves.size(), 2u);
    EXPECT_EQ(estado.Aeronaves[1].Identificacion, "ATR");
    EXPECT_EQ(principal.listaAeronaves->count(), 2);
    // Adding through the button also leaves the list's empty selection as it was.
    EXPECT_EQ(principal.listaAeronaves->currentIndex(), -1);

    // The new aircraft chosen with the arrow keys, first then second entry.
    QTest::keyClick(principal.listaAeronaves, Qt::Key_Down);
    // The first Down picks row 0 and the second picks row 1, the aircraft just added.
    QTest::keyClick(principal.listaAeronaves, Qt::Key_Down);
    ASSERT_EQ(principal.listaAeronaves->currentIndex(), 1);
    QString mostrado;
    servicios.alMostrar = [&](QDialog& d) {
        mostrado = dynamic_cast<FichaAeronave&>(d).campoIdentificacion->text();
    };
    QTest::mouseClick(editar, Qt::LeftButton);
    EXPECT_EQ(servicios.modales, 2);
    EXPECT_EQ(mostrado, QStringLiteral("ATR"));
    // After closing, no dialog stays behind as a child of the main window.
    EXPECT_EQ(principal.findChildren<QDialog*>().size(), 0);  // each dialog is gone
}
