/*
 * Lays out a flight briefing on A4 pages in points and paints it to a paged device or to a PDF
 * held in memory. Maqueta walks the sections in a fixed order, moving a vertical cursor y_ down
 * the page and starting a new page whenever a block would cross the footer line. The same layout
 * runs twice: first without a painter, only to count pages, and then with a painter that knows the
 * total for the "page N of M" footers. EscribirBriefingPdf finishes the whole document before any
 * file is touched.
 */
#include "plan/BriefingPdfQt.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "qt/Texto.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The layout is made in points (1/72 inch) on an A4 sheet, then scaled to
// the device's pixels.
constexpr double kAncho = 595.276, kAlto = 841.89;
// With 36 pt margins on each side, the content is 595.276 - 72 = 523.276 pt wide.
constexpr double kIzq = 36, kDer = kAncho - 36, kContenido = kDer - kIzq;
constexpr double kArriba = 34;
constexpr double kAbajo = kAlto - 48;  // the footer lies below
constexpr double kSeparacion = 14;     // between sections

// Font sizes in points. Few of them: every size of a face costs the writer
// a font engine of its own.
constexpr double kLetraEtiqueta = 6.5, kLetraTabla = 7.6, kLetraTexto = 8.5, kLetraValor = 9.5,
                 kLetraTitulo = 17;

const QColor kTinta(25, 28, 33);
const QColor kTenue(98, 106, 118);
const QColor kAzul(28, 57, 96);
const QColor kSombra(241, 244, 248);
const QColor kRaya(190, 198, 209);

// Texts of the core are Windows-1252 and are converted here; numbers are printed in decimal.
QString Q(const std::string& s) { return DeCp1252(s); }
QString Q(int64_t n) { return QString::number(n); }

// The text as the report holds it, followed by its unit when it has one.
QString ConUnidad(const QString& valor, const char* unidad)
{
    // A blank value gives an empty string, so a unit is never printed alone: "  " gives "", while
    // " 120" with "Lb" gives "120 Lb".
    return valor.trimmed().isEmpty() ? QString() : valor.trimmed() + QLatin1Char(' ') + unidad;
}

struct Columna {
    QString titulo;
    double ancho;  // pt
    Qt::Alignment alineacion;
};

// The smallest rectangle holding every pixel of the picture that is not
// white; empty for a white picture.
QRect ZonaNoBlanca(const QImage& imagen)
{
    // Only formats other than RGB32 and ARGB32 are converted, so that every scan line can be read
    // as QRgb values.
    const QImage rgb =
        imagen.format() == QImage::Format_RGB32 || imagen.format() == QImage::Format_ARGB32
            ? imagen
            : imagen.convertToFormat(QImage::Format_ARGB32);
    const QRgb blanco = qRgb(255, 255, 255);
    // The left edge starts at the width and the right edge at -1, so the first non-white pixel
    // found narrows both; a right edge still below zero at the end means the picture has nothing
    // drawn.
    int izquierda = rgb.width(), derecha = -1, arriba = -1, abajo = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Alpha is forced to opaque before the comparison, so only colour decides: a transparent
        // pixel whose colour is white counts as white.
        int primero = 0;
        while (primero < rgb.width() && (fila[primero] | 0xFF000000u) == blanco) ++primero;
        if (primero == rgb.width()) continue;
        // The backward scan needs no bound check, because the forward scan has already found a
        // non-white pixel at or after `primero`.
        int ultimo = rgb.width() - 1;
        while ((fila[ultimo] | 0xFF000000u) == blanco) --ultimo;
        izquierda = std::min(izquierda, primero);
        derecha = std::max(derecha, ultimo);
        // The first row with a non-white pixel fixes the top; each later such row moves the bottom
        // down.
        if (arriba < 0) arriba = y;
        abajo = y;
    }
    // A single non-white pixel at (3,5) gives a 1x1 rectangle at (3,5).
    return derecha < 0 ? QRect() : QRect(QPoint(izquierda, arriba), QPoint(derecha, abajo));
}

