#include "map/Mapa.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"
#include "map/FondoMapa.h"
#include "map/LetraMapa.h"
#include "os/Hilos.h"

#include <array>
#include <climits>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <vector>

namespace {

// Pixel coordinates far beyond any picture are held here so that the
// conversion to an integer stays defined.
constexpr double kLimitePixel = 1073741824.0;  // 2^30

// RedondearPar for |x| below 2^51, inline: adding and taking away 1.5 * 2^52
// leaves x rounded half to even in the default rounding mode, as
// std::nearbyint does, without a call.
int64_t RedondearParCorto(double x)
{
    constexpr double k = 6755399441055744.0;
    const volatile double suma = x + k;  // not folded away
    return static_cast<int64_t>(suma - k);
}

int32_t Truncar(float v)
{
    double t = std::trunc(static_cast<double>(v));
    if (t > kLimitePixel) t = kLimitePixel;
    if (t < -kLimitePixel) t = -kLimitePixel;
    return static_cast<int32_t>(t);
}

// A stored coordinate as its display text shows it: hemisphere, whole
// degrees and hundredths of a minute, with the single-precision steps of
// LatitudTexto / LongitudTexto.
struct PartesCoordenada {
    bool negativa;
    int64_t grados;
    int64_t centesimas;  // hundredths of a minute, 0 to 6000
};

PartesCoordenada Partes(int32_t v)
{
    float a = static_cast<float>(v);  // above 2^24 this already rounds
    const bool negativa = a < 0;
    a = static_cast<float>(std::fabs(static_cast<double>(a)) / 1000000.0);
    const double grados = std::trunc(static_cast<double>(a));
    const float m = static_cast<float>((static_cast<double>(a) - grados) * 6000.0);
    return {negativa, static_cast<int64_t>(grados), RedondearParCorto(m)};  // m below 6000
}

// The fraction of a degree that LatitudGrados reads from the minutes of a
// display text, for every number of hundredths of a minute: taken from
// LatitudGrados itself on "N0* mm.hh'" (0 degrees plus the fraction is the
// fraction), so it is the very value of the round trip. Filled once, then
// only read.
const std::array<float, 6001>& FraccionesDeGrado()
{
    static const std::array<float, 6001> tabla = [] {
        std::array<float, 6001> t{};
        char texto[] = "N0* 00.00'";
        for (int h = 0; h <= 6000; ++h) {
            texto[4] = static_cast<char>('0' + h / 1000);
            texto[5] = static_cast<char>('0' + h / 100 % 10);
            texto[7] = static_cast<char>('0' + h / 10 % 10);
            texto[8] = static_cast<char>('0' + h % 10);
            t[static_cast<size_t>(h)] = LatitudGrados(texto);
        }
        return t;
    }();
    return tabla;
}

// LatitudGrados(LatitudTexto(v)), and the same for a longitude: degrees plus
// the fraction, rounded to 32 bits, times -1 for the south or west.
float GradosDeAlmacenada(int32_t v)
{
    const PartesCoordenada p = Partes(v);
    const float grados = static_cast<float>(p.grados);
    const double suma = static_cast<double>(grados) +
                        static_cast<double>(FraccionesDeGrado()[static_cast<size_t>(p.centesimas)]);
    return p.negativa ? static_cast<float>(static_cast<double>(static_cast<float>(suma)) * -1.0)
                      : static_cast<float>(suma);
}

}  // namespace

float LatitudTablaMapa(std::string_view almacenada)
{
    return GradosDeAlmacenada(EnteroDeTabla(almacenada));
}
float LongitudTablaMapa(std::string_view almacenada)
{
    return GradosDeAlmacenada(EnteroDeTabla(almacenada));
}

namespace {

// ProyectarPunto with the terms of the view worked out once: the same
// operations on the same values, so the same pixels.
class Proyector {
public:
    explicit Proyector(const VistaMapa& v)
        : s_(v.S)
        , oeste_(static_cast<double>(v.Oeste))
        , sur_(static_cast<double>(v.Sur))
        , margenX_((650.0 - 650.0 * static_cast<double>(v.W) / s_) / 2.0)
        , margenY_((650.0 - 650.0 * static_cast<double>(v.H) / s_) / 2.0)
    {
    }

