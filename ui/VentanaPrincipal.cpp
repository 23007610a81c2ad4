/*
 * Builds the main window and hands its controls to the area controllers, then runs the start-up
 * load and the data import. Every place and size goes through E, which scales the 120 dpi layout
 * to this screen, while fonts scale by dpi / 120. CrearControles must run before
 * CrearControladores, because each controller gets the control pointers in its constructor; the
 * controllers call back through LeerCabecera, MostrarPlan, SeleccionarFila, HabilitarAcciones and
 * the other methods here. The window, the route model and the controllers all work on the one
 * shared estado_. Start-up begins at the first activation or show: the window is disabled, a
 * background load runs, and its end is posted back so that TerminarArranque takes the data in on
 * the window's thread.
 */
#include "ui/VentanaPrincipal.h"

#include "qt/EstiloQt.h"
#include "qt/AccesibleQt.h"

#include "aircraft/ControlesAeronavesQt.h"
#include "aircraft/ListaAeronavesQt.h"
#include "core/CargaDatos.h"
#include "core/CargaDatosAparte.h"
#include "map/ControlesMapaQt.h"
#include "map/FondoMapa.h"
#include "plan/ControlesPlanQt.h"
#include "qt/Protegido.h"
#include "qt/Servicios.h"
#include "qt/Texto.h"
#include "route/ControlesCabeceraQt.h"
#include "route/ControlesRutaQt.h"
#include "route/ModeloRutaQt.h"
#include "route/PuntosPerdidos.h"
#include "ui/DialogoImportarDatos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    // Rounds the exact quotient with lround, so halves go away from zero: MulDiv(14, 96, 120) is
    // 11.2 and gives 11, while MulDiv(5, 1, 2) is 2.5 and gives 3.
    return static_cast<int>(std::lround(static_cast<double>(valor) * num / den));
}

// The aircraft list draws its entries as plain text in rows of fixed height.
class DelegadoAltoFijo : public QStyledItemDelegate {
public:
    DelegadoAltoFijo(int alto, QObject* padre) : QStyledItemDelegate(padre), alto_(alto) {}
    // Keeps the width the base delegate asks for but forces every row to alto_ pixels, whatever
    // the font would ask for.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(o, i).width(), alto_);
    }

private:
    int alto_;
};

// Without setAutoFillBackground a child widget does not paint its Window role, so the colour would
// not show.
void PonerFondo(QWidget& w, const QColor& color)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, color);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

}  // namespace

// CustomizeWindowHint turns off the default title-bar buttons, so only the hints listed here
// apply: a title, a system menu and a close button on a fixed-size window.
VentanaPrincipal::VentanaPrincipal(Estado& estadoCompartido, Servicios& serviciosEscritorio,
                                   QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , estado_(estadoCompartido)
    , servicios_(serviciosEscritorio)
{
    // Uses the parent's screen when there is one, else the primary screen; when there is no
    // screen, or it reports a non-positive dpi, 96 is assumed.
    const QScreen* pantalla = padre ? padre->screen() : QGuiApplication::primaryScreen();
    dpi_ = pantalla ? static_cast<int>(std::lround(pantalla->logicalDotsPerInch())) : 96;
    if (dpi_ <= 0) dpi_ = 96;
    // The layout is for 120 dpi, where the window's font ("MS Sans Serif" 14 px)
    // has a text height of 16. Fonts scale by dpi / 120; places and sizes by
    // the scaled font's text height (its height + 2) over 16: 13/16 at 96 dpi.
    escalaNum_ = static_cast<int>(std::lround(EscalaDiseno(dpi_, 120) * 16));
    escalaDen_ = 16;
    escala_ = static_cast<double>(escalaNum_) / escalaDen_;

    // This is the default data folder, with a trailing separator; FijarCarpetaDatos can replace
    // it, but only a call before the first activation affects the start-up load.
    carpetaDatos_ = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + '/');

    setObjectName(QStringLiteral("ventanaPrincipal"));
    setWindowTitle(QStringLiteral("Navirox"));
    PonerFondo(*this, ColoresVentana::kFondoVentana);
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    // The window font is 14 px at 120 dpi; at 96 dpi that is 14 * 96 / 120 = 11.2, which gives 11
    // px.
    f.setPixelSize(MulDiv(14, dpi_, 120));
    setFont(f);

    CrearControles();
    // The size is fixed from the scaled layout, and the window is then centred in the screen's
    // available area when a screen is known.
    setFixedSize(E(1348), E(904));
    if (pantalla)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        pantalla->availableGeometry()));

    // Must come after CrearControles, since the controllers take the control pointers that only
    // CrearControles sets.
    CrearControladores();
}

VentanaPrincipal::~VentanaPrincipal() = default;

