#include "map/PintorMapaQt.h"

#include "base/Errores.h"
#include "map/FondoMapa.h"
#include "map/LetraMapa.h"
#include "map/Recorte.h"
#include "os/Hilos.h"
#include "os/Memoria.h"
#include "qt/Texto.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <new>

namespace {

// A line with an end far off the picture (a route point at a strong zoom)
// is cut to this margin around the picture before its pixels are walked.
constexpr int kMargenRecorte = 1000;

// The painter writes line pixels straight into 32-bit rows.
QImage& EnRgb32(QImage& imagen)
{
    if (imagen.format() != QImage::Format_RGB32)
        imagen = imagen.convertToFormat(QImage::Format_RGB32);
    return imagen;
}

}  // namespace

QColor ColorSombraEscritorio()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Shadow);
    return QColor(105, 105, 105);
}

QImage ImagenMapaNueva(QSize tamano)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    imagen.setDotsPerMeterX(3780);  // 96 dpi
    imagen.setDotsPerMeterY(3780);
    return imagen;
}

PintorMapa::PintorMapa(QImage& imagen, QColor sombra, Simbolos simbolos)
    : imagen_(EnRgb32(imagen))
    , bits_(imagen.bits())
    , bpl_(imagen.bytesPerLine())
    , p_(&imagen)
    , sombra_(sombra)
    , simbolos_(simbolos)
{
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, false);
    p_.setBrush(Qt::white);
}

QColor PintorMapa::Color(ColorMapa c) const { return c.Sombra ? sombra_ : QColor(c.R, c.G, c.B); }

// One-pixel line from a towards b, b itself not drawn (the next segment of a
// polyline starts there). Steps of the classic integer line algorithm, so
// the pixels do not depend on the direction the rasteriser prefers.
void PintorMapa::Linea(QPoint a, QPoint b, QRgb color)
{
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    const int limite = 16000;
    if (std::abs(a.x()) >= limite || std::abs(a.y()) >= limite || std::abs(b.x()) >= limite ||
        std::abs(b.y()) >= limite) {
        // Far off the picture (a strong zoom): only the part near it is walked.
        if (!RecortarSegmento(x1, y1, x2, y2, -kMargenRecorte, -kMargenRecorte,
                              imagen_.width() + kMargenRecorte, imagen_.height() + kMargenRecorte))
            return;
    }
    int x = static_cast<int>(std::lround(x1)), y = static_cast<int>(std::lround(y1));
    const int xf = static_cast<int>(std::lround(x2)), yf = static_cast<int>(std::lround(y2));
    const int dx = std::abs(xf - x), dy = -std::abs(yf - y);
    const int sx = x < xf ? 1 : -1, sy = y < yf ? 1 : -1;
    int err = dx + dy;
    const int ancho = imagen_.width(), alto = imagen_.height();
    while (x != xf || y != yf) {
        if (x >= 0 && y >= 0 && x < ancho && y < alto)
            reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y) * bpl_)[x] = color;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void PintorMapa::Dibujar(const Figura& f)
{
    const QColor color = Color(f.Color);
    QPoint q[5];
    for (int i = 0; i < f.N; ++i) {
        const PuntoMapa& p = f.P[static_cast<size_t>(i)];
        q[i] = QPoint(p.X, p.Y);
    }

    switch (f.Tipo) {
    case TipoFigura::Borrar:
        p_.fillRect(QRect(q[0], QSize(q[1].x() - q[0].x(), q[1].y() - q[0].y())), color);
        break;
    case TipoFigura::Linea: Linea(q[0], q[1], color.rgb()); break;
    case TipoFigura::Polilinea:
        for (int i = 0; i + 1 < f.N; ++i) Linea(q[i], q[i + 1], color.rgb());
        break;
    case TipoFigura::Poligono:
        // White inside, then the outline through every corner.
        p_.setPen(Qt::NoPen);
        p_.drawPolygon(q, f.N);
        for (int i = 0; i < f.N; ++i) Linea(q[i], q[(i + 1) % f.N], color.rgb());
        break;
    case TipoFigura::Elipse:
        // The rectangle's right and bottom edges are outside the ellipse;
        // QPainter's outline covers both edges of the rectangle it is given.
        p_.setPen(QPen(color, 1));
        p_.drawEllipse(QRect(q[0].x(), q[0].y(), q[1].x() - q[0].x() - 1, q[1].y() - q[0].y() - 1));
        break;
    case TipoFigura::Texto: Texto(q[0], f.Tamano, f.Texto, color.rgb()); break;
    }
}

