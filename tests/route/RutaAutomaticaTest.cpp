/*
 * Tests the automatic route finder BuscadorRutas against small networks that EstadoDe turns into
 * airport, beacon and airway tables. Each case checks the chosen points by key or the error
 * raised, and that the route text reads back through LeerTextoRuta to the same rows. Other tests
 * cover the checks on the options, level bands, the Rejilla cell search against a full search, the
 * airway graph built from large tables, and, on random networks, an exhaustive search that the
 * finder's cost must match. The tests score direct legs at FactorDirecto times the distance (1.3
 * by default), airway legs at their distance, and add CambioNm for each change of airway.
 */
#include "route/RutaAutomatica.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/Coordenadas.h"
#include "route/BuscaPuntos.h"
#include "route/CabeceraVuelo.h"
#include "route/GrafoRutas.h"
#include "route/InsercionAerovia.h"
#include "route/TextoRuta.h"
#include "tests/route/DatosRuta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>

using namespace datos_ruta;

namespace {

// A point of a hand-made network: a key of the test's own (namesakes have
// different keys), its identifier, degrees and type.
struct Punto {
    // The key tells namesakes apart; the identifier is what goes into the tables.
    std::string clave, ident;
    // Degrees, turned into the tables' integer text by Micro.
    double lat, lon;
    std::string tipo = "FIX";
};
// An airway row through points given by key, with the band of each leg
// (none given: "x").
struct Via {
    std::string nombre;
    std::vector<std::string> claves;
    // One band per leg; legs without one get "x", which LeerBanda reads as admitting every level.
    std::vector<std::string> bandas = {};
};
struct Red {
    std::vector<Punto> puntos;
    std::vector<Via> vias;
};

// Degrees to the rounded integer of millionths, e.g. -0.5 gives "-500000".
std::string Micro(double grados) { return EnteroTexto(std::llround(grados * 1e6)); }

const Punto& PuntoDe(const Red& red, const std::string& clave)
{
    for (const Punto& p : red.puntos)
        if (p.clave == clave) return p;
    // An unknown key throws, so a mistyped network fails at once.
    throw std::logic_error("clave " + clave);
}

// The network's tables, with the airports SALI, LLEG and GCXO.
Estado EstadoDe(const Red& red, std::pair<double, double> salida, std::pair<double, double> llegada)
{
    Estado e;
    e.Aeropuertos.Agregar({"SALI", "SALIDA", Micro(salida.first), Micro(salida.second), "100"});
    e.Aeropuertos.Agregar({"LLEG", "LLEGADA", Micro(llegada.first), Micro(llegada.second), "200"});
    e.Aeropuertos.Agregar({"GCXO", "TENERIFE NORTE", "28482653", "-16341537", "2076"});
    // Each point becomes one beacon row; only non-FIX types get a frequency.
    for (const Punto& p : red.puntos)
        AgregarRadioayuda(e.Radioayudas, p.ident, p.tipo, Micro(p.lat), Micro(p.lon), p.ident,
                          p.tipo == "FIX" ? "" : "114.00");
    // Each airway becomes one row: the description "NAME : FIRST->LAST", the identifiers in
    // five-character slots closed by "00000", the latitudes in ten-character slots, and one band
    // per leg each followed by "|". UA1 through A, B, C gives "AAA  BBB  CCC  00000" and "x|x|".
    for (const Via& v : red.vias) {
        const Punto& primero = PuntoDe(red, v.claves.front());
        const Punto& ultimo = PuntoDe(red, v.claves.back());
        std::string ids, lats, bandas;
        for (size_t k = 0; k < v.claves.size(); ++k) {
            const Punto& p = PuntoDe(red, v.claves[k]);
            ids += Relleno(p.ident, 5);
            lats += Relleno(Micro(p.lat), 10);
            // A chain of n points has n - 1 legs, so the last point adds no band.
            if (k + 1 < v.claves.size()) bandas += (k < v.bandas.size() ? v.bandas[k] : "x") + "|";
        }
        e.Aerovias.Agregar({Relleno(v.nombre, 5) + ": " + Relleno(primero.ident, 5) + "->" +
                                Relleno(ultimo.ident, 5),
                            ids + "00000", lats, bandas});
    }
    return e;
}

RegistroAeropuerto Aeropuerto(const Estado& e, const std::string& ident)
{
    RegistroAeropuerto r;
    // The airport row found by identifier, read into a record as Buscar takes it.
    LeerAeropuerto(e.Aeropuertos, BuscarAeropuerto(e.Aeropuertos, ident), r);
    return r;
}

// The key of the network's point a route row stands for.
std::string ClaveDeFila(const Red& red, const FilaRuta& f)
{
    for (const Punto& p : red.puntos)
        if (p.ident == f[ColRuta::Ident] && LatitudTexto(Micro(p.lat)) == f[ColRuta::Latitud] &&
            LongitudTexto(Micro(p.lon)) == f[ColRuta::Longitud])
            return p.clave;
    // Rows matching no point come out as "?ident", so a comparison with keys fails visibly.
    return "?" + f[ColRuta::Ident];
}

std::vector<std::string> Claves(const Red& red, const RutaAutomatica& r)
{
    std::vector<std::string> c;
    for (const FilaRuta& f : r.Filas) c.push_back(ClaveDeFila(red, f));
    return c;
}

// From SALI at (0, 0) to LLEG at (0, 4), 240 NM east along the equator.
const std::pair<double, double> kSalida{0, 0}, kLlegada{0, 4};

// A at the departure's west and C at the destination's west; B to the
// north-east. X, east of the departure, leads away to the south.
Red RedRodeo()
{
    return {{{"A", "AAA", 0, -0.5},
             {"B", "BBB", 1, 2},
             {"C", "CCC", 0, 3.5},
             {"X", "XXX", 0.2, 0.5},
             {"Y", "YYY", -3, 0.5}},
            {{"UA1", {"A", "B", "C"}}, {"UX2", {"X", "Y"}}}};
}

// Straight from A to C through B, or round through D to the north.
Red RedDosCaminos(Via recta)
{
    return {{{"A", "AAA", 0, 0.5}, {"B", "BBB", 0, 2}, {"C", "CCC", 0, 3.5}, {"D", "DDD", 1, 2}},
            {std::move(recta), {"UD1", {"A", "D", "C"}}}};
}

// Three airways nearly straight, or one a little longer.
Red RedCambios()
{
    return {{{"A", "AAA", 0, 0.5},
             {"P1", "PPP", 0.1, 1.5},
             {"P2", "QQQ", 0.1, 2.5},
             {"C", "CCC", 0, 3.5},
             {"Q", "RRR", 0.3, 2}},
            {{"UC1", {"A", "P1"}},
             {"UC2", {"P1", "P2"}},
             {"UC3", {"P2", "C"}},
             {"UD1", {"A", "Q", "C"}}}};
}

// NOM near the route and NOM far away, the far one first in the table.
Red RedHomonimos()
{
    return {{{"NOMLEJOS", "NOM", 40, 100},
             {"Z", "ZZZ", 41, 100},
             {"A", "AAA", 0, 0.5},
             {"NOM", "NOM", 0.5, 2},
             {"C", "CCC", 0, 3.5}},
            {{"UE2", {"NOMLEJOS", "Z"}}, {"UE1", {"A", "NOM", "C"}}}};
}

// Beacons a degree (60 NM) apart along the equator, V2 only as a fix.
Red RedBalizas(const std::string& tipoV2)
{
    return {{{"V1", "VVA", 0, 1, "VOR"},
             {"V2", "VVB", 0, 2, tipoV2},
             {"V3", "VVC", 0, 3, "NDB"},
             {"F", "FFF", 0, 2.5, "FIX"}},
            {}};
}

// The radius bounds the direct legs from the departure to the first point and from the last point
// to the destination.
OpcionesRutaAutomatica Ifr(int32_t nivel, double radio = 40, double cambio = 15)
{
    OpcionesRutaAutomatica o;
    o.Nivel = nivel;
    o.RadioNm = radio;
    o.CambioNm = cambio;
    return o;
}

// In VFR the longest leg between two beacons is bounded instead of a radius.
OpcionesRutaAutomatica Vfr(double tramo)
{
    OpcionesRutaAutomatica o;
    o.VFR = true;
    o.TramoMaximoNm = tramo;
    return o;
}

// A non-empty error means the search must throw ErrorNavirox with exactly that text; salida picks
// the departure airport.
struct Caso {
    std::string nombre;
    Red red;
    OpcionesRutaAutomatica o;
    std::vector<std::string> esperado;  // keys of the points
    std::string error;
    std::string salida = "SALI";
};

std::vector<Caso> Casos()
{
    // UB1's two legs both carry the band 245 to 460, bounds included.
    const std::vector<std::string> bandas = {"245-460", "245-460"};
    // GCXO lies far from the network, which gives the error for the departure; a radius of 250 NM
    // covers the 240.64 NM between the airports, so the route is direct.
    return {
        {"primero se aleja del destino", RedRodeo(), Ifr(300), {"A", "B", "C"}, ""},
        {"sentido \xFAnico: C-B-A no se vuela al rev\xE9s",
         RedDosCaminos({"UB1", {"C", "B", "A"}}),
         Ifr(300),
         {"A", "D", "C"},
         ""},
        {"el mismo tramo en su sentido",
         RedDosCaminos({"UB1", {"A", "B", "C"}}),
         Ifr(300),
         {"A", "B", "C"},
         ""},
        {"nivel dentro de la banda",
         RedDosCaminos({"UB1", {"A", "B", "C"}, bandas}),
         Ifr(300),
         {"A", "B", "C"},
         ""},
        {"nivel en el techo de la banda",
         RedDosCaminos({"UB1", {"A", "B", "C"}, bandas}),
         Ifr(460),
         {"A", "B", "C"},
         ""},
        {"nivel bajo la banda",
         RedDosCaminos({"UB1", {"A", "B", "C"}, bandas}),
         Ifr(200),
         {"A", "D", "C"},
         ""},
        {"nivel sobre la banda",
         RedDosCaminos({"UB1", {"A", "B", "C"}, bandas}),
         Ifr(461),
         {"A", "D", "C"},
         ""},
        {"los cambios de aerov\355a cuestan", RedCambios(), Ifr(300), {"A", "Q", "C"}, ""},
        {"sin coste por cambiar", RedCambios(), Ifr(300, 40, 0), {"A", "P1", "P2", "C"}, ""},
        {"hom\363nimos lejanos", RedHomonimos(), Ifr(300), {"A", "NOM", "C"}, ""},
        // The text would read AAA as the fix nearer the departure: the route
        // joins at EEE, which it names without doubt.
        {"un hom\363nimo m\341s cerca de la salida",
         {{{"A", "AAA", 0, 0.5},
           {"A2", "AAA", 0, 0.2},
           {"E", "EEE", 0.1, 0.6},
           {"B", "BBB", 0, 2},
           {"C", "CCC", 0, 3.5}},
          {{"UB1", {"A", "B", "C"}}, {"UE9", {"E", "B"}}}},
         Ifr(300),
         {"E", "B", "C"},
         ""},
        {"ninguna aerov\355a cerca de la salida",
         RedRodeo(),
         Ifr(300, 100),
         {},
         "ninguna aerov\355a a menos de 100 NM de GCXO",
         "GCXO"},
        {"ninguna aerov\355a cerca del destino",
         {{{"A", "AAA", 0, -0.5}, {"X", "XXX", 0.2, 0.5}, {"Y", "YYY", -3, 0.5}},
          {{"UX2", {"X", "Y"}}}},
         Ifr(300, 35.5),
         {},
         "ninguna aerov\355a a menos de 35.5 NM de LLEG"},
        {"a FL600 solo la aerov\355a sin banda",
         RedDosCaminos({"UB1", {"A", "B", "C"}, bandas}),
         Ifr(600),
         {"A", "D", "C"},
         ""},
        {"ning\372n nivel admite la ruta",
         {{{"A", "AAA", 0, 0.5}, {"B", "BBB", 0, 2}, {"C", "CCC", 0, 3.5}},
          {{"UB1", {"A", "B", "C"}, bandas}}},
         Ifr(600),
         {},
         "ninguna ruta por aerov\355as a FL600 entre SALI y LLEG"},
        {"aeropuertos a menos del radio: directo", RedRodeo(), Ifr(300, 250), {}, ""},
        {"VFR de baliza en baliza", RedBalizas("NDB"), Vfr(80), {"V1", "V2", "V3"}, ""},
        {"VFR sin fijos: un hueco mayor que el tramo",
         RedBalizas("FIX"),
         Vfr(80),
         {},
         "ninguna ruta por radioayudas con tramos de 80 NM como m\341ximo entre SALI y LLEG"},
        {"VFR con tramos m\341s largos", RedBalizas("FIX"), Vfr(130), {"V1", "V3"}, ""},
        {"VFR sin balizas cerca",
         RedBalizas("NDB"),
         Vfr(50),
         {},
         "ninguna radioayuda a menos de 50 NM de SALI"},
    };
}

TEST(RutaAutomatica, RedesPequenas)
{
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        const Estado e = EstadoDe(c.red, kSalida, kLlegada);
        BuscadorRutas b(e);
        const RegistroAeropuerto salida = Aeropuerto(e, c.salida), llegada = Aeropuerto(e, "LLEG");
        // Expected failures: reaching the line after Buscar is itself a failure.
        if (!c.error.empty()) {
            try {
                b.Buscar(salida, llegada, c.o);
                ADD_FAILURE() << "sin error";
            } catch (const ErrorNavirox& x) {
                EXPECT_EQ(x.what(), c.error);
            }
            continue;
        }
        const std::vector<RutaAutomatica> r = b.Buscar(salida, llegada, c.o);
        // With default options a single route is expected.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(Claves(c.red, r[0]), c.esperado);
        // The text reads back to the same rows and airports.
        const RutaLeida leida = LeerTextoRuta(e, Cabecera{}, r[0].Texto);
        EXPECT_TRUE(leida.Fallos.empty()) << r[0].Texto;
        EXPECT_EQ(leida.Filas, r[0].Filas) << r[0].Texto;
        ASSERT_TRUE(leida.Salida && leida.Destino);
        EXPECT_EQ(leida.Salida->Ident, "SALI");
        EXPECT_EQ(leida.Destino->Ident, "LLEG");
    }
}

