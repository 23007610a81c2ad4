/*
 * Builds the route dialogs' widgets from 96 dpi layout coordinates, each length passed through
 * PxDialogo, which scales it by EscalaDiseno for the widget's screen. The creation helpers set the
 * design name, the accessible name, the colours and the capitals validator; both kinds of list box
 * share one setup in PrepararLista. Event filters and signal connections turn double-clicks,
 * Enter, focus leaving a field and selection changes into callbacks. MarcarCampo keeps a field's
 * unmarked description in a dynamic property, so repeated marks never stack the warning.
 */
#include "qt/EstiloDialogosQt.h"

#include "qt/EstiloQt.h"

#include "base/Conversion.h"
#include "qt/Texto.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QValidator>

#include <cmath>

namespace {

// Keeps the style's width but fixes every line at 13 layout pixels; when the option names no
// widget, DpiDe falls back to the primary screen.
class DelegadoLinea : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), PxDialogo(o.widget, 13)};
    }
};

class FiltroDobleClic : public QObject {
public:
    FiltroDobleClic(QObject* padre, std::function<void()> f) : QObject(padre), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The first click of the pair has already selected the line.
        if (e->type() == QEvent::MouseButtonDblClick) f_();
        // Returning false lets the view handle the double-click as usual after the callback.
        return false;
    }

private:
    std::function<void()> f_;
};

// Enter and Return in the list choose like a double-click; the line that
// is highlighted (current) is selected first if a Ctrl+Space left it bare.
class FiltroIntro : public QObject {
public:
    FiltroIntro(QAbstractItemView* lista, std::function<void()> f)
        : QObject(lista), f_(std::move(f))
    {
    }
    // The list must already have a model, and so a selection model, when a key reaches it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        auto* lista = static_cast<QAbstractItemView*>(o);
        QItemSelectionModel& seleccion = *lista->selectionModel();
        if (const QModelIndex i = lista->currentIndex(); i.isValid() && !seleccion.isSelected(i))
            seleccion.select(i, QItemSelectionModel::Select);
        f_();
        return true;  // not passed on to the dialog's default button
    }

private:
    std::function<void()> f_;
};

// Dynamic property holding the description a field had before its first mark; isValid() tells
// whether it has been recorded yet.
const char* const kDescripcionBase = "navirox_descripcionBase";

// Takes the widget's screen, else the primary screen, else 96 when there is no screen, where
// EscalaDiseno(96, 96) = (11 + 2) / 13 = 1.
double DpiDe(const QWidget* w)
{
    const QScreen* pantalla = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return pantalla ? pantalla->logicalDotsPerInch() : 96.0;
}

void Color(QWidget* w, QPalette::ColorRole rol, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(rol, c);
    w->setPalette(p);
}

}  // namespace

int PxDialogo(const QWidget* w, int pixeles)
{
    // At 144 dpi: round(16.5) = 17, so the scale is (17 + 2) / 13 ≈ 1.46, and a 21-pixel height
    // becomes lround(30.7) = 31.
    return static_cast<int>(std::lround(pixeles * EscalaDiseno(DpiDe(w), 96)));
}

void PrepararDialogoRuta(QDialog& d, const QString& titulo, int ancho, int alto)
{
    d.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
    d.setWindowTitle(titulo);
    ancho = PxDialogo(&d, ancho);
    alto = PxDialogo(&d, alto);
    // The size is fixed before centring, so the scaled size is what gets centred; the window frame
    // is not counted.
    d.setFixedSize(ancho, alto);
    d.setAutoFillBackground(true);
    Color(&d, QPalette::Window, ColoresVentana::kFondoVentana);
    QScreen* pantalla =
        d.parentWidget() ? d.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pantalla) d.move(pantalla->availableGeometry().center() - QPoint(ancho / 2, alto / 2));
}

QGroupBox* CrearGrupo(QWidget* padre, const QString& titulo, int x, int y, int ancho, int alto)
{
    auto* g = new QGroupBox(titulo, padre);
    // A child's screen is that of its window, so the group scales like the dialog that holds it.
    g->setGeometry(PxDialogo(g, x), PxDialogo(g, y), PxDialogo(g, ancho), PxDialogo(g, alto));
    g->setAutoFillBackground(true);
    Color(g, QPalette::Window, ColoresVentana::kVerdeDinero);
    QFont f(QStringLiteral("Verdana"));
    // The caption font scales linearly, unlike EscalaDiseno: at 120 dpi it is lround(13.75) = 14
    // px.
    f.setPixelSize(static_cast<int>(std::lround(11 * DpiDe(g) / 96.0)));
    g->setFont(f);
    return g;
}

QLabel* CrearEtiqueta(QWidget* padre, const QString& texto, int x, int y, bool negrita)
{
    auto* l = new QLabel(texto, padre);
    l->move(PxDialogo(l, x), PxDialogo(l, y));
    Color(l, QPalette::WindowText, ColoresVentana::kMarino);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // Sized after the bold font is set, so bold text is not clipped.
    l->adjustSize();
    return l;
}

