/*
 * Clips the segment by narrowing a parameter range [t0, t1] along it, one edge at a time, and
 * writes the ends back only after all four edges pass.
 */
#include "map/Recorte.h"

bool RecortarSegmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                      double xmax, double ymax)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is wholly outside when its start lies beyond the edge;
        // otherwise this edge cannot cut it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}