TEST(RutaAutomatica, FilasTextoYNumeros)
{
    const Red red = RedRodeo();
    const Estado e = EstadoDe(red, kSalida, kLlegada);
    BuscadorRutas b(e);
    // Default FactorDirecto, with a 40 NM radius, so both airports need a direct leg to the
    // network.
    const auto r = b.Buscar(Aeropuerto(e, "SALI"), Aeropuerto(e, "LLEG"), Ifr(300))[0];
    EXPECT_EQ(r.Texto, "SALI AAA UA1 CCC LLEG");
    EXPECT_EQ(r.Secuencia, std::vector<std::string>{"UA1"});
    // As the point search and the airway dialog make them: AAA found by its
    // identifier, then the stretch of UA1 to CCC.
    Estado manual = e;
    // The rows the route must equal: the first AAA beacon found by identifier, then the airway
    // stretch from AAA.
    const PuntoRuta a = BuscarRadioayudas(e.Radioayudas, "AAA").at(0);
    manual.Ruta.push_back({a[0], a[1], a[2], a[3], a[4], a[5], a[6], ""});
    const auto salidas =
        SalidasDeAerovia(e.Aerovias, AeroviasDeEntrada(e.Aerovias, "AAA").at(0), "AAA");
    const TramoAerovia tramo =
        ElegirTramo(NombreAerovia(AeroviasDeEntrada(e.Aerovias, "AAA").at(0)), salidas, 1);
    EXPECT_TRUE(InsertarTramo(manual, tramo).empty());
    EXPECT_EQ(r.Filas, manual.Ruta);
    // The airway name sits on the rows that start a leg, padded to five; the last row has none.
    EXPECT_EQ(r.Filas[0][ColRuta::ATS], "UA1  ");
    EXPECT_EQ(r.Filas[2][ColRuta::ATS], "");
    // 30 NM direct, the airway, 30 NM direct: 60.16 NM a degree of arc.
    const double arco = [] {
        // Despite its name, the lambda returns NM by the finder's own functions.
        auto grados = [](double lat1, double lon1, double lat2, double lon2) {
            const Esfera p = EsferaDeGrados(lat1, lon1), q = EsferaDeGrados(lat2, lon2);
            return MillasEntre(p, q);
        };
        return grados(0, -0.5, 1, 2) + grados(1, 2, 0, 3.5);
    }();
    EXPECT_NEAR(r.DistanciaNm, 30.08 + arco + 30.08, 1e-6);
    // Only the two direct legs carry the 1.3 factor.
    EXPECT_NEAR(r.Coste, 1.3 * 30.08 + arco + 1.3 * 30.08, 1e-6);
}

