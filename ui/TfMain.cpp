/*
 * Builds the program's main window: a fixed-size window whose controls are laid out at coordinates
 * designed for 120 dpi and scaled to the screen. The window has a header panel with the route
 * list, a map frame and a row of numbered buttons. Once the controls exist, the constructor hands
 * them to five controller objects (header, map, plan, aircraft, route) that work on the same state
 * and services. The header fields are read and written through Cp1252 conversion. On the first
 * activation, or the first show when no activation arrives, the window disables itself and starts
 * or takes over a background data load. The loader's report is queued back to the window's thread,
 * where the data go into the state, the window is enabled again with an empty route and its
 * actions off, and ArranqueTerminado is emitted.
 */
#include "ui/TfMain.h"

#include "qt/EstiloQt.h"
#include "qt/AccesibleQt.h"

#include "aircraft/ControlesAeronavesQt.h"
#include "aircraft/ListaAeronavesQt.h"
#include "core/CargaDatos.h"
#include "core/CargaDatosAparte.h"
#include "map/ControlesMapaQt.h"
#include "plan/ControlesPlanQt.h"
#include "qt/Protegido.h"
#include "qt/Servicios.h"
#include "qt/Texto.h"
#include "route/ControlesCabeceraQt.h"
#include "route/ControlesRutaQt.h"
#include "route/ModeloRutaQt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QValidator>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Whole-number scaling, halves away from zero.
int MulDiv(int valor, int num, int den)
{
    // The product is taken in double, so it cannot overflow int; for example MulDiv(14, 96, 120)
    // is 11.2, which rounds to 11.
    return static_cast<int>(std::lround(static_cast<double>(valor) * num / den));
}

// The aircraft list draws its entries as plain text in rows of fixed height.
class DelegadoAltoFijo : public QStyledItemDelegate {
public:
    // alto_ is already in screen pixels; the caller passes E(16).
    DelegadoAltoFijo(int alto, QObject* padre) : QStyledItemDelegate(padre), alto_(alto) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Only the height is forced; the width is the base delegate's.
        return QSize(QStyledItemDelegate::sizeHint(o, i).width(), alto_);
    }

private:
    int alto_;
};

// Without setAutoFillBackground a child widget does not paint its Window colour, and the parent
// shows through.
void PonerFondo(QWidget& w, const QColor& color)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, color);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

}  // namespace

TfMain::TfMain(Estado& estadoCompartido, Servicios& serviciosEscritorio, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , estado_(estadoCompartido)
    , servicios_(serviciosEscritorio)
{
    // Uses the parent's screen when there is a parent, otherwise the primary screen; with no
    // screen at all the dpi falls back to 96.
    const QScreen* pantalla = padre ? padre->screen() : QGuiApplication::primaryScreen();
    dpi_ = pantalla ? static_cast<int>(std::lround(pantalla->logicalDotsPerInch())) : 96;
    // Guards against a reported dpi of zero or less, which would make every font and size zero.
    if (dpi_ <= 0) dpi_ = 96;
    // The layout is for 120 dpi, where the window's font ("MS Sans Serif" 14 px)
    // has a text height of 16. Fonts scale by dpi / 120; places and sizes by
    // the scaled font's text height (its height + 2) over 16: 13/16 at 96 dpi.
    escalaNum_ = static_cast<int>(std::lround(EscalaDiseno(dpi_, 120) * 16));
    // The factor is kept as escalaNum_/16 so that E() can scale with integer rounding; with
    // escalaNum_ 13, E(808) = lround(656.5) = 657.
    escalaDen_ = 16;
    escala_ = static_cast<double>(escalaNum_) / escalaDen_;

    // The folder holds a trailing separator. FijarCarpetaDatos can replace it before the loader is
    // built.
    carpetaDatos_ = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + '/');

    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Navirox"));
    PonerFondo(*this, ColoresVentana::kFondoVentana);
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    // At 96 dpi this gives MulDiv(14, 96, 120) = 11 px.
    f.setPixelSize(MulDiv(14, dpi_, 120));
    setFont(f);

    // Needs dpi_ and the scale factor set above, because every size and font is derived from them.
    CrearControles();
    // With escalaNum_ 13 this gives 1095 x 687 pixels.
    setFixedSize(E(1348), E(846));
    // Centres the window on the usable area of the screen it was measured on.
    if (pantalla)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        pantalla->availableGeometry()));

    // Must follow CrearControles: the controllers receive the widget pointers, which would still
    // be null before it.
    CrearControladores();
}