// The aircraft combo box goes to both ControlesCabecera and ControlesAeronaves. The import button
// is wired here to ImportarDatos rather than to a controller.
void VentanaPrincipal::CrearControladores()
{
    cabecera_ = std::make_unique<ControlesCabecera>(
        estado_, servicios_, *this,
        ControlesCabecera::Controles{campoSalida, nombreSalida, campoDestino, nombreDestino,
                                     campoNivel, listaAeronaves});
    // The map background path is built from the executable's folder, not from carpetaDatos_, so
    // changing the data folder does not move it; FijarArchivoFondoMapa replaces it later.
    mapa_ = std::make_unique<ControlesMapa>(
        estado_, servicios_, *this,
        ControlesMapa::Controles{
            {botonCapaApt, botonCapaVor, botonCapaNdb, botonCapaFix, botonCapaPob},
            botonCapaMapa,
            {botonAcercar, botonAlejar, botonOeste, botonNorte, botonSur, botonEste,
             botonVistaInicial},
            botonEnviarAlVisor,
            imagenMapa},
        RutaFondoMapa(RutaCore(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()))));
    plan_ = std::make_unique<ControlesPlan>(
        estado_, servicios_, *this,
        ControlesPlan::Botones{botonVisualizarPlan, botonExportarPlan, botonGuardar, botonCargar,
                               botonImprimirBriefing, botonGuardarBriefingPdf});
    aeronaves_ = std::make_unique<ControlesAeronaves>(
        estado_, servicios_, *this,
        ControlesAeronaves::Controles{botonEditarAeronave, botonNuevaAeronave, listaAeronaves});
    ConectarProtegido(botonImportarDatos, &QAbstractButton::clicked, this, servicios_, this,
                      [this] { ImportarDatos(); });
    ruta_ = std::make_unique<ControlesRuta>(
        estado_, servicios_, *this,
        ControlesRuta::Botones{botonAnadirPunto, botonAerovia, botonPorCoordenadas, botonSubirPunto,
                               botonBajarPunto, botonEliminarPunto, botonRutaAutomatica},
        listaRuta);
}

// For example, at 96 dpi E(800) = 800 * 13 / 16 = 650, the map picture's side.
int VentanaPrincipal::E(int pixeles) const { return MulDiv(pixeles, escalaNum_, escalaDen_); }