    PuntoMapa operator()(float latitud, float longitud) const
    {
        float a = static_cast<float>(static_cast<double>(longitud) * 100.0 - oeste_);
        a = static_cast<float>(650.0 * static_cast<double>(a) / s_);
        const float c = static_cast<float>(margenX_ + static_cast<double>(a));

        const double b = static_cast<double>(latitud) * 100.0 - sur_;
        double cociente = 650.0 * b / s_;
        if (cociente > kLimitePixel) cociente = kLimitePixel;
        if (cociente < -kLimitePixel) cociente = -kLimitePixel;
        const int64_t r = RedondearParCorto(cociente);  // within 2^30
        const int64_t d = 650 - r;
        const float e = static_cast<float>(static_cast<double>(d) - margenY_);
        return {Truncar(c), Truncar(e)};
    }

private:
    double s_, oeste_, sur_, margenX_, margenY_;
};

float LatitudTabla(std::string_view almacenada) { return LatitudTablaMapa(almacenada); }
float LongitudTabla(std::string_view almacenada) { return LongitudTablaMapa(almacenada); }

// Fixes stored as exactly 0 skip the round trip (it would give 0 as well);
// the text is read as an integer once either way.
float LatitudFijo(std::string_view almacenada)
{
    const int32_t v = EnteroDeTabla(almacenada);
    return v == 0 ? 0.0f : GradosDeAlmacenada(v);
}
float LongitudFijo(std::string_view almacenada)
{
    const int32_t v = EnteroDeTabla(almacenada);
    return v == 0 ? 0.0f : GradosDeAlmacenada(v);
}

class Trazador {
public:
    Trazador(LienzoMapa& l, int ancho, int alto) : lienzo_(l), ancho_(ancho), alto_(alto) {}

    void Borrar()
    {
        Figura f;
        f.Tipo = TipoFigura::Borrar;
        f.Color = ColoresMapa::kBlanco;
        f.P[0] = {0, 0};
        f.P[1] = {kLadoMapa, kLadoMapa};
        f.N = 2;
        lienzo_.Dibujar(f);
    }

    void Linea(ColorMapa c, PuntoMapa a, PuntoMapa b) { Puntos(TipoFigura::Linea, c, {a, b}); }
    void Polilinea(ColorMapa c, std::initializer_list<PuntoMapa> p)
    {
        Puntos(TipoFigura::Polilinea, c, p);
    }
    void Poligono(ColorMapa c, std::initializer_list<PuntoMapa> p)
    {
        Puntos(TipoFigura::Poligono, c, p);
    }
    void Elipse(ColorMapa c, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        Puntos(TipoFigura::Elipse, c, {{x1, y1}, {x2, y2}});
    }

    void Texto(ColorMapa c, PuntoMapa p, int tamano, std::string_view texto)
    {
        Figura f;
        f.Tipo = TipoFigura::Texto;
        f.Color = c;
        f.P[0] = p;
        f.N = 1;
        f.Tamano = tamano;
        f.Texto = texto;
        lienzo_.Dibujar(f);
    }

    // A symbol and its label span at most 12 pixels to either side of the
    // point, 20 above and 8 below, plus the label's width to the right of
    // X - 15. 16 pixels a byte is far wider than any letter of a 6-point font
    // at 96 dpi, so what is skipped here could not have reached the picture.
    bool FueraDeImagen(PuntoMapa p, size_t largoEtiqueta) const
    {
        const int64_t x = p.X, y = p.Y;
        const int64_t izquierda = x - 15;
        const int64_t derecha = x + 12 + 16 * static_cast<int64_t>(largoEtiqueta);
        return derecha < 0 || izquierda >= ancho_ || y + 8 < 0 || y - 20 >= alto_;
    }

    LienzoMapa& Lienzo() { return lienzo_; }

private:
    void Puntos(TipoFigura t, ColorMapa c, std::initializer_list<PuntoMapa> p)
    {
        Figura f;
        f.Tipo = t;
        f.Color = c;
        for (const PuntoMapa& q : p) f.P[static_cast<size_t>(f.N++)] = q;
        lienzo_.Dibujar(f);
    }

