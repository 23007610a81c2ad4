#pragma once
// The route map as pure geometry: extent, scale, projection and the list of
// shapes that make up one drawing. A canvas (the Qt painter, or a recorder in
// the tests) receives the shapes in drawing order.
//
// Units: the extent, the scale and the view integers are hundredths of a
// degree; pixels count from the picture's top left, X to the east, Y to the
// south. The map frame is a square of kLadoMapa pixels whatever the size of
// the picture it is drawn on.
#include "core/Estado.h"
#include "os/Memoria.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLadoMapa = 650;

// The organisation's web address written at the end of the map's stamp.
inline constexpr const char* kWebCelestrovia = "www.celestrovia.es";

// Working values of one drawing. The edges are whole hundredths of a degree
// (margins included); W, H and S are single-precision as the projection
// uses them.
struct VistaMapa {
    int64_t Oeste = 0, Este = 0, Sur = 0, Norte = 0;
    float W = 0;  // width plus MapaDesplX
    float H = 0;  // height plus MapaDesplY
    float S = 1;  // hundredths of a degree across the 650-pixel frame, at least 1
};

struct PuntoMapa {
    int32_t X = 0, Y = 0;
    bool operator==(const PuntoMapa&) const = default;
};

// Extent of the departure, the destination and the route rows: smallest and
// largest longitude and latitude, rounded to hundredths of a degree (half to
// even), with a margin of 90 on every side. Throws ErrorConversion for a
// coordinate text that cannot be read.
void ExtensionMapa(const Estado& e, VistaMapa& v);

// Scale for the larger side S0 of the extent (whole hundredths) and the zoom:
// S0 * S0 / 1300 up to 650 / 3, S0 * S0 / 650 up to 650, S0 above that; then
// plus the zoom, never below 1.
float EscalaMapa(int64_t s0, int32_t zoom);

// All working values of a drawing from the shared state.
VistaMapa CalcularVista(const Estado& e);

// Degrees of a table coordinate (stored form) through its display text, so
// that it carries the display text's rounding to hundredths of a minute:
// always equal to LatitudGrados(LatitudTexto(x)) and
// LongitudGrados(LongitudTexto(x)), bit for bit, without building and
// parsing the text. Throws ErrorConversion for a text that is not an integer.
float LatitudTablaMapa(std::string_view almacenada);
float LongitudTablaMapa(std::string_view almacenada);

// Pixel of a point given in degrees (south and west negative).
PuntoMapa ProyectarPunto(const VistaMapa& v, float latitud, float longitud);

// Colours of the map. The route line takes the desktop's dark 3-D shadow
// colour, which only the painter knows: Sombra marks it.
struct ColorMapa {
    uint8_t R = 0, G = 0, B = 0;
    bool Sombra = false;
    bool operator==(const ColorMapa&) const = default;
};
namespace ColoresMapa {
inline constexpr ColorMapa kBlanco{255, 255, 255};
inline constexpr ColorMapa kNegro{0, 0, 0};
inline constexpr ColorMapa kPurpura{128, 0, 128};  // VOR
inline constexpr ColorMapa kOliva{128, 128, 0};    // NDB
inline constexpr ColorMapa kAzul{0, 0, 255};       // fix
inline constexpr ColorMapa kRojo{255, 0, 0};       // airport
inline constexpr ColorMapa kVerde{0, 128, 0};      // town
inline constexpr ColorMapa kSombra{105, 105, 105, true};
// The world under the layers (map/FondoMapa.h): pale, so that every colour
// above stays legible on it.
inline constexpr ColorMapa kAgua{214, 232, 246};
inline constexpr ColorMapa kTierra{246, 243, 232};
inline constexpr ColorMapa kCosta{140, 178, 212};
inline constexpr ColorMapa kFrontera{196, 160, 186};
}  // namespace ColoresMapa

