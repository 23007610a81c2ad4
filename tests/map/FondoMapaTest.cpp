// The world under the map: the shipped file's contents, damaged files, and
// the pieces of a view in picture coordinates, checked as numbers.
#include "base/Errores.h"
#include "core/Ubicacion.h"
#include "map/FondoMapa.h"
#include "map/Mapa.h"
#include "os/Plataforma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kMundo = NAVIROX_DATA "/mundo.bin";

// ---- A small background file written here, in the program's format.
struct PiezaPrueba {
    uint8_t nivel;
    std::vector<PuntoFondo> puntos;
};
struct BloquePrueba {
    uint8_t detalle;  // 1 far, 2 near, 3 both
    bool fronteras;
    RectFondo celda;
    std::vector<PiezaPrueba> piezas;
};

void Le(std::string& s, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Varint(std::string& s, uint64_t v)
{
    while (v >= 0x80) {
        s += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    s += static_cast<char>(v);
}
void Zigzag(std::string& s, int64_t v)
{
    Varint(s, v >= 0 ? static_cast<uint64_t>(v) << 1 : (static_cast<uint64_t>(-v) << 1) - 1);
}
std::string DatosBloque(const BloquePrueba& b)
{
    std::string d;
    for (const PiezaPrueba& p : b.piezas) {
        d += static_cast<char>(p.nivel);
        Varint(d, p.puntos.size());
        int64_t x = b.celda.Oeste, y = b.celda.Sur;
        for (const PuntoFondo& q : p.puntos) {
            Zigzag(d, q.X - x);
            Zigzag(d, q.Y - y);
            x = q.X;
            y = q.Y;
        }
    }
    return d;
}

// The whole file; its header's sum and size are set after `retocar` has
// changed the index and data, so that only the structure is at fault.
std::string Archivo(const std::vector<BloquePrueba>& bloques,
                    const std::function<void(std::string&)>& retocar = {})
{
    std::string indice, datos;
    const size_t inicio = 32 + 28 * bloques.size();
    for (const BloquePrueba& b : bloques) {
        const std::string d = DatosBloque(b);
        Le(indice, b.detalle, 1);
        Le(indice, b.fronteras ? 1 : 0, 1);
        Le(indice, 0, 2);
        for (int32_t v : {b.celda.Oeste, b.celda.Sur, b.celda.Este, b.celda.Norte})
            Le(indice, static_cast<uint32_t>(v), 4);
        Le(indice, inicio + datos.size(), 4);
        Le(indice, d.size(), 4);
        datos += d;
    }
    std::string s = "NVXMUNDO";
    Le(s, 1, 2);
    Le(s, kUnidadesGrado, 2);
    Le(s, bloques.size(), 4);
    Le(s, 0, 8);
    Le(s, 0, 4);
    Le(s, 0, 4);
    s += indice + datos;
    if (retocar) retocar(s);
    const uint64_t suma = SumaFondoMapa(std::string_view(s).substr(32));
    for (int i = 0; i < 8; ++i) s[static_cast<size_t>(16 + i)] = static_cast<char>(suma >> (8 * i));
    for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(24 + i)] = static_cast<char>(s.size() >> (8 * i));
    return s;
}

constexpr int32_t U = kUnidadesGrado;

// A near cell of 0..5 degrees with a square island 1..2 x 1..2, a far world
// block with one big square, and a border line for both.
std::vector<BloquePrueba> Ejemplo()
{
    return {
        {2, false, {0, 0, 5 * U, 5 * U}, {{1, {{U, U}, {2 * U, U}, {2 * U, 2 * U}, {U, 2 * U}}}}},
        {1,
         false,
         {-180 * U, -90 * U, 180 * U, 90 * U},
         {{1, {{-10 * U, -10 * U}, {10 * U, -10 * U}, {10 * U, 10 * U}, {-10 * U, 10 * U}}}}},
        {3, true, {-180 * U, -90 * U, 180 * U, 90 * U}, {{0, {{3 * U, 0}, {3 * U, 4 * U}}}}},
    };
}

std::string TextoDanado(const std::string& ruta)
{
    return "El fondo del mapa (" + ruta +
           ") est\xE1 da\xF1"
           "ado: el mapa se dibuja sin fondo.";
}

std::vector<PiezaFondo> Todas(const FondoMapa& f, DetalleFondo d,
                              std::vector<std::vector<PuntoFondo>>* puntos = nullptr)
{
    std::vector<PiezaFondo> r;
    f.Recorrer(d, {-180 * U, -90 * U, 180 * U, 90 * U}, [&](const PiezaFondo& p) {
        r.push_back(p);
        if (puntos) puntos->emplace_back(p.Puntos, p.Puntos + p.Cuantos);
        r.back().Puntos = nullptr;
    });
    return r;
}

bool Contiene(const std::vector<PuntoFondo>& anillo, double x, double y)
{
    bool dentro = false;
    for (size_t i = 0, n = anillo.size(); i < n; ++i) {
        const PuntoFondo a = anillo[i], b = anillo[(i + 1) % n];
        if ((a.Y > y) != (b.Y > y) && x < a.X + (y - a.Y) * (b.X - a.X) / double(b.Y - a.Y))
            dentro = !dentro;
    }
    return dentro;
}

}  // namespace