    LienzoMapa& lienzo_;
    int ancho_, alto_;
};

using Simbolo = SimboloMapa;

// The size in points of a symbol's label.
int PuntosRotulo(Simbolo s) { return s == Simbolo::POB ? 4 : 5; }

void Figuras(Trazador& t, Simbolo s, PuntoMapa p)
{
    const int32_t X = p.X, Y = p.Y;
    switch (s) {
    case Simbolo::VOR:
        t.Polilinea(
            ColoresMapa::kPurpura,
            {{X - 6, Y - 4}, {X + 5, Y - 4}, {X + 5, Y + 4}, {X - 6, Y + 4}, {X - 6, Y - 4}});
        t.Polilinea(ColoresMapa::kPurpura, {{X - 2, Y + 4}, {X - 6, Y}, {X - 2, Y - 4}});
        t.Polilinea(ColoresMapa::kPurpura, {{X + 1, Y - 4}, {X + 5, Y}, {X + 1, Y + 4}});
        break;
    case Simbolo::NDB:
        t.Elipse(ColoresMapa::kOliva, X - 5, Y - 5, X + 5, Y + 5);
        t.Linea(ColoresMapa::kOliva, {X, Y - 8}, {X, Y - 4});
        t.Linea(ColoresMapa::kOliva, {X, Y + 8}, {X, Y + 4});
        break;
    case Simbolo::FIX:
        t.Poligono(ColoresMapa::kAzul, {{X - 5, Y + 3}, {X + 5, Y + 3}, {X, Y - 5}});
        break;
    case Simbolo::APT:
        t.Elipse(ColoresMapa::kRojo, X - 6, Y - 6, X + 6, Y + 6);
        t.Linea(ColoresMapa::kRojo, {X - 12, Y}, {X - 6, Y});
        t.Linea(ColoresMapa::kRojo, {X + 12, Y}, {X + 6, Y});
        break;
    case Simbolo::POB:
        t.Elipse(ColoresMapa::kVerde, X - 4, Y - 4, X + 4, Y + 4);
        t.Elipse(ColoresMapa::kVerde, X - 3, Y - 3, X + 3, Y + 3);
        break;
    }
}

void DibujarSimbolo(Trazador& t, Simbolo s, PuntoMapa p, std::string_view etiqueta)
{
    if (t.FueraDeImagen(p, etiqueta.size())) return;
    if (!t.Lienzo().DibujarSimbolo(s, p)) Figuras(t, s, p);
    t.Lienzo().Dibujar(RotuloSimbolo(s, p, etiqueta));
}

// The symbols of the layers are gathered in drawing order, leaving out those
// that could not change a pixel, and handed to the canvas together. One
// piece of work is the rows `desde` to `hasta` of one table: of the beacons'
// table for the switched-on beacon layers at once (one walk over the rows),
// else of one layer. Every layer gathers into runs of its own; the first
// coordinate that cannot be converted stops its run.
constexpr size_t kSinTramo = static_cast<size_t>(-1);

struct Tarea {
    Simbolo s;  // APT or POB; VOR stands for the beacons' layers
    int32_t desde, hasta;
    std::array<size_t, 3> tramos{kSinTramo, kSinTramo, kSinTramo};  // VOR, NDB, FIX; or [0]
};

void Reunir(const Estado& e, const Proyector& p, const Trazador& t, LoteSimbolos& lote,
            const Tarea& tarea, std::vector<std::exception_ptr>& errores)
{
    const size_t filas = static_cast<size_t>(std::max(0, tarea.hasta - tarea.desde + 1));
    for (const size_t tramo : tarea.tramos) {
        if (tramo == kSinTramo) continue;
        try {
            lote.Reservar(tramo, filas);
        } catch (...) {
            errores[tramo] = std::current_exception();
            return;
        }
    }
    // The label's width is taken here, where its row of the table is at
    // hand; VOR, NDB and FIX labels share their size.
    const LetraMapa* const letras = LetrasDeMapa(PuntosRotulo(tarea.s));
    auto anotar = [&](size_t tramo, PuntoMapa punto, int32_t fila, std::string_view etiqueta) {
        if (t.FueraDeImagen(punto, etiqueta.size())) return;
        const int64_t ancho = AnchoRotuloMapa(letras, etiqueta);
        lote.Anadir(tramo,
                    {punto, fila, static_cast<int32_t>(std::min<int64_t>(ancho, INT32_MAX))});
    };
    switch (tarea.s) {
    case Simbolo::VOR:
    case Simbolo::NDB:
    case Simbolo::FIX: {
        const TablaTexto& r = e.Radioayudas;
        std::array<bool, 3> parado{};
        for (int32_t i = tarea.desde; i <= tarea.hasta; ++i) {
            const std::string_view de = r.Campo(i, ColRadioayuda::Tipo);
            if (de.size() != 3) continue;
            const char a = de[0], b = de[1], c = de[2];
            size_t k;
            if (a == 'V' && b == 'O' && c == 'R') k = 0;
            else if (a == 'N' && b == 'D' && c == 'B') k = 1;
            else if (a == 'F' && b == 'I' && c == 'X') k = 2;
            else continue;
            const size_t tramo = tarea.tramos[k];
            if (tramo == kSinTramo || parado[k]) continue;
            try {
                const std::string_view lat = r.Campo(i, ColRadioayuda::Latitud);
                const std::string_view lon = r.Campo(i, ColRadioayuda::Longitud);
                const float la = k == 2 ? LatitudFijo(lat) : LatitudTabla(lat);
                const float lo = k == 2 ? LongitudFijo(lon) : LongitudTabla(lon);
                anotar(tramo, p(la, lo), i, r.Campo(i, ColRadioayuda::Ident));
            } catch (...) {
                errores[tramo] = std::current_exception();
                parado[k] = true;
            }
        }
        break;
    }
    case Simbolo::APT: {
        const TablaTexto& a = e.Aeropuertos;
        try {
            for (int32_t i = tarea.desde; i <= tarea.hasta; ++i) {
                const float la = LatitudTabla(a.Campo(i, ColAeropuerto::Latitud));
                const float lo = LongitudTabla(a.Campo(i, ColAeropuerto::Longitud));
                anotar(tarea.tramos[0], p(la, lo), i, a.Campo(i, ColAeropuerto::Ident));
            }
        } catch (...) {
            errores[tarea.tramos[0]] = std::current_exception();
        }
        break;
    }
    case Simbolo::POB: {
        // A town row with neither coordinate (an empty line of the towns
        // file, the last one included) cannot be placed and is left out;
        // any other text that is not a number stops the drawing.
        const TablaTexto& b = e.Poblaciones;
        try {
            for (int32_t i = tarea.desde; i <= tarea.hasta; ++i) {
                const std::string_view lat = b.Campo(i, ColPoblacion::Latitud);
                const std::string_view lon = b.Campo(i, ColPoblacion::Longitud);
                if (Recortar(lat).empty() && Recortar(lon).empty()) continue;
                const float la = LatitudTabla(lat);
                const float lo = LongitudTabla(lon);
                anotar(tarea.tramos[0], p(la, lo), i, b.Campo(i, ColPoblacion::Nombre));
            }
        } catch (...) {
            errores[tarea.tramos[0]] = std::current_exception();
        }
        break;
    }
    }
}

// Below this many rows in all, the layers are gathered on one thread.
constexpr int64_t kFilasParaDosHilos = 20000;

// The symbols of the switched-on layers, in drawing order, up to the first
// coordinate that cannot be converted, whose failure is left in `error`.
// Every table is cut in two halves; on large tables a second thread
// gathers the second halves meanwhile. The outcome is that of one walk.
void ReunirCapas(const Estado& e, const VistaMapa& v, const Trazador& t, LoteSimbolos& lote,
                 std::exception_ptr& error)
{
    // The runs in drawing order: each layer's first half, then its second.
    const int32_t mitadR = e.Radioayudas.Cuenta() / 2, mitadA = e.Aeropuertos.Cuenta() / 2,
                  mitadP = e.Poblaciones.Cuenta() / 2;
    Tarea radio[2] = {{Simbolo::VOR, 1, mitadR},
                      {Simbolo::VOR, mitadR + 1, e.Radioayudas.Cuenta()}};
    Tarea aeropuertos[2] = {{Simbolo::APT, 1, mitadA},
                            {Simbolo::APT, mitadA + 1, e.Aeropuertos.Cuenta()}};
    Tarea pueblos[2] = {{Simbolo::POB, 1, mitadP},
                        {Simbolo::POB, mitadP + 1, e.Poblaciones.Cuenta()}};
    int64_t filas = 0;
    const bool capas[3] = {e.CapaVOR, e.CapaNDB, e.CapaFIX};
    const Simbolo simbolos[3] = {Simbolo::VOR, Simbolo::NDB, Simbolo::FIX};
    for (size_t k = 0; k < 3; ++k) {
        if (!capas[k]) continue;
        for (Tarea& h : radio)
            h.tramos[k] = lote.Empezar(simbolos[k], e.Radioayudas, ColRadioayuda::Ident);
        filas += e.Radioayudas.Cuenta();
    }
    if (e.CapaAPT) {
        for (Tarea& h : aeropuertos)
            h.tramos[0] = lote.Empezar(Simbolo::APT, e.Aeropuertos, ColAeropuerto::Ident);
        filas += e.Aeropuertos.Cuenta();
    }
    if (e.CapaPOB) {
        for (Tarea& h : pueblos)
            h.tramos[0] = lote.Empezar(Simbolo::POB, e.Poblaciones, ColPoblacion::Nombre);
        filas += e.Poblaciones.Cuenta();
    }
    std::vector<std::exception_ptr> errores(lote.Tramos());
    std::vector<const Tarea*> mitades[2];
    for (int h = 0; h < 2; ++h)
        for (const Tarea* tarea : {&radio[h], &aeropuertos[h], &pueblos[h]})
            if (tarea->tramos[0] != kSinTramo || tarea->tramos[1] != kSinTramo ||
                tarea->tramos[2] != kSinTramo)
                mitades[h].push_back(tarea);

    const Proyector p(v);
    auto reunir = [&](int h) {
        for (const Tarea* tarea : mitades[h]) Reunir(e, p, t, lote, *tarea, errores);
    };
    EnDosHilos(
        filas >= kFilasParaDosHilos, [&] { reunir(0); }, [&] { reunir(1); });

    // A walk in drawing order would have stopped at the first failure.
    size_t hechos = 0;
    while (hechos < errores.size() && !errores[hechos]) ++hechos;
    if (hechos < errores.size()) {
        error = errores[hechos];
        ++hechos;  // its rows before the failure are drawn
    }
    lote.Cerrar(hechos);
}

PuntoMapa ProyectarTexto(const VistaMapa& v, const std::string& lat, const std::string& lon)
{
    const float la = LatitudGrados(lat);
    const float lo = LongitudGrados(lon);
    return ProyectarPunto(v, la, lo);
}

}  // namespace