TEST(RutaAutomatica, Directo)
{
    const Estado e = EstadoDe(RedRodeo(), kSalida, kLlegada);
    BuscadorRutas b(e);
    // A 250 NM radius reaches LLEG, 240.64 NM away, from SALI, so the direct route is taken.
    const auto r = b.Buscar(Aeropuerto(e, "SALI"), Aeropuerto(e, "LLEG"), Ifr(300, 250))[0];
    EXPECT_TRUE(r.Filas.empty());
    EXPECT_TRUE(r.Secuencia.empty());
    EXPECT_EQ(r.Texto, "SALI DCT LLEG");
    EXPECT_NEAR(r.DistanciaNm, 4 * 60.16, 1e-6);
    EXPECT_NEAR(r.Coste, 1.3 * 4 * 60.16, 1e-6);
}

TEST(RutaAutomatica, OpcionesFueraDeRango)
{
    const Estado e = EstadoDe(RedRodeo(), kSalida, kLlegada);
    BuscadorRutas b(e);
    struct CasoOpcion {
        OpcionesRutaAutomatica o;
        std::string error;
    };
    // Each copy has default options but one field out of range.
    OpcionesRutaAutomatica radio, factor, cambio, tramo, cero, muchas, lejos, largo;
    radio.RadioNm = 0;
    factor.FactorDirecto = -1;
    // NaN and infinity are rejected as well as values out of range.
    cambio.CambioNm = std::nan("");
    tramo.TramoMaximoNm = INFINITY;
    cero.Alternativas = 0;
    muchas.Alternativas = kMaxAlternativas + 1;
    lejos.RadioNm = kMaxRadioNm + 0.5;
    largo.TramoMaximoNm = kMaxTramoNm + 0.5;
    const CasoOpcion casos[] = {
        {radio, "El radio debe ser un n\372mero de millas mayor que 0."},
        {factor, "El factor de los tramos directos debe ser un n\372mero mayor que 0."},
        {cambio, "El coste de cambiar de aerov\355a debe ser un n\372mero de millas no negativo."},
        {tramo, "El tramo m\341ximo debe ser un n\372mero de millas mayor que 0."},
        {lejos, "El radio no puede pasar de 10829 millas, media vuelta a la Tierra."},
        {largo, "El tramo m\341ximo no puede pasar de 500 millas."},
        {cero, "El n\372mero de rutas debe estar entre 1 y 10."},
        {muchas, "El n\372mero de rutas debe estar entre 1 y 10."},
    };
    for (const auto& c : casos) {
        // ErrorOpcionesRuta returns the message and Buscar throws the same text.
        EXPECT_EQ(ErrorOpcionesRuta(c.o), c.error);
        try {
            b.Buscar(Aeropuerto(e, "SALI"), Aeropuerto(e, "LLEG"), c.o);
            ADD_FAILURE() << c.error;
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(x.what(), c.error);
        }
    }
    // The largest radius and leg are taken.
    lejos.RadioNm = kMaxRadioNm;
    largo.TramoMaximoNm = kMaxTramoNm;
    EXPECT_EQ(ErrorOpcionesRuta(lejos), std::nullopt);
    EXPECT_EQ(ErrorOpcionesRuta(largo), std::nullopt);
}

