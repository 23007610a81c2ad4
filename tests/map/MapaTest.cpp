// Geometry and shapes of the route map, checked as numbers.
#include "base/Errores.h"
#include "core/Coordenadas.h"
#include "core/Version.h"
#include "map/Mapa.h"
#include "map/Recorte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct FiguraGrabada {
    TipoFigura Tipo;
    ColorMapa Color;
    std::vector<PuntoMapa> P;
    int Tamano;
    std::string Texto;
};

class Grabadora : public LienzoMapa {
public:
    std::vector<FiguraGrabada> figuras;
    void Dibujar(const Figura& f) override
    {
        figuras.push_back({f.Tipo, f.Color, std::vector<PuntoMapa>(f.P.begin(), f.P.begin() + f.N),
                           f.Tamano, std::string(f.Texto)});
    }
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> r;
        for (const auto& f : figuras)
            if (f.Tipo == TipoFigura::Texto) r.push_back(f.Texto);
        return r;
    }
};

RegistroAeropuerto Aeropuerto(std::string id, std::string lat, std::string lon)
{
    return {std::move(id), "", std::move(lat), std::move(lon), "0"};
}

FilaRuta Fila(std::string id, std::string tipo, std::string lat, std::string lon)
{
    return {std::move(id), std::move(tipo), "", "", std::move(lat), std::move(lon), "", ""};
}

// Madrid to Barcelona with one fix between.
Estado EstadoRuta()
{
    Estado e;
    e.TextoVersion = kTextoVersion;
    e.Salida = Aeropuerto("LEMD", "N40* 29.61'", "W3* 34.01'");
    e.Destino = Aeropuerto("LEBL", "N41* 17.82'", "E2* 04.71'");
    e.Ruta.push_back(Fila("PUNTO", "FIX", "N40* 50.00'", "W1* 10.25'"));
    return e;
}

Estado EstadoDosPuntos(const std::string& latD, const std::string& lonD)
{
    Estado e;
    e.TextoVersion = kTextoVersion;
    e.Salida = Aeropuerto("AAAA", "N40* 00.00'", "E0* 00.00'");
    e.Destino = Aeropuerto("BBBB", latD, lonD);
    return e;
}

}  // namespace

// Expected pixels worked out independently with single-precision steps.
TEST(Mapa, VistaYProyeccionDeUnaRuta)
{
    Estado e = EstadoRuta();
    struct Caso {
        int32_t zoom, dx, dy;
        float S, W, H;
        PuntoMapa salida, destino, punto;
    };
    const Caso casos[] = {
        {0, 0, 0, 745.0f, 745.0f, 261.0f, {78, 359}, {571, 289}, {287, 330}},
        {-40, 20, -20, 705.0f, 765.0f, 241.0f, {55, 353}, {576, 279}, {276, 321}},
    };
    for (const Caso& c : casos) {
        e.MapaZoom = c.zoom;
        e.MapaDesplX = c.dx;
        e.MapaDesplY = c.dy;
        const VistaMapa v = CalcularVista(e);
        EXPECT_EQ(v.Oeste, -447);
        EXPECT_EQ(v.Este, 298);
        EXPECT_EQ(v.Sur, 3959);
        EXPECT_EQ(v.Norte, 4220);
        EXPECT_EQ(v.S, c.S);
        EXPECT_EQ(v.W, c.W);
        EXPECT_EQ(v.H, c.H);
        EXPECT_EQ(ProyectarPunto(v, 40.4934998f, -3.5668333f), c.salida);
        EXPECT_EQ(ProyectarPunto(v, 41.2970009f, 2.0785000f), c.destino);
        EXPECT_EQ(ProyectarPunto(v, 40.8333321f, -1.1708333f), c.punto);
    }
}

TEST(Mapa, Escala)
{
    struct Caso {
        int64_t s0;
        int32_t zoom;
        float S;
    };
    const Caso casos[] = {
        {180, 0, static_cast<float>(180.0 / (1300.0 / 180.0))},  // about 24.92
        {216, 0, static_cast<float>(216.0 / (1300.0 / 216.0))},  // S0 * S0 / 1300
        {217, 0, static_cast<float>(217.0 / (650.0 / 217.0))},   // S0 * S0 / 650
        {650, 0, 650.0f},
        {651, 0, 651.0f},  // above 650 the extent fills the frame
        {780, 20, 800.0f},
        {180, -24, 1.0f},  // never below 1
        {780, -100000, 1.0f},
    };
    for (const Caso& c : casos) EXPECT_EQ(EscalaMapa(c.s0, c.zoom), c.S) << c.s0 << " " << c.zoom;
    EXPECT_NEAR(EscalaMapa(180, 0), 24.92, 0.01);
}