void FigurasSimbolo(SimboloMapa s, PuntoMapa p, LienzoMapa& lienzo)
{
    Trazador t(lienzo, kLadoMapa, kLadoMapa);
    Figuras(t, s, p);
}

Figura RotuloSimbolo(SimboloMapa s, PuntoMapa p, std::string_view etiqueta)
{
    Figura f;
    f.Tipo = TipoFigura::Texto;
    f.N = 1;
    f.Texto = etiqueta;
    f.Tamano = PuntosRotulo(s);
    f.P[0] = {s == Simbolo::VOR || s == Simbolo::NDB ? p.X - 10 : p.X - 15, p.Y - 20};
    switch (s) {
    case Simbolo::VOR: f.Color = ColoresMapa::kPurpura; break;
    case Simbolo::NDB: f.Color = ColoresMapa::kOliva; break;
    case Simbolo::FIX: f.Color = ColoresMapa::kAzul; break;
    case Simbolo::APT: f.Color = ColoresMapa::kRojo; break;
    case Simbolo::POB: f.Color = ColoresMapa::kVerde; break;
    }
    return f;
}

void ExtensionMapa(const Estado& e, VistaMapa& v)
{
    float maxLon = -999, maxLat = -999, minLon = 999, minLat = 999;
    auto tomar = [&](const std::string& lat, const std::string& lon) {
        const float lo = LongitudGrados(lon);
        const float la = LatitudGrados(lat);
        if (lo > maxLon) maxLon = lo;
        if (lo < minLon) minLon = lo;
        if (la > maxLat) maxLat = la;
        if (la < minLat) minLat = la;
    };
    tomar(e.Salida.Latitud, e.Salida.Longitud);
    tomar(e.Destino.Latitud, e.Destino.Longitud);
    for (const FilaRuta& f : e.Ruta) tomar(f[ColRuta::Latitud], f[ColRuta::Longitud]);

    v.Este = RedondearPar(static_cast<double>(maxLon) * 100.0) + 90;
    v.Oeste = RedondearPar(static_cast<double>(minLon) * 100.0) - 90;
    v.Norte = RedondearPar(static_cast<double>(maxLat) * 100.0) + 90;
    v.Sur = RedondearPar(static_cast<double>(minLat) * 100.0) - 90;
}

