#include "qt/EstiloDialogosQt.h"

#include "qt/EstiloQt.h"

#include "core/Conversion.h"
#include "qt/Texto.h"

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

#include <cmath>

using namespace Colores;

namespace {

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
        return false;
    }
private:
    std::function<void()> f_;
};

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
    return static_cast<int>(std::lround(pixeles * EscalaDiseno(DpiDe(w), 96)));
}

void PrepararDialogoRuta(QDialog& d, const QString& titulo, int ancho, int alto)
{
    d.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
    d.setWindowTitle(titulo);
    ancho = PxDialogo(&d, ancho);
    alto = PxDialogo(&d, alto);
    d.setFixedSize(ancho, alto);
    d.setAutoFillBackground(true);
    Color(&d, QPalette::Window, kFondoVentana);
    QScreen* pantalla =
        d.parentWidget() ? d.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pantalla) d.move(pantalla->availableGeometry().center() - QPoint(ancho / 2, alto / 2));
}

QGroupBox* CrearGrupo(QWidget* padre, const QString& titulo, int x, int y, int ancho, int alto)
{
    auto* g = new QGroupBox(titulo, padre);
    g->setGeometry(PxDialogo(g, x), PxDialogo(g, y), PxDialogo(g, ancho), PxDialogo(g, alto));
    g->setAutoFillBackground(true);
    Color(g, QPalette::Window, kVerdeDinero);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(static_cast<int>(std::lround(11 * DpiDe(g) / 96.0)));
    g->setFont(f);
    return g;
}

QLabel* CrearEtiqueta(QWidget* padre, const QString& texto, int x, int y, bool negrita)
{
    auto* l = new QLabel(texto, padre);
    l->move(PxDialogo(l, x), PxDialogo(l, y));
    Color(l, QPalette::WindowText, kMarino);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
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
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(elementos);
    c->setValidator(new ValidadorMayusculas(c));
    c->setCurrentIndex(-1);
    c->setGeometry(PxDialogo(c, x), PxDialogo(c, y), PxDialogo(c, ancho), PxDialogo(c, 21));
    return c;
}

QListWidget* CrearLista(QWidget* padre, const QString& diseno, int x, int y, int ancho, int alto)
{
    auto* l = new QListWidget(padre);
    l->setObjectName(diseno);
    l->setAccessibleName(diseno);
    l->setGeometry(PxDialogo(l, x), PxDialogo(l, y), PxDialogo(l, ancho), PxDialogo(l, alto));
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
    p.setColor(QPalette::Base,
               mal ? QColor(Qt::yellow) : QApplication::palette(&campo).color(QPalette::Base));
    campo.setPalette(p);
    if (auto* c = qobject_cast<QComboBox*>(&campo); c && c->lineEdit())
        c->lineEdit()->setPalette(p);
}

bool CampoMarcado(const QWidget& campo)
{
    return campo.palette().color(QPalette::Base) == QColor(Qt::yellow);
}

void AlSalirDe(QWidget* campo, QObject* contexto, std::function<void()> alSalir)
{
    QObject::connect(qApp, &QApplication::focusChanged, contexto,
                     [campo, f = std::move(alSalir)](QWidget* antes, QWidget* ahora) {
                         if (antes == campo && ahora && ahora->window() == campo->window()) f();
                     });
}

void AlDobleClic(QListWidget* lista, std::function<void()> alDobleClic)
{
    lista->viewport()->installEventFilter(new FiltroDobleClic(lista, std::move(alDobleClic)));
}

int LineaSeleccionada(const QListWidget& lista)
{
    const QListWidgetItem* i = lista.currentItem();
    return i && i->isSelected() ? lista.currentRow() : -1;
}