TEST(Mapa, MismoLugarDosVecesQuedaEnElCentro)
{
    Estado e = EstadoDosPuntos("N40* 30.00'", "W3* 30.00'");
    e.Salida = e.Destino;
    const VistaMapa v = CalcularVista(e);
    EXPECT_EQ(v.Este - v.Oeste, 180);
    EXPECT_EQ(v.Norte - v.Sur, 180);
    EXPECT_NEAR(v.S, 24.92, 0.01);
    const PuntoMapa p = ProyectarPunto(v, 40.5f, -3.5f);
    EXPECT_LE(std::abs(p.X - 325), 1);
    EXPECT_LE(std::abs(p.Y - 325), 1);
}

// 217 hundredths across use S0 * S0 / 650, 216 use S0 * S0 / 1300: the map
// doubles in size at that step.
TEST(Mapa, SaltoDeEscalaEntre216y217)
{
    struct Caso {
        const char* lon;
        int64_t ancho;
        PuntoMapa salida, destino;
    };
    const Caso casos[] = {
        {"E0* 22.20'", 217, {159, 324}, {490, 324}},
        {"E0* 21.60'", 216, {-1, 325}, {651, 325}},
    };
    for (const Caso& c : casos) {
        const Estado e = EstadoDosPuntos("N40* 00.00'", c.lon);
        const VistaMapa v = CalcularVista(e);
        EXPECT_EQ(v.Este - v.Oeste, c.ancho);
        EXPECT_EQ(ProyectarPunto(v, 40.0f, 0.0f), c.salida);
        EXPECT_EQ(ProyectarPunto(v, 40.0f, c.ancho == 217 ? 0.37f : 0.36f), c.destino);
    }
}

TEST(Mapa, ExtensionMayorQue650LlenaElMarco)
{
    const Estado e = EstadoDosPuntos("N40* 00.00'", "E6* 00.00'");
    const VistaMapa v = CalcularVista(e);
    EXPECT_EQ(v.S, 780.0f);
    EXPECT_EQ(ProyectarPunto(v, 40.0f, -0.9f).X, 0);   // west edge
    EXPECT_EQ(ProyectarPunto(v, 40.0f, 6.9f).X, 650);  // east edge
    EXPECT_EQ(ProyectarPunto(v, 40.0f, 0.0f), (PuntoMapa{75, 325}));
}

// A move is 6500 / S pixels (8.33 here); moving back gives the same pixels.
TEST(Mapa, MoverYVolver)
{
    Estado e = EstadoDosPuntos("N40* 00.00'", "E6* 00.00'");
    struct Caso {
        int32_t dx, dy;
        PuntoMapa salida, destino;
    };
    const Caso casos[] = {
        {0, 0, {75, 325}, {575, 325}},
        {20, 0, {66, 325}, {566, 325}},   // look east: points move west
        {-20, 0, {83, 325}, {583, 325}},  // look west: points move east
        {0, 20, {75, 333}, {575, 333}},   // look north: points move down
        {0, 0, {75, 325}, {575, 325}},
    };
    for (const Caso& c : casos) {
        e.MapaDesplX = c.dx;
        e.MapaDesplY = c.dy;
        const VistaMapa v = CalcularVista(e);
        EXPECT_EQ(ProyectarPunto(v, 40.0f, 0.0f), c.salida);
        EXPECT_EQ(ProyectarPunto(v, 40.0f, 6.0f), c.destino);
    }
}