// ---- The shipped file, as the converter made it from Natural Earth (far)
// and GSHHG (near).

TEST(ArchivoMundo, PiezasLejanasPorNivel)
{
    const FondoMapa f = FondoMapa::Leer(kMundo);
    std::map<std::pair<bool, int>, int> cuenta;
    for (const PiezaFondo& p : Todas(f, DetalleFondo::Lejos)) ++cuenta[{p.Frontera, p.Nivel}];
    const std::map<std::pair<bool, int>, int> esperado = {
        {{false, 1}, 1419}, {{false, 2}, 398}, {{false, 3}, 74}, {{true, 0}, 360}};
    EXPECT_EQ(cuenta, esperado);
}

TEST(ArchivoMundo, LasCeldasCercanasCubrenElMundoSinSalirse)
{
    const FondoMapa f = FondoMapa::Leer(kMundo);
    int areas = 0, fronteras = 0;
    for (const PiezaFondo& p : Todas(f, DetalleFondo::Cerca)) {
        if (p.Frontera) {
            ++fronteras;
            continue;
        }
        ++areas;
        // Cells of 5 degrees on the 5-degree grid.
        EXPECT_EQ(p.Celda.Este - p.Celda.Oeste, 5 * U);
        EXPECT_EQ(p.Celda.Oeste % (5 * U), 0);
        EXPECT_GE(p.Caja.Oeste, p.Celda.Oeste);
        EXPECT_LE(p.Caja.Norte, p.Celda.Norte);
    }
    EXPECT_GT(areas, 10000);
    EXPECT_EQ(fronteras, 360);  // the same borders near and far
}

// Islands that are countries and great lakes: the ring holding a point
// inside them, its points and its extent against the published extremes
// (to within 0.15 degree, 1:50 million data).
TEST(ArchivoMundo, PaisesIslaYLagos)
{
    const FondoMapa f = FondoMapa::Leer(kMundo);
    std::vector<std::vector<PuntoFondo>> puntos;
    const std::vector<PiezaFondo> piezas = Todas(f, DetalleFondo::Lejos, &puntos);
    struct Caso {
        const char* nombre;
        int nivel;
        double lat, lon;  // a point inside
        double sur, norte, oeste, este;
    };
    const Caso casos[] = {
        {"Islandia", 1, 64.5, -19.0, 63.30, 66.57, -24.54, -13.50},
        {"Madagascar", 1, -19.0, 46.5, -25.61, -11.95, 43.22, 50.48},
        {"Sri Lanka", 1, 7.8, 80.7, 5.92, 9.84, 79.65, 81.88},
        {"Jamaica", 1, 18.1, -77.3, 17.70, 18.53, -78.37, -76.18},
        {"Lago Victoria", 2, -1.0, 33.0, -3.05, 0.50, 31.60, 34.88},
        {"Lago Titicaca", 2, -15.8, -69.4, -16.60, -15.20, -70.00, -68.60},
        {"Lago Baikal", 2, 53.5, 108.0, 51.45, 55.78, 103.68, 109.98},
    };
    for (const Caso& c : casos) {
        int halladas = 0;
        for (size_t i = 0; i < piezas.size(); ++i) {
            const PiezaFondo& p = piezas[i];
            if (p.Frontera || p.Nivel != c.nivel || !Contiene(puntos[i], c.lon * U, c.lat * U))
                continue;
            ++halladas;
            EXPECT_GT(p.Cuantos, 40u) << c.nombre;
            EXPECT_NEAR(p.Caja.Sur / double(U), c.sur, 0.15) << c.nombre;
            EXPECT_NEAR(p.Caja.Norte / double(U), c.norte, 0.15) << c.nombre;
            EXPECT_NEAR(p.Caja.Oeste / double(U), c.oeste, 0.15) << c.nombre;
            EXPECT_NEAR(p.Caja.Este / double(U), c.este, 0.15) << c.nombre;
        }
        EXPECT_EQ(halladas, 1) << c.nombre;
    }
}

