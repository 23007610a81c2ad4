#include "qt/AccesibleQt.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

#include <utility>

namespace {

const char* const kInterruptor = "navirox_interruptor";  // bool: the switch is on

class AccesiblePanel : public QAccessibleWidget {
public:
    explicit AccesiblePanel(PanelValor* p) : QAccessibleWidget(p, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* p = static_cast<const PanelValor*>(widget());
        if (t == QAccessible::Name)
            return p->text().isEmpty() ? p->Papel() : p->Papel() + QStringLiteral(": ") + p->text();
        return QAccessibleWidget::text(t);
    }
};

class AccesibleInterruptor : public QAccessibleWidget {
public:
    explicit AccesibleInterruptor(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::Button) {}
    QAbstractButton* Boton() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Boton()->accessibleName().isEmpty())
            return QString(Boton()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = InterruptorEncendido(Boton());
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override
    {
        if (accion == toggleAction() || accion == pressAction()) {
            if (Boton()->isEnabled()) Boton()->click();
            return;
        }
        QAccessibleWidget::doAction(accion);
    }
};

QAccessibleInterface* Fabrica(const QString&, QObject* o)
{
    if (!o || !o->isWidgetType()) return nullptr;
    if (auto* p = qobject_cast<PanelValor*>(o)) return new AccesiblePanel(p);
    if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->property(kInterruptor).isValid())
        return new AccesibleInterruptor(b);
    return nullptr;
}

}  // namespace

void InstalarAccesibilidad()
{
    static bool instalada = false;
    if (instalada) return;
    instalada = true;
    QAccessible::installFactory(Fabrica);
}

PanelValor::PanelValor(const QString& papel, QWidget* padre) : QLabel(padre), papel_(papel)
{
    InstalarAccesibilidad();
}

QRect PanelValor::ZonaTexto() const
{
    // The room QLabel gives its text: inside the frame, less the margin and
    // half a letter x on each side, as it indents plain text in a frame.
    const int mitadX = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const int sangria = indent() >= 0 ? indent() : (frameWidth() > 0 ? mitadX : 0);
    return contentsRect().adjusted(margin() + sangria, margin(), -margin() - sangria, -margin());
}

QString PanelValor::TextoMostrado() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, ZonaTexto().width());
}

bool PanelValor::event(QEvent* e)
{
    // The whole text, whatever was cut, shows when the pointer rests on it.
    if (e->type() == QEvent::ToolTip && toolTip() != text()) setToolTip(text());
    return QLabel::event(e);
}

void PanelValor::paintEvent(QPaintEvent* e)
{
    const QString mostrado = TextoMostrado();
    if (mostrado == text()) {
        QLabel::paintEvent(e);
        return;
    }
    // Too long: the start of the text from the left edge, ending in an ellipsis.
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(ZonaTexto(), Qt::AlignLeft | Qt::AlignVCenter, mostrado);
}

void HacerInterruptor(QAbstractButton* boton, const QString& descripcion)
{
    InstalarAccesibilidad();
    boton->setProperty(kInterruptor, false);
    boton->setAccessibleDescription(descripcion);
    // Giving the button its caption may already have made its plain button
    // interface: it is dropped, so the next look is a switch's.
    if (QAccessibleInterface* antes = QAccessible::queryAccessibleInterface(boton))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(antes));
}

void PonerInterruptor(QAbstractButton* boton, bool encendido)
{
    if (!boton || !boton->property(kInterruptor).isValid()) return;
    if (boton->property(kInterruptor).toBool() == encendido) return;
    boton->setProperty(kInterruptor, encendido);
    QAccessible::State cambio;
    cambio.checked = true;
    QAccessibleStateChangeEvent aviso(boton, cambio);
    QAccessible::updateAccessibility(&aviso);
}

bool InterruptorEncendido(const QAbstractButton* boton)
{
    return boton && boton->property(kInterruptor).toBool();
}

void AtajoDeTeclado(QAbstractButton* boton, QWidget* ventana, const QKeySequence& tecla)
{
    // Only while the focus is in this window itself: the owner's keys stay
    // out of the dialogs it opens, which Qt would otherwise share them with.
    auto* atajo = new QShortcut(tecla, ventana);
    atajo->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(atajo, &QShortcut::activated, boton, &QAbstractButton::click);
    const QString texto = tecla.toString(QKeySequence::NativeText);
    const QString antes = boton->accessibleDescription();
    boton->setAccessibleDescription(antes.isEmpty() ? texto : antes + QStringLiteral(", ") + texto);
}

QString UnidadHablada(const QString& signo)
{
    static const std::pair<const char*, const char*> kUnidades[] = {
        {"Lb.", "libras"},
        {"Lb./h.", "libras por hora"},
        {"Nm.", "nudos"},
        {"Pies.", "pies"},
        {"Pies/Min.", "pies por minuto"},
        {"\u00ba", "grados"},
        {"'", "minutos"},
        {"''", "segundos"},
    };
    for (const auto& [s, hablada] : kUnidades)
        if (signo == QString::fromUtf8(s)) return QString::fromUtf8(hablada);
    return signo;
}

void DescribirUnidad(QWidget* campo, const QString& signo)
{
    if (campo) campo->setAccessibleDescription(UnidadHablada(signo));
}
