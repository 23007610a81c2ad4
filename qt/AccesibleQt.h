#pragma once
// What a screen reader hears from controls whose look alone tells a value or
// a state: panels that show a value, push buttons that stand for on/off
// switches, and unit signs beside fields.
#include <QLabel>
#include <QString>

class QAbstractButton;
class QKeySequence;

// Lets the screen reader reach the panels and switches below. Safe to call
// more than once; every window that has such controls calls it.
void InstalarAccesibilidad();

// A sunken panel that shows a value (an airport's name, an entry point). The
// screen reader hears its role and its value ("Aeropuerto de salida: MADRID
// BARAJAS"). A text too long for the panel is shown from its start and ends
// in an ellipsis; the whole text is the panel's tooltip.
class PanelValor : public QLabel {
    Q_OBJECT
public:
    PanelValor(const QString& papel, QWidget* padre);
    const QString& Papel() const { return papel_; }
    // The text as the panel shows it, cut with an ellipsis when it does not fit.
    QString TextoMostrado() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QRect ZonaTexto() const;
    QString papel_;
};

// Makes `boton` an on/off switch for the screen reader: checkable, checked
// while on, with `descripcion` saying what it switches. Its look is not
// changed: the window keeps showing the state its own way.
void HacerInterruptor(QAbstractButton* boton, const QString& descripcion);
// Tells the switch's state; the screen reader is told of the change.
void PonerInterruptor(QAbstractButton* boton, bool encendido);
bool InterruptorEncendido(const QAbstractButton* boton);

// `tecla` pressed while the focus is in `ventana` (not in a dialog it has
// opened) clicks `boton` at once, as the mouse does (a disabled button stays
// still); the button's description names the key for the screen reader.
void AtajoDeTeclado(QAbstractButton* boton, QWidget* ventana, const QKeySequence& tecla);

// The spoken form of a unit sign written beside a field ("Lb." -> "libras").
QString UnidadHablada(const QString& signo);
// The unit sign beside `campo` becomes its description, so that the value is
// heard with its unit ("Carga de Pago: 30000 libras").
void DescribirUnidad(QWidget* campo, const QString& signo);