// Near, Sri Lanka straddles two cells: two land pieces hold its two halves,
// with finer coasts than far.
TEST(ArchivoMundo, SriLankaCercaEnDosCeldas)
{
    const FondoMapa f = FondoMapa::Leer(kMundo);
    std::vector<std::vector<PuntoFondo>> puntos;
    std::vector<PiezaFondo> piezas;
    f.Recorrer(DetalleFondo::Cerca, {79 * U, 5 * U, 82 * U, 10 * U}, [&](const PiezaFondo& p) {
        piezas.push_back(p);
        puntos.emplace_back(p.Puntos, p.Puntos + p.Cuantos);
    });
    size_t total = 0;
    int halladas = 0;
    RectFondo union_{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& [lat, lon] : {std::pair{7.8, 79.9}, std::pair{7.8, 80.7}}) {
        for (size_t i = 0; i < piezas.size(); ++i) {
            if (piezas[i].Frontera || piezas[i].Nivel != 1 ||
                !Contiene(puntos[i], lon * U, lat * U))
                continue;
            ++halladas;
            total += piezas[i].Cuantos;
            const RectFondo& c = piezas[i].Caja;
            union_ = {std::min(union_.Oeste, c.Oeste), std::min(union_.Sur, c.Sur),
                      std::max(union_.Este, c.Este), std::max(union_.Norte, c.Norte)};
        }
    }
    EXPECT_EQ(halladas, 2);
    // Together, the island to within 5 km.
    EXPECT_NEAR(union_.Sur / double(U), 5.92, 0.05);
    EXPECT_NEAR(union_.Norte / double(U), 9.84, 0.05);
    EXPECT_NEAR(union_.Oeste / double(U), 79.65, 0.05);
    EXPECT_NEAR(union_.Este / double(U), 81.88, 0.05);
    EXPECT_GT(total, 200u);  // 76 points far
}

// ---- Damaged files give the Spanish message and no background.

TEST(ArchivoMundo, ArchivoDanado)
{
    std::ifstream in(kMundo, std::ios::binary);
    const std::string bueno{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bueno.size(), 100000u);
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    std::string firma = bueno, medio = bueno, version = bueno, fin = bueno;
    firma[0] = 'X';
    medio[medio.size() / 2] = static_cast<char>(medio[medio.size() / 2] ^ 0x10);
    version[8] = 2;
    fin.back() = static_cast<char>(fin.back() ^ 1);
    const Caso casos[] = {
        {"vacio", ""},
        {"solo la cabecera", bueno.substr(0, 32)},
        {"cortado", bueno.substr(0, bueno.size() - 1000)},
        {"firma", firma},
        {"un bit en medio", medio},
        {"version", version},
        {"ultimo byte", fin},
        {"texto", std::string(5000, 'a')},
    };
    for (const Caso& c : casos) {
        try {
            FondoMapa f(c.bytes, "mundo.bin");
            ADD_FAILURE() << c.nombre;
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(e.what(), TextoDanado("mundo.bin")) << c.nombre;
            EXPECT_EQ(e.Ruta(), "mundo.bin");
        }
    }
}