enum class TipoFigura : uint8_t {
    Borrar,     // fill the rectangle P[0]-P[1] (right and bottom excluded) in white
    Linea,      // from P[0] towards P[1], the end point itself not drawn
    Polilinea,  // open line through P[0..N-1], the last point not drawn
    Poligono,   // closed outline through P[0..N-1], filled white
    Elipse,     // inscribed in the rectangle P[0]-P[1], right and bottom excluded, filled white
    Texto,      // Texto with its top left corner at P[0], opaque white background
};

// One drawing primitive, in pen colour Color (also the colour of a text).
struct Figura {
    TipoFigura Tipo = TipoFigura::Linea;
    ColorMapa Color;
    std::array<PuntoMapa, 5> P{};
    int N = 0;               // points used in P
    int Tamano = 0;          // text size in points (the map's pixel font, map/LetraMapa.h)
    std::string_view Texto;  // Windows-1252 bytes; valid only while Dibujar runs
};

// The five symbols of the map, each in its own colour.
enum class SimboloMapa : uint8_t { VOR, NDB, FIX, APT, POB };

// One symbol of a layer with its label.
struct SimboloEnMapa {
    PuntoMapa P;
    SimboloMapa Simbolo = SimboloMapa::VOR;
    std::string_view Etiqueta;  // Windows-1252 bytes; valid only while the call runs
};

// The symbols of the switched-on layers in drawing order, each with its
// label. Kept as runs of one symbol over rows of one table, sixteen bytes a
// symbol, as a map zoomed far out has every row of every layer on it. The
// runs are filled independently (two threads may fill two runs at once),
// then closed.
class LoteSimbolos {
public:
    // One symbol of a run: its point, its row of the run's table, and the
    // width in pixels of its label's box (AnchoRotuloMapa at the label's
    // size), held up to INT32_MAX.
    struct Elemento {
        PuntoMapa P;
        int32_t Fila;
        int32_t AnchoEtiqueta;
    };

    size_t Cuenta() const { return cuenta_; }
    SimboloEnMapa operator[](size_t i) const
    {
        const Tramo& t = TramoDe(i);
        const Elemento& s = t.elementos[i - t.desde];
        return {s.P, t.simbolo, t.tabla->Campo(s.Fila, t.columna)};
    }

    // The runs one by one, for a walk over the whole batch: run k holds the
    // symbols DesdeTramo(k) to DesdeTramo(k) + CuantosTramo(k) - 1.
    size_t Tramos() const { return tramos_.size(); }
    SimboloMapa SimboloTramo(size_t k) const { return tramos_[k].simbolo; }
    size_t DesdeTramo(size_t k) const { return tramos_[k].desde; }
    size_t CuantosTramo(size_t k) const { return tramos_[k].cuantos; }
    const Elemento* ElementosTramo(size_t k) const { return tramos_[k].elementos; }

