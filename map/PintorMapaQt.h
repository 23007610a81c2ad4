#pragma once
// Replays the map's shapes on a 32-bit QImage: one-pixel pens without
// smoothing, white fills, labels on an opaque white background in the map's
// own pixel font (map/LetraMapa.h), sizes in points.
#include "map/Mapa.h"

#include <QColor>
#include <QImage>
#include <QPainter>


class PintorMapa : public LienzoMapa {
public:
    // `sombra` is the desktop's dark 3-D shadow colour, for the route line.
    PintorMapa(QImage& imagen, QColor sombra);
    void Dibujar(const Figura& f) override;

private:
    QColor Color(ColorMapa c) const;
    void Linea(QPoint a, QPoint b, QRgb color);
    void Texto(QPoint p, int puntos, std::string_view texto, QRgb color);

    QImage& imagen_;
    uchar* bits_;  // taken before painting starts, so the image is not copied
    qsizetype bpl_;
    QPainter p_;
    QColor sombra_;
};

// The dark 3-D shadow colour of the running desktop; a mid grey without one.
QColor ColorSombraEscritorio();

// A new white picture for the map, at 96 dpi.
QImage ImagenMapaNueva(QSize tamano);
