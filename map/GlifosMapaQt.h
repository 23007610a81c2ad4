#pragma once
// Pictures of the seven map view buttons, drawn in code: magnifier with plus
// and minus, four arrows, a globe. Each icon holds a normal and a greyed
// disabled picture.
#include <QIcon>
#include <QString>

enum class GlifoMapa { ZoomMas, ZoomMenos, Oeste, Norte, Sur, Este, Globo };

// An icon of `lado` x `lado` pixels.
QIcon IconoMapa(GlifoMapa g, int lado);

// The name a screen reader announces for the button.
QString NombreGlifoMapa(GlifoMapa g);