TEST(RutaAutomatica, Bandas)
{
    struct CasoBanda {
        const char* texto;
        int32_t base, tope;
    };
    const int32_t min = std::numeric_limits<int32_t>::min(),
                  max = std::numeric_limits<int32_t>::max();
    // Only "base-top" with two integers is read; anything else gives the whole int32 range,
    // admitting every level.
    const CasoBanda casos[] = {
        {"245-460", 245, 460}, {"0-999", 0, 999},  {"x", min, max},       {"", min, max},
        {"245-", min, max},    {"-460", min, max}, {"24a-460", min, max}, {"1-2-3", min, max},
    };
    for (const auto& c : casos) {
        const BandaNiveles b = LeerBanda(c.texto);
        EXPECT_EQ(b.Base, c.base) << c.texto;
        EXPECT_EQ(b.Tope, c.tope) << c.texto;
    }
    // Both ends of a band admit the level.
    EXPECT_TRUE(LeerBanda("245-460").Admite(245));
    EXPECT_TRUE(LeerBanda("245-460").Admite(460));
    EXPECT_FALSE(LeerBanda("245-460").Admite(244));
    EXPECT_FALSE(LeerBanda("245-460").Admite(461));
}

// The cells give every point within the distance, near the poles and
// across the 180th meridian too.
TEST(RutaAutomatica, RejillaComoBusquedaCompleta)
{
    // A fixed seed, so every run checks the same points.
    std::mt19937 azar(7);
    auto real = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(azar);
    };
    std::vector<double> lat, lon;
    std::vector<Esfera> lugar;
    for (int i = 0; i < 3000; ++i) {
        // Half the points crowd the poles and the 180th meridian.
        lat.push_back(i % 2 ? real(-90, 90) : (i % 4 ? real(80, 90) : real(-90, -85)));
        // A third of the longitudes lie near the 180th meridian, some beyond 180 and some shifted
        // below -180, so the grid also gets longitudes outside -180 to 180.
        lon.push_back(i % 3 ? real(-180, 180) : real(175, 185) - 360 * (i % 6 == 0));
        lugar.push_back(EsferaDeGrados(lat.back(), lon.back()));
    }
    // The grid is built once from the degree lists and queried many times.
    const Rejilla rejilla(lat, lon);
    for (int q = 0; q < 300; ++q) {
        const double la = q % 2 ? real(-90, 90) : real(84, 90) * (q % 4 ? 1 : -1);
        const double lo = q % 3 ? real(-180, 180) : real(178, 182) - 360 * (q % 6 == 0);
        // Query radii up to 900 NM.
        const double millas = real(0, 900);
        const Esfera centro = EsferaDeGrados(la, lo);
        std::vector<uint32_t> todos, hallados;
        for (uint32_t i = 0; i < lat.size(); ++i)
            if (MillasEntre(lugar[i], centro) <= millas) todos.push_back(i);
        // Cercanos may hand back points farther than the radius; the test filters them as the
        // brute force does, so the grid must never miss a point within the distance.
        rejilla.Cercanos(la, lo, millas, [&](uint32_t i) {
            if (MillasEntre(lugar[i], centro) <= millas) hallados.push_back(i);
        });
        std::sort(hallados.begin(), hallados.end());
        EXPECT_EQ(hallados, todos) << la << " " << lo << " " << millas;
    }
}

