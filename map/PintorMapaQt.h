#pragma once
// Replays the map's shapes on a 32-bit QImage: one-pixel pens without
// smoothing, white fills, labels on an opaque white background in the map's
// own pixel font (map/LetraMapa.h), sizes in points.
#include "map/Mapa.h"
#include "os/Archivos.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class PintorMapa : public LienzoMapa {
public:
    // How the symbols are put on the picture: each drawn once and its pixels
    // copied wherever it goes (Copias), or drawn shape by shape every time
    // (Directo). Both give the same pixels; copying is several times faster
    // on a map with thousands of symbols.
    enum class Simbolos { Copias, Directo };

    // `sombra` is the desktop's dark 3-D shadow colour, for the route line.
    PintorMapa(QImage& imagen, QColor sombra, Simbolos simbolos = Simbolos::Copias);
    void Dibujar(const Figura& f) override;
    // Water, land, coasts and borders with QPainter, without smoothing.
    void DibujarFondo(const FondoEnMapa& fondo) override;
    bool DibujarSimbolo(SimboloMapa s, PuntoMapa p) override;
    // With copies: the symbols and labels that some later one of the batch
    // wholly covers again are left out, as they could not show; the rest
    // are put in order.
    bool DibujarSimbolos(const LoteSimbolos& lote) override;

private:
    // The pixels one symbol sets, relative to its point, with their colours.
    struct Copia {
        bool hecha = false;
        int izquierda = 0, arriba = 0, derecha = 0, abajo = 0;  // box of the pixels, inclusive
        std::vector<QPoint> donde;
        std::vector<QRgb> color;
        // By row from `arriba`: the pixels of the row, bit 0 at `izquierda`.
        std::array<uint64_t, 64> filas{};
    };
    const Copia& CopiaDe(SimboloMapa s);

    QColor Color(ColorMapa c) const;
    void Linea(QPoint a, QPoint b, QRgb color);
    void Texto(QPoint p, int puntos, std::string_view texto, QRgb color);

    QImage& imagen_;
    uchar* bits_;  // taken before painting starts, so the image is not copied
    qsizetype bpl_;
    QPainter p_;
    QColor sombra_;
    Simbolos simbolos_;
    std::array<Copia, 5> copias_;  // by symbol
};

// The dark 3-D shadow colour of the running desktop; a mid grey without one.
QColor ColorSombraEscritorio();

// A new white picture for the map, at 96 dpi.
QImage ImagenMapaNueva(QSize tamano);

// The map of the state on a new white picture of `tamano` (the frame is 650
// pixels whatever the size), with the world under it when `fondo` is given
// and the state's CapaMapa is on. A failure stops the drawing: what was
// drawn until then stays on the picture and its message goes to `error`.
QImage PintarMapa(const Estado& e, QSize tamano, QString& error, const FondoMapa* fondo = nullptr);

// Writes the picture as a Windows bitmap through the disk's safe write: a
// failure leaves no partial file and an older picture as it was. Throws
// ErrorArchivo.
void GuardarImagenBmp(const QImage& imagen, const QString& ruta, const Disco& disco = DiscoLocal());