// Sound sums over unsound contents: each is refused, none read past the end.
TEST(ArchivoMundo, EstructuraMalaConSumaBuena)
{
    auto conBloques = [](std::function<void(std::vector<BloquePrueba>&)> cambiar) {
        std::vector<BloquePrueba> b = Ejemplo();
        cambiar(b);
        return Archivo(b);
    };
    auto byte = [](size_t donde, char valor) { return [=](std::string& s) { s[donde] = valor; }; };
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    const Caso casos[] = {
        {"punto fuera de su celda",
         conBloques([](auto& b) { b[0].piezas[0].puntos[1].X = 6 * U; })},
        {"nivel 5", conBloques([](auto& b) { b[0].piezas[0].nivel = 5; })},
        {"frontera con nivel", conBloques([](auto& b) { b[2].piezas[0].nivel = 1; })},
        {"anillo de dos puntos", conBloques([](auto& b) { b[0].piezas[0].puntos.resize(2); })},
        {"frontera de un punto", conBloques([](auto& b) { b[2].piezas[0].puntos.resize(1); })},
        {"celda al reves",
         conBloques([](auto& b) { std::swap(b[0].celda.Oeste, b[0].celda.Este); })},
        {"celda fuera del mundo", conBloques([](auto& b) { b[1].celda.Este = 181 * U; })},
        {"detalle cero", Archivo(Ejemplo(), byte(32, 0))},
        {"clase desconocida", Archivo(Ejemplo(), byte(33, 7))},
        {"bloque mas alla del fin", Archivo(Ejemplo(), byte(32 + 23, 0x7F))},
        {"largo mas alla del fin", Archivo(Ejemplo(), byte(32 + 27, 0x7F))},
        {"bloque dentro del indice", Archivo(Ejemplo(), byte(32 + 20, 40))},
        {"demasiados bloques", Archivo(Ejemplo(), byte(15, 0x10))},
        {"cuenta de puntos enorme", Archivo(Ejemplo(),
                                            [](std::string& s) {
                                                const size_t datos = 32 + 28 * 3;
                                                s.replace(datos + 1, 1, "\xFF\xFF\xFF\xFF\x0F");
                                            })},
        {"varint sin fin", Archivo(Ejemplo(), [](std::string& s) { s.back() = '\x80'; })},
    };
    for (const Caso& c : casos) {
        try {
            FondoMapa f(c.bytes, "m");
            ADD_FAILURE() << c.nombre;
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(e.what(), TextoDanado("m")) << c.nombre;
        }
    }
    EXPECT_NO_THROW(FondoMapa(Archivo(Ejemplo()), "m"));
}

TEST(ArchivoMundo, ArchivoQueFalta)
{
    const std::string ruta = "/no/existe/mundo.bin";
    try {
        FondoMapa::Leer(ruta);
        ADD_FAILURE();
    } catch (const ErrorArchivo& e) {
        EXPECT_EQ(std::string(e.what()), "No se puede abrir el fondo del mapa (" + ruta +
                                             "): el mapa se dibuja sin fondo.");
    }
}

// The file is read at the first call only; a failure is told once.
TEST(FuenteFondoMapa, LeeUnaVezYAvisaUnaVez)
{
    const auto dir = std::filesystem::temp_directory_path() / "navirox_fuente_fondo";
    std::filesystem::create_directories(dir);
    const std::string ruta = (dir / "mundo.bin").string();
    {
        std::ofstream(ruta, std::ios::binary) << "NVXMUNDO roto";
    }
    FuenteFondoMapa fuente(ruta);
    EXPECT_EQ(fuente.TomarAviso(), "");  // nothing read yet
    EXPECT_EQ(fuente.Obtener(), nullptr);
    EXPECT_EQ(fuente.TomarAviso(), TextoDanado(ruta));
    EXPECT_EQ(fuente.TomarAviso(), "");
    {
        std::ofstream(ruta, std::ios::binary) << Archivo(Ejemplo());
    }
    EXPECT_EQ(fuente.Obtener(), nullptr);  // not read again
    EXPECT_EQ(fuente.TomarAviso(), "");

    {
        // Closed before the folder goes: Windows does not remove a file in use.
        FuenteFondoMapa buena(ruta);
        const FondoMapa* f = buena.Obtener();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(buena.Obtener(), f);
        EXPECT_EQ(f->Bloques(), 3u);
        EXPECT_EQ(buena.TomarAviso(), "");
    }
    std::filesystem::remove_all(dir);
}

TEST(FuenteFondoMapa, JuntoAlProgramaOEnLaCarpetaInstalada)
{
    const auto dir = std::filesystem::temp_directory_path() / "navirox_ruta_fondo";
    std::filesystem::create_directories(dir / "bin");
    const std::string bin = (dir / "bin").string();
    EXPECT_EQ(RutaFondoMapa(bin), CarpetaInstalada(bin) + "mundo.bin");
    std::ofstream((dir / "bin" / "mundo.bin").string()) << "x";
    EXPECT_EQ(RutaFondoMapa(bin), ConSeparador(bin) + "mundo.bin");
    std::filesystem::remove_all(dir);
}

// ---- A view in picture coordinates.