TEST(Mapa, FigurasDeUnaRutaSinCapas)
{
    Estado e = EstadoRuta();
    e.Ruta.push_back(Fila("COORD", "XXX", "N41* 00.00'", "E1* 00.00'"));  // no symbol
    Grabadora g;
    ConstruirMapa(e, g);
    const auto& f = g.figuras;
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f[0].Tipo, TipoFigura::Borrar);
    EXPECT_EQ(f[0].P, (std::vector<PuntoMapa>{{0, 0}, {650, 650}}));
    EXPECT_EQ(f[0].Color, ColoresMapa::kBlanco);
    // Departure (airport symbol at 78,359 for this route with the extra row).
    const VistaMapa v = CalcularVista(e);
    const PuntoMapa s = ProyectarPunto(v, 40.4934998f, -3.5668333f);
    EXPECT_EQ(f[1].Tipo, TipoFigura::Elipse);
    EXPECT_EQ(f[1].Color, ColoresMapa::kRojo);
    EXPECT_EQ(f[1].P, (std::vector<PuntoMapa>{{s.X - 6, s.Y - 6}, {s.X + 6, s.Y + 6}}));
    EXPECT_EQ(f[2].P, (std::vector<PuntoMapa>{{s.X - 12, s.Y}, {s.X - 6, s.Y}}));
    EXPECT_EQ(f[3].P, (std::vector<PuntoMapa>{{s.X + 12, s.Y}, {s.X + 6, s.Y}}));
    EXPECT_EQ(f[4].Tipo, TipoFigura::Texto);
    EXPECT_EQ(f[4].P[0], (PuntoMapa{s.X - 15, s.Y - 20}));
    EXPECT_EQ(f[4].Tamano, 5);
    EXPECT_EQ(f[4].Texto, "LEMD");
    // Route line: departure, both rows, destination, in the shadow colour.
    int lineas = 0;
    for (const auto& x : f)
        if (x.Tipo == TipoFigura::Linea && x.Color == ColoresMapa::kSombra) ++lineas;
    EXPECT_EQ(lineas, 3);
    // Labels: airports, the fix row only, then the stamp.
    EXPECT_EQ(g.Textos(), (std::vector<std::string>{
                              "LEMD", "LEBL", "PUNTO",
                              "Plan de vuelo realizado por: Navirox v5.01a Celestrovia, L\xED"
                              "neas A\xE9"
                              "reas Virtuales - www.celestrovia.es"}));
    EXPECT_EQ(f.back().P[0], (PuntoMapa{165, 642}));
    EXPECT_EQ(f.back().Tamano, 6);
    EXPECT_EQ(f.back().Color, ColoresMapa::kNegro);
}

TEST(Mapa, CapasEnOrdenConSusSimbolos)
{
    Estado e = EstadoRuta();
    e.Radioayudas.Agregar({"FIJ", "FIJ", "", "FIX", "40500000", "-2000000", "LEM"});
    e.Radioayudas.Agregar({"VVV", "V", "112.70", "VOR", "40500000", "-2000000", "LEM"});
    e.Radioayudas.Agregar({"NNN", "N", "385.", "NDB", "40500000", "-2000000", "LEM"});
    e.Aeropuertos.Agregar({"LEAA", "A", "40500000", "-2000000", "0"});
    e.Poblaciones.Agregar({"PUEBLO", "40500000", "-2000000"});
    e.CapaAPT = e.CapaVOR = e.CapaNDB = e.CapaFIX = e.CapaPOB = true;
    Grabadora g;
    ConstruirMapa(e, g);
    EXPECT_EQ(g.Textos()[0], "VVV");
    EXPECT_EQ(g.Textos()[1], "NNN");
    EXPECT_EQ(g.Textos()[2], "FIJ");
    EXPECT_EQ(g.Textos()[3], "LEAA");
    EXPECT_EQ(g.Textos()[4], "PUEBLO");

    const VistaMapa v = CalcularVista(e);
    const PuntoMapa p = ProyectarPunto(v, 40.5f, -2.0f);
    const int X = p.X, Y = p.Y;
    const auto& f = g.figuras;
    // VOR: outline and two chevrons in purple, label at X-10, Y-20.
    EXPECT_EQ(f[1].P,
              (std::vector<PuntoMapa>{
                  {X - 6, Y - 4}, {X + 5, Y - 4}, {X + 5, Y + 4}, {X - 6, Y + 4}, {X - 6, Y - 4}}));
    EXPECT_EQ(f[2].P, (std::vector<PuntoMapa>{{X - 2, Y + 4}, {X - 6, Y}, {X - 2, Y - 4}}));
    EXPECT_EQ(f[3].P, (std::vector<PuntoMapa>{{X + 1, Y - 4}, {X + 5, Y}, {X + 1, Y + 4}}));
    EXPECT_EQ(f[4].Color, ColoresMapa::kPurpura);
    EXPECT_EQ(f[4].P[0], (PuntoMapa{X - 10, Y - 20}));
    // NDB: circle, two ticks, label.
    EXPECT_EQ(f[5].Tipo, TipoFigura::Elipse);
    EXPECT_EQ(f[5].P, (std::vector<PuntoMapa>{{X - 5, Y - 5}, {X + 5, Y + 5}}));
    EXPECT_EQ(f[6].P, (std::vector<PuntoMapa>{{X, Y - 8}, {X, Y - 4}}));
    EXPECT_EQ(f[7].P, (std::vector<PuntoMapa>{{X, Y + 8}, {X, Y + 4}}));
    EXPECT_EQ(f[8].Color, ColoresMapa::kOliva);
    // Fix: triangle in blue, label at X-15.
    EXPECT_EQ(f[9].Tipo, TipoFigura::Poligono);
    EXPECT_EQ(f[9].P, (std::vector<PuntoMapa>{{X - 5, Y + 3}, {X + 5, Y + 3}, {X, Y - 5}}));
    EXPECT_EQ(f[10].Color, ColoresMapa::kAzul);
    EXPECT_EQ(f[10].P[0], (PuntoMapa{X - 15, Y - 20}));
    // Airport layer: red; town: two green circles and a 4-point label.
    EXPECT_EQ(f[11].Color, ColoresMapa::kRojo);
    EXPECT_EQ(f[15].P, (std::vector<PuntoMapa>{{X - 4, Y - 4}, {X + 4, Y + 4}}));
    EXPECT_EQ(f[16].P, (std::vector<PuntoMapa>{{X - 3, Y - 3}, {X + 3, Y + 3}}));
    EXPECT_EQ(f[17].Color, ColoresMapa::kVerde);
    EXPECT_EQ(f[17].Tamano, 4);
}

