/*
 * Converts coordinates between their stored text form, integer millionths of a degree, and their
 * display form, and reads display texts back into signed degrees. Going out, the value passes
 * through a 32-bit float and is split into whole degrees and hundredths of a minute. Coming back,
 * the whole degrees and up to five characters of minutes are added, with rounding to float at
 * fixed steps.
 */
#include "core/Coordenadas.h"

#include "base/Conversion.h"

#include <cmath>

namespace {

std::string CoordenadaTexto(std::string_view almacenada, char positiva, char negativa)
{
    const int32_t v = TextoAEntero(almacenada);
    float a = static_cast<float>(v);  // above 2^24 this already rounds
    // The letter is taken from the sign, so zero takes the positive hemisphere.
    const char letra = a < 0 ? negativa : positiva;
    // Example: "40493500" gives a = 40.4935; the fraction 0.4935 times 6000 is about 2961
    // hundredths, so the text reads "N40* 29.61'".
    a = static_cast<float>(std::fabs(static_cast<double>(a)) / 1000000.0);
    const double grados = std::trunc(static_cast<double>(a));
    const float m = static_cast<float>((static_cast<double>(a) - grados) * 6000.0);
    const int64_t h = RedondearPar(m);  // hundredths of a minute, 0 to 6000

    std::string centesimas = EnteroTexto(h);
    // Padding to four digits comes before the point is inserted: 5 hundredths becomes "0005" and
    // then "00.05", and 0 becomes "00.00".
    if (centesimas.size() < 4) centesimas.insert(0, 4 - centesimas.size(), '0');
    centesimas.insert(2, 1, '.');

    std::string r(1, letra);
    r += EnteroTexto(static_cast<int64_t>(grados));
    r += "* ";
    r += centesimas;
    r += '\'';
    return r;
}

// Minutes as written in a display text. The texts this program makes always
// read "dd.dd"; anything else (a plan edited by hand) is read up to its first
// character that cannot belong to a decimal number, and reads 0 when nothing
// is left.
double LeerMinutos(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    double entero = 0, fraccion = 0, escala = 1;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) entero = entero * 10 + (t[i] - '0');
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            escala /= 10;
            fraccion += (t[i] - '0') * escala;
        }
    }
    const double v = entero + fraccion;
    return negativo ? -v : v;
}

float CoordenadaGrados(std::string_view texto, char negativa)
{
    // Only the negative letter is tested; any other first character reads as positive.
    const bool negativo = !texto.empty() && texto[0] == negativa;
    // The first character is dropped whatever it is, since it is taken to be the hemisphere
    // letter.
    std::string_view r = texto.size() > 1 ? texto.substr(1, 100) : std::string_view();
    const size_t asterisco = r.find('*');
    const std::string_view textoGrados =
        asterisco == std::string_view::npos ? std::string_view() : r.substr(0, asterisco);
    const float grados = static_cast<float>(TextoAEntero(textoGrados));
    // Skips the "*" and the one character after it; when either is missing, the minutes read 0.
    r = asterisco == std::string_view::npos || asterisco + 2 > r.size()
            ? std::string_view()
            : r.substr(asterisco + 2, 100);
    // Five characters cover "dd.dd": "N40* 29.61'" gives 40 degrees and 29.61 minutes, 29.61 / 60
    // = 0.4935, so 40.4935.
    const float minutos = static_cast<float>(LeerMinutos(r.substr(0, 5)));
    float f = static_cast<float>(static_cast<double>(minutos) * 100.0 / 60.0);
    f = static_cast<float>(static_cast<double>(f) / 100.0);
    const double suma = static_cast<double>(grados) + static_cast<double>(f);
    return negativo ? static_cast<float>(static_cast<double>(static_cast<float>(suma)) * -1.0)
                    : static_cast<float>(suma);
}

}  // namespace

std::string LatitudTexto(std::string_view almacenada)
{
    return CoordenadaTexto(almacenada, 'N', 'S');
}
std::string LongitudTexto(std::string_view almacenada)
{
    return CoordenadaTexto(almacenada, 'E', 'W');
}
float LatitudGrados(std::string_view texto) { return CoordenadaGrados(texto, 'S'); }
float LongitudGrados(std::string_view texto) { return CoordenadaGrados(texto, 'W'); }