// One pass over the pages: the first only measures (no painter) to count
// them, the second paints, so every footer can say "Página 1 de 3".
class Maqueta {
public:
    // A null painter means a measuring pass: every drawing helper returns early. A null `paginas`
    // means no page breaks can be sent to the device. `total` is the page count from an earlier
    // pass, or 0 when it is not yet known.
    Maqueta(const Briefing& b, const QImage& mapa, QPaintDevice& d, QPainter* p,
            QPagedPaintDevice* paginas, int total)
        : b_(b), mapa_(mapa), d_(d), p_(p), paginas_(paginas), total_(total)
    {
        const double w = d.width(), h = d.height();
        // The smaller of the two scale factors keeps the sheet's shape on a device of any size,
        // and the origin centres the sheet on the axis with room to spare.
        k_ = std::min(w / kAncho, h / kAlto);
        origen_ = QPointF((w - kAncho * k_) / 2, (h - kAlto * k_) / 2);
        // A font of N points on a device of D logical dpi spans N*D/72 pixels. Multiplying by
        // k_*72/D makes it span N*k_ pixels, the same scale as the rest of the layout.
        escalaLetra_ = k_ * 72.0 / d.logicalDpiY();
        if (p_) {
            p_->setRenderHint(QPainter::Antialiasing);
            p_->setRenderHint(QPainter::TextAntialiasing);
            // The map is pixel art: copied whole into the file, never blurred or
            // compressed with losses.
            p_->setRenderHint(QPainter::LosslessImageRendering);
            // Turns off smoothing when the picture is scaled, so pixel edges stay sharp.
            p_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
    }

    int Componer()
    {
        // The order of the calls is the order of the sections on paper; each one reads and
        // advances y_ and may start new pages. The page count returned is what the measuring pass
        // hands to the painting pass.
        EmpezarPagina();
        Cabecera();
        Ruta();
        Navegacion();
        PerfilCombustiblePesos();
        PlanOaci();
        if (!mapa_.isNull()) Mapa();
        return pagina_;
    }

private:
    // --- Drawing in points ---------------------------------------------------
    QRectF R(double x, double y, double w, double h) const
    {
        // Every drawing call goes through here: a point x is k_ times x device pixels from the
        // origin.
        return QRectF(origen_.x() + x * k_, origen_.y() + y * k_, w * k_, h * k_);
    }

    // One face, regular and bold: each face the document uses is embedded
    // whole in its glyphs, and costs the writer a good share of its time.
    QFont Fuente(double puntos, bool negrita = false) const
    {
        QFont f;
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Arial"), QStringLiteral("Helvetica")});
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(puntos * escalaLetra_);
        f.setBold(negrita);
        f.setKerning(false);
        // Every character written is in the face (Windows-1252 and a dash):
        // no search for fallback faces.
        f.setStyleStrategy(QFont::NoFontMerging);
        return f;
    }

    // The text, cut with an ellipsis when it is wider than `ancho`. The
    // measuring pass draws nothing and leaves it whole.
    QString Cabido(const QFont& f, const QString& t, double ancho) const
    {
        // Measuring draws nothing, so no width has to be checked.
        if (!p_) return t;
        const QFontMetricsF m(f, &d_);
        // Widths are compared in device pixels, so the point width is scaled by k_.
        if (m.horizontalAdvance(t) <= ancho * k_) return t;
        return m.elidedText(t, Qt::ElideRight, ancho * k_);
    }

    // Height in pt of `t` wrapped at blanks within `ancho`.
    double AltoPartido(const QFont& f, const QString& t, double ancho) const
    {
        const QRectF r =
            QFontMetricsF(f, &d_).boundingRect(QRectF(0, 0, ancho * k_, 1e6), Qt::TextWordWrap, t);
        return r.height() / k_;
    }

    void Texto(double x, double y, double w, double h, const QFont& f, const QString& t,
               const QColor& color = kTinta, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter,
               bool partir = false)
    {
        // Empty texts and the whole measuring pass draw nothing; this makes every section work
        // unchanged in both passes.
        if (!p_ || t.isEmpty()) return;
        p_->setFont(f);
        p_->setPen(color);
        p_->drawText(R(x, y, w, h), static_cast<int>(a) | (partir ? Qt::TextWordWrap : 0), t);
    }

    void Relleno(double x, double y, double w, double h, const QColor& c)
    {
        if (p_) p_->fillRect(R(x, y, w, h), c);
    }

    void Raya(double x1, double y1, double x2, double y2, const QColor& c, double grosor = 0.5)
    {
        if (!p_) return;
        p_->setPen(QPen(c, grosor * k_));
        // Each end is mapped through R as a rectangle of zero size, whose top-left corner is the
        // point in device pixels.
        const QRectF a = R(x1, y1, 0, 0), b = R(x2, y2, 0, 0);
        p_->drawLine(a.topLeft(), b.topLeft());
    }

    void Marco(double x, double y, double w, double h, const QColor& c, double grosor = 0.5)
    {
        if (!p_) return;
        p_->setPen(QPen(c, grosor * k_));
        p_->setBrush(Qt::NoBrush);
        p_->drawRect(R(x, y, w, h));
    }

    // --- Pages -------------------------------------------------------------
    QString Trayecto() const
    {
        return Q(b_.Salida.Ident) + QStringLiteral(" \u2013 ") + Q(b_.Destino.Ident);
    }

    void EmpezarPagina()
    {
        // The device already holds a first page, so newPage is asked for only from the second page
        // on, and only in the painting pass.
        if (pagina_ > 0 && paginas_) paginas_->newPage();
        ++pagina_;
        y_ = kArriba;
        // The footer is drawn when a page starts, once pagina_ holds that page's number, so no
        // page can miss it.
        Pie();
        if (pagina_ > 1) {
            // A running head on the pages after the first.
            const QFont f = Fuente(kLetraTexto, true);
            Texto(kIzq, y_, kContenido, 12, f, QStringLiteral("BRIEFING DE VUELO"), kAzul);
            Texto(kIzq, y_, kContenido, 12, f,
                  Q(b_.Vuelo) + QStringLiteral("   ") + Trayecto() + QStringLiteral("   ") +
                      Q(b_.Fecha),
                  kAzul, Qt::AlignRight | Qt::AlignVCenter);
            // The running head takes 24 pt of the page: a 12 pt line, a rule at 15 pt and some
            // space below.
            Raya(kIzq, y_ + 15, kDer, y_ + 15, kAzul, 0.8);
            y_ += 24;
        }
    }

    void Pie()
    {
        const double y = kAbajo + 12;
        Raya(kIzq, y, kDer, y, kRaya);
        const QFont f = Fuente(kLetraEtiqueta);
        Texto(kIzq, y + 4, kContenido, 10, f,
              QStringLiteral(
                  "Rumbos geogr\u00E1ficos. No usar en vuelo real, solo en simulaci\u00F3n."),
              kTenue);
        // In the measuring pass total_ is 0, so the maximum gives the current page instead of "of
        // 0".
        Texto(kIzq, y + 4, kContenido, 10, Fuente(kLetraEtiqueta, true),
              QStringLiteral("P\u00E1gina %1 de %2").arg(pagina_).arg(std::max(total_, pagina_)),
              kTenue, Qt::AlignRight | Qt::AlignVCenter);
        Texto(kIzq, y + 15, kContenido, 10, f,
              QStringLiteral("Celestrovia, L\u00EDneas A\u00E9reas Virtuales \u00B7 ") +
                  Q(b_.TextoVersion) + QStringLiteral(" \u00B7 Airac ") + Q(b_.Airac),
              kTenue);
    }

    // Content must end on or above kAbajo, which is 841.89 - 48 = 793.89 pt.
    bool Cabe(double alto) const { return y_ + alto <= kAbajo; }
    void Asegurar(double alto)
    {
        // Only one page is started, so a block taller than a whole page still runs past the footer
        // line.
        if (!Cabe(alto)) EmpezarPagina();
    }

    void TituloSeccion(const QString& t)
    {
        Texto(kIzq, y_, kContenido, 12, Fuente(kLetraTexto, true), t, kAzul);
        Raya(kIzq, y_ + 13, kDer, y_ + 13, kAzul, 0.6);
        // Every section title takes 17 pt, which is why the height reserved before a section
        // starts with 17.
        y_ += 17;
    }

    // A small label over its value, in a cell of the header's grid.
    void Celda(double x, double w, const QString& etiqueta, const QString& valor)
    {
        // The label is upper-cased. An empty value shows an em dash, and a long value is cut to
        // the cell width less padding.
        Texto(x + 5, y_ + 3, w - 8, 9, Fuente(kLetraEtiqueta), etiqueta.toUpper(), kTenue);
        const QFont f = Fuente(kLetraValor, true);
        Texto(x + 5, y_ + 12, w - 8, 13, f,
              Cabido(f, valor.isEmpty() ? QStringLiteral("\u2014") : valor, w - 10));
    }

    // A row of cells whose widths are shares of the content width.
    void FilaCeldas(const std::vector<std::pair<double, std::array<QString, 2>>>& celdas)
    {
        constexpr double alto = 28;
        double x = kIzq;
        for (size_t i = 0; i < celdas.size(); ++i) {
            // Widths are shares of the content width. Each header row below adds up to exactly
            // 1.0, for example 0.15 + 0.33 + 0.11 + 0.13 + 0.14 + 0.14.
            const double w = celdas[i].first * kContenido;
            Celda(x, w, celdas[i].second[0], celdas[i].second[1]);
            // Vertical separators go between cells, never before the first one.
            if (i > 0) Raya(x, y_ + 4, x, y_ + alto - 4, kRaya);
            x += w;
        }
        Raya(kIzq, y_ + alto, kDer, y_ + alto, kRaya);
        y_ += alto;
    }

    // --- Sections ----------------------------------------------------------
    void Cabecera()
    {
        // No Asegurar call here: the header always opens page 1.
        const QFont titulo = Fuente(kLetraTitulo, true);
        Texto(kIzq, y_, kContenido, 22, titulo, QStringLiteral("BRIEFING DE VUELO"), kAzul);
        Texto(kIzq, y_, kContenido, 22, titulo, Trayecto(), kAzul,
              Qt::AlignRight | Qt::AlignVCenter);
        y_ += 23;
        const QFont sub = Fuente(kLetraTexto);
        Texto(kIzq, y_, kContenido, 11, sub,
              QStringLiteral("Celestrovia, L\u00EDneas A\u00E9reas Virtuales \u00B7 ") +
                  Q(b_.TextoVersion),
              kTenue);
        Texto(kIzq, y_, kContenido, 11, sub,
              Q(b_.Salida.Nombre) + QStringLiteral(" \u2013 ") + Q(b_.Destino.Nombre), kTenue,
              Qt::AlignRight | Qt::AlignVCenter);
        y_ += 14;
        Raya(kIzq, y_, kDer, y_, kAzul, 1.4);
        y_ += 1;

        // Distance, time and total fuel in the third row come from the plan, not from the log's
        // rows.
        const CalculoPlan& p = b_.Plan;
        auto aeropuerto = [](const RegistroAeropuerto& a) {
            return Q(a.Ident) + QStringLiteral("  ") + Q(a.Nombre) +
                   (a.Elevacion.empty()
                        ? QString()
                        : QStringLiteral(" \u00B7 ") + Q(a.Elevacion) + QStringLiteral(" ft"));
        };
        QString aeronave = Q(b_.Aeronave);
        if (!b_.Tipo.empty()) aeronave += QStringLiteral(" \u00B7 ") + Q(b_.Tipo);
        FilaCeldas({{0.15, {QStringLiteral("Vuelo"), Q(b_.Vuelo)}},
                    {0.33, {QStringLiteral("Aeronave"), aeronave}},
                    {0.11, {QStringLiteral("Reglas"), Q(b_.Reglas)}},
                    {0.13, {QStringLiteral("Nivel"), Q(b_.Nivel)}},
                    {0.14, {QStringLiteral("Fecha"), Q(b_.Fecha)}},
                    {0.14, {QStringLiteral("EOBT (UTC)"), Q(b_.Eobt)}}});
        FilaCeldas({{0.38, {QStringLiteral("Salida"), aeropuerto(b_.Salida)}},
                    {0.38, {QStringLiteral("Destino"), aeropuerto(b_.Destino)}},
                    {0.24, {QStringLiteral("Alternativo"), Q(b_.Alternativo)}}});
        FilaCeldas(
            {{0.15, {QStringLiteral("Distancia"), Q(p.NmTotal) + QStringLiteral(" NM")}},
             {0.14, {QStringLiteral("Tiempo"), Q(HorasMinutos(p.MinTotal))}},
             {0.19, {QStringLiteral("Combustible total"), Q(p.LbTotal) + QStringLiteral(" Lb")}},
             {0.11, {QStringLiteral("SSR"), Q(b_.SSR)}},
             {0.13, {QStringLiteral("Slot"), Q(b_.Slot)}},
             {0.28,
              {QStringLiteral("Airac"),
               Q(b_.Airac) + (b_.AiracDetalle.empty() ? QString()
                                                      : QStringLiteral(" (") + Q(b_.AiracDetalle) +
                                                            QStringLiteral(")"))}}});
        // Each FilaCeldas already moved past its 28 pt row, so only 10 pt of spacing is added
        // here.
        y_ += kSeparacion - 4;
    }

    void Ruta()
    {
        const QFont f = Fuente(kLetraTexto);
        const QString ruta = Q(b_.Ruta);
        // The box's height is the wrapped route plus 4 pt of padding above and below; the 12 pt
        // added when checking the page covers the label drawn above the box.
        const double alto = AltoPartido(f, ruta, kContenido - 12) + 8;
        Asegurar(alto + 12);
        Texto(kIzq, y_, kContenido, 9, Fuente(kLetraEtiqueta), QStringLiteral("RUTA"), kTenue);
        y_ += 10;
        Relleno(kIzq, y_, kContenido, alto, kSombra);
        Texto(kIzq + 6, y_ + 4, kContenido - 12, alto - 8, f, ruta, kTinta,
              Qt::AlignLeft | Qt::AlignTop, true);
        y_ += alto + kSeparacion;
    }

    // The log's columns; the name takes what the others leave.
    std::vector<Columna> ColumnasNavegacion() const
    {
        const Qt::Alignment izq = Qt::AlignLeft | Qt::AlignVCenter;
        const Qt::Alignment der = Qt::AlignRight | Qt::AlignVCenter;
        // The fixed widths add up to 411 pt, so the name column gets 523.276 - 411 = 112.276 pt.
        std::vector<Columna> c = {
            {QStringLiteral("Punto"), 44, izq},    {QStringLiteral("Nombre"), 0, izq},
            {QStringLiteral("Tipo"), 27, izq},     {QStringLiteral("Frec."), 36, der},
            {QStringLiteral("V\u00EDa"), 40, izq}, {QStringLiteral("Rumbo"), 34, der},
            {QStringLiteral("Dist."), 42, der},    {QStringLiteral("Tramo"), 34, der},
            {QStringLiteral("Acum."), 34, der},    {QStringLiteral("Comb. Lb"), 46, der},
            {QStringLiteral("Fase"), 74, izq},
        };
        double resto = kContenido;
        for (const Columna& x : c) resto -= x.ancho;
        c[1].ancho = resto;
        return c;
    }

    static constexpr double kAltoCabeza = 14, kAltoFila = 13.2;

    void CabezaTabla(const std::vector<Columna>& columnas)
    {
        Relleno(kIzq, y_, kContenido, kAltoCabeza, kSombra);
        const QFont f = Fuente(kLetraEtiqueta, true);
        double x = kIzq;
        for (const Columna& c : columnas) {
            // Column titles use the same 3 pt padding and alignment as the cells below them, so
            // headers line up with their values.
            Texto(x + 3, y_, c.ancho - 6, kAltoCabeza, f, c.titulo.toUpper(), kTenue, c.alineacion);
            x += c.ancho;
        }
        Raya(kIzq, y_ + kAltoCabeza, kDer, y_ + kAltoCabeza, kRaya, 0.7);
        y_ += kAltoCabeza;
    }

    // A row of the log; `raya` marks the change of phase along its top.
    void FilaTabla(const std::vector<Columna>& columnas, const std::vector<QString>& valores,
                   bool sombreada, bool negrita = false, int columnaDestacada = -1,
                   bool raya = false)
    {
        if (sombreada) Relleno(kIzq, y_, kContenido, kAltoFila, kSombra);
        if (raya) Raya(kIzq, y_, kDer, y_, kAzul, 0.6);
        const QFont normal = Fuente(kLetraTabla, negrita);
        const QFont destacada = Fuente(kLetraTabla, true);
        double x = kIzq;
        for (size_t i = 0; i < columnas.size() && i < valores.size(); ++i) {
            const Columna& c = columnas[i];
            const bool resalta = static_cast<int>(i) == columnaDestacada;
            // The first column, which holds the point identifier, and the highlighted column are
            // always bold.
            const QFont& f = resalta || i == 0 ? destacada : normal;
            // Names and identifiers can be long; numbers fit their columns.
            const QString& v = valores[i];
            // Only columns 0, 1 and 4 (point, name and airway) can be long enough to need cutting.
            Texto(x + 3, y_, c.ancho - 6, kAltoFila, f,
                  i == 0 || i == 1 || i == 4 ? Cabido(f, v, c.ancho - 6) : v,
                  resalta ? kAzul : kTinta, c.alineacion);
            x += c.ancho;
        }
        y_ += kAltoFila;
    }

    void Navegacion()
    {
        const std::vector<Columna> columnas = ColumnasNavegacion();
        const CalculoPlan& p = b_.Plan;
        // The title, the head and the first rows stay together.
        Asegurar(17 + kAltoCabeza + 3 * kAltoFila);
        TituloSeccion(QStringLiteral("REGISTRO DE NAVEGACI\u00D3N"));
        CabezaTabla(columnas);
        // The departure row comes before the legs: no leg values, 0:00 elapsed and the full fuel
        // load on board.
        FilaTabla(columnas,
                  {Q(b_.Salida.Ident),
                   Q(b_.Salida.Nombre),
                   QStringLiteral("APT"),
                   {},
                   {},
                   {},
                   {},
                   {},
                   QStringLiteral("0:00"),
                   Q(p.LbTotal),
                   {}},
                  false);
        const std::vector<LineaNavegacion>& n = b_.Navegacion;
        for (size_t i = 0; i < n.size(); ++i) {
            const LineaNavegacion& l = n[i];
            const bool ultima = i + 1 == n.size();
            // The last row does not leave its totals alone on a page.
            if (!Cabe(kAltoFila * (ultima ? 2 : 1) + 2)) {
                // A page break inside the log repeats a title and the column head before the next
                // row.
                EmpezarPagina();
                TituloSeccion(QStringLiteral("REGISTRO DE NAVEGACI\u00D3N (CONTIN\u00DAA)"));
                CabezaTabla(columnas);
            }
            // Even rows are shaded. Column 10, the phase, is shown in accent colour. A rule is
            // drawn at a phase change, except on the first leg, where it would sit under the
            // departure row.
            FilaTabla(
                columnas,
                {Q(l.Ident), Q(l.Nombre), Q(l.Tipo), Q(l.Freq), Q(l.Via), Q(l.Rumbo),
                 Q(l.Distancia), Q(HorasMinutos(l.MinTramo)), Q(HorasMinutos(l.MinAcumulados)),
                 Q(l.LbRestantes), l.CambioDeFase ? Q(NombreFase(l.Fase)) : QString()},
                i % 2 == 0, false, 10, l.CambioDeFase && i > 0);
        }
        Raya(kIzq, y_, kDer, y_, kTinta, 0.8);
        // The totals row is bold and shows only the distance and time totals from the plan.
        FilaTabla(columnas,
                  {QStringLiteral("Total"),
                   {},
                   {},
                   {},
                   {},
                   {},
                   Q(p.NmTotal) + QStringLiteral("NM"),
                   Q(HorasMinutos(p.MinTotal)),
                   {},
                   {},
                   {}},
                  false, true);
        y_ += kSeparacion;
    }

    // A box of label and value lines under a title.
    struct LineaBloque {
        QString etiqueta, valor;
        bool negrita = false;
    };
    // The title takes 17 pt, then each line one table row: eight lines give 17 + 8 * 13.2 = 122.6
    // pt.
    double AltoBloque(size_t lineas) const { return 17 + static_cast<double>(lineas) * kAltoFila; }
    void Bloque(double x, double w, double y, const QString& titulo,
                const std::vector<LineaBloque>& lineas)
    {
        Texto(x, y, w, 12, Fuente(kLetraTexto, true), titulo, kAzul);
        Raya(x, y + 13, x + w, y + 13, kAzul, 0.6);
        double yy = y + 17;
        for (size_t i = 0; i < lineas.size(); ++i) {
            const LineaBloque& l = lineas[i];
            // Odd lines are shaded, the reverse of the navigation log, so the first line is left
            // plain.
            if (i % 2 == 1) Relleno(x, yy, w, kAltoFila, kSombra);
            const QFont f = Fuente(kLetraTabla, l.negrita);
            Texto(x + 4, yy, w - 8, kAltoFila, f, l.etiqueta, kTinta);
            Texto(x + 4, yy, w - 8, kAltoFila, f, l.valor, kTinta,
                  Qt::AlignRight | Qt::AlignVCenter);
            yy += kAltoFila;
        }
    }

    void PerfilCombustiblePesos()
    {
        const CalculoPlan& p = b_.Plan;
        const QString lb = QStringLiteral(" Lb");
        // Profile: phase, time, distance and fuel as the report gives them.
        const std::vector<Columna> perfil = {
            {QStringLiteral("Fase"), 74, Qt::AlignLeft | Qt::AlignVCenter},
            {QStringLiteral("Tiempo"), 50, Qt::AlignRight | Qt::AlignVCenter},
            {QStringLiteral("Distancia"), 56, Qt::AlignRight | Qt::AlignVCenter},
            {QStringLiteral("Combustible"), 62, Qt::AlignRight | Qt::AlignVCenter},
        };
        // The profile width equals the sum of its column widths (74 + 50 + 56 + 62 = 242). The
        // weights block gets what remains: 523.276 - 242 - 118 - 16 = 147.276 pt.
        const double anchoPerfil = 242, anchoComb = 118, hueco = 8;
        const double anchoPesos = kContenido - anchoPerfil - anchoComb - 2 * hueco;
        const std::vector<LineaBloque> pesos = {
            {QStringLiteral("DOW"), ConUnidad(Q(b_.Dow), "Lb")},
            {QStringLiteral("Carga de pago"), ConUnidad(Q(b_.Carga), "Lb")},
            {QStringLiteral("ZFW"), Q(p.Zfw) + lb, true},
            {QStringLiteral("Combustible"), Q(p.LbTotal) + lb},
            {QStringLiteral("TOW"), Q(p.Tow) + lb, true},
            {QStringLiteral("MTOW"), ConUnidad(Q(b_.Mtow), "Lb")},
            {QStringLiteral("LW"), Q(p.Lw) + lb, true},
            {QStringLiteral("MLW"), ConUnidad(Q(b_.Mlw), "Lb")},
        };
        // The profile needs 17 (title) + 14 (head) + 5 * 13.2 (four phases and the total) + 26
        // (two notes) = 123 pt, and the weights need 122.6 pt. The taller of the two is reserved
        // for all three blocks side by side.
        const double alto =
            std::max(17 + kAltoCabeza + 5 * kAltoFila + 26, AltoBloque(pesos.size()));
        Asegurar(alto);
        // The fuel and weight blocks are drawn from this same top after the profile has moved y_.
        const double y0 = y_;

        Texto(kIzq, y_, anchoPerfil, 12, Fuente(kLetraTexto, true), QStringLiteral("PERFIL"),
              kAzul);
        Raya(kIzq, y_ + 13, kIzq + anchoPerfil, y_ + 13, kAzul, 0.6);
        y_ += 17;
        // The table helpers draw across the content width; the profile is
        // narrower, so its rows are drawn here.
        auto fila = [&](const std::vector<QString>& v, bool cabeza, bool negrita, bool sombra) {
            const double h = cabeza ? kAltoCabeza : kAltoFila;
            if (sombra) Relleno(kIzq, y_, anchoPerfil, h, kSombra);
            const QFont f = cabeza ? Fuente(kLetraEtiqueta, true) : Fuente(kLetraTabla, negrita);
            double x = kIzq;
            for (size_t i = 0; i < perfil.size(); ++i) {
                Texto(x + 3, y_, perfil[i].ancho - 6, h, f, cabeza ? v[i].toUpper() : v[i],
                      cabeza ? kTenue : kTinta, perfil[i].alineacion);
                x += perfil[i].ancho;
            }
            y_ += h;
        };
        auto fase = [&](FaseVuelo f, int64_t min, int64_t nm, int64_t lbs, bool sombra) {
            fila({Q(NombreFase(f)), Q(min) + QStringLiteral(" Min"), Q(nm) + QStringLiteral(" Nm"),
                  Q(lbs) + lb},
                 false, false, sombra);
        };
        fila({perfil[0].titulo, perfil[1].titulo, perfil[2].titulo, perfil[3].titulo}, true, false,
             true);
        fase(FaseVuelo::Ascenso, p.MinAscenso, p.NmAscenso, p.LbAscenso, false);
        fase(FaseVuelo::Crucero, p.MinCrucero, p.NmCrucero, p.LbCrucero, true);
        fase(FaseVuelo::Descenso, p.MinDescenso, p.NmDescenso, p.LbDescenso, false);
        fase(FaseVuelo::Aproximacion, p.MinApp, p.NmApp, p.LbApp, true);
        Raya(kIzq, y_, kIzq + anchoPerfil, y_, kTinta, 0.8);
        fila({QStringLiteral("Total"), Q(p.MinTotal) + QStringLiteral(" Min"),
              Q(p.NmTotal) + QStringLiteral(" Nm"), Q(p.LbViaje) + lb},
             false, true, false);
        const QFont nota = Fuente(kLetraEtiqueta);
        // The notes sit under the total row at 2 and 13 pt down, inside the 26 pt kept for them.
        Texto(kIzq + 3, y_ + 2, anchoPerfil, 11, nota,
              QStringLiteral("EOC: ") + Q(p.NmAscenso) + QStringLiteral(" Nm de la salida"),
              kTenue);
        Texto(kIzq + 3, y_ + 13, anchoPerfil, 11, nota,
              QStringLiteral("BOD: ") + Q(p.NmDescenso) +
                  QStringLiteral(" Nm antes del \u00FAltimo fijo (") +
                  ConUnidad(Q(b_.AltitudFix), "ft") + QStringLiteral(")"),
              kTenue);

        const double xComb = kIzq + anchoPerfil + hueco;
        // Bloque draws at a given y and does not move y_, so both side blocks leave the cursor to
        // the profile.
        Bloque(xComb, anchoComb, y0, QStringLiteral("COMBUSTIBLE"),
               {{QStringLiteral("Viaje"), Q(p.LbViaje) + lb},
                {QStringLiteral("Reservas"), ConUnidad(Q(b_.Reserva), "Lb")},
                {QStringLiteral("Total"), Q(p.LbTotal) + lb, true}});
        Bloque(xComb + anchoComb + hueco, anchoPesos, y0, QStringLiteral("PESOS"), pesos);
        // The cursor goes below the tallest of the three blocks, not below the profile alone.
        y_ = y0 + alto + kSeparacion;
    }

    void PlanOaci()
    {
        const ::PlanOaci& o = b_.Oaci;
        const QFont nombre = Fuente(kLetraTabla);
        const QFont valor = Fuente(kLetraTabla);
        const QFont mensaje = Fuente(kLetraTexto);
        constexpr double anchoNumero = 24, anchoNombre = 150;
        const double anchoValor = kContenido - anchoNumero - anchoNombre;
        std::vector<double> altos;
        // Every row's wrapped height is measured first, so that the title, all boxes and the
        // message are kept together with a single Asegurar. The total mirrors the later moves of
        // y_: 17 for the title, the rows, then 8, 10 and the message.
        double alto = 17;
        for (const CasillaOaci& c : o.Casillas) {
            altos.push_back(
                std::max(kAltoFila, AltoPartido(valor, Q(c.Valor), anchoValor - 6) + 3));
            alto += altos.back();
        }
        const double linea = 11;
        // Each message line is 11 pt, plus 5 pt of padding above and below: three lines give 43
        // pt.
        const double altoMensaje = static_cast<double>(o.Mensaje.size()) * linea + 10;
        alto += 8 + 10 + altoMensaje;
        Asegurar(alto);

        TituloSeccion(QStringLiteral("PLAN DE VUELO OACI (CASILLAS 7 A 19)"));
        for (size_t i = 0; i < o.Casillas.size(); ++i) {
            const CasillaOaci& c = o.Casillas[i];
            const double h = altos[i];
            // Even rows are shaded across their measured height, which can exceed one table row
            // when the value wraps.
            if (i % 2 == 0) Relleno(kIzq, y_, kContenido, h, kSombra);
            Texto(kIzq + 3, y_, anchoNumero - 6, kAltoFila, Fuente(kLetraTabla, true), Q(c.Numero),
                  kAzul, Qt::AlignRight | Qt::AlignVCenter);
            Texto(kIzq + anchoNumero + 3, y_, anchoNombre - 6, kAltoFila, nombre, Q(c.Nombre),
                  kTenue);
            // The value is top-aligned and wraps within its column. Number and name keep one row's
            // height at the top of the row.
            Texto(kIzq + anchoNumero + anchoNombre + 3, y_ + 1.5, anchoValor - 6, h - 1.5, valor,
                  Q(c.Valor), kTinta, Qt::AlignLeft | Qt::AlignTop, true);
            y_ += h;
        }
        y_ += 8;
        Texto(kIzq, y_, kContenido, 9, Fuente(kLetraEtiqueta),
              QStringLiteral("MENSAJE PARA PRESENTAR"), kTenue);
        y_ += 10;
        Relleno(kIzq, y_, kContenido, altoMensaje, kSombra);
        // A thick accent bar marks the message box's left edge.
        Raya(kIzq, y_, kIzq, y_ + altoMensaje, kAzul, 1.6);
        double yy = y_ + 5;
        for (const std::string& l : o.Mensaje) {
            Texto(kIzq + 10, yy, kContenido - 14, linea, mensaje, Q(l));
            yy += linea;
        }
        y_ += altoMensaje + kSeparacion;
    }

    void Mapa()
    {
        // The map always starts a page of its own, after every other section.
        EmpezarPagina();
        TituloSeccion(QStringLiteral("MAPA DE LA RUTA"));
        Texto(kIzq, y_, kContenido, 12, Fuente(kLetraTexto),
              Q(b_.Salida.Ident) + QStringLiteral(" ") + Q(b_.Salida.Nombre) +
                  QStringLiteral("  \u2013  ") + Q(b_.Destino.Ident) + QStringLiteral(" ") +
                  Q(b_.Destino.Nombre),
              kTinta);
        y_ += 18;
        // The whole picture, as large as the page allows, its shape kept.
        const double ancho = std::min(kContenido, kAbajo - y_ - 4);
        // The height follows the picture's shape: 800x600 pixels at 523.276 pt wide give 392.457
        // pt.
        const double alto = ancho * mapa_.height() / std::max(1, mapa_.width());
        const double x = kIzq + (kContenido - ancho) / 2;
        if (p_) {
            // White margins of the picture are the page's own white: only the
            // part with something drawn goes into the file, in its place, which
            // spares the writer compressing rows of white.
            const QRect dibujo = ZonaNoBlanca(mapa_);
            const double escala = ancho / std::max(1, mapa_.width());
            // Source pixels map to the page at `escala` points each, so the drawn part keeps its
            // offset within the full picture's area.
            if (!dibujo.isEmpty())
                p_->drawImage(R(x + dibujo.x() * escala, y_ + dibujo.y() * escala,
                                dibujo.width() * escala, dibujo.height() * escala),
                              mapa_, QRectF(dibujo));
        }
        // The frame outlines the whole picture's area, including white margins that were not
        // drawn.
        Marco(x, y_, ancho, alto, kRaya);
        y_ += alto + kSeparacion;
    }

    // References and pointers only: the briefing, the picture, the device and the painter must
    // outlive the Maqueta.
    const Briefing& b_;
    const QImage& mapa_;
    QPaintDevice& d_;
    QPainter* p_;
    QPagedPaintDevice* paginas_;
    int total_;
    double k_ = 1, escalaLetra_ = 1;
    QPointF origen_;
    double y_ = kArriba;
    int pagina_ = 0;
};

// A PDF device of one A4 page size, no margins; fonts are embedded by Qt.
void PrepararPdf(QPdfWriter& pdf, const Briefing& b)
{
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // At 600 dpi the device's pixels are fine enough for text and rules set in fractional points.
    pdf.setResolution(600);
    pdf.setTitle(QStringLiteral("Briefing ") + Q(b.Salida.Ident) + QStringLiteral(" - ") +
                 Q(b.Destino.Ident));
    pdf.setCreator(Q(b.TextoVersion));
}

}  // namespace

