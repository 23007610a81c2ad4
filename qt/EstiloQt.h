#pragma once
// What every window of the program shares: the colours of its design, the
// scaling of a layout to the screen, and edit fields that type capitals.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QValidator>

// The window colours, in a namespace of their own so that they never meet
// the map's colours of the same names.
namespace ColoresVentana {
inline const QColor kMarron(128, 0, 0);
inline const QColor kRojo(255, 0, 0);
inline const QColor kVerde(0, 128, 0);
inline const QColor kVerdeAzulado(0, 128, 128);
inline const QColor kOliva(128, 128, 0);
inline const QColor kMarino(0, 0, 128);
inline const QColor kVerdeDinero(192, 220, 192);
// The desktop's active-caption gradient colour as it comes by default; Qt
// has no role for it.
inline const QColor kFondoVentana(185, 209, 234);
}  // namespace ColoresVentana

class QWidget;

// Gives a widget's text (or other role) a colour while it is enabled; a
// disabled widget keeps the style's grey.
void PonerColorTexto(QWidget& w, QPalette::ColorRole rol, const QColor& color);

// Scale from a layout made for `dpiDiseno` pixels per inch (120 or 96) to a
// screen of `dpi`: the text height of the layout's font on the screen over
// its height in the layout. 120 dpi layouts: (round(14 * dpi / 120) + 2) / 16,
// so 13/16 at 96 dpi; 96 dpi layouts: (round(11 * dpi / 96) + 2) / 13.
double EscalaDiseno(double dpi, int dpiDiseno);

// Capitals as the edit fields make them: each character that Windows-1252
// holds becomes its capital there; other characters stay as they are.
QString MayusculasCampo(const QString& texto);

// Turns every typed or pasted letter into its capital, one character at a
// time, so the length limit and the cursor position are kept.
class ValidadorMayusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        texto = MayusculasCampo(texto);
        return Acceptable;
    }
};