// Every helper below places its widget through sitio, so all coordinates here are in 120 dpi
// layout pixels.
void VentanaPrincipal::CrearControles()
{
    // Verdana at a pixel size scaled by dpi / 120: 15 px becomes 12 px at 96 dpi.
    auto fuente = [&](int alto, bool negrita) {
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(MulDiv(alto, dpi_, 120));
        f.setBold(negrita);
        return f;
    };
    // Each of the four numbers is scaled and rounded on its own, so two widgets that touch in the
    // layout may end up a pixel apart or overlapping.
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
    // Writes the new button into the member passed by reference. Buttons without a caption (icon
    // buttons) get neither the bold font, nor the pointing cursor, nor the text colour. No tool
    // button takes the focus.
    auto boton = [&](QToolButton*& miembro, const char* nombre, QWidget* padre,
                     const QString& texto, const QColor& color, int x, int y, int an, int al) {
        auto* b = new QToolButton(padre);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        sitio(b, x, y, an, al);
        if (!texto.isEmpty()) {
            b->setText(texto);
            b->setFont(fuente(15, true));
            b->setCursor(Qt::PointingHandCursor);
            PonerColorTexto(*b, QPalette::ButtonText, color);
        }
        miembro = b;
        return b;
    };
    // Always parents to panelVuelo, so it can only be used once panelVuelo exists. The label is
    // sized to its text; only its position is scaled.
    auto etiqueta = [&](const QString& texto, int x, int y, const char* nombre) {
        auto* l = new QLabel(texto, panelVuelo);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setTextFormat(Qt::PlainText);
        l->setFont(fuente(15, false));
        PonerColorTexto(*l, QPalette::WindowText, ColoresVentana::kMarino);
        l->adjustSize();
        l->move(E(x), E(y));
        return l;
    };
    // Also parents to panelVuelo. The height is fixed at 26 layout pixels, the text is limited to
    // largo characters and goes through ValidadorMayusculas, and the label becomes the field's
    // buddy and gives it its accessible name.
    auto campo = [&](int x, int y, int an, int largo, const char* nombre, QLabel* rotulo) {
        auto* e = new QLineEdit(panelVuelo);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setFont(fuente(15, false));
        e->setMaxLength(largo);
        e->setValidator(new ValidadorMayusculas(e));
        sitio(e, x, y, an, 26);
        rotulo->setBuddy(e);
        e->setAccessibleName(rotulo->text());
        return e;
    };
    // A read-only framed value on a white background, 229 by 27 layout pixels, in bold centred
    // text.
    auto textoFijo = [&](int x, int y, const char* nombre, const QString& papel) {
        auto* p = new PanelValor(papel, panelVuelo);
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

    // Top row: layer switches, map view buttons and the picture export. The
    // sixth switch, "MAPA", takes the room the view buttons had between
    // them: they stand 2 pixels apart instead of about 9.
    // The caption colour tells a sighted user whether a layer is shown; a
    // screen reader hears it as the switch's checked state.
    struct Capa {
        // A reference to the window's own member, so boton fills in that member.
        QToolButton*& boton;
        const char *nombre, *titulo, *papel;
        int x, ancho;
    };
    const Capa capas[] = {
        {botonCapaApt, "botonCapaApt", "APT", "Aeropuertos", 532, 60},
        {botonCapaVor, "botonCapaVor", "VOR", "VOR", 601, 60},
        {botonCapaNdb, "botonCapaNdb", "NDB", "NDB", 670, 60},
        {botonCapaFix, "botonCapaFix", "FIX", "Fijos", 738, 61},
        {botonCapaPob, "botonCapaPob", "POB", "Poblaciones", 807, 61},
        {botonCapaMapa, "botonCapaMapa", "MAPA", "Mapa del mundo", 876, 56},
    };
    // Each switch is built as a captioned brown button and then passed to HacerInterruptor with
    // its spoken name.
    for (const Capa& c : capas)
        HacerInterruptor(boton(c.boton, c.nombre, this, QString::fromLatin1(c.titulo),
                               ColoresVentana::kMarron, c.x, 5, c.ancho, 21),
                         QString::fromLatin1(c.papel));
    struct Vista {
        QToolButton*& boton;
        const char *nombre, *papel;
        int x;
    };
    const Vista vistas[] = {
        {botonAcercar, "botonAcercar", "Zoom +", 940},
        {botonAlejar, "botonAlejar", "Zoom -", 963},
        {botonOeste, "botonOeste", "Oeste", 986},
        {botonNorte, "botonNorte", "Norte", 1009},
        {botonSur, "botonSur", "Sur", 1032},
        {botonEste, "botonEste", "Este", 1055},
        {botonVistaInicial, "botonVistaInicial", "Vista inicial", 1078},
    };
    // View buttons have no caption, so the accessible name is the only name a screen reader gets.
    for (const Vista& v : vistas)
        boton(v.boton, v.nombre, this, {}, {}, v.x, 5, 21, 21)
            ->setAccessibleName(QString::fromLatin1(v.papel));
    boton(botonEnviarAlVisor, "botonEnviarAlVisor", this,
          QStringLiteral("Enviar al visor de windows"), ColoresVentana::kRojo, 1103, 5, 237, 21);

    // The map frame; imagenMapa is 650 x 650 on a 96 dpi screen.
    marcoMapa = panel(this, "marcoMapa");
    PonerFondo(*marcoMapa, Qt::white);
    marcoMapa->setAccessibleName(QStringLiteral("Marco del mapa"));
    // The frame is 808 layout pixels square; the 800 pixel picture sits inside it at (2, 1), which
    // is 650 pixels at 96 dpi.
    sitio(marcoMapa, 532, 30, 808, 808);
    imagenMapa = new QLabel(marcoMapa);
    imagenMapa->setObjectName(QStringLiteral("imagenMapa"));
    imagenMapa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture is drawn at its own size from the top-left corner and is not stretched to the
    // label.
    imagenMapa->setScaledContents(false);
    imagenMapa->setAccessibleName(QStringLiteral("Mapa"));
    sitio(imagenMapa, 2, 1, 800, 800);

    // Header and route.
    panelVuelo = panel(this, "panelVuelo");
    PonerFondo(*panelVuelo, ColoresVentana::kVerdeDinero);
    panelVuelo->setAccessibleName(QStringLiteral("Cabecera y ruta"));
    // Built before the labels, fields and radio buttons, whose helpers read panelVuelo at the
    // moment they are called.
    sitio(panelVuelo, 10, 10, 513, 886);

    rotuloSalida = etiqueta(QStringLiteral("Apt. Salida:"), 39, 20, "rotuloSalida");
    // The airport codes take up to 4 characters, the flight level up to 3.
    campoSalida = campo(193, 10, 50, 4, "campoSalida", rotuloSalida);
    nombreSalida = textoFijo(276, 10, "nombreSalida", QStringLiteral("Aeropuerto de salida"));
    rotuloDestino = etiqueta(QStringLiteral("Apt. Destino:"), 39, 52, "rotuloDestino");
    campoDestino = campo(193, 42, 50, 4, "campoDestino", rotuloDestino);
    nombreDestino = textoFijo(276, 42, "nombreDestino", QStringLiteral("Aeropuerto de destino"));
    rotuloNivel = etiqueta(QStringLiteral("Nivel de vuelo:   FL"), 39, 84, "rotuloNivel");
    campoNivel = campo(193, 74, 40, 3, "campoNivel", rotuloNivel);

    auto radio = [&](const QString& texto, int x, int an, const char* nombre) {
        auto* r = new QRadioButton(texto, panelVuelo);
        r->setObjectName(QString::fromLatin1(nombre));
        r->setFont(fuente(15, false));
        r->setCursor(Qt::PointingHandCursor);
        PonerColorTexto(*r, QPalette::WindowText, ColoresVentana::kMarino);
        PonerColorTexto(*r, QPalette::ButtonText, ColoresVentana::kMarino);
        sitio(r, x, 79, an, 21);
        return r;
    };
    opcionVfr = radio(QStringLiteral("VFR"), 315, 60, "opcionVfr");
    opcionIfr = radio(QStringLiteral("IFR"), 404, 50, "opcionIfr");
    // IFR starts checked, and the focus-policy lambda below reads this state when it first runs.
    opcionIfr->setChecked(true);
    // Only the chosen radio button is a tab stop; both take the focus on a click.
    for (QRadioButton* r : {opcionVfr, opcionIfr}) {
        // An exclusive pair emits toggled on both buttons, so after any change the checked one has
        // StrongFocus and the other ClickFocus, which keeps exactly one tab stop.
        auto parada = [r] { r->setFocusPolicy(r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus); };
        parada();
        connect(r, &QRadioButton::toggled, r, parada);
    }

    rotuloAeronave = etiqueta(QStringLiteral("Aeronave:"), 39, 116, "rotuloAeronave");
    listaAeronaves = new QComboBox(panelVuelo);
    listaAeronaves->setObjectName(QStringLiteral("listaAeronaves"));
    listaAeronaves->setEditable(false);
    listaAeronaves->setFont(fuente(15, false));
    // The rows are E(16) high, which is 13 pixels at 96 dpi.
    listaAeronaves->setItemDelegate(new DelegadoAltoFijo(E(16), listaAeronaves));
    sitio(listaAeronaves, 193, 106, 256, 22);
    rotuloAeronave->setBuddy(listaAeronaves);
    listaAeronaves->setAccessibleName(rotuloAeronave->text());

    boton(botonEditarAeronave, "botonEditarAeronave", panelVuelo, {}, {}, 456, 107, 21, 21);
    boton(botonNuevaAeronave, "botonNuevaAeronave", panelVuelo, {}, {}, 484, 107, 21, 21);
    botonEditarAeronave->setToolTip(QStringLiteral("Editar datos de aeronave"));
    botonNuevaAeronave->setToolTip(QStringLiteral("A\u00f1adir nueva aeronave"));
    for (QToolButton* b : {botonEditarAeronave, botonNuevaAeronave}) {
        b->setAccessibleName(b->toolTip());
        // The tooltip stays up for 100000 ms.
        b->setToolTipDuration(100000);  // 100 s
    }
    // Icons without a letter of their own: Alt+M (modificar) and Alt+N (nueva).
    AtajoDeTeclado(botonEditarAeronave, this, QKeySequence(Qt::ALT | Qt::Key_M));
    AtajoDeTeclado(botonNuevaAeronave, this, QKeySequence(Qt::ALT | Qt::Key_N));

    rotuloCarga = etiqueta(QStringLiteral("Carga de Pago:"), 39, 150, "rotuloCarga");
    rotuloLibras = etiqueta(QStringLiteral("Lb."), 273, 150, "rotuloLibras");
    campoCarga = campo(193, 140, 72, 7, "campoCarga", rotuloCarga);
    // Ties the pounds unit label to the payload field for assistive tools, as is done for the feet
    // label below.
    DescribirUnidad(campoCarga, rotuloLibras->text());
    rotuloSsr = etiqueta(QStringLiteral("SSR:"), 385, 150, "rotuloSsr");
    campoSsr = campo(441, 140, 56, 4, "campoSsr", rotuloSsr);
    rotuloAltitudFix =
        etiqueta(QStringLiteral("Altitud \u00faltimo Fix:"), 39, 185, "rotuloAltitudFix");
    rotuloPies = etiqueta(QStringLiteral("Pies."), 273, 185, "rotuloPies");
    campoAltitudFix = campo(193, 177, 72, 5, "campoAltitudFix", rotuloAltitudFix);
    DescribirUnidad(campoAltitudFix, rotuloPies->text());
    rotuloSlot = etiqueta(QStringLiteral("Slot:"), 385, 182, "rotuloSlot");
    campoSlot = campo(441, 177, 56, 4, "campoSlot", rotuloSlot);

    // The route list: eight columns over the rows of estado.Ruta.
    listaRuta = new QTreeView(panelVuelo);
    listaRuta->setObjectName(QStringLiteral("listaRuta"));
    // Parented to the window, so Qt deletes the model with it; the model reads the rows from the
    // shared estado_.
    modeloRuta_ = new ModeloRuta(estado_, this);
    listaRuta->setModel(modeloRuta_);
    listaRuta->setRootIsDecorated(false);
    listaRuta->setItemsExpandable(false);
    // Uniform row heights let the view size every row from a single one.
    listaRuta->setUniformRowHeights(true);
    listaRuta->setSortingEnabled(false);
    listaRuta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaRuta->setSelectionBehavior(QAbstractItemView::SelectRows);
    listaRuta->setSelectionMode(QAbstractItemView::SingleSelection);
    listaRuta->setAllColumnsShowFocus(true);
    listaRuta->setFont(fuente(10, false));
    listaRuta->setCursor(Qt::PointingHandCursor);
    listaRuta->header()->setStretchLastSection(false);
    listaRuta->header()->setSectionsMovable(false);
    const int anchos[8] = {49, 37, 80, 49, 80, 80, 43, 49};
    // The eight widths are scaled like everything else; for example, 49 becomes 49 * 13 / 16 =
    // 39.8, which rounds to 40, at 96 dpi.
    for (int c = 0; c < 8; ++c) listaRuta->setColumnWidth(c, E(anchos[c]));
    listaRuta->setAccessibleName(QStringLiteral("Ruta"));
    sitio(listaRuta, 10, 217, 493, 454);
    // A point added at the end, or moved, is brought into sight.
    connect(modeloRuta_, &QAbstractItemModel::rowsInserted, listaRuta,
            [this](const QModelIndex&, int, int ultima) {
                // ultima is the last row inserted, so a point appended at the end is scrolled into
                // view.
                listaRuta->scrollTo(modeloRuta_->index(ultima, 0));
            });
    connect(modeloRuta_, &QAbstractItemModel::dataChanged, listaRuta,
            [this](const QModelIndex& desde, const QModelIndex& hasta) {
                // scrollTo moves as little as needed, so the later call wins: when both ends of
                // the changed range cannot be seen together, the first changed row is the one kept
                // in view.
                listaRuta->scrollTo(hasta.siblingAtColumn(0));
                listaRuta->scrollTo(desde.siblingAtColumn(0));
            });

    // The route and output buttons take no focus: the keyboard reaches them
    // through Alt and a letter of their caption, which a screen reader says.
    struct Accion {
        QToolButton*& boton;
        const char* nombre;
        QString titulo;
        QColor color;
        int x, y, ancho;
        Qt::Key atajo;
    };
    const Accion acciones[] = {
        {botonAnadirPunto, "botonAnadirPunto", QStringLiteral("A\u00f1adir Punto"),
         ColoresVentana::kVerde, 27, 684, 151, Qt::Key_A},
        {botonAerovia, "botonAerovia", QStringLiteral("Aerov\u00eda"), ColoresVentana::kVerde, 185,
         684, 151, Qt::Key_V},
        {botonPorCoordenadas, "botonPorCoordenadas", QStringLiteral("Por Coordenadas"),
         ColoresVentana::kVerde, 342, 684, 152, Qt::Key_C},
        {botonSubirPunto, "botonSubirPunto", QStringLiteral("Subir Punto"),
         ColoresVentana::kVerdeAzulado, 27, 714, 151, Qt::Key_S},
        {botonBajarPunto, "botonBajarPunto", QStringLiteral("Bajar Punto"),
         ColoresVentana::kVerdeAzulado, 185, 714, 151, Qt::Key_B},
        {botonEliminarPunto, "botonEliminarPunto", QStringLiteral("Eliminar Punto"),
         ColoresVentana::kRojo, 342, 714, 152, Qt::Key_E},
        {botonVisualizarPlan, "botonVisualizarPlan",
         QStringLiteral("Visualizar / Imprimir Plan de Vuelo"), ColoresVentana::kOliva, 27, 743,
         467, Qt::Key_I},
        {botonExportarPlan, "botonExportarPlan",
         QStringLiteral("Exportar Plan de Vuelo al GPS de Flight Simulator"),
         ColoresVentana::kOliva, 27, 773, 467, Qt::Key_X},
        {botonGuardar, "botonGuardar", QStringLiteral("Guardar"), ColoresVentana::kMarron, 27, 802,
         151, Qt::Key_G},
        {botonCargar, "botonCargar", QStringLiteral("Cargar"), ColoresVentana::kMarron, 185, 802,
         151, Qt::Key_R},
        {botonImportarDatos, "botonImportarDatos", QStringLiteral("Importar datos\u2026"),
         ColoresVentana::kMarron, 342, 802, 152, Qt::Key_D},
        {botonRutaAutomatica, "botonRutaAutomatica", QStringLiteral("Ruta autom\u00e1tica\u2026"),
         ColoresVentana::kVerde, 27, 831, 467, Qt::Key_U},
        {botonImprimirBriefing, "botonImprimirBriefing", QStringLiteral("Imprimir briefing\u2026"),
         ColoresVentana::kOliva, 27, 860, 230, Qt::Key_P},
        {botonGuardarBriefingPdf, "botonGuardarBriefingPdf",
         QStringLiteral("Guardar briefing PDF\u2026"), ColoresVentana::kOliva, 266, 860, 228,
         Qt::Key_F},
    };
    // Each action button gets a bold coloured caption and an Alt+letter shortcut bound to it
    // through AtajoDeTeclado.
    for (const Accion& a : acciones)
        AtajoDeTeclado(
            boton(a.boton, a.nombre, panelVuelo, a.titulo, a.color, a.x, a.y, a.ancho, 21), this,
            QKeySequence(Qt::ALT | a.atajo));

    botonImportarDatos->setToolTip(
        QStringLiteral("Importar datos de navegaci\u00f3n de X-Plane, FlightGear u OurAirports"));

    // The message bar, in the room under the map.
    barraMensajes = new QLabel(this);
    barraMensajes->setObjectName(QStringLiteral("barraMensajes"));
    barraMensajes->setTextFormat(Qt::PlainText);
    barraMensajes->setWordWrap(true);
    barraMensajes->setFont(fuente(13, false));
    barraMensajes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    barraMensajes->setAccessibleName(QStringLiteral("Mensajes"));
    PonerColorTexto(*barraMensajes, QPalette::WindowText, ColoresVentana::kMarino);
    // The map frame ends at y = 30 + 808 = 838, so the bar starts just below it, at 846, and has
    // the map's width.
    sitio(barraMensajes, 532, 846, 808, 50);

    // Keyboard order inside the panel; only the chosen radio button is a stop.
    QWidget* orden[] = {campoSalida, campoDestino, campoNivel,      listaAeronaves,
                        campoCarga,  campoSsr,     campoAltitudFix, campoSlot,
                        opcionVfr,   opcionIfr,    listaRuta};
    // Chains neighbouring pairs, so the 11 widgets give 10 setTabOrder calls, in the order of the
    // array.
    for (size_t i = 0; i + 1 < std::size(orden); ++i) setTabOrder(orden[i], orden[i + 1]);
}

// The text fields are converted to Cp1252 strings. Aeronave is the combo index, which is -1 when
// nothing is selected.
Cabecera VentanaPrincipal::LeerCabecera() const
{
    Cabecera c;
    c.ApSalida = ACp1252(campoSalida->text());
    c.ApDestino = ACp1252(campoDestino->text());
    c.Nivel = ACp1252(campoNivel->text());
    c.Carga = ACp1252(campoCarga->text());
    c.AltitudFix = ACp1252(campoAltitudFix->text());
    c.SSR = ACp1252(campoSsr->text());
    c.Slot = ACp1252(campoSlot->text());
    c.VFR = opcionVfr->isChecked();
    c.Aeronave = listaAeronaves->currentIndex();
    return c;
}

// An aircraft index at or past the list's count clears the selection instead of choosing an entry.
void VentanaPrincipal::PonerCabecera(const Cabecera& c)
{
    campoSalida->setText(DeCp1252(c.ApSalida));
    campoDestino->setText(DeCp1252(c.ApDestino));
    campoNivel->setText(DeCp1252(c.Nivel));
    campoCarga->setText(DeCp1252(c.Carga));
    campoAltitudFix->setText(DeCp1252(c.AltitudFix));
    campoSsr->setText(DeCp1252(c.SSR));
    campoSlot->setText(DeCp1252(c.Slot));
    (c.VFR ? opcionVfr : opcionIfr)->setChecked(true);
    listaAeronaves->setCurrentIndex(c.Aeronave < listaAeronaves->count() ? c.Aeronave : -1);
}

// The airport names come from estado_.Salida and estado_.Destino, not from c, so the state must
// already hold the matching airports.
void VentanaPrincipal::MostrarCabecera(const Cabecera& c)
{
    PonerCabecera(c);
    nombreSalida->setText(DeCp1252(estado_.Salida.Nombre));
    nombreDestino->setText(DeCp1252(estado_.Destino.Nombre));
}

// The order is: fields, then the route model, then the focus move (which runs the field check),
// then enabling, then the map, so the map is drawn from the header as checked.
void VentanaPrincipal::MostrarPlan(const Cabecera& c)
{
    MostrarCabecera(c);
    RutaCambiada();
    // As any focus move, leaving a header field this way runs its check.
    listaAeronaves->setFocus(Qt::OtherFocusReason);
    HabilitarAcciones();
    DibujarMapa();
}

void VentanaPrincipal::RutaCambiada() { modeloRuta_->Actualizar(); }

int VentanaPrincipal::FilaSeleccionada() const
{
    // With whole-row single selection there is at most one selected row; -1 means none is
    // selected.
    const QModelIndexList filas = listaRuta->selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : filas.constFirst().row();
}

void VentanaPrincipal::SeleccionarFila(int fila)
{
    QItemSelectionModel* sel = listaRuta->selectionModel();
    // Any row outside 0 to rowCount() - 1, including -1, just clears the selection.
    if (fila < 0 || fila >= modeloRuta_->rowCount()) {
        sel->clearSelection();
        return;
    }
    const QModelIndex i = modeloRuta_->index(fila, 0);
    // Makes the row current and selects the whole row in a single step, replacing any earlier
    // selection.
    sel->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    listaRuta->scrollTo(i);
}

void VentanaPrincipal::DibujarMapa() { mapa_->DibujarMapa(); }

QImage VentanaPrincipal::ImagenMapa() const { return mapa_->Imagen(); }

// Only the 26 buttons from BotonesDeVuelo change state; those from BotonesSiempreActivos keep
// their state whatever si is.
void VentanaPrincipal::HabilitarAcciones(bool si)
{
    for (QToolButton* b : BotonesDeVuelo()) b->setEnabled(si);
}

std::vector<QToolButton*> VentanaPrincipal::BotonesCapa() const
{
    return {botonCapaApt, botonCapaVor, botonCapaNdb, botonCapaFix, botonCapaPob};
}

std::vector<QToolButton*> VentanaPrincipal::BotonesVista() const
{
    return {botonAcercar, botonAlejar, botonOeste,       botonNorte,
            botonSur,     botonEste,   botonVistaInicial};
}

// Gives the five layer switches, MAPA, the seven view buttons and the export button: 14 in all.
std::vector<QToolButton*> VentanaPrincipal::BotonesMapa() const
{
    std::vector<QToolButton*> r = BotonesCapa();
    r.push_back(botonCapaMapa);
    for (QToolButton* b : BotonesVista()) r.push_back(b);
    r.push_back(botonEnviarAlVisor);
    return r;
}

std::vector<QToolButton*> VentanaPrincipal::BotonesRuta() const
{
    return {botonAnadirPunto, botonAerovia,    botonPorCoordenadas,
            botonSubirPunto,  botonBajarPunto, botonEliminarPunto, botonRutaAutomatica};
}

// Cargar is left out because it belongs to BotonesSiempreActivos.
std::vector<QToolButton*> VentanaPrincipal::BotonesSalidaVuelo() const
{
    return {botonVisualizarPlan, botonExportarPlan, botonGuardar, botonImprimirBriefing,
            botonGuardarBriefingPdf};
}

// Map (14), route (7) and output (5) buttons: 26 in all.
std::vector<QToolButton*> VentanaPrincipal::BotonesDeVuelo() const
{
    std::vector<QToolButton*> r = BotonesMapa();
    for (const auto& grupo : {BotonesRuta(), BotonesSalidaVuelo()})
        r.insert(r.end(), grupo.begin(), grupo.end());
    return r;
}

// The four buttons that HabilitarAcciones never turns off.
std::vector<QToolButton*> VentanaPrincipal::BotonesSiempreActivos() const
{
    return {botonCargar, botonImportarDatos, botonEditarAeronave, botonNuevaAeronave};
}

// The same text is also set as the accessible description, so a screen reader can reach it.
void VentanaPrincipal::MostrarEnBarra(const QString& texto)
{
    barraMensajes->setText(texto);
    barraMensajes->setToolTip(texto);  // a long path may not fit
    barraMensajes->setAccessibleDescription(texto);
}

// Relative paths are made absolute and shown with native separators.
void VentanaPrincipal::ArchivoEscrito(const QString& ruta)
{
    const QString completa = QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath());
    MostrarEnBarra(QStringLiteral("Guardado en ") + completa);
}