float EscalaMapa(int64_t s0, int32_t zoom)
{
    const double lado = static_cast<double>(s0);
    double s;
    if (s0 > kLadoMapa) s = lado;
    else if (s0 * 3 > kLadoMapa) s = lado / (650.0 / lado);  // above 650 / 3
    else s = lado / (1300.0 / lado);
    float escala = static_cast<float>(s);
    escala = static_cast<float>(static_cast<double>(escala) + zoom);
    if (escala < 1.0f) escala = 1.0f;
    return escala;
}

VistaMapa CalcularVista(const Estado& e)
{
    VistaMapa v;
    ExtensionMapa(e, v);
    const int64_t ancho = v.Este - v.Oeste;
    const int64_t alto = v.Norte - v.Sur;
    v.S = EscalaMapa(ancho >= alto ? ancho : alto, e.MapaZoom);
    v.H = static_cast<float>(static_cast<double>(alto) + e.MapaDesplY);
    v.W = static_cast<float>(static_cast<double>(ancho) + e.MapaDesplX);
    return v;
}

PuntoMapa ProyectarPunto(const VistaMapa& v, float latitud, float longitud)
{
    return Proyector(v)(latitud, longitud);
}

std::string TextoSelloMapa(const Estado& e)
{
    return "Plan de vuelo realizado por: " + e.TextoVersion +
           " Celestrovia, L\xED"
           "neas A\xE9"
           "reas Virtuales - " +
           kWebCelestrovia;
}