int PaginasBriefing(const Briefing& b, const QImage& mapa)
{
    // The measuring pass needs only a device with A4 size and resolution, so it runs on a
    // throwaway PDF writer backed by an in-memory array.
    QByteArray nada;
    QBuffer buffer(&nada);
    QPdfWriter pdf(&buffer);
    PrepararPdf(pdf, b);
    return Maqueta(b, mapa, pdf, nullptr, nullptr, 0).Componer();
}

void PintarBriefing(const Briefing& b, const QImage& mapa, QPagedPaintDevice& dispositivo)
{
    // The page count is taken on the same device that will be painted, so both passes use the same
    // scale and fonts.
    const int total = Maqueta(b, mapa, dispositivo, nullptr, nullptr, 0).Componer();
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw ErrorNavirox(" No se pudo empezar a imprimir el briefing");
    // The second pass paints and sends page breaks, with the counted total for the footers.
    Maqueta(b, mapa, dispositivo, &pintor, &dispositivo, total).Componer();
    pintor.end();
}

QByteArray BriefingPdf(const Briefing& b, const QImage& mapa)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in an inner scope, so it has been closed before the array is returned.
        QPdfWriter pdf(&buffer);
        PrepararPdf(pdf, b);
        PintarBriefing(b, mapa, pdf);
    }
    return bytes;
}

void EscribirBriefingPdf(const Briefing& b, const QImage& mapa, const std::string& ruta,
                         const Disco& disco)
{
    // The document is made in memory first, so a failure in it touches no
    // file; the file is then written as every other file of the program is.
    const QByteArray bytes = BriefingPdf(b, mapa);
    // The lambda writes the finished bytes in one call to the stream that EscribirSeguro provides.
    disco.EscribirSeguro(ruta, [&bytes](std::ostream& out) {
        out.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
    });
}
