/*
 * Draws the seven map button glyphs with QPainter on a 16-unit grid and packs them into icons,
 * plus the Spanish name each button is announced by. Imagen makes a transparent square pixmap,
 * turns on antialiasing and scales the grid to its side before Pintar draws, so every coordinate
 * in Pintar is in grid units. IconoMapa renders each glyph twice, navy on light blue for the
 * normal state and grey for the disabled one.
 */
#include "map/GlifosMapaQt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// Drawn on a 16 x 16 grid and scaled to the icon's side.
void Pintar(QPainter& p, GlifoMapa g, const QColor& tinta, const QColor& relleno)
{
    // The default pen; the zoom and arrow cases replace it with pens of their own.
    QPen pluma(tinta, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pluma);
    switch (g) {
    case GlifoMapa::ZoomMas:
    case GlifoMapa::ZoomMenos: {
        p.setBrush(relleno);
        p.drawEllipse(QPointF(6.5, 6.5), 4.8, 4.8);
        // The thick handle starts at 10.2, just beyond where the lens rim meets the diagonal: 6.5
        // + 4.8 / √2 ≈ 9.9.
        p.setPen(QPen(tinta, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.2, 10.2), QPointF(14.5, 14.5));
        p.setPen(QPen(tinta, 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4.0, 6.5), QPointF(9.0, 6.5));
        if (g == GlifoMapa::ZoomMas) p.drawLine(QPointF(6.5, 4.0), QPointF(6.5, 9.0));
        break;
    }
    case GlifoMapa::Oeste:
    case GlifoMapa::Norte:
    case GlifoMapa::Sur:
    case GlifoMapa::Este: {
        // An arrow pointing east, turned to its direction.
        const int giro = g == GlifoMapa::Este    ? 0
                         : g == GlifoMapa::Sur   ? 90
                         : g == GlifoMapa::Oeste ? 180
                                                 : 270;
        // Turning about the grid centre (8, 8) keeps the arrow inside the box; translating there,
        // rotating and translating back does that.
        p.translate(8, 8);
        p.rotate(giro);
        p.translate(-8, -8);
        p.setBrush(tinta);
        p.setPen(QPen(tinta, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawRect(QRectF(2.0, 6.5, 6.5, 3.0));
        p.drawPolygon(QPolygonF({QPointF(8.0, 2.5), QPointF(14.0, 8.0), QPointF(8.0, 13.5)}));
        break;
    }
    case GlifoMapa::Globo: {
        p.setBrush(relleno);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(tinta, 1.0));
        // Each parallel stays inside the outline: at 3.2 units from the centre the circle's
        // half-chord is √(6.5² − 3.2²) ≈ 5.66, so 2.8 to 13.2 fits.
        p.drawEllipse(QPointF(8, 8), 2.8, 6.5);
        p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(2.8, 4.8), QPointF(13.2, 4.8));
        p.drawLine(QPointF(2.8, 11.2), QPointF(13.2, 11.2));
        break;
    }
    }
}

QPixmap Imagen(GlifoMapa g, int lado, const QColor& tinta, const QColor& relleno)
{
    QPixmap px(lado, lado);
    // Filling with transparent first leaves the corners outside the glyph showing the button
    // beneath.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // With lado 24, for example, one grid unit is 1.5 pixels, so the 1.6 pen becomes about 2.4
    // pixels wide.
    p.scale(lado / 16.0, lado / 16.0);
    Pintar(p, g, tinta, relleno);
    return px;
}

}  // namespace

QIcon IconoMapa(GlifoMapa g, int lado)
{
    QIcon icono;
    icono.addPixmap(Imagen(g, lado, QColor(0, 0, 128), QColor(200, 230, 255)), QIcon::Normal);
    icono.addPixmap(Imagen(g, lado, QColor(150, 150, 150), QColor(235, 235, 235)), QIcon::Disabled);
    return icono;
}

QString NombreGlifoMapa(GlifoMapa g)
{
    switch (g) {
    case GlifoMapa::ZoomMas: return QStringLiteral("Zoom +");
    case GlifoMapa::ZoomMenos: return QStringLiteral("Zoom -");
    case GlifoMapa::Oeste: return QStringLiteral("Mover al oeste");
    case GlifoMapa::Norte: return QStringLiteral("Mover al norte");
    case GlifoMapa::Sur: return QStringLiteral("Mover al sur");
    case GlifoMapa::Este: return QStringLiteral("Mover al este");
    case GlifoMapa::Globo: return QStringLiteral("Vista inicial");
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}
