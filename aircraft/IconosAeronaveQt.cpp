#include "aircraft/IconosAeronaveQt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A white sheet with its top right corner folded down.
void Hoja(QPainter& p)
{
    QPainterPath hoja;
    hoja.moveTo(3, 1.5);
    hoja.lineTo(9.5, 1.5);
    hoja.lineTo(13, 5);
    hoja.lineTo(13, 14.5);
    hoja.lineTo(3, 14.5);
    hoja.closeSubpath();
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawPath(hoja);
    QPainterPath pliegue;
    pliegue.moveTo(9.5, 1.5);
    pliegue.lineTo(9.5, 5);
    pliegue.lineTo(13, 5);
    p.setBrush(QColor(210, 210, 210));
    p.drawPath(pliegue);
}

// Draws on a 16 x 16 grid, whatever the pixmap's side.
QPixmap Dibujar(int lado, void (*encima)(QPainter&))
{
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 16.0, lado / 16.0);
    Hoja(p);
    encima(p);
    p.end();
    return pm;
}

// Each usual size drawn on its own grid rather than shrunk from a big one.
QIcon Icono(void (*encima)(QPainter&))
{
    QIcon icono;
    for (int lado : {12, 13, 14, 16, 18, 20, 24, 32, 48, 64})
        icono.addPixmap(Dibujar(lado, encima));
    return icono;
}

void Escritura(QPainter& p)
{
    // Lines of writing, the last one half done.
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.drawLine(QPointF(5, 6.5), QPointF(9, 6.5));
    p.drawLine(QPointF(5, 8.5), QPointF(11, 8.5));
    p.drawLine(QPointF(5, 10.5), QPointF(7.5, 10.5));
    // The pencil, its point where the last line stops.
    p.setPen(QPen(QColor(120, 72, 0), 0.8));
    p.setBrush(QColor(255, 200, 40));
    QPolygonF lapiz;
    lapiz << QPointF(9, 10) << QPointF(14.5, 4.5) << QPointF(16, 6) << QPointF(10.5, 11.5);
    p.drawPolygon(lapiz);
    p.setBrush(QColor(0, 0, 0));
    QPolygonF punta;
    punta << QPointF(9, 10) << QPointF(10.5, 11.5) << QPointF(8, 12.5);
    p.drawPolygon(punta);
}

void Estreno(QPainter& p)
{
    // A small yellow spark on the top left corner: the sheet is new.
    p.setPen(QPen(QColor(200, 140, 0), 1.2));
    p.drawLine(QPointF(0.5, 3), QPointF(5.5, 3));
    p.drawLine(QPointF(3, 0.5), QPointF(3, 5.5));
    p.setPen(QPen(QColor(255, 215, 0), 1));
    p.drawLine(QPointF(1.3, 1.3), QPointF(4.7, 4.7));
    p.drawLine(QPointF(1.3, 4.7), QPointF(4.7, 1.3));
}

}  // namespace

QIcon IconoEditarAeronave() { return Icono(&Escritura); }

QIcon IconoNuevaAeronave() { return Icono(&Estreno); }