void PintorMapa::DibujarFondo(const FondoEnMapa& fondo)
{
    if (!fondo.HayAgua) return;
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setPen(Qt::NoPen);
    p_.fillRect(QRectF(QPointF(fondo.AguaIzquierda, fondo.AguaArriba),
                       QPointF(fondo.AguaDerecha, fondo.AguaAbajo)),
                Color(ColoresMapa::kAgua));
    // The points of one shape at a time, as Qt takes them.
    QPolygonF puntos;
    auto tomar = [&](const FondoEnMapa::Trazo& t) {
        puntos.resize(static_cast<qsizetype>(t.Cuantos));
        for (uint32_t i = 0; i < t.Cuantos; ++i) {
            const FondoEnMapa::PuntoPixel& q = fondo.Puntos[t.Desde + i];
            puntos[static_cast<qsizetype>(i)] = QPointF(q.X, q.Y);
        }
    };
    const QBrush tierra(Color(ColoresMapa::kTierra)), agua(Color(ColoresMapa::kAgua));
    for (const FondoEnMapa::Trazo& t : fondo.Areas) {
        tomar(t);
        p_.setBrush(t.Nivel % 2 ? tierra : agua);
        p_.drawPolygon(puntos, Qt::WindingFill);
    }
    p_.setBrush(Qt::NoBrush);
    QPen pluma(Color(ColoresMapa::kCosta), 0);  // cosmetic: one pixel whatever the transform
    p_.setPen(pluma);
    for (const FondoEnMapa::Trazo& t : fondo.Costas) {
        tomar(t);
        p_.drawPolyline(puntos);
    }
    pluma.setColor(Color(ColoresMapa::kFrontera));
    p_.setPen(pluma);
    for (const FondoEnMapa::Trazo& t : fondo.Fronteras) {
        tomar(t);
        p_.drawPolyline(puntos);
    }
    p_.restore();
}

// A symbol is drawn shape by shape on two small pictures of different
// background colours; the pixels that came out the same on both are those
// the symbol sets, in their final colours (fills included, as nothing is
// blended). Drawing needs whole pixels only, so a copy put at another point
// matches a drawing made there.
const PintorMapa::Copia& PintorMapa::CopiaDe(SimboloMapa s)
{
    Copia& c = copias_[static_cast<size_t>(s)];
    if (c.hecha) return c;
    c.hecha = true;
    constexpr int kLado = 64, kCentro = 32;  // far more than a symbol's 25 x 17 pixels
    QImage a(kLado, kLado, QImage::Format_RGB32), b(kLado, kLado, QImage::Format_RGB32);
    a.fill(QColor(1, 2, 3));
    b.fill(QColor(201, 13, 99));
    for (QImage* im : {&a, &b}) {
        PintorMapa directo(*im, sombra_, Simbolos::Directo);
        FigurasSimbolo(s, {kCentro, kCentro}, directo);
    }
    c.izquierda = c.arriba = kLado;
    c.derecha = c.abajo = -kLado;
    for (int y = 0; y < kLado; ++y) {
        const QRgb* fa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* fb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < kLado; ++x) {
            if (fa[x] != fb[x]) continue;
            c.donde.emplace_back(x - kCentro, y - kCentro);
            c.color.push_back(fa[x]);
            c.izquierda = std::min(c.izquierda, x - kCentro);
            c.derecha = std::max(c.derecha, x - kCentro);
            c.arriba = std::min(c.arriba, y - kCentro);
            c.abajo = std::max(c.abajo, y - kCentro);
        }
    }
    for (const QPoint& q : c.donde)
        c.filas[static_cast<size_t>(q.y() - c.arriba)] |=
            uint64_t{1} << static_cast<unsigned>(q.x() - c.izquierda);
    return c;
}