// A fix stored as 0 lies on the equator or the prime meridian.
TEST(Mapa, FijoEnCero)
{
    const Estado base = EstadoRuta();
    const VistaMapa v = CalcularVista(base);
    struct Caso {
        const char* lat;
        const char* lon;
        PuntoMapa p;
    };
    const Caso casos[] = {
        {"0", "0", ProyectarPunto(v, 0.0f, 0.0f)},
        {"40000000", "00", ProyectarPunto(v, 40.0f, 0.0f)},
        {"-0", "-2000000", ProyectarPunto(v, 0.0f, -2.0f)},
    };
    for (const Caso& c : casos) {
        Estado e = base;
        e.Radioayudas.Agregar({"CERO", "CERO", "", "FIX", c.lat, c.lon, "LEM"});
        e.CapaFIX = true;
        Grabadora g;
        ConstruirMapa(e, g, 100000, 100000);
        ASSERT_EQ(g.figuras[1].Tipo, TipoFigura::Poligono) << c.lat;
        EXPECT_EQ(g.figuras[1].P[2], (PuntoMapa{c.p.X, c.p.Y - 5})) << c.lat;
    }
    EXPECT_EQ(ProyectarPunto(v, 40.0f, 0.0f), (PuntoMapa{390, 402}));
}

TEST(Mapa, PuebloSinCoordenadasSeSalta)
{
    Estado e = EstadoRuta();
    e.Poblaciones.Agregar({"UNO", "40500000", "-2000000"});
    e.Poblaciones.Agregar({"", "", ""});  // empty last line of the towns file
    e.CapaPOB = true;
    Grabadora g;
    ConstruirMapa(e, g);
    EXPECT_EQ(g.Textos()[0], "UNO");
    EXPECT_EQ(g.Textos().size(), 5u);  // town, two airports, fix row, stamp
}