// On a large table the rows are looked for in two halves at once: each
// point still gets the first row of its identifier and latitude.
TEST(RutaAutomatica, PuntosEnUnaTablaGrande)
{
    Estado e;
    TablaTexto& r = e.Radioayudas;
    // AAA and BBB each appear twice at one latitude with different longitudes, the first copy
    // early in the table and the second later.
    for (int i = 0; i < 30000; ++i) {
        if (i == 100) AgregarRadioayuda(r, "AAA", "FIX", "1000000", "1000000");
        if (i == 20000) AgregarRadioayuda(r, "AAA", "FIX", "1000000", "9000000");
        if (i == 25000) AgregarRadioayuda(r, "BBB", "FIX", "2000000", "2000000");
        if (i == 29000) AgregarRadioayuda(r, "BBB", "FIX", "2000000", "9000000");
        if (i == 29500) AgregarRadioayuda(r, "CCC", "FIX", "3000000", "3000000");
        AgregarRadioayuda(r, "R" + std::to_string(i), "FIX", "5000000", "5000000");
    }
    // DDD is the very last row.
    AgregarRadioayuda(r, "DDD", "FIX", "4000000", "4000000");
    AgregarAerovia(
        e.Aerovias, "UA1",
        {{"AAA", "1000000"}, {"BBB", "2000000"}, {"CCC", "3000000"}, {"DDD", "4000000"}});
    BuscadorRutas b(e);
    const GrafoAerovias& g = b.Aerovias();
    std::vector<std::string> puntos;
    // Fila maps each graph point to its table row; the longitudes show which copy was taken.
    for (size_t p = 0; p < g.Puntos(); ++p)
        puntos.push_back(std::string(r.Campo(g.Fila[p], ColRadioayuda::Ident)) + " " +
                         std::string(r.Campo(g.Fila[p], ColRadioayuda::Longitud)));
    std::sort(puntos.begin(), puntos.end());
    EXPECT_EQ(puntos, (std::vector<std::string>{"AAA 1000000", "BBB 2000000", "CCC 3000000",
                                                "DDD 4000000"}));
    // Four airway points in a chain give three legs.
    EXPECT_EQ(g.Hasta.size(), 3u);
}