bool PintorMapa::DibujarSimbolo(SimboloMapa s, PuntoMapa p)
{
    if (simbolos_ != Simbolos::Copias) return false;
    const Copia& c = CopiaDe(s);
    const int ancho = imagen_.width(), alto = imagen_.height();
    const int64_t x = p.X, y = p.Y;
    const size_t n = c.donde.size();
    if (x + c.izquierda >= 0 && y + c.arriba >= 0 && x + c.derecha < ancho && y + c.abajo < alto) {
        for (size_t i = 0; i < n; ++i)
            reinterpret_cast<QRgb*>(bits_ + (y + c.donde[i].y()) * bpl_)[x + c.donde[i].x()] =
                c.color[i];
        return true;
    }
    // Across an edge of the picture: only what falls on it.
    for (size_t i = 0; i < n; ++i) {
        const int64_t px = x + c.donde[i].x(), py = y + c.donde[i].y();
        if (px >= 0 && py >= 0 && px < ancho && py < alto)
            reinterpret_cast<QRgb*>(bits_ + py * bpl_)[px] = c.color[i];
    }
    return true;
}

// The last thing written to a pixel is what it shows, so a symbol or a label
// whose every pixel a later one writes again changes nothing. Such are found
// walking the batch backwards: first by cheap tests (a symbol with the same
// symbol at the same point later, a label inside the box of a later label on
// the same rows; letters never leave their label's white box), then, over
// what those leave, on a bitmap of the pixels the later ones write. Only the
// others are put.
bool PintorMapa::DibujarSimbolos(const LoteSimbolos& lote)
{
    if (simbolos_ != Simbolos::Copias) return false;
    const int ancho = imagen_.width(), alto = imagen_.height();
    const size_t n = lote.Cuenta();
    // A symbol reaches less than kAlcance pixels from its point.
    constexpr int kAlcance = 32;
    const int64_t anchoVisto = ancho + 2 * kAlcance, altoVisto = alto + 2 * kAlcance;
    const size_t vistos = static_cast<size_t>(anchoVisto * altoVisto);
    const size_t celdas =
        static_cast<size_t>(alto + kAltoLetraMapa - 1) * static_cast<size_t>(ancho);
    // The bitmap of written pixels: one bit a pixel, with a margin of
    // kMargen pixels on every side counted as written (nothing is written
    // there), wide enough for a symbol's row of 64 bits from any column a
    // symbol on the picture starts at, plus one word.
    constexpr int kMargen = 64;
    const size_t palabras = static_cast<size_t>(ancho + 2 * kMargen) / 64 + 2;
    const size_t filasBits = static_cast<size_t>(alto + 2 * kMargen);
    // All in one zero-filled block: the bitmap; by the top row of a label's
    // box (from kAltoLetraMapa - 1 rows above the picture) and by column, the
    // farthest right end of the later boxes that start at or before the
    // column and reach past it; what of each is put (its symbol, its label);
    // the symbols seen by point.
    MemoriaTemporal memoria(palabras * filasBits * sizeof(uint64_t) + celdas * sizeof(int32_t) +
                            2 * n + vistos);
    uint64_t* const escrito = static_cast<uint64_t*>(memoria.Datos());
    int32_t* const cubierto = reinterpret_cast<int32_t*>(escrito + palabras * filasBits);
    uint8_t* const ponerSimbolo = reinterpret_cast<uint8_t*>(cubierto + celdas);
    uint8_t* const ponerRotulo = ponerSimbolo + n;
    uint8_t* const simbolosVistos = ponerRotulo + n;

    // Where each symbol's label goes; the copies made now, as the walks
    // below only read them.
    struct Rotulo {
        int dx, dy;
    };
    std::array<Rotulo, 5> rotulos;
    std::array<const Copia*, 5> copias;
    for (size_t k = 0; k < rotulos.size(); ++k) {
        const Figura r = RotuloSimbolo(static_cast<SimboloMapa>(k), {0, 0}, {});
        rotulos[k] = {r.P[0].X, r.P[0].Y};
        copias[k] = &CopiaDe(static_cast<SimboloMapa>(k));
    }

    // The walk backwards over the labels whose top row has parity `par` and
    // the symbols whose point's row has it. Labels of different rows never
    // cover one another, nor symbols at different points, so two walks can
    // share the batch by rows.
    auto recorrer = [&](int64_t par) {
        for (size_t k = lote.Tramos(); k-- > 0;) {
            const SimboloMapa simbolo = lote.SimboloTramo(k);
            const Rotulo& r = rotulos[static_cast<size_t>(simbolo)];
            const Copia& c = *copias[static_cast<size_t>(simbolo)];
            const uint8_t bit = static_cast<uint8_t>(1u << static_cast<unsigned>(simbolo));
            const LoteSimbolos::Elemento* const elementos = lote.ElementosTramo(k);
            const size_t desde = lote.DesdeTramo(k);
            for (size_t j = lote.CuantosTramo(k); j-- > 0;) {
                const size_t i = desde + j;
                const PuntoMapa p = elementos[j].P;
                const int64_t y = int64_t{p.Y} + r.dy;
                if ((y & 1) == par && y > -kAltoLetraMapa && y < alto) {
                    const int64_t x = int64_t{p.X} + r.dx;
                    const int64_t x0 = std::max<int64_t>(x, 0);
                    const int64_t x1 = std::min<int64_t>(x + elementos[j].AnchoEtiqueta, ancho);
                    int32_t* fila = cubierto + (y + kAltoLetraMapa - 1) * ancho;
                    if (x0 < x1 && fila[x0] < x1) {
                        ponerRotulo[i] = 1;
                        for (int64_t q = x0; q < x1; ++q)
                            fila[q] = std::max(fila[q], static_cast<int32_t>(x1));
                    }
                }
                const int64_t px = p.X, py = p.Y;
                if ((py & 1) == par && px + c.derecha >= 0 && px + c.izquierda < ancho &&
                    py + c.abajo >= 0 && py + c.arriba < alto) {
                    uint8_t& visto = simbolosVistos[static_cast<size_t>(
                        (py + kAlcance) * anchoVisto + px + kAlcance)];
                    if (!(visto & bit)) {
                        visto |= bit;
                        ponerSimbolo[i] = 1;
                    }
                }
            }
        }
    };
    // A large batch is walked on two threads: the odd rows on the second,
    // the even ones here.
    EnDosHilos(
        n >= 20000, [&] { recorrer(0); }, [&] { recorrer(1); });

    // The bitmap: the margins written, the picture not yet.
    std::vector<uint64_t> filaMapa(palabras, 0);
    for (size_t q = 0; q < palabras * 64; ++q) {
        const int64_t col = static_cast<int64_t>(q) - kMargen;
        if (col < 0 || col >= ancho) filaMapa[q / 64] |= uint64_t{1} << (q % 64);
    }
    for (size_t f = 0; f < filasBits; ++f) {
        uint64_t* fila = escrito + f * palabras;
        if (f < kMargen || f >= static_cast<size_t>(alto + kMargen))
            std::fill(fila, fila + palabras, ~uint64_t{0});
        else std::copy(filaMapa.begin(), filaMapa.end(), fila);
    }
    // Whether every bit of `m` placed at column `x` (of the bitmap, margin
    // included) on row `f` is written; and writing them.
    auto escritos = [&](size_t f, int64_t x, uint64_t m) {
        const uint64_t* fila = escrito + f * palabras + x / 64;
        const unsigned d = static_cast<unsigned>(x % 64);
        const uint64_t bajo = m << d, alto64 = d ? m >> (64 - d) : 0;
        return (fila[0] & bajo) == bajo && (fila[1] & alto64) == alto64;
    };
    auto escribir = [&](size_t f, int64_t x, uint64_t m) {
        uint64_t* fila = escrito + f * palabras + x / 64;
        const unsigned d = static_cast<unsigned>(x % 64);
        fila[0] |= m << d;
        if (d) fila[1] |= m >> (64 - d);
    };
    // A label's box on the picture, rows y0 to y1 - 1 and columns x0 to
    // x1 - 1, handed to `f` (bitmap row, bitmap column, bits) in pieces of at
    // most 64 columns while `f` answers true; answers whether it always did.
    auto porCaja = [&](int64_t y0, int64_t y1, int64_t x0, int64_t x1, auto&& f) {
        for (int64_t fila = y0; fila < y1; ++fila)
            for (int64_t x = x0; x < x1; x += 64) {
                const int64_t w = std::min<int64_t>(64, x1 - x);
                const uint64_t m = w == 64 ? ~uint64_t{0} : (uint64_t{1} << w) - 1;
                if (!f(static_cast<size_t>(fila + kMargen), x + kMargen, m)) return false;
            }
        return true;
    };
    for (size_t k = lote.Tramos(); k-- > 0;) {
        const SimboloMapa simbolo = lote.SimboloTramo(k);
        const Rotulo& r = rotulos[static_cast<size_t>(simbolo)];
        const Copia& c = *copias[static_cast<size_t>(simbolo)];
        const LoteSimbolos::Elemento* const elementos = lote.ElementosTramo(k);
        const size_t desde = lote.DesdeTramo(k);
        for (size_t j = lote.CuantosTramo(k); j-- > 0;) {
            const size_t i = desde + j;
            const PuntoMapa p = elementos[j].P;
            // The label is put after its symbol: it is looked at first.
            if (ponerRotulo[i]) {
                const int64_t y = int64_t{p.Y} + r.dy, x = int64_t{p.X} + r.dx;
                const int64_t y0 = std::max<int64_t>(y, 0);
                const int64_t y1 = std::min<int64_t>(y + kAltoLetraMapa, alto);
                const int64_t x0 = std::max<int64_t>(x, 0);
                const int64_t x1 = std::min<int64_t>(x + elementos[j].AnchoEtiqueta, ancho);
                if (porCaja(y0, y1, x0, x1, escritos)) ponerRotulo[i] = 0;
                else
                    porCaja(y0, y1, x0, x1, [&](size_t f, int64_t x, uint64_t m) {
                        escribir(f, x, m);
                        return true;
                    });
            }
            if (ponerSimbolo[i]) {
                const int64_t x = int64_t{p.X} + c.izquierda + kMargen;
                const int64_t y = int64_t{p.Y} + c.arriba + kMargen;
                const size_t filas = static_cast<size_t>(c.abajo - c.arriba + 1);
                bool todo = true;
                for (size_t f = 0; f < filas && todo; ++f)
                    todo = escritos(static_cast<size_t>(y) + f, x, c.filas[f]);
                if (todo) ponerSimbolo[i] = 0;
                else
                    for (size_t f = 0; f < filas; ++f)
                        escribir(static_cast<size_t>(y) + f, x, c.filas[f]);
            }
        }
    }

    for (size_t k = 0; k < lote.Tramos(); ++k) {
        const SimboloMapa simbolo = lote.SimboloTramo(k);
        const size_t desde = lote.DesdeTramo(k), cuantos = lote.CuantosTramo(k);
        for (size_t i = desde; i < desde + cuantos; ++i) {
            if (!ponerSimbolo[i] && !ponerRotulo[i]) continue;
            const SimboloEnMapa s = lote[i];
            if (ponerSimbolo[i]) DibujarSimbolo(simbolo, s.P);
            if (ponerRotulo[i]) Dibujar(RotuloSimbolo(simbolo, s.P, s.Etiqueta));
        }
    }
    return true;
}

