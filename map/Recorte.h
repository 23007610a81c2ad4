#pragma once
// Cutting a straight segment to a rectangle, for lines whose ends lie far
// off the picture (the painter's lines, the background's coasts and borders).

// Liang-Barsky: the part of the segment (x1, y1)-(x2, y2) inside the
// rectangle [xmin, xmax] x [ymin, ymax], edges included, written back into
// the four coordinates; false, with them untouched, when nothing of it is
// inside.
bool RecortarSegmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                      double xmax, double ymax);