TfMain::~TfMain() = default;

void TfMain::CrearControladores()
{
    // Buttons are fetched by the number they were given in CrearControles, so the numbers here
    // must match those calls.
    const auto b = [this](int n) { return SpeedButton[static_cast<size_t>(n)]; };
    // ComboBox1 is handed both to this controller and to the aircraft controller.
    cabecera_ = std::make_unique<ControlesCabecera>(
        estado_, servicios_, *this,
        ControlesCabecera::Controles{Edit1, Panel1, Edit2, Panel2, Edit3, ComboBox1});
    // The map controller gets the five layer switches, the seven view buttons, the picture export
    // button 6 and Image1.
    mapa_ = std::make_unique<ControlesMapa>(
        estado_, servicios_, *this,
        ControlesMapa::Controles{{b(1), b(2), b(3), b(4), b(5)},
                                 {b(15), b(16), b(17), b(18), b(19), b(20), b(21)},
                                 b(6),
                                 Image1});
    plan_ = std::make_unique<ControlesPlan>(estado_, servicios_, *this,
                                            ControlesPlan::Botones{b(13), b(14), b(22), b(23)});
    aeronaves_ = std::make_unique<ControlesAeronaves>(
        estado_, servicios_, *this, ControlesAeronaves::Controles{b(24), b(25), ComboBox1});
    // The route controller gets buttons 7 to 12 and the route list.
    ruta_ = std::make_unique<ControlesRuta>(
        estado_, servicios_, *this, ControlesRuta::Botones{b(7), b(8), b(9), b(10), b(11), b(12)},
        ListView1);
}

// Converts a design-pixel value to screen pixels with the window's scale factor.
int TfMain::E(int pixeles) const { return MulDiv(pixeles, escalaNum_, escalaDen_); }