TEST(Mapa, CoordenadaIlegibleParaElDibujo)
{
    struct Caso {
        const char* lat;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"4O500000", "'4O500000' is not a valid integer value"},
        {"", "'' is not a valid integer value"},  // a beacon row from an empty line
    };
    for (const Caso& c : casos) {
        Estado e = EstadoRuta();
        e.Radioayudas.Agregar({"MAL", "MAL", "", "NDB", c.lat, "-2000000", "LEM"});
        e.CapaNDB = true;
        Grabadora g;
        try {
            ConstruirMapa(e, g);
            ADD_FAILURE() << c.lat;
        } catch (const ErrorConversion& ex) {
            EXPECT_STREQ(ex.what(), c.mensaje);
        }
        ASSERT_EQ(g.figuras.size(), 1u);  // the cleared frame stays
        EXPECT_EQ(g.figuras[0].Tipo, TipoFigura::Borrar);
    }
    Estado e = EstadoRuta();
    e.Destino.Latitud = "N*";
    Grabadora g;
    EXPECT_THROW(ConstruirMapa(e, g), ErrorConversion);
    EXPECT_EQ(g.figuras.size(), 1u);
}

// Symbols whose shape and label lie wholly off the picture are not sent.
TEST(Mapa, SimbolosFueraDeLaImagen)
{
    Estado e = EstadoRuta();
    e.Radioayudas.Agregar({"LEJOS", "L", "", "VOR", "-40000000", "150000000", "X"});
    e.Radioayudas.Agregar({"CERCA", "C", "", "VOR", "40500000", "-2000000", "X"});
    e.CapaVOR = true;
    Grabadora g;
    ConstruirMapa(e, g);
    EXPECT_EQ(g.Textos()[0], "CERCA");
    Grabadora todo;
    ConstruirMapa(e, todo, 1 << 30, 1 << 30);
    EXPECT_EQ(todo.Textos()[0], "LEJOS");
}

// The map's conversion of table coordinates is the display-text round trip,
// bit for bit (negative zero included), over boundaries and a sweep of the
// whole 32-bit range.
TEST(Mapa, ConversionDeTablaIgualAlaVueltaPorTexto)
{
    std::vector<int64_t> valores = {0,         -1,        1,          40493556,  -3566764,
                                    -33946111, 40001000,  40000000,   40999990,  40999995,
                                    151177222, 16777216,  16777217,   -16777217, INT32_MAX,
                                    INT32_MIN, 179999999, -179999999, 89999995};
    for (int64_t k = -2147; k <= 2147; k += 1)
        for (int64_t d : {-6, -5, -1, 0, 1, 5, 6, 4999, 5000, 5001})
            valores.push_back(k * 1000000 + d);
    for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 7919 * 1031) valores.push_back(v);
    for (int64_t v = -2000000; v <= 2000000; v += 997) valores.push_back(v);
    for (int64_t v : valores) {
        if (v < INT32_MIN || v > INT32_MAX) continue;
        const std::string t = std::to_string(v);
        ASSERT_EQ(std::bit_cast<uint32_t>(LatitudTablaMapa(t)),
                  std::bit_cast<uint32_t>(LatitudGrados(LatitudTexto(t))))
            << t;
        ASSERT_EQ(std::bit_cast<uint32_t>(LongitudTablaMapa(t)),
                  std::bit_cast<uint32_t>(LongitudGrados(LongitudTexto(t))))
            << t;
    }
    for (const char* t : {" 12", "$1F", "0x10", "+5", "-0"})
        EXPECT_EQ(LatitudTablaMapa(t), LatitudGrados(LatitudTexto(t))) << t;
    EXPECT_THROW(LatitudTablaMapa("12a"), ErrorConversion);
    EXPECT_THROW(LongitudTablaMapa(""), ErrorConversion);
}