void VentanaPrincipal::FijarCarpetaImportacion(const QString& carpeta)
{
    carpetaImportacion_ = carpeta;
}

// Falls back to the data folder until an import folder has been set; an empty string counts as not
// set.
QString VentanaPrincipal::CarpetaImportacion() const
{
    return carpetaImportacion_.isEmpty() ? carpetaDatos_ : carpetaImportacion_;
}

// TomarDatos gives null when the dialog has no new data to hand over, and then nothing changes.
void VentanaPrincipal::ImportarDatos()
{
    DialogoImportarDatos dialogo(estado_, CarpetaImportacion(), servicios_, this);
    servicios_.MostrarModal(dialogo);
    // Whichever way it was closed, a folder written is the one now in use.
    if (std::unique_ptr<Estado> nuevos = dialogo.TomarDatos())
        TomarDatosImportados(*nuevos, dialogo.Avisos());
}

// Only the navigation lists, the AIRAC fields and the data folder are replaced; the route, the
// aircraft and the header stay as they were.
void VentanaPrincipal::TomarDatosImportados(Estado& nuevos,
                                            const std::vector<AvisoCapacidad>& avisos)
{
    // Must run before the moves below, which leave the old lists empty in nuevos and replace those
    // in estado_.
    const std::vector<std::string> perdidos = PuntosPerdidos(estado_, nuevos);
    estado_.Aeropuertos = std::move(nuevos.Aeropuertos);
    estado_.Radioayudas = std::move(nuevos.Radioayudas);
    estado_.Poblaciones = std::move(nuevos.Poblaciones);
    estado_.Aerovias = std::move(nuevos.Aerovias);
    estado_.Airac = nuevos.Airac;
    estado_.AiracDetalle = nuevos.AiracDetalle;
    estado_.CarpetaDatos = nuevos.CarpetaDatos;
    carpetaDatos_ = RutaQt(estado_.CarpetaDatos);
    // The route controller is told first, so its data are up to date before the model and the map
    // read the new state.
    ruta_->DatosCambiados();
    setWindowTitle(DeCp1252(TituloVentana(estado_)));
    RutaCambiada();
    // The map is redrawn only when the map controller already holds a picture, so an import before
    // the first drawing does not trigger one.
    if (!ImagenMapa().isNull()) DibujarMapa();
    MostrarEnBarra(QStringLiteral("Datos de navegaci\u00f3n importados en ") +
                   QDir::toNativeSeparators(carpetaDatos_));
    if (!perdidos.empty()) {
        std::string lista;
        // Joins the names with ", ": A and B give "A, B".
        for (const std::string& p : perdidos) lista += (lista.empty() ? "" : ", ") + p;
        servicios_.Mensaje(
            this, DeCp1252("Estos puntos del vuelo no est\xE1n en los datos nuevos: " + lista +
                           ". El vuelo los conserva con su posici\xF3n; c\xE1mbielos si ya no "
                           "sirven."));
    }
    // The capacity warnings are shown after the lost-points message, in a separate box.
    if (!avisos.empty()) servicios_.Mensaje(this, DeCp1252(TextoAvisosCapacidad(avisos)));
}