namespace {

// One pixel per hundredth of a degree, the picture's top left at 6.5 N,
// 0 E: x = 100 lon, y = 650 - 100 lat.
VistaMapa VistaUnoAUno(float s = 650)
{
    VistaMapa v;
    v.Oeste = 0;
    v.Sur = 0;
    v.W = s;
    v.H = s;
    v.S = s;
    return v;
}

std::vector<std::pair<float, float>> PuntosDe(const FondoEnMapa& r, const FondoEnMapa::Trazo& t)
{
    std::vector<std::pair<float, float>> p;
    for (uint32_t i = 0; i < t.Cuantos; ++i)
        p.emplace_back(r.Puntos[t.Desde + i].X, r.Puntos[t.Desde + i].Y);
    return p;
}

using Pares = std::vector<std::pair<float, float>>;

}  // namespace

TEST(ProyectarFondo, IslaCercanaCostaYFrontera)
{
    const FondoMapa f(Archivo(Ejemplo()), "m");
    const FondoEnMapa r = ProyectarFondo(f, VistaUnoAUno(), 650, 650);
    ASSERT_TRUE(r.HayAgua);
    EXPECT_EQ(r.AguaIzquierda, 0);
    EXPECT_EQ(r.AguaArriba, 0);
    EXPECT_EQ(r.AguaDerecha, 650);
    EXPECT_EQ(r.AguaAbajo, 650);
    ASSERT_EQ(r.Areas.size(), 1u);  // the far square is not drawn near
    EXPECT_EQ(r.Areas[0].Nivel, 1);
    EXPECT_EQ(PuntosDe(r, r.Areas[0]), (Pares{{100, 550}, {200, 550}, {200, 450}, {100, 450}}));
    ASSERT_EQ(r.Costas.size(), 1u);
    EXPECT_EQ(PuntosDe(r, r.Costas[0]),
              (Pares{{200, 550}, {200, 450}, {100, 450}, {100, 550}, {200, 550}}));
    ASSERT_EQ(r.Fronteras.size(), 1u);
    EXPECT_EQ(PuntosDe(r, r.Fronteras[0]), (Pares{{300, 650}, {300, 250}}));
}

// A ring along its cell's sides fills but draws no coast there.
TEST(ProyectarFondo, BordesDeCelda)
{
    std::vector<BloquePrueba> b = Ejemplo();
    b[0].piezas.push_back({2, {{0, 0}, {5 * U, 0}, {5 * U, 3 * U}, {0, 3 * U}}});
    b[0].piezas.push_back({1, {{4 * U, 4 * U}, {9 * U / 2, 4 * U}, {9 * U / 2, 5 * U}}});
    const FondoMapa f(Archivo(b), "m");
    const FondoEnMapa r = ProyectarFondo(f, VistaUnoAUno(), 650, 650);
    ASSERT_EQ(r.Areas.size(), 3u);
    EXPECT_EQ(r.Areas[1].Nivel, 2);
    EXPECT_EQ(PuntosDe(r, r.Areas[1]), (Pares{{0, 650}, {500, 650}, {500, 350}, {0, 350}}));
    ASSERT_EQ(r.Costas.size(), 3u);
    EXPECT_EQ(PuntosDe(r, r.Costas[1]), (Pares{{500, 350}, {0, 350}}));  // its north edge only
    // The triangle's top corner is on the cell's north side, but no edge
    // runs along it: its whole outline is coast.
    EXPECT_EQ(PuntosDe(r, r.Areas[2]), (Pares{{400, 250}, {450, 250}, {450, 150}}));
    EXPECT_EQ(PuntosDe(r, r.Costas[2]), (Pares{{450, 250}, {450, 150}, {400, 250}, {450, 250}}));
}

// Across the picture's edge an area is cut two pixels beyond it, and its
// coast into the runs that lie on the picture.
TEST(ProyectarFondo, CorteEnElBordeDeLaImagen)
{
    const FondoMapa f(Archivo(Ejemplo()), "m");
    VistaMapa v = VistaUnoAUno();
    v.Oeste = 150;  // the picture starts at 1.5 E: x = 100 lon - 150
    const FondoEnMapa r = ProyectarFondo(f, v, 650, 650);
    ASSERT_EQ(r.Areas.size(), 1u);
    EXPECT_EQ(PuntosDe(r, r.Areas[0]), (Pares{{-2, 550}, {50, 550}, {50, 450}, {-2, 450}}));
    ASSERT_EQ(r.Costas.size(), 2u);
    EXPECT_EQ(PuntosDe(r, r.Costas[0]), (Pares{{50, 550}, {50, 450}, {-2, 450}}));
    EXPECT_EQ(PuntosDe(r, r.Costas[1]), (Pares{{-2, 550}, {50, 550}}));
}