// Airways whose points are all different: every point is named, and each
// leg joins its own two, however many there are (more than the table of
// names is first made for).
TEST(RutaAutomatica, TodosLosPuntosDistintos)
{
    Estado e;
    constexpr int kVias = 3000;
    for (int i = 0; i < kVias; ++i) {
        // Latitudes 10 millionths of a degree apart, so no two airways share a point.
        const std::string lat = std::to_string(1000000 + i * 10);
        AgregarRadioayuda(e.Radioayudas, "A" + std::to_string(i), "FIX", lat, "1000000");
        AgregarRadioayuda(e.Radioayudas, "B" + std::to_string(i), "FIX", lat, "2000000");
        AgregarAerovia(e.Aerovias, "V" + std::to_string(i),
                       {{"A" + std::to_string(i), lat}, {"B" + std::to_string(i), lat}});
    }
    BuscadorRutas b(e);
    const GrafoAerovias& g = b.Aerovias();
    // Two points per airway, and one leg per airway: legs run only in the airway's direction.
    ASSERT_EQ(g.Puntos(), 2u * kVias);
    ASSERT_EQ(g.Hasta.size(), static_cast<size_t>(kVias));
    const TablaTexto& r = e.Radioayudas;
    int bien = 0;
    for (size_t p = 0; p < g.Puntos(); ++p) {
        // The legs of point p are the entries from InicioTramos[p] up to InicioTramos[p + 1];
        // Hasta gives their end and Aerovia the index into Nombre.
        for (uint32_t i = g.InicioTramos[p]; i < g.InicioTramos[p + 1]; ++i) {
            const std::string desde(r.Campo(g.Fila[p], ColRadioayuda::Ident));
            const std::string hasta(r.Campo(g.Fila[g.Hasta[i]], ColRadioayuda::Ident));
            // Counts legs from Ai to Bi on Vi; 3000 of them with 3000 legs in all means each leg
            // joins its own two points.
            bien += desde[0] == 'A' && hasta == "B" + desde.substr(1) &&
                    g.Nombre[g.Aerovia[i]] == "V" + desde.substr(1);
        }
    }
    EXPECT_EQ(bien, kVias);
}