QLineEdit* CrearCampo(QWidget* padre, const QString& diseno, const QString& accesible, int maximo,
                      int x, int y, int ancho)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(diseno);
    e->setAccessibleName(accesible);
    e->setMaxLength(maximo);
    // The validator is a child of the field and dies with it.
    e->setValidator(new ValidadorMayusculas(e));
    e->setGeometry(PxDialogo(e, x), PxDialogo(e, y), PxDialogo(e, ancho), PxDialogo(e, 21));
    return e;
}

QComboBox* CrearDesplegable(QWidget* padre, const QString& diseno, const QString& accesible,
                            const QStringList& elementos, int x, int y, int ancho)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(diseno);
    c->setAccessibleName(accesible);
    c->setEditable(true);
    // Typed text is checked but never added to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(elementos);
    c->setValidator(new ValidadorMayusculas(c));
    // Adding items to an empty box makes the first one current; -1 clears it and the edit text.
    c->setCurrentIndex(-1);
    c->setGeometry(PxDialogo(c, x), PxDialogo(c, y), PxDialogo(c, ancho), PxDialogo(c, 21));
    return c;
}

namespace {

template <typename Lista>
Lista* PrepararLista(Lista* l, const QString& diseno, const QString& accesible, int x, int y,
                     int ancho, int alto)
{
    l->setObjectName(diseno);
    l->setAccessibleName(accesible);
    l->setGeometry(PxDialogo(l, x), PxDialogo(l, y), PxDialogo(l, ancho), PxDialogo(l, alto));
    l->setCursor(Qt::PointingHandCursor);
    l->viewport()->setCursor(Qt::PointingHandCursor);
    l->setUniformItemSizes(true);  // long result lists stay quick to fill
    l->setItemDelegate(new DelegadoLinea(l));
    // One line at a time, so LineaSeleccionada's first selected index is the only one.
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

}  // namespace

QListWidget* CrearLista(QWidget* padre, const QString& diseno, const QString& accesible, int x,
                        int y, int ancho, int alto)
{
    return PrepararLista(new QListWidget(padre), diseno, accesible, x, y, ancho, alto);
}

QListView* CrearListaDeModelo(QWidget* padre, QAbstractItemModel* modelo, const QString& diseno,
                              const QString& accesible, int x, int y, int ancho, int alto)
{
    auto* l = PrepararLista(new QListView(padre), diseno, accesible, x, y, ancho, alto);
    // The view does not take ownership of the model; the caller keeps it alive while the view
    // shows it.
    l->setModel(modelo);
    return l;
}

void MarcarCampo(QWidget& campo, bool mal)
{
    // A drop-down box's own palette reaches its list too: only its edit
    // field, the box the user types in, turns yellow.
    auto* c = qobject_cast<QComboBox*>(&campo);
    // A drop-down box without an edit field is marked as a whole.
    QWidget& marcado = c && c->lineEdit() ? *c->lineEdit() : campo;
    QPalette p = marcado.palette();
    p.setColor(QPalette::Base,
               mal ? QColor(Qt::yellow) : QApplication::palette(&marcado).color(QPalette::Base));
    marcado.setPalette(p);

    // Not by colour alone: the description says it as well.
    if (!campo.property(kDescripcionBase).isValid())
        campo.setProperty(kDescripcionBase, campo.accessibleDescription());
    const QString base = campo.property(kDescripcionBase).toString();
    const QString aviso = QStringLiteral("valor no v\u00e1lido");
    const QString descripcion = !mal             ? base
                                : base.isEmpty() ? aviso
                                                 : base + QStringLiteral(", ") + aviso;
    // For a plain field both entries are the same widget, so it gets the description twice.
    for (QWidget* w : {&campo, &marcado}) w->setAccessibleDescription(descripcion);
}

bool CampoMarcado(const QWidget& campo)
{
    const auto* c = qobject_cast<const QComboBox*>(&campo);
    const QWidget& marcado = c && c->lineEdit() ? *c->lineEdit() : campo;
    // Marked is read back from the colour itself: any yellow Base counts, however it was set.
    return marcado.palette().color(QPalette::Base) == QColor(Qt::yellow);
}

void AlSalirDe(QWidget* campo, QObject* contexto, std::function<void()> alSalir)
{
    QObject::connect(qApp, &QApplication::focusChanged, contexto,
                     [campo, f = std::move(alSalir)](QWidget* antes, QWidget* ahora) {
                         // `ahora` is null when focus leaves the application, and a dialog has
                         // another window; neither case calls `f`.
                         if (antes == campo && ahora && ahora->window() == campo->window()) f();
                     });
}

void AlDobleClic(QAbstractItemView* lista, std::function<void()> alElegir)
{
    // Double-clicks arrive at the viewport, key presses at the view itself. The callback is copied
    // here before it is moved into the second filter; both filters are children of the list.
    lista->viewport()->installEventFilter(new FiltroDobleClic(lista, alElegir));
    lista->installEventFilter(new FiltroIntro(lista, std::move(alElegir)));
}

int LineaSeleccionada(const QAbstractItemView& lista)
{
    const QModelIndexList filas = lista.selectionModel()->selectedIndexes();
    return filas.isEmpty() ? -1 : filas.constFirst().row();
}

void AlCambiarSeleccion(QListWidget* lista, std::function<void()> alSeleccionar)
{
    // The list is the context, so the connection ends when the list is destroyed.
    QObject::connect(lista, &QListWidget::itemSelectionChanged, lista, std::move(alSeleccionar));
}