void VentanaPrincipal::FijarCarpetaDatos(const QString& carpeta) { carpetaDatos_ = carpeta; }

// Passes the path on to the map controller as a core path.
void VentanaPrincipal::FijarArchivoFondoMapa(const QString& ruta)
{
    mapa_->FijarArchivoFondo(RutaCore(ruta));
}

// The base class handles the event first. Every activation calls Arrancar, which does something
// only the first time.
bool VentanaPrincipal::event(QEvent* e)
{
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate) {
        // The zero-time timer runs once control is back in the event loop; if an activation has
        // run Arrancar by then, the activada_ guard makes this call do nothing.
        Arrancar();
    } else if (e->type() == QEvent::Show && !activada_) {
        // Some desktops (an X server without a window manager) never activate
        // the window: then the start-up runs once the window is on screen.
        QTimer::singleShot(0, this, [this] { Arrancar(); });
    }
    return r;
}

void VentanaPrincipal::Arrancar()
{
    // Runs the start-up once, whether it is reached through activation or through show.
    if (activada_) return;
    activada_ = true;

    // Nothing typed or clicked may reach the state before the data are in.
    setEnabled(false);
    // A load handed in through AdelantarCarga is used as it is; otherwise one is started from
    // carpetaDatos_ and the aircraft file named in estado_.
    if (!carga_)
        carga_ = std::make_unique<CargaDatosAparte>(estado_, RutaCore(carpetaDatos_),
                                                    estado_.ArchivoAeronaves);
    // The loading thread only posts its news to the window; the window, on
    // its own thread, takes the outcome into the state.
    carga_->AlTerminar([this] {
        // A queued call with the window as its context runs on the window's thread, and Qt drops
        // it if the window is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { TerminarArranque(); }, Qt::QueuedConnection);
    });
}