// Large layers are gathered on two threads; the shapes and the failure are
// those of one walk over the rows in drawing order, wherever the first bad
// coordinate lies.
TEST(Mapa, CapasGrandesComoEnUnSoloRecorrido)
{
    const char* tipos[] = {"VOR", "NDB", "FIX"};
    Estado base = EstadoRuta();
    for (int i = 0; i < 24000; ++i)
        base.Radioayudas.Agregar(
            {"R" + std::to_string(i), "N", "", tipos[i % 3], "40500000", "-2000000", "LEM"});
    for (int i = 0; i < 300; ++i)
        base.Poblaciones.Agregar({"P" + std::to_string(i), "40500000", "-2000000"});
    base.CapaVOR = base.CapaNDB = base.CapaFIX = base.CapaPOB = true;

    struct Caso {
        std::vector<int32_t> malas;  // beacon rows with a bad latitude
        int32_t pueblo;              // town row with one, or 0
    };
    const Caso casos[] = {
        {{}, 0},
        {{3002}, 0},         // an NDB in the first half
        {{20003}, 7},        // an NDB in the second half, a town after it
        {{3003, 19999}, 0},  // a fix in the first half, a VOR in the second before it
        {{}, 280},           // a town in the second half
    };
    for (const Caso& c : casos) {
        Estado e = base;
        Estado malo = base;
        malo.Radioayudas = TablaTexto(7);
        for (int32_t f = 1; f <= e.Radioayudas.Cuenta(); ++f) {
            const bool mala = std::find(c.malas.begin(), c.malas.end(), f) != c.malas.end();
            malo.Radioayudas.Agregar({e.Radioayudas.Campo(f, 1), "N", "", e.Radioayudas.Campo(f, 4),
                                      mala ? "4X" : "40500000", "-2000000", "LEM"});
        }
        if (c.pueblo) {
            malo.Poblaciones = TablaTexto(3);
            for (int32_t f = 1; f <= e.Poblaciones.Cuenta(); ++f)
                malo.Poblaciones.Agregar(
                    {e.Poblaciones.Campo(f, 1), f == c.pueblo ? "4X" : "40500000", "-2000000"});
        }
        // One walk: the labels of every layer in order up to the first bad row.
        std::vector<std::string> esperadas;
        bool parado = false;
        for (const char* tipo : tipos) {
            for (int32_t f = 1; f <= malo.Radioayudas.Cuenta() && !parado; ++f) {
                if (malo.Radioayudas.Campo(f, 4) != tipo) continue;
                if (malo.Radioayudas.Campo(f, 5) == "4X") parado = true;
                else esperadas.emplace_back(malo.Radioayudas.Campo(f, 1));
            }
        }
        for (int32_t f = 1; f <= malo.Poblaciones.Cuenta() && !parado; ++f) {
            if (malo.Poblaciones.Campo(f, 2) == "4X") parado = true;
            else esperadas.emplace_back(malo.Poblaciones.Campo(f, 1));
        }
        Grabadora g;
        std::string error;
        try {
            ConstruirMapa(malo, g);
        } catch (const ErrorConversion& x) {
            error = x.what();
        }
        EXPECT_EQ(error, parado ? "'4X' is not a valid integer value" : "");
        std::vector<std::string> textos = g.Textos();
        if (!parado) {
            ASSERT_GE(textos.size(), 4u);
            textos.resize(textos.size() - 4);  // the two airports, the route's fix, the stamp
        }
        EXPECT_EQ(textos, esperadas) << c.malas.size() << " " << c.pueblo;
    }
}

// A segment cut to the rectangle [0, 10] x [0, 10]: the part inside, in its
// own direction, or nothing.
TEST(RecortarSegmento, PartesDentroDelRectangulo)
{
    struct Caso {
        double x1, y1, x2, y2;
        bool dentro;
        double ex1, ey1, ex2, ey2;
    };
    const Caso casos[] = {
        {2, 3, 8, 7, true, 2, 3, 8, 7},          // wholly inside
        {-10, 5, 20, 5, true, 0, 5, 10, 5},      // across, horizontal
        {5, 20, 5, -10, true, 5, 10, 5, 0},      // across, vertical, upwards
        {-5, -5, 15, 15, true, 0, 0, 10, 10},    // the diagonal
        {-5, 0, 5, -10, false, 0, 0, 0, 0},      // past a corner
        {11, 0, 11, 10, false, 0, 0, 0, 0},      // beside, parallel
        {-1e9, 5, 5, 5, true, 0, 5, 5, 5},       // one end very far
        {10, 10, 10, 10, true, 10, 10, 10, 10},  // a point on the corner
    };
    for (const Caso& c : casos) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_EQ(RecortarSegmento(x1, y1, x2, y2, 0, 0, 10, 10), c.dentro) << c.x1 << "," << c.y1;
        if (!c.dentro) {
            EXPECT_EQ(x1, c.x1);
            EXPECT_EQ(y2, c.y2);
            continue;
        }
        EXPECT_DOUBLE_EQ(x1, c.ex1);
        EXPECT_DOUBLE_EQ(y1, c.ey1);
        EXPECT_DOUBLE_EQ(x2, c.ex2);
        EXPECT_DOUBLE_EQ(y2, c.ey2);
    }
}