TEST(RutaAutomatica, AlternativasConOtrasAerovias)
{
    const Red red = RedDosCaminos({"UB1", {"A", "B", "C"}});
    const Estado e = EstadoDe(red, kSalida, kLlegada);
    BuscadorRutas b(e);
    OpcionesRutaAutomatica o = Ifr(300);
    o.Alternativas = 3;
    const auto r = b.Buscar(Aeropuerto(e, "SALI"), Aeropuerto(e, "LLEG"), o);
    // Only two different sequences of airways join the airports, so asking for three gives two,
    // ordered by cost.
    ASSERT_EQ(r.size(), 2u);  // no third sequence of airways joins them
    EXPECT_EQ(Claves(red, r[0]), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Claves(red, r[1]), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(r[0].Secuencia, std::vector<std::string>{"UB1"});
    EXPECT_EQ(r[1].Secuencia, std::vector<std::string>{"UD1"});
    EXPECT_LT(r[0].Coste, r[1].Coste);
    EXPECT_EQ(r[1].Texto, "SALI AAA UD1 CCC LLEG");
}

// Great-circle NM by the haversine, apart from the finder's own formula.
double Millas(double lat1, double lon1, double lat2, double lon2)
{
    const long double k = 3.14159265358979323846L / 180;
    const long double a = std::sin((lat2 - lat1) * k / 2), b = std::sin((lon2 - lon1) * k / 2);
    const long double h = a * a + std::cos(lat1 * k) * std::cos(lat2 * k) * b * b;
    return static_cast<double>(2 * std::asin(std::sqrt(h)) / k * 60.16L);
}

struct Lugar {
    double lat, lon;
};

Lugar LugarAeropuerto(const RegistroAeropuerto& a)
{
    // Airport degrees read back from the table texts, as the finder reads them.
    return {LatitudGrados(a.Latitud), LongitudGrados(a.Longitud)};
}

Lugar LugarPunto(const Punto& p)
{
    // Rounded to millionths as Micro writes them, so distances use the positions the tables hold.
    return {std::llround(p.lat * 1e6) / 1e6, std::llround(p.lon * 1e6) / 1e6};
}

double Entre(Lugar a, Lugar b) { return Millas(a.lat, a.lon, b.lat, b.lon); }

// The cheapest route by trying every path that passes no point twice, over
// (point, airway by which it was reached): the cheapest route never needs
// to pass a point twice. Infinite when there is none.
double Exhaustiva(const Red& red, Lugar salida, Lugar llegada, const OpcionesRutaAutomatica& o)
{
    struct Pierna {
        size_t desde, hasta;
        std::string via;
        BandaNiveles banda;
    };
    std::map<std::string, size_t> indice;
    for (size_t i = 0; i < red.puntos.size(); ++i) indice[red.puntos[i].clave] = i;
    std::vector<Pierna> piernas;
    for (const Via& v : red.vias)
        for (size_t k = 0; k + 1 < v.claves.size(); ++k)
            piernas.push_back({indice[v.claves[k]], indice[v.claves[k + 1]], v.nombre,
                               LeerBanda(k < v.bandas.size() ? v.bandas[k] : "x")});
    double mejor = INFINITY;
    const double directo = Entre(salida, llegada);
    // The direct route counts when the airports are within the radius.
    if (directo <= o.RadioNm) mejor = o.FactorDirecto * directo;
    std::vector<bool> visto(red.puntos.size(), false);
    auto lugar = [&](size_t p) { return LugarPunto(red.puntos[p]); };
    std::function<void(size_t, const std::string&, double)> seguir =
        [&](size_t p, const std::string& via, double coste) {
            const double ultimo = Entre(lugar(p), llegada);
            if (ultimo <= o.RadioNm) mejor = std::min(mejor, coste + o.FactorDirecto * ultimo);
            for (const Pierna& x : piernas) {
                // Legs are taken only from p, to points not yet visited, and where the band admits
                // the level.
                if (x.desde != p || visto[x.hasta] || !x.banda.Admite(o.Nivel)) continue;
                // The first airway costs no change; each later switch adds CambioNm.
                const double cambio = !via.empty() && via != x.via ? o.CambioNm : 0;
                visto[x.hasta] = true;
                seguir(x.hasta, x.via, coste + Entre(lugar(p), lugar(x.hasta)) + cambio);
                visto[x.hasta] = false;
            }
        };
    // Only points on some leg may be entered from the departure.
    std::vector<bool> enVia(red.puntos.size(), false);
    for (const Pierna& x : piernas) enVia[x.desde] = enVia[x.hasta] = true;
    for (size_t p = 0; p < red.puntos.size(); ++p) {
        const double primero = Entre(salida, lugar(p));
        if (primero > o.RadioNm || !enVia[p]) continue;
        visto[p] = true;
        seguir(p, "", o.FactorDirecto * primero);
        visto[p] = false;
    }
    return mejor;
}

// The cost of a route's rows over the network, failing when a leg is not
// one of its airways' legs at the level.
double CosteDeFilas(const Red& red, const RutaAutomatica& r, Lugar salida, Lugar llegada,
                    const OpcionesRutaAutomatica& o)
{
    // No rows means the direct route.
    if (r.Filas.empty()) return o.FactorDirecto * Entre(salida, llegada);
    std::vector<std::string> claves = Claves(red, r);
    double coste = o.FactorDirecto * Entre(salida, LugarPunto(PuntoDe(red, claves.front())));
    std::string anterior;
    for (size_t k = 0; k + 1 < claves.size(); ++k) {
        // Row k's ATS names the airway flown from point k to point k + 1.
        const std::string via(Recortar(r.Filas[k][ColRuta::ATS]));
        bool legal = false;
        // The leg is legal when some row of that airway has the two keys next to each other in
        // that order and its band admits the level.
        for (const Via& v : red.vias)
            for (size_t j = 0; v.nombre == via && j + 1 < v.claves.size(); ++j)
                legal =
                    legal || (v.claves[j] == claves[k] && v.claves[j + 1] == claves[k + 1] &&
                              LeerBanda(j < v.bandas.size() ? v.bandas[j] : "x").Admite(o.Nivel));
        EXPECT_TRUE(legal) << claves[k] << " " << via << " " << claves[k + 1];
        coste +=
            Entre(LugarPunto(PuntoDe(red, claves[k])), LugarPunto(PuntoDe(red, claves[k + 1])));
        // A change is charged whenever the airway differs from the previous leg's.
        if (!anterior.empty() && anterior != via) coste += o.CambioNm;
        anterior = via;
    }
    return coste + o.FactorDirecto * Entre(LugarPunto(PuntoDe(red, claves.back())), llegada);
}

Red RedAlAzar(std::mt19937& azar)
{
    auto real = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(azar);
    };
    auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    Red red;
    // 4 to 9 points in a 3 by 3 degree square.
    const int n = entero(4, 9);
    for (int i = 0; i < n; ++i) {
        const std::string clave = "P" + std::to_string(i);
        red.puntos.push_back({clave, "PT" + std::to_string(i), real(0, 3), real(0, 3)});
    }
    // Airways as the importer writes them: each a chain of points, perhaps
    // cut in two rows, and perhaps written back the other way too.
    const char* nombres[] = {"UA1", "UB2", "UC3", "UD4"};
    const char* bandas[] = {"x", "100-200", "250-400", "0-999"};
    const int vias = entero(1, 4);
    for (int v = 0; v < vias; ++v) {
        std::vector<int> orden(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) orden[static_cast<size_t>(i)] = i;
        std::shuffle(orden.begin(), orden.end(), azar);
        // Each airway is a random chain of 2 to at most 5 distinct points, with one band drawn per
        // point; the last one belongs to no leg.
        const size_t largo = static_cast<size_t>(entero(2, std::min(n, 5)));
        std::vector<std::string> claves, tramos;
        for (size_t k = 0; k < largo; ++k) {
            claves.push_back("P" + std::to_string(orden[k]));
            tramos.push_back(bandas[entero(0, 3)]);
        }
        // Chains over two points are cut half the time at an inner point, so both rows keep at
        // least two points and share the cut point.
        const size_t corte = largo > 2 && entero(0, 1)
                                 ? static_cast<size_t>(entero(1, static_cast<int>(largo) - 2))
                                 : 0;
        auto agregar = [&](std::vector<std::string> c, std::vector<std::string> b) {
            if (corte == 0) {
                red.vias.push_back({nombres[v], c, b});
                return;
            }
            // Points 0 to corte with the bands of their legs, then points corte to the end with
            // the remaining bands.
            red.vias.push_back({nombres[v],
                                {c.begin(), c.begin() + static_cast<long>(corte) + 1},
                                {b.begin(), b.begin() + static_cast<long>(corte)}});
            red.vias.push_back({nombres[v],
                                {c.begin() + static_cast<long>(corte), c.end()},
                                {b.begin() + static_cast<long>(corte), b.end()}});
        };
        agregar(claves, tramos);
        if (entero(0, 1)) {
            std::reverse(claves.begin(), claves.end());
            // Reversing: the unused last band is dropped, the leg bands reversed to follow the
            // reversed legs, and "x" added as the new unused last. Keys P0 P1 P2 with bands b0 b1
            // u become P2 P1 P0 with b1 b0 x.
            tramos.pop_back();
            std::reverse(tramos.begin(), tramos.end());
            tramos.push_back("x");
            agregar(claves, tramos);
        }
    }
    return red;
}