// After the first activation the load passed in is not kept, and it is destroyed when this call
// returns.
void VentanaPrincipal::AdelantarCarga(std::unique_ptr<CargaDatosAparte> carga)
{
    if (!activada_) carga_ = std::move(carga);
}

void VentanaPrincipal::TerminarArranque()
{
    // carga_ is moved out below, so a second post of the finish does nothing.
    if (!activada_ || !carga_) return;
    // From here on carga_ is empty; the load itself is destroyed when this function returns.
    const std::unique_ptr<CargaDatosAparte> carga = std::move(carga_);
    // The window is enabled again before the focus move below, which could not give focus to a
    // field in a disabled window.
    setEnabled(true);

    std::vector<AvisoCapacidad> avisos;
    // cargado is true only when every step in the lambda finished.
    const bool cargado = Protegido(servicios_, this, [&] {
        carga->Entregar(estado_, avisos);
        LlenarListaAeronaves(*listaAeronaves, estado_);
        setWindowTitle(DeCp1252(TituloVentana(estado_)));
        estado_.Ruta.clear();  // UltimaFila -1
        RutaCambiada();
        cabecera_->MoverFoco(campoSalida);
    });
    // Also after a failed load: the route stays empty and the actions stay
    // off until the header is complete, as the other handlers expect.
    if (!cargado) {
        estado_.Ruta.clear();
        RutaCambiada();
    }
    // The flight actions end up off in both cases, since the header starts out empty.
    HabilitarAcciones(false);
    if (cargado) {
        // The folder is recorded only after a successful load, and a failure here does not undo
        // that load.
        Protegido(servicios_, this, [&] { servicios_.GuardarCarpetaPrograma(carpetaDatos_); });
        if (!avisos.empty()) servicios_.Mensaje(this, DeCp1252(TextoAvisosCapacidad(avisos)));
    }
    // Emitted once per start-up, whether or not the load succeeded.
    emit ArranqueTerminado();
}