// Labels and the stamp are written in the map's own pixel font.
void PintorMapa::Texto(QPoint p, int puntos, std::string_view texto, QRgb color)
{
    EscribirRotuloMapa(reinterpret_cast<uint32_t*>(bits_), bpl_, imagen_.width(), imagen_.height(),
                       p.x(), p.y(), puntos, texto, color);
}

QImage PintarMapa(const Estado& e, QSize tamano, QString& error, const FondoMapa* fondo)
{
    error.clear();
    QImage imagen = ImagenMapaNueva(tamano);
    {
        // The painter has finished with the picture before it is handed on.
        PintorMapa pintor(imagen, ColorSombraEscritorio());
        try {
            ConstruirMapa(e, pintor, imagen.width(), imagen.height(), fondo);
        } catch (const std::bad_alloc&) {
            error = QStringLiteral("Out of memory");
        } catch (const std::exception& ex) {
            error = DeCp1252(TextoCompleto(ex));
        }
    }
    return imagen;
}

void GuardarImagenBmp(const QImage& imagen, const QString& ruta, const Disco& disco)
{
    const std::string nombre = RutaCore(ruta);
    // The picture is made in memory first; the file is then written as every
    // other file of the program is.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !imagen.save(&buffer, "BMP"))
        throw ErrorArchivo(NoSePuedeCrear(nombre), nombre);
    disco.EscribirSeguro(nombre, [&bytes](std::ostream& out) {
        out.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
    });
}