TEST(RutaAutomatica, IgualQueLaBusquedaExhaustiva)
{
    // A fixed seed, so the 400 networks are the same on every run.
    std::mt19937 azar(20240611);
    int conRuta = 0;
    for (int prueba = 0; prueba < 400; ++prueba) {
        const Red red = RedAlAzar(azar);
        auto real = [&](double a, double b) {
            return std::uniform_real_distribution<double>(a, b)(azar);
        };
        const Estado e = EstadoDe(red, {real(0, 3), real(0, 3)}, {real(0, 3), real(0, 3)});
        OpcionesRutaAutomatica o;
        const double radios[] = {20, 40, 70, 200};
        const double cambios[] = {0, 15, 40};
        o.RadioNm = radios[prueba % 4];
        o.CambioNm = cambios[prueba % 3];
        // The two levels are each shut out by a different band, 150 by "250-400" and 300 by
        // "100-200".
        o.Nivel = prueba % 2 ? 150 : 300;
        o.Alternativas = 3;
        SCOPED_TRACE(prueba);
        const RegistroAeropuerto salida = Aeropuerto(e, "SALI"), llegada = Aeropuerto(e, "LLEG");
        const Lugar a = LugarAeropuerto(salida), b = LugarAeropuerto(llegada);
        const double esperado = Exhaustiva(red, a, b, o);
        BuscadorRutas buscador(e);
        std::vector<RutaAutomatica> r;
        try {
            r = buscador.Buscar(salida, llegada, o);
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(esperado, INFINITY) << x.what();
            continue;
        }
        ++conRuta;
        ASSERT_FALSE(r.empty());
        // The best route's cost must equal the exhaustive optimum.
        EXPECT_NEAR(r[0].Coste, esperado, 1e-6);
        for (size_t k = 0; k < r.size(); ++k) {
            // Each route's cost is recomputed from its rows over the network, which also checks
            // every leg is legal.
            EXPECT_NEAR(CosteDeFilas(red, r[k], a, b, o), r[k].Coste, 1e-6) << k;
            if (k > 0) {
                // Alternatives come in non-decreasing cost, each with its own sequence of airways.
                EXPECT_GE(r[k].Coste, r[k - 1].Coste);
                for (size_t j = 0; j < k; ++j) EXPECT_NE(r[k].Secuencia, r[j].Secuencia);
            }
            const RutaLeida leida = LeerTextoRuta(e, Cabecera{}, r[k].Texto);
            EXPECT_TRUE(leida.Fallos.empty()) << r[k].Texto;
            EXPECT_EQ(leida.Filas, r[k].Filas) << r[k].Texto;
        }
    }
    // At least 100 of the 400 networks must have a route.
    EXPECT_GT(conRuta, 100);  // the sets are not all hopeless
}

}  // namespace