TEST(ProyectarFondo, LejosSeDibujaLoLejanoYFueraDelMundoNoHayAgua)
{
    const FondoMapa f(Archivo(Ejemplo()), "m");
    VistaMapa v = VistaUnoAUno(kEscalaFondoCerca);
    v.Oeste = -1000;  // the frame from 10 W
    v.Sur = -1000;
    const FondoEnMapa lejos = ProyectarFondo(f, v, 650, 650);
    ASSERT_EQ(lejos.Areas.size(), 1u);
    // 650 pixels for 25 degrees: the square of 10 degrees about (0, 0).
    const float k = 650.0f / 2500;
    const Pares cuadrado = PuntosDe(lejos, lejos.Areas[0]);
    ASSERT_EQ(cuadrado.size(), 4u);
    EXPECT_FLOAT_EQ(cuadrado[0].first, 0);
    EXPECT_FLOAT_EQ(cuadrado[0].second, 650 - 0 * k);
    EXPECT_FLOAT_EQ(cuadrado[2].first, 2000 * k);
    EXPECT_FLOAT_EQ(cuadrado[2].second, 650 - 2000 * k);
    EXPECT_EQ(lejos.Fronteras.size(), 1u);

    // A frame wholly south of the world: nothing.
    v.Sur = -20000;
    const FondoEnMapa fuera = ProyectarFondo(f, v, 650, 650);
    EXPECT_FALSE(fuera.HayAgua);
    EXPECT_TRUE(fuera.Areas.empty() && fuera.Costas.empty() && fuera.Fronteras.empty());
}

// A far zoom and a strong one: the points stay near the picture, about one
// a pixel at most, whatever the scale.
TEST(ProyectarFondo, EscalasExtremas)
{
    const FondoMapa f = FondoMapa::Leer(kMundo);
    for (const float s : {1.0f, 30.0f, 740.0f, 5000.0f, 100000.0f, 3.0e7f}) {
        VistaMapa v = VistaUnoAUno(s);
        v.Oeste = -400;  // near Madrid
        v.Sur = 3900;
        const FondoEnMapa r = ProyectarFondo(f, v, 650, 650);
        for (const auto& p : r.Puntos) {
            ASSERT_GE(p.X, -2.01f) << s;
            ASSERT_LE(p.X, 652.01f) << s;
            ASSERT_GE(p.Y, -2.01f) << s;
            ASSERT_LE(p.Y, 652.01f) << s;
        }
        EXPECT_LT(r.Puntos.size(), 60000u) << s;
    }
}

// ---- The map passes the background to its canvas right after clearing the
// frame, when the switch is on and a background is given.

namespace {
class GrabadoraFondo : public LienzoMapa {
public:
    std::vector<std::string> orden;
    size_t areas = 0;
    void Dibujar(const Figura& f) override
    {
        orden.push_back(f.Tipo == TipoFigura::Borrar ? "borrar" : "figura");
    }
    void DibujarFondo(const FondoEnMapa& r) override
    {
        orden.push_back("fondo");
        areas = r.Areas.size();
    }
};

RegistroAeropuerto Aeropuerto(std::string id, std::string lat, std::string lon)
{
    return {std::move(id), "", std::move(lat), std::move(lon), "0"};
}
}  // namespace

TEST(ConstruirMapa, FondoSoloConSuInterruptorYSuArchivo)
{
    const FondoMapa f(Archivo(Ejemplo()), "m");
    Estado e;
    e.Salida = Aeropuerto("AAAA", "N1* 30.00'", "E1* 30.00'");
    e.Destino = Aeropuerto("BBBB", "N2* 00.00'", "E2* 00.00'");
    struct Caso {
        bool capa;
        const FondoMapa* fondo;
        bool dibujado;
    };
    for (const Caso& c :
         {Caso{false, &f, false}, Caso{true, nullptr, false}, Caso{true, &f, true}}) {
        e.CapaMapa = c.capa;
        GrabadoraFondo g;
        ConstruirMapa(e, g, 650, 650, c.fondo);
        ASSERT_GE(g.orden.size(), 3u);
        EXPECT_EQ(g.orden[0], "borrar");
        EXPECT_EQ(g.orden[1] == "fondo", c.dibujado);
        EXPECT_EQ(std::count(g.orden.begin(), g.orden.end(), "fondo"), c.dibujado ? 1 : 0);
        EXPECT_EQ(g.areas, c.dibujado ? 1u : 0u);
    }
}
