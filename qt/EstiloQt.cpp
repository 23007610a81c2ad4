/*
 * Derives the layout scale, the capitals the edit fields type and text colours that hold while
 * active or inactive.
 */
#include "qt/EstiloQt.h"

#include "base/Conversion.h"
#include "qt/Texto.h"

#include <QWidget>

#include <cmath>

double EscalaDiseno(double dpi, int dpiDiseno)
{
    if (dpiDiseno == 120) return (std::round(14.0 * dpi / 120.0) + 2.0) / 16.0;
    return (std::round(11.0 * dpi / 96.0) + 2.0) / 13.0;
}

QString MayusculasCampo(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r) {
        const std::string b = ACp1252(QString(c));
        // An unconvertible character is kept as typed; a real question mark converts normally.
        if (b == "?" && c != QLatin1Char('?')) continue;
        c = DeCp1252(MayusculasCp1252(b)).at(0);
    }
    return r;
}

void PonerColorTexto(QWidget& w, QPalette::ColorRole rol, const QColor& color)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Active, rol, color);
    p.setColor(QPalette::Inactive, rol, color);
    w.setPalette(p);
}
