#pragma once
// A pilot's hands for the GUI tests: clicks on what the user sees and keys
// as the keyboard sends them, never setters that skip the widgets' events.
#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace piloto {

// Centre of line `fila` as drawn, in the viewport's coordinates.
inline QPoint CentroDe(QAbstractItemView& v, int fila)
{
    return v.visualRect(v.model()->index(fila, 0)).center();
}

inline void Clic(QAbstractItemView& v, int fila, Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    QTest::mouseClick(v.viewport(), Qt::LeftButton, teclas, CentroDe(v, fila));
}

// Double-click on line `fila` of the list, or on its empty part below the
// lines when `fila` is -1: the first click of the pair selects, as on a desk.
inline void DobleClic(QAbstractItemView& l, int fila)
{
    const QPoint p = fila >= 0 ? CentroDe(l, fila) : QPoint(10, l.viewport()->height() - 3);
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, p);
}

// Makes the window the active one, as a click on its caption would, so that
// the keyboard's focus moves inside it. A tool window counts as active while
// its owner is, so it is made the application's active window outright.
inline bool Activar(QWidget& ventana)
{
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    return QApplication::activeWindow() == &ventana;
}

inline void Tecla(QWidget* w, Qt::Key k, Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    QTest::keyClick(w, k, teclas);
}

// Row `fila` lies wholly inside the visible part of the view.
inline bool Visible(QAbstractItemView& v, int fila)
{
    return v.viewport()->rect().contains(v.visualRect(v.model()->index(fila, 0)));
}

}  // namespace piloto