    // A new run drawn with `s`, labelled with column `columna` of `tabla`;
    // answers its number. All runs are begun before any is filled.
    size_t Empezar(SimboloMapa s, const TablaTexto& tabla, int columna)
    {
        tramos_.emplace_back();
        Tramo& t = tramos_.back();
        t.simbolo = s;
        t.tabla = &tabla;
        t.columna = columna;
        return tramos_.size() - 1;
    }
    // At most `n` symbols will be added to the run. Room is taken as they
    // come: a few thousand first, then all `n` at once (in huge pages where
    // there are any), so that a run that stays short holds little memory and
    // a long one moves once.
    void Reservar(size_t tramo, size_t n)
    {
        Tramo& t = tramos_[tramo];
        t.reserva = n;
        t.lugar = 0;
        t.cuantos = 0;
        Crecer(t);
    }
    void Anadir(size_t tramo, const Elemento& e)
    {
        Tramo& t = tramos_[tramo];
        if (t.cuantos == t.lugar) Crecer(t);
        t.elementos[t.cuantos++] = e;
    }
    // Keeps the first `tramos` runs, in order, and numbers their symbols.
    void Cerrar(size_t tramos)
    {
        tramos_.resize(std::min(tramos, tramos_.size()));
        cuenta_ = 0;
        for (Tramo& t : tramos_) {
            t.desde = cuenta_;
            cuenta_ += t.cuantos;
        }
    }

private:
    struct Tramo {
        SimboloMapa simbolo = SimboloMapa::VOR;
        const TablaTexto* tabla = nullptr;
        int columna = 0;
        MemoriaTemporal memoria;
        Elemento* elementos = nullptr;  // in `memoria`
        size_t cuantos = 0, lugar = 0, reserva = 0;
        size_t desde = 0;  // position of the run's first symbol in the batch
    };
    static void Crecer(Tramo& t)
    {
        constexpr size_t kPrimeros = 8192;
        // Past the announced number the room doubles, so a miscount costs
        // time, never memory that is not there.
        const size_t lugar =
            t.lugar == 0 ? std::min(kPrimeros, t.reserva) : std::max(t.reserva, 2 * t.lugar);
        MemoriaTemporal nueva(std::max<size_t>(lugar, 1) * sizeof(Elemento));
        Elemento* elementos = static_cast<Elemento*>(nueva.Datos());
        std::copy(t.elementos, t.elementos + t.cuantos, elementos);
        t.memoria = std::move(nueva);
        t.elementos = elementos;
        t.lugar = std::max<size_t>(lugar, 1);
    }
    const Tramo& TramoDe(size_t i) const
    {
        size_t k = tramos_.size() - 1;
        while (i < tramos_[k].desde) --k;
        return tramos_[k];
    }

    std::vector<Tramo> tramos_;
    size_t cuenta_ = 0;
};

struct FondoEnMapa;
class FondoMapa;

class LienzoMapa {
public:
    virtual ~LienzoMapa() = default;
    virtual void Dibujar(const Figura& f) = 0;
    // The world under the layers, painted over the cleared frame before
    // anything else; a canvas that does not paint it leaves it out.
    virtual void DibujarFondo(const FondoEnMapa&) {}
    // A canvas that can put a whole symbol (without its label) at the point
    // at once, pixel for pixel as its shapes would come out, does so and
    // answers true; otherwise the shapes come one by one through Dibujar.
    virtual bool DibujarSimbolo(SimboloMapa, PuntoMapa) { return false; }
    // A canvas that can put the symbols of the layers, each followed by its
    // label (RotuloSimbolo), all at once, leaving the very pixels that
    // drawing them one after another would leave, does so and answers true;
    // otherwise they come one by one through DibujarSimbolo and Dibujar.
    virtual bool DibujarSimbolos(const LoteSimbolos&) { return false; }
};

// The shapes of a symbol at `p`, without its label, in drawing order.
void FigurasSimbolo(SimboloMapa s, PuntoMapa p, LienzoMapa& lienzo);

// The label of a symbol at `p`: a text figure in the symbol's colour.
Figura RotuloSimbolo(SimboloMapa s, PuntoMapa p, std::string_view etiqueta);

// The stamp written at the bottom of the frame.
std::string TextoSelloMapa(const Estado& e);

// Draws the whole map of the shared state on the canvas: the cleared frame,
// the world under the map when its switch (CapaMapa) is on and `fondo` is
// given, the switched-on layers (VOR, NDB, fixes, airports, towns), departure and
// destination, route line, route symbols and stamp. anchoImagen and
// altoImagen are the picture's size: a symbol whose shape and label fall
// wholly off the picture is not sent, as it could not change a pixel.
// A coordinate that cannot be converted throws ErrorConversion; the shapes
// sent until then stay drawn.
void ConstruirMapa(const Estado& e, LienzoMapa& lienzo, int anchoImagen = kLadoMapa,
                   int altoImagen = kLadoMapa, const FondoMapa* fondo = nullptr);
