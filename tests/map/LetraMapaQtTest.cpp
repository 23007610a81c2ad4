// The map's pixel font as the painter writes it: every character of the
// labels and the stamp gives its own pixels at every size the map uses, and
// a label's box keeps its place.
#include "map/LetraMapa.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QRgb kFondo = qRgb(200, 200, 200);  // the picture around the label

// The label written by the painter at (3, 3) on a grey picture.
QImage Escribir(int puntos, const std::string& texto)
{
    QImage im(static_cast<int>(AnchoRotuloMapa(puntos, texto)) + 6, kAltoLetraMapa + 6,
              QImage::Format_RGB32);
    im.fill(kFondo);
    {
        PintorMapa pintor(im, QColor(105, 105, 105));
        Figura f;
        f.Tipo = TipoFigura::Texto;
        f.Color = ColoresMapa::kNegro;
        f.P[0] = {3, 3};
        f.N = 1;
        f.Tamano = puntos;
        f.Texto = texto;
        pintor.Dibujar(f);
    }
    return im;
}

// Every character a label or the stamp can hold: the letters, digits and
// signs of the navigation data and of the stamp, Windows-1252.
std::vector<std::string> Alfabeto()
{
    std::vector<std::string> r;
    for (char c = 'A'; c <= 'Z'; ++c) r.emplace_back(1, c);
    for (char c = 'a'; c <= 'z'; ++c) r.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) r.emplace_back(1, c);
    for (const char* s :
         {"-", ".", " ", ",", ":",    ";",    "'",    "\"",   "(",    ")",    "/",    "&",
          "+", "!", "?", "_", "\x91", "\x92", "\x96", "\xBA", "\xAA", "\xB7", "\xBF", "\xA1"})
        r.emplace_back(s);
    // Accented letters of Spanish, Catalan, Galician and Portuguese names.
    for (const char* s :
         {"\xC0", "\xC1", "\xC2", "\xC3", "\xC4", "\xC7", "\xC8", "\xC9", "\xCA", "\xCB",
          "\xCC", "\xCD", "\xCE", "\xCF", "\xD1", "\xD2", "\xD3", "\xD4", "\xD5", "\xD6",
          "\xD9", "\xDA", "\xDB", "\xDC", "\xE0", "\xE1", "\xE2", "\xE3", "\xE4", "\xE7",
          "\xE8", "\xE9", "\xEA", "\xEB", "\xEC", "\xED", "\xEE", "\xEF", "\xF1", "\xF2",
          "\xF3", "\xF4", "\xF5", "\xF6", "\xF9", "\xFA", "\xFB", "\xFC"})
        r.emplace_back(s);
    return r;
}

}  // namespace

// Each character alone, at the sizes of the town labels (4), the other
// labels (5) and the stamp (6): no two pictures are the same, the blank
// included (the only one with no ink).
TEST(LetraMapa, CadaCaracterTieneSusPixeles)
{
    const std::vector<std::string> alfabeto = Alfabeto();
    for (int puntos : {4, 5, 6}) {
        std::vector<QImage> vistas;
        for (const std::string& c : alfabeto) vistas.push_back(Escribir(puntos, c));
        for (size_t i = 0; i < vistas.size(); ++i)
            for (size_t j = i + 1; j < vistas.size(); ++j)
                EXPECT_NE(vistas[i], vistas[j])
                    << puntos << " puntos: [" << alfabeto[i] << "] y [" << alfabeto[j] << "]";
    }
}

// Labels that read alike in a font drawn too small for them.
TEST(LetraMapa, RotulosQueSeConfundian)
{
    const std::pair<const char*, const char*> pares[] = {
        {"LEMD", "LEHD"}, {"CJN", "QH"}, {"PTO1", "PTOL"}, {"0", "O"}, {"1", "I"},
        {"8", "B"},       {"5", "S"},    {"2", "Z"},       {"D", "O"}, {"-", "."},
    };
    for (int puntos : {4, 5, 6})
        for (const auto& [a, b] : pares)
            EXPECT_NE(Escribir(puntos, a), Escribir(puntos, b)) << puntos << " " << a << " " << b;
}

// The box is white, kAltoLetraMapa high and as wide as the advances, with its
// top left where the label is placed; the letters stay inside it.
TEST(LetraMapa, LaCajaEmpiezaDondeSeColocaElRotulo)
{
    for (int puntos : {4, 5, 6}) {
        const std::string texto = "LEMD \xC1\xD1g,";
        const QImage im = Escribir(puntos, texto);
        const int ancho = static_cast<int>(AnchoRotuloMapa(puntos, texto));
        int tinta = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const bool dentro = x >= 3 && x < 3 + ancho && y >= 3 && y < 3 + kAltoLetraMapa;
                const QRgb p = im.pixel(x, y);
                if (!dentro) EXPECT_EQ(p, kFondo) << puntos << " " << x << "," << y;
                else EXPECT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0));
                tinta += p == qRgb(0, 0, 0);
            }
        EXPECT_GT(tinta, 40) << puntos;
        EXPECT_EQ(im.pixel(3, 3), qRgb(255, 255, 255));
        EXPECT_EQ(im.pixel(3 + ancho - 1, 3 + kAltoLetraMapa - 1), qRgb(255, 255, 255));
    }
    // Town labels are narrower than the others, the stamp as wide as these.
    EXPECT_LT(AnchoRotuloMapa(4, "MADRID"), AnchoRotuloMapa(5, "MADRID"));
    EXPECT_EQ(AnchoRotuloMapa(5, "MADRID"), AnchoRotuloMapa(6, "MADRID"));
}

// Off the picture's edges only the part inside is written.
TEST(LetraMapa, RotuloEnElBorde)
{
    QImage im(20, 6, QImage::Format_RGB32);
    im.fill(kFondo);
    PintorMapa pintor(im, QColor(105, 105, 105));
    Figura f;
    f.Tipo = TipoFigura::Texto;
    f.Color = ColoresMapa::kNegro;
    f.N = 1;
    f.Tamano = 5;
    for (PuntoMapa p :
         {PuntoMapa{-7, -4}, PuntoMapa{15, 3}, PuntoMapa{-100000, 0}, PuntoMapa{1000000, 2}}) {
        f.P[0] = p;
        f.Texto = "LEMD";
        pintor.Dibujar(f);
    }
    EXPECT_NE(im.pixel(0, 0), kFondo);   // the first label, from above left
    EXPECT_NE(im.pixel(13, 4), kFondo);  // its box's last pixel: 21 wide from -7
    EXPECT_EQ(im.pixel(14, 4), kFondo);
    EXPECT_EQ(im.pixel(14, 5), kFondo);
    EXPECT_NE(im.pixel(15, 5), kFondo);  // the second, cut at the right edge
}