void ConstruirMapa(const Estado& e, LienzoMapa& lienzo, int anchoImagen, int altoImagen,
                   const FondoMapa* fondo)
{
    Trazador t(lienzo, anchoImagen, altoImagen);
    t.Borrar();
    const VistaMapa v = CalcularVista(e);
    if (fondo && e.CapaMapa)
        lienzo.DibujarFondo(ProyectarFondo(*fondo, v, anchoImagen, altoImagen));

    // The layers' symbols up to a coordinate that cannot be converted, if
    // any; those are drawn, then the failure stops the map.
    LoteSimbolos lote;
    std::exception_ptr error;
    ReunirCapas(e, v, t, lote, error);
    if (!lienzo.DibujarSimbolos(lote)) {
        for (size_t i = 0; i < lote.Cuenta(); ++i) {
            const SimboloEnMapa s = lote[i];
            DibujarSimbolo(t, s.Simbolo, s.P, s.Etiqueta);
        }
    }
    if (error) std::rethrow_exception(error);

    const PuntoMapa salida = ProyectarTexto(v, e.Salida.Latitud, e.Salida.Longitud);
    DibujarSimbolo(t, Simbolo::APT, salida, e.Salida.Ident);
    const PuntoMapa destino = ProyectarTexto(v, e.Destino.Latitud, e.Destino.Longitud);
    DibujarSimbolo(t, Simbolo::APT, destino, e.Destino.Ident);

    // Route line: departure, every row whatever its type, destination.
    PuntoMapa anterior = salida;
    for (const FilaRuta& f : e.Ruta) {
        const PuntoMapa p = ProyectarTexto(v, f[ColRuta::Latitud], f[ColRuta::Longitud]);
        t.Linea(ColoresMapa::kSombra, anterior, p);
        anterior = p;
    }
    t.Linea(ColoresMapa::kSombra, anterior, destino);

    for (const FilaRuta& f : e.Ruta) {
        const std::string& tipo = f[ColRuta::Tipo];
        Simbolo s;
        if (tipo == "FIX") s = Simbolo::FIX;
        else if (tipo == "VOR") s = Simbolo::VOR;
        else if (tipo == "NDB") s = Simbolo::NDB;
        else continue;
        DibujarSimbolo(t, s, ProyectarTexto(v, f[ColRuta::Latitud], f[ColRuta::Longitud]),
                       f[ColRuta::Ident]);
    }

    const std::string sello = TextoSelloMapa(e);
    t.Texto(ColoresMapa::kNegro, {165, 642}, 6, sello);
}
