/*
 * Builds and styles the widgets of the route dialogs. It makes fixed-size tool windows on a blue
 * background, green group boxes, navy labels, and line edits or editable lists whose text is
 * turned to upper case as typed. Input that cannot be read is marked with a yellow base colour,
 * which CampoMarcado reads back. AlSalirDe and AlDobleClic attach callbacks for focus leaving a
 * field within its window and for a double-click in a list.
 */
#include "route/EstiloDialogosQt.h"

#include "core/Conversion.h"
#include "ui/Texto.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QValidator>

namespace {

const QColor kVerdeDinero(192, 220, 192);
const QColor kMarino(0, 0, 128);
// The desktop's active-caption gradient colour as it comes by default.
const QColor kFondoDialogo(185, 209, 234);

class ValidadorMayusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts anything, so typed text is converted, never refused.
    State validate(QString& texto, int&) const override
    {
        texto = MayusculasCampo(texto);
        return Acceptable;
    }
};

class DelegadoLinea : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Keeps the style's width but fixes each line at 13 pixels high.
        return {QStyledItemDelegate::sizeHint(o, i).width(), 13};
    }
};

class FiltroDobleClic : public QObject {
public:
    FiltroDobleClic(QObject* padre, std::function<void()> f) : QObject(padre), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The first click of the pair has already selected the line.
        if (e->type() == QEvent::MouseButtonDblClick) f_();
        // Answering false lets the list still handle the double-click itself.
        return false;
    }
private:
    std::function<void()> f_;
};

void Color(QWidget* w, QPalette::ColorRole rol, const QColor& c)
{
    // Only the one role changes; the rest of the widget's palette stays.
    QPalette p = w->palette();
    p.setColor(rol, c);
    w->setPalette(p);
}

}  // namespace

QString MayusculasCampo(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r) {
        const std::string b = ACp1252(QString(c));
        // A character that comes back as "?" without being one has no Windows-1252 byte, so it is
        // left as it is. Every other character is upper-cased by byte and converted back.
        if (b == "?" && c != QLatin1Char('?')) continue;
        c = DeCp1252(MayusculasCp1252(b)).at(0);
    }
    return r;
}

void PrepararDialogoRuta(QDialog& d, const QString& titulo, int ancho, int alto)
{
    // CustomizeWindowHint keeps only the listed decorations: a title and a close button.
    d.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
    d.setWindowTitle(titulo);
    d.setFixedSize(ancho, alto);
    d.setAutoFillBackground(true);
    Color(&d, QPalette::Window, kFondoDialogo);
    // Centred on the parent's screen, or on the primary screen when there is no parent. For a
    // 400×300 dialog on an area centred at (960, 520), the top left goes to (760, 370).
    QScreen* pantalla =
        d.parentWidget() ? d.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pantalla) d.move(pantalla->availableGeometry().center() - QPoint(ancho / 2, alto / 2));
}

QGroupBox* CrearGrupo(QWidget* padre, const QString& titulo, int x, int y, int ancho, int alto)
{
    auto* g = new QGroupBox(titulo, padre);
    g->setGeometry(x, y, ancho, alto);
    // Without auto-fill the green Window colour would not be painted.
    g->setAutoFillBackground(true);
    Color(g, QPalette::Window, kVerdeDinero);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    g->setFont(f);
    return g;
}

QLabel* CrearEtiqueta(QWidget* padre, const QString& texto, int x, int y, bool negrita)
{
    auto* l = new QLabel(texto, padre);
    l->move(x, y);
    Color(l, QPalette::WindowText, kMarino);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // Sized after the font is set, so bold text is not clipped.
    l->adjustSize();
    return l;
}

QLineEdit* CrearCampo(QWidget* padre, const QString& diseno, const QString& accesible,
                      int maximo, int x, int y, int ancho)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(diseno);
    e->setAccessibleName(accesible);
    e->setMaxLength(maximo);
    e->setValidator(new ValidadorMayusculas(e));
    e->setGeometry(x, y, ancho, 21);
    return e;
}

QComboBox* CrearDesplegable(QWidget* padre, const QString& diseno, const QString& accesible,
                            const QStringList& elementos, int x, int y, int ancho)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(diseno);
    c->setAccessibleName(accesible);
    c->setEditable(true);
    // NoInsert keeps typed text from becoming a new item, and index -1 leaves the field blank.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(elementos);
    c->setValidator(new ValidadorMayusculas(c));
    c->setCurrentIndex(-1);
    c->setGeometry(x, y, ancho, 21);
    return c;
}

QListWidget* CrearLista(QWidget* padre, const QString& diseno, int x, int y, int ancho, int alto)
{
    auto* l = new QListWidget(padre);
    l->setObjectName(diseno);
    l->setAccessibleName(diseno);
    l->setGeometry(x, y, ancho, alto);
    l->setCursor(Qt::PointingHandCursor);
    l->viewport()->setCursor(Qt::PointingHandCursor);
    l->setUniformItemSizes(true);  // long result lists stay quick to fill
    l->setItemDelegate(new DelegadoLinea(l));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

void MarcarCampo(QWidget& campo, bool mal)
{
    QPalette p = campo.palette();
    // Clearing the mark restores the application's base colour for that kind of widget.
    p.setColor(QPalette::Base,
               mal ? QColor(Qt::yellow) : QApplication::palette(&campo).color(QPalette::Base));
    campo.setPalette(p);
    // An editable list paints through its own line edit, which needs the palette too.
    if (auto* c = qobject_cast<QComboBox*>(&campo); c && c->lineEdit())
        c->lineEdit()->setPalette(p);
}

bool CampoMarcado(const QWidget& campo)
{
    return campo.palette().color(QPalette::Base) == QColor(Qt::yellow);
}

void AlSalirDe(QWidget* campo, QObject* contexto, std::function<void()> alSalir)
{
    // The connection ends with contexto. It fires only when focus leaves campo for a widget in the
    // same window; losing focus to another window or to nothing does not count.
    QObject::connect(qApp, &QApplication::focusChanged, contexto,
                     [campo, f = std::move(alSalir)](QWidget* antes, QWidget* ahora) {
                         if (antes == campo && ahora && ahora->window() == campo->window()) f();
                     });
}

void AlDobleClic(QListWidget* lista, std::function<void()> alDobleClic)
{
    // Mouse events reach the viewport, not the list, so the filter sits there; the list owns it.
    lista->viewport()->installEventFilter(new FiltroDobleClic(lista, std::move(alDobleClic)));
}

int LineaSeleccionada(const QListWidget& lista)
{
    const QListWidgetItem* i = lista.currentItem();
    // A current item that is not selected counts as no line, and so gives -1.
    return i && i->isSelected() ? lista.currentRow() : -1;
}