void TfMain::CrearControles()
{
    // Fonts scale by dpi/120 only, not by the layout factor used by E().
    auto fuente = [&](int alto, bool negrita) {
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(MulDiv(alto, dpi_, 120));
        f.setBold(negrita);
        return f;
    };
    // Each of the four values is scaled on its own, so E(x) + E(an) can differ by one pixel from
    // E(x + an).
    auto sitio = [&](QWidget* w, int x, int y, int an, int al) {
        w->setGeometry(E(x), E(y), E(an), E(al));
    };
    auto panel = [&](QWidget* padre, const char* nombre) {
        auto* p = new QFrame(padre);
        p->setObjectName(QString::fromLatin1(nombre));
        // Lowered outer and inner bevels.
        p->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        return p;
    };
    // A button with no caption gets no font, cursor or text colour. Each button is stored in
    // SpeedButton at its number, which later lookups by number rely on.
    auto boton = [&](QWidget* padre, int n, const QString& texto, const QColor& color, int x, int y,
                     int an, int al) {
        auto* b = new QToolButton(padre);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        sitio(b, x, y, an, al);
        if (!texto.isEmpty()) {
            b->setText(texto);
            b->setFont(fuente(15, true));
            b->setCursor(Qt::PointingHandCursor);
            PonerColorTexto(*b, QPalette::ButtonText, color);
        }
        SpeedButton[static_cast<size_t>(n)] = b;
        return b;
    };
    // adjustSize sizes the label to its text, so only its position is scaled.
    auto etiqueta = [&](const QString& texto, int x, int y, const char* nombre) {
        auto* l = new QLabel(texto, Panel22);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setTextFormat(Qt::PlainText);
        l->setFont(fuente(15, false));
        PonerColorTexto(*l, QPalette::WindowText, ColoresVentana::kMarino);
        l->adjustSize();
        l->move(E(x), E(y));
        return l;
    };
    // The field gets a length limit and the uppercase validator. The label becomes its buddy, and
    // the label's text becomes the field's accessible name.
    auto campo = [&](int x, int y, int an, int largo, const char* nombre, QLabel* rotulo) {
        auto* e = new QLineEdit(Panel22);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setFont(fuente(15, false));
        e->setMaxLength(largo);
        e->setValidator(new ValidadorMayusculas(e));
        sitio(e, x, y, an, 26);
        rotulo->setBuddy(e);
        e->setAccessibleName(rotulo->text());
        return e;
    };
    // A fixed 229 x 27 design-pixel panel in bold on white, with a role text passed to PanelValor.
    auto textoFijo = [&](int x, int y, const char* nombre, const QString& papel) {
        auto* p = new PanelValor(papel, Panel22);
        p->setObjectName(QString::fromLatin1(nombre));
        p->setTextFormat(Qt::PlainText);
        p->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        p->setAlignment(Qt::AlignCenter);
        p->setFont(fuente(15, true));
        PonerFondo(*p, Qt::white);
        PonerColorTexto(*p, QPalette::WindowText, ColoresVentana::kMarino);
        sitio(p, x, y, 229, 27);
        return p;
    };

    // Top row: layer switches, map view buttons and the picture export.
    boton(this, 1, QStringLiteral("APT"), ColoresVentana::kMarron, 532, 5, 60, 21);
    boton(this, 2, QStringLiteral("VOR"), ColoresVentana::kMarron, 601, 5, 60, 21);
    boton(this, 3, QStringLiteral("NDB"), ColoresVentana::kMarron, 670, 5, 60, 21);
    boton(this, 4, QStringLiteral("FIX"), ColoresVentana::kMarron, 738, 5, 61, 21);
    boton(this, 5, QStringLiteral("POB"), ColoresVentana::kMarron, 807, 5, 61, 21);
    // The caption colour tells a sighted user whether a layer is shown; a
    // screen reader hears it as the switch's checked state.
    const char* const capas[5] = {"Aeropuertos", "VOR", "NDB", "Fijos", "Poblaciones"};
    // Buttons 1 to 5 become switches, named in the same order as their captions APT, VOR, NDB, FIX
    // and POB.
    for (int i = 0; i < 5; ++i)
        HacerInterruptor(SpeedButton[static_cast<size_t>(1 + i)], QString::fromUtf8(capas[i]));
    // The seven view buttons are 21 design pixels wide, spaced 29 or 30 apart.
    const int xVista[7] = {886, 916, 945, 975, 1004, 1034, 1063};
    const char* const papelVista[7] = {"Zoom +", "Zoom -", "Oeste",        "Norte",
                                       "Sur",    "Este",   "Vista inicial"};
    // Buttons 15 to 21 have no caption; their accessible name comes from papelVista.
    for (int i = 0; i < 7; ++i)
        boton(this, 15 + i, {}, {}, xVista[i], 5, 21, 21)
            ->setAccessibleName(QString::fromUtf8(papelVista[i]));
    boton(this, 6, QStringLiteral("Enviar al visor de windows"), ColoresVentana::kRojo, 1103, 5,
          237, 21);

    // The map frame; Image1 is 650 x 650 on a 96 dpi screen.
    Panel11 = panel(this, "Panel11");
    PonerFondo(*Panel11, Qt::white);
    Panel11->setAccessibleName(QStringLiteral("Marco del mapa"));
    // The frame is 808 square and Image1 inside it is 800 square at (2, 1), which leaves room for
    // the bevels.
    sitio(Panel11, 532, 30, 808, 808);
    Image1 = new QLabel(Panel11);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->setAccessibleName(QStringLiteral("Mapa"));
    sitio(Image1, 2, 1, 800, 800);

    // Header and route.
    Panel22 = panel(this, "Panel22");
    PonerFondo(*Panel22, ColoresVentana::kVerdeDinero);
    Panel22->setAccessibleName(QStringLiteral("Cabecera y ruta"));
    sitio(Panel22, 10, 10, 513, 828);

    Label1 = etiqueta(QStringLiteral("Apt. Salida:"), 39, 20, "Label1");
    // The airport codes take at most 4 characters and the flight level at most 3.
    Edit1 = campo(193, 10, 50, 4, "Edit1", Label1);
    Panel1 = textoFijo(276, 10, "Panel1", QStringLiteral("Aeropuerto de salida"));
    Label2 = etiqueta(QStringLiteral("Apt. Destino:"), 39, 52, "Label2");
    Edit2 = campo(193, 42, 50, 4, "Edit2", Label2);
    Panel2 = textoFijo(276, 42, "Panel2", QStringLiteral("Aeropuerto de destino"));
    Label3 = etiqueta(QStringLiteral("Nivel de vuelo:   FL"), 39, 84, "Label3");
    Edit3 = campo(193, 74, 40, 3, "Edit3", Label3);

    // Both radio buttons sit on the same row, at y 79.
    auto radio = [&](const QString& texto, int x, int an, const char* nombre) {
        auto* r = new QRadioButton(texto, Panel22);
        r->setObjectName(QString::fromLatin1(nombre));
        r->setFont(fuente(15, false));
        r->setCursor(Qt::PointingHandCursor);
        PonerColorTexto(*r, QPalette::WindowText, ColoresVentana::kMarino);
        PonerColorTexto(*r, QPalette::ButtonText, ColoresVentana::kMarino);
        sitio(r, x, 79, an, 21);
        return r;
    };
    RadioButton1 = radio(QStringLiteral("VFR"), 315, 60, "RadioButton1");
    RadioButton2 = radio(QStringLiteral("IFR"), 404, 50, "RadioButton2");
    // IFR is the choice on start-up.
    RadioButton2->setChecked(true);
    // Only the chosen radio button is a tab stop; both take the focus on a click.
    for (QRadioButton* r : {RadioButton1, RadioButton2}) {
        auto parada = [r] { r->setFocusPolicy(r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus); };
        parada();
        // The button itself is the connection's context, so the lambda is dropped when the button
        // goes; each toggle recomputes the tab stop.
        connect(r, &QRadioButton::toggled, r, parada);
    }

    Label4 = etiqueta(QStringLiteral("Aeronave:"), 39, 116, "Label4");
    ComboBox1 = new QComboBox(Panel22);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setFont(fuente(15, false));
    // Rows of the drop-down list are E(16) pixels high.
    ComboBox1->setItemDelegate(new DelegadoAltoFijo(E(16), ComboBox1));
    sitio(ComboBox1, 193, 106, 256, 22);
    Label4->setBuddy(ComboBox1);
    ComboBox1->setAccessibleName(Label4->text());

    // Buttons 24 and 25 have no caption; their tooltips also serve as their accessible names.
    boton(Panel22, 24, {}, {}, 456, 107, 21, 21);
    boton(Panel22, 25, {}, {}, 484, 107, 21, 21);
    SpeedButton[24]->setToolTip(QStringLiteral("Editar datos de aeronave"));
    SpeedButton[25]->setToolTip(QStringLiteral("A\u00f1adir nueva aeronave"));
    for (int n : {24, 25}) {
        SpeedButton[n]->setAccessibleName(SpeedButton[n]->toolTip());
        SpeedButton[n]->setToolTipDuration(100000);  // 100 s
    }

    Label5 = etiqueta(QStringLiteral("Carga de Pago:"), 39, 150, "Label5");
    Label6 = etiqueta(QStringLiteral("Lb."), 273, 150, "Label6");
    Edit4 = campo(193, 140, 72, 7, "Edit4", Label5);
    // Gives the payload field its unit, "Lb.", from the label beside it; Edit5 gets "Pies." the
    // same way.
    DescribirUnidad(Edit4, Label6->text());
    Label9 = etiqueta(QStringLiteral("SSR:"), 385, 150, "Label9");
    Edit6 = campo(441, 140, 56, 4, "Edit6", Label9);
    Label7 = etiqueta(QStringLiteral("Altitud \u00faltimo Fix:"), 39, 185, "Label7");
    Label8 = etiqueta(QStringLiteral("Pies."), 273, 185, "Label8");
    Edit5 = campo(193, 177, 72, 5, "Edit5", Label7);
    DescribirUnidad(Edit5, Label8->text());
    Label10 = etiqueta(QStringLiteral("Slot:"), 385, 182, "Label10");
    Edit7 = campo(441, 177, 56, 4, "Edit7", Label10);

    // The route list: eight columns over the rows of estado.Ruta.
    ListView1 = new QTreeView(Panel22);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // The model reads the route from estado_; RutaCambiada asks it to refresh.
    modeloRuta_ = new ModeloRuta(estado_, this);
    ListView1->setModel(modeloRuta_);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSortingEnabled(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setFont(fuente(10, false));
    ListView1->setCursor(Qt::PointingHandCursor);
    // With stretching off, the columns keep their set widths, 467 design pixels in all, inside the
    // 493-pixel view.
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsMovable(false);
    const int anchos[8] = {49, 37, 80, 49, 80, 80, 43, 49};
    for (int c = 0; c < 8; ++c) ListView1->setColumnWidth(c, E(anchos[c]));
    ListView1->setAccessibleName(QStringLiteral("Ruta"));
    sitio(ListView1, 10, 217, 493, 454);
    // A point added at the end, or moved, is brought into sight.
    connect(modeloRuta_, &QAbstractItemModel::rowsInserted, ListView1,
            [this](const QModelIndex&, int, int ultima) {
                // ultima is the last row inserted, so after adding several rows the newest one is
                // shown.
                ListView1->scrollTo(modeloRuta_->index(ultima, 0));
            });
    connect(modeloRuta_, &QAbstractItemModel::dataChanged, ListView1,
            [this](const QModelIndex& desde, const QModelIndex& hasta) {
                // Both ends are brought into view; when the range is taller than the view, the
                // later call wins and the first changed row stays visible.
                ListView1->scrollTo(hasta.siblingAtColumn(0));
                ListView1->scrollTo(desde.siblingAtColumn(0));
            });

    boton(Panel22, 7, QStringLiteral("A\u00f1adir Punto"), ColoresVentana::kVerde, 27, 684, 151,
          21);
    boton(Panel22, 8, QStringLiteral("Aerov\u00eda"), ColoresVentana::kVerde, 185, 684, 151, 21);
    boton(Panel22, 9, QStringLiteral("Por Coordenadas"), ColoresVentana::kVerde, 342, 684, 152, 21);
    boton(Panel22, 10, QStringLiteral("Subir Punto"), ColoresVentana::kVerdeAzulado, 27, 714, 151,
          21);
    boton(Panel22, 11, QStringLiteral("Bajar Punto"), ColoresVentana::kVerdeAzulado, 185, 714, 151,
          21);
    boton(Panel22, 12, QStringLiteral("Eliminar Punto"), ColoresVentana::kRojo, 342, 714, 152, 21);
    boton(Panel22, 13, QStringLiteral("Visualizar / Imprimir Plan de Vuelo"),
          ColoresVentana::kOliva, 27, 743, 467, 21);
    boton(Panel22, 14, QStringLiteral("Exportar Plan de Vuelo al GPS de Flight Simulator"),
          ColoresVentana::kOliva, 27, 773, 467, 21);
    boton(Panel22, 22, QStringLiteral("Guardar"), ColoresVentana::kMarron, 27, 802, 230, 21);
    boton(Panel22, 23, QStringLiteral("Cargar"), ColoresVentana::kMarron, 266, 802, 228, 21);
    // The route and output buttons take no focus: the keyboard reaches them
    // through Alt and a letter of their caption, which a screen reader says.
    const std::pair<int, Qt::Key> atajos[] = {
        {7, Qt::Key_A},  {8, Qt::Key_V},  {9, Qt::Key_C},  {10, Qt::Key_S}, {11, Qt::Key_B},
        {12, Qt::Key_E}, {13, Qt::Key_I}, {14, Qt::Key_X}, {22, Qt::Key_G}, {23, Qt::Key_R},
    };
    // Each Alt shortcut is registered with the window as its scope.
    for (const auto& [n, tecla] : atajos)
        AtajoDeTeclado(SpeedButton[static_cast<size_t>(n)], this, QKeySequence(Qt::ALT | tecla));

    // Keyboard order inside the panel; only the chosen radio button is a stop.
    QWidget* orden[] = {Edit1, Edit2, Edit3,        ComboBox1,    Edit4,    Edit6,
                        Edit5, Edit7, RadioButton1, RadioButton2, ListView1};
    // Chains the 11 widgets in pairs, so there are 10 calls.
    for (size_t i = 0; i + 1 < std::size(orden); ++i) setTabOrder(orden[i], orden[i + 1]);
}

// Text fields go out as Cp1252. VFR is true only when the VFR button is checked, and Aeronave is
// the drop-down index, which is -1 when nothing is chosen.
Cabecera TfMain::LeerCabecera() const
{
    Cabecera c;
    c.ApSalida = ACp1252(Edit1->text());
    c.ApDestino = ACp1252(Edit2->text());
    c.Nivel = ACp1252(Edit3->text());
    c.Carga = ACp1252(Edit4->text());
    c.AltitudFix = ACp1252(Edit5->text());
    c.SSR = ACp1252(Edit6->text());
    c.Slot = ACp1252(Edit7->text());
    c.VFR = RadioButton1->isChecked();
    c.Aeronave = ComboBox1->currentIndex();
    return c;
}

void TfMain::PonerCabecera(const Cabecera& c)
{
    Edit1->setText(DeCp1252(c.ApSalida));
    Edit2->setText(DeCp1252(c.ApDestino));
    Edit3->setText(DeCp1252(c.Nivel));
    Edit4->setText(DeCp1252(c.Carga));
    Edit5->setText(DeCp1252(c.AltitudFix));
    Edit6->setText(DeCp1252(c.SSR));
    Edit7->setText(DeCp1252(c.Slot));
    (c.VFR ? RadioButton1 : RadioButton2)->setChecked(true);
    // An index at or past the end of the list clears the choice; for example, Aeronave 5 with 3
    // aircraft gives -1.
    ComboBox1->setCurrentIndex(c.Aeronave < ComboBox1->count() ? c.Aeronave : -1);
}

void TfMain::MostrarCabecera(const Cabecera& c)
{
    PonerCabecera(c);
    // The airport names come from the state, not from c, so estado_.Salida and Destino must
    // already hold the plan's airports.
    Panel1->setText(DeCp1252(estado_.Salida.Nombre));
    Panel2->setText(DeCp1252(estado_.Destino.Nombre));
}

void TfMain::MostrarPlan(const Cabecera& c)
{
    MostrarCabecera(c);
    // The route list is refreshed before the focus moves and before the map is drawn.
    RutaCambiada();
    // As any focus move, leaving a header field this way runs its check.
    ComboBox1->setFocus(Qt::OtherFocusReason);
    // Called with its default argument.
    HabilitarAcciones();
    DibujarMapa();
}

void TfMain::RutaCambiada() { modeloRuta_->Actualizar(); }

// Returns -1 when no row is selected; with single selection, the first selected row is the only
// one.
int TfMain::FilaSeleccionada() const
{
    const QModelIndexList filas = ListView1->selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : filas.constFirst().row();
}

// Any row outside the model, -1 included, clears the selection instead of selecting.
void TfMain::SeleccionarFila(int fila)
{
    QItemSelectionModel* sel = ListView1->selectionModel();
    if (fila < 0 || fila >= modeloRuta_->rowCount()) {
        sel->clearSelection();
        return;
    }
    const QModelIndex i = modeloRuta_->index(fila, 0);
    sel->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1->scrollTo(i);
}

void TfMain::DibujarMapa() { mapa_->DibujarMapa(); }

void TfMain::HabilitarAcciones(bool si)
{
    // Only buttons 1 to 22 are switched, so Cargar (23) and the aircraft buttons 24 and 25 keep
    // their state.
    for (int n = 1; n <= 22; ++n) SpeedButton[static_cast<size_t>(n)]->setEnabled(si);
}

// The folder is read when the loader is built and is saved after a successful load.
void TfMain::FijarCarpetaDatos(const QString& carpeta) { carpetaDatos_ = carpeta; }

bool TfMain::event(QEvent* e)
{
    // The base handler runs first, so the window is already shown or active when start-up begins.
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate) {
        // Every activation reaches FormActivate, which returns at once after the first time.
        FormActivate();
    } else if (e->type() == QEvent::Show && !activada_) {
        // Some desktops (an X server without a window manager) never activate
        // the window: then the start-up runs once the window is on screen.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
    return r;
}

void TfMain::FormActivate()
{
    // activada_ makes start-up run only once, whichever event arrives first.
    if (activada_) return;
    activada_ = true;

    // Nothing typed or clicked may reach the state before the data are in.
    setEnabled(false);
    // A loader passed earlier through AdelantarCarga is used as is; otherwise one is built from
    // the data folder and the state's aircraft file.
    if (!carga_)
        carga_ = std::make_unique<CargaDatosAparte>(estado_, RutaCore(carpetaDatos_),
                                                    estado_.ArchivoAeronaves);
    // The loading thread only posts its news to the window; the window, on
    // its own thread, takes the outcome into the state.
    carga_->AlTerminar([this] {
        // The queued call runs TerminarArranque on the window's thread at a later turn of its
        // event loop.
        QMetaObject::invokeMethod(
            this, [this] { TerminarArranque(); }, Qt::QueuedConnection);
    });
}

void TfMain::AdelantarCarga(std::unique_ptr<CargaDatosAparte> carga)
{
    // After activation the loader passed in is not kept and is destroyed when the argument goes
    // out of scope.
    if (!activada_) carga_ = std::move(carga);
}

void TfMain::TerminarArranque()
{
    // carga_ is moved out below, so a second queued call finds it empty and returns.
    if (!activada_ || !carga_) return;
    // The loader is held locally and destroyed when this method returns.
    const std::unique_ptr<CargaDatosAparte> carga = std::move(carga_);
    setEnabled(true);

    std::vector<AvisoCapacidad> avisos;
    // cargado holds Protegido's result and is used below as whether the data went into the state.
    const bool cargado = Protegido(servicios_, this, [&] {
        carga->Entregar(estado_, avisos);
        LlenarListaAeronaves(*ComboBox1, estado_);
        setWindowTitle(DeCp1252(TituloVentana(estado_)));
        estado_.Ruta.clear();  // UltimaFila -1
        RutaCambiada();
        cabecera_->MoverFoco(Edit1);
    });
    // Also after a failed load: the route stays empty and the actions stay
    // off until the header is complete, as the other handlers expect.
    if (!cargado) {
        estado_.Ruta.clear();
        RutaCambiada();
    }
    // The actions are off after start-up whether the load worked or not.
    HabilitarAcciones(false);
    if (cargado) {
        // The program folder is saved only after a good load, and all capacity notices are shown
        // in one message.
        Protegido(servicios_, this, [&] { servicios_.GuardarCarpetaPrograma(carpetaDatos_); });
        if (!avisos.empty()) servicios_.Mensaje(this, DeCp1252(TextoAvisosCapacidad(avisos)));
    }
    // Emitted both after a good load and after a failed one.
    emit ArranqueTerminado();
}
