/*
 * Loads a binary world-map file, checks all of it once, then projects its pieces into picture
 * pixels. Leer prefers a memory-mapped file and otherwise reads the whole file into a string.
 * Comprobar checks the header, a checksum over the body and every index entry, then decodes each
 * block without delivering it, so later Recorrer calls cannot fail. Recorrer decodes only the
 * blocks whose detail bits and cell match, and passes on the pieces touching a zone.
 * ProyectarFondo turns those pieces into clipped area rings, border lines and coast lines split at
 * cell sides; FuenteFondoMapa reads the file lazily and turns a failure into a notice.
 */
#include "map/FondoMapa.h"

#include "base/Errores.h"
#include "core/Ubicacion.h"
#include "map/Recorte.h"
#include "os/Plataforma.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace {

// A file must begin with exactly these eight bytes.
constexpr char kFirma[8] = {'N', 'V', 'X', 'M', 'U', 'N', 'D', 'O'};
constexpr size_t kCabecera = 32, kEntradaIndice = 28;
// The world's limits in file units: 180 and 90 degrees.
constexpr int32_t kMundoX = 180 * kUnidadesGrado, kMundoY = 90 * kUnidadesGrado;

// Little-endian whatever the host order, e.g. bytes 01 02 00 00 give 0x201 = 513.
uint32_t U32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint64_t U64(const unsigned char* p) { return U32(p) | static_cast<uint64_t>(U32(p + 4)) << 32; }
// The 32 bits taken as two's complement: bytes FF FF FF FF give -1.
int32_t I32(const unsigned char* p) { return static_cast<int32_t>(U32(p)); }

std::string TextoDanado(const std::string& ruta)
{
    return "El fondo del mapa (" + ruta +
           ") est\xE1"
           " da\xF1"
           "ado: el mapa se dibuja sin fondo.";
}

// An unsigned LEB128 number of at most 32 bits at p, which moves past it;
// false when it runs past `fin` or is longer.
inline bool Varint(const unsigned char*& p, const unsigned char* fin, uint32_t& v)
{
    if (p != fin && *p < 0x80) {  // most numbers of the file: one byte
        v = *p++;
        return true;
    }
    uint64_t r = 0;
    // At most five bytes (shifts 0 to 28); a fifth byte with higher bits set pushes r past
    // UINT32_MAX and fails, and a continuation bit on the fifth fails at the end. Bytes AC 02 give
    // 0x2C + (2 << 7) = 300.
    for (unsigned desplaza = 0; desplaza < 35; desplaza += 7) {
        if (p == fin) return false;
        const uint8_t b = *p++;
        r |= static_cast<uint64_t>(b & 0x7F) << desplaza;
        if (!(b & 0x80)) {
            if (r > UINT32_MAX) return false;
            v = static_cast<uint32_t>(r);
            return true;
        }
    }
    return false;
}

// A zigzag-coded signed number: 0, -1, 1, -2, ... as 0, 1, 2, 3, ...
inline bool Zigzag(const unsigned char*& p, const unsigned char* fin, int64_t& v)
{
    uint32_t u;
    if (!Varint(p, fin, u)) return false;
    // u = 4 gives 2, u = 5 gives -2 - 1 = -3; any 32-bit u fits in int64 without overflow.
    v = (u & 1) ? -static_cast<int64_t>(u >> 1) - 1 : static_cast<int64_t>(u >> 1);
    return true;
}

}  // namespace

FondoMapa::FondoMapa(std::string bytes, const std::string& ruta) : bytes_(std::move(bytes))
{
    Comprobar(ruta);
}

FondoMapa::FondoMapa(std::unique_ptr<ArchivoMapeado> mapa, const std::string& ruta)
    : mapa_(std::move(mapa))
{
    Comprobar(ruta);
}

void FondoMapa::Comprobar(const std::string& ruta)
{
    const std::string_view archivo = Datos();
    const auto* p = reinterpret_cast<const unsigned char*>(archivo.data());
    const size_t n = archivo.size();
    auto danado = [&] { return ErrorArchivo(TextoDanado(ruta), ruta); };
    // Header: signature, then version (bytes 8-9), units per degree (10-11), block count (12-15),
    // body checksum (16-23) and total file length (24-27).
    if (n < kCabecera || std::memcmp(p, kFirma, sizeof kFirma) != 0) throw danado();
    const uint32_t version = static_cast<uint32_t>(p[8] | p[9] << 8);
    const uint32_t unidades = static_cast<uint32_t>(p[10] | p[11] << 8);
    const uint32_t bloques = U32(p + 12);
    // The stored length must equal the real size, so a cut or extended file is refused.
    if (version != 1 || unidades != kUnidadesGrado || U32(p + 24) != n) throw danado();
    if (SumaFondoMapa(archivo.substr(kCabecera)) != U64(p + 16)) throw danado();
    // Divided rather than multiplied so that a huge count cannot overflow: 88 bytes leave room for
    // (88 - 32) / 28 = 2 entries.
    if (bloques > (n - kCabecera) / kEntradaIndice) throw danado();
    // Block data may start only after the index, and every block must lie within [datos, n].
    const size_t datos = kCabecera + kEntradaIndice * bloques;
    bloques_.reserve(bloques);
    for (uint32_t i = 0; i < bloques; ++i) {
        const unsigned char* e = p + kCabecera + kEntradaIndice * i;
        Bloque b;
        // Entry: detail bits (byte 0), border flag (byte 1), cell west, south, east, north (4-19),
        // data start (20) and length (24).
        b.detalle = e[0];
        b.fronteras = e[1] == 1;
        b.celda = {I32(e + 4), I32(e + 8), I32(e + 12), I32(e + 16)};
        b.desde = U32(e + 20);
        b.largo = U32(e + 24);
        const RectFondo& c = b.celda;
        // Detail must be 1 to 3, the flag 0 or 1, and the cell not inverted and inside the world;
        // the length test is written as largo > n - desde so it cannot overflow.
        if (b.detalle == 0 || b.detalle > 3 || e[1] > 1 || c.Oeste > c.Este || c.Sur > c.Norte ||
            c.Oeste < -kMundoX || c.Este > kMundoX || c.Sur < -kMundoY || c.Norte > kMundoY ||
            b.desde < datos || b.desde > n || b.largo > n - b.desde)
            throw danado();
        bloques_.push_back(b);
    }
    // A dry run with kEntregar false decodes every point of every block without storing it, so a
    // bad piece is found now rather than while drawing.
    for (const Bloque& b : bloques_)
        if (!Piezas<false>(b, b.celda, nullptr)) throw danado();
}

FondoMapa FondoMapa::Leer(const std::string& ruta)
{
    // A pipe or a device of that name would be waited on for ever.
    std::error_code ec;
    // The error_code form leaves ec set instead of throwing; a missing file skips this test and
    // fails when it is opened.
    const auto estado = std::filesystem::status(RutaSistema(ruta), ec);
    if (!ec && std::filesystem::exists(estado) && !std::filesystem::is_regular_file(estado))
        throw ErrorArchivo("No se puede abrir el fondo del mapa (" + RutaEnTexto(ruta) +
                               "): no es un archivo normal. El mapa se dibuja sin fondo.",
                           ruta);
    // When no mapping can be made, the file is read through a stream instead.
    if (auto mapa = ArchivoMapeado::Abrir(ruta)) return FondoMapa(std::move(mapa), ruta);
    std::ifstream f(RutaSistema(ruta), std::ios::binary);
    if (!f)
        throw ErrorArchivo(
            "No se puede abrir el fondo del mapa (" + ruta + "): el mapa se dibuja sin fondo.",
            ruta);
    // Read whole at once: the file is about 1.5 MB.
    f.seekg(0, std::ios::end);
    const std::streamoff largo = f.tellg();
    f.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, which is caught here.
    if (!f || largo < 0) throw ErrorArchivo(TextoDanado(ruta), ruta);
    std::string bytes(static_cast<size_t>(largo), '\0');
    if (!f.read(bytes.data(), largo)) throw ErrorArchivo(TextoDanado(ruta), ruta);
    return FondoMapa(std::move(bytes), ruta);
}

template <bool kEntregar>
bool FondoMapa::Piezas(const Bloque& b, const RectFondo& zona,
                       const std::function<void(const PiezaFondo&)>* visitar) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(Datos().data()) + b.desde;
    const unsigned char* const fin = p + b.largo;
    const RectFondo& celda = b.celda;
    std::vector<PuntoFondo> puntos;
    while (p != fin) {
        // A piece is one level byte, a varint point count, then that many pairs of zigzag deltas
        // from the cell's south-west corner.
        const uint8_t nivel = *p++;
        uint32_t cuantos;
        if (!Varint(p, fin, cuantos)) return false;
        // Border pieces are open lines (level 0, two points or more); area pieces are rings (level
        // 1 to 4, three points or more).
        if (b.fronteras ? nivel != 0 || cuantos < 2 : nivel < 1 || nivel > 4 || cuantos < 3)
            return false;
        // Each point takes at least two bytes, so with 10 bytes left a count of 6 is refused; this
        // also bounds the resize below.
        if (cuantos > static_cast<size_t>(fin - p) / 2) return false;  // two bytes a point at least
        if constexpr (kEntregar) puntos.resize(cuantos);
        RectFondo caja{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        // From the cell's corner: inside while 0 <= x <= ancho, 0 <= y <= alto.
        const uint64_t ancho = static_cast<uint64_t>(int64_t{celda.Este} - celda.Oeste);
        const uint64_t alto = static_cast<uint64_t>(int64_t{celda.Norte} - celda.Sur);
        int64_t x = 0, y = 0;
        for (uint32_t i = 0; i < cuantos; ++i) {
            int64_t dx, dy;
            if (!Zigzag(p, fin, dx) || !Zigzag(p, fin, dy)) return false;
            x += dx;
            y += dy;
            // A negative x turns into a huge unsigned value, so one test refuses both sides; since
            // x stays within the cell after each step, adding the next delta cannot overflow.
            if (static_cast<uint64_t>(x) > ancho || static_cast<uint64_t>(y) > alto) return false;
            if constexpr (kEntregar) {
                // Back to absolute units by adding the corner; the result is inside the world, so
                // it fits int32.
                const PuntoFondo q{static_cast<int32_t>(x + celda.Oeste),
                                   static_cast<int32_t>(y + celda.Sur)};
                puntos[i] = q;
                caja.Oeste = std::min(caja.Oeste, q.X);
                caja.Este = std::max(caja.Este, q.X);
                caja.Sur = std::min(caja.Sur, q.Y);
                caja.Norte = std::max(caja.Norte, q.Y);
            }
        }
        if constexpr (kEntregar) {
            // Only pieces whose box touches the zone reach the visitor; Puntos points into the
            // reused vector and is valid only during that call.
            if (caja.Toca(zona)) {
                PiezaFondo pieza;
                pieza.Frontera = b.fronteras;
                pieza.Nivel = nivel;
                pieza.Celda = celda;
                pieza.Caja = caja;
                pieza.Puntos = puntos.data();
                pieza.Cuantos = puntos.size();
                (*visitar)(pieza);
            }
        }
    }
    return true;
}

void FondoMapa::Recorrer(DetalleFondo detalle, const RectFondo& zona,
                         const std::function<void(const PiezaFondo&)>& visitar) const
{
    // A block is decoded when its detail bits share a bit with the request and its cell touches
    // the zone.
    for (const Bloque& b : bloques_)
        if ((b.detalle & static_cast<uint8_t>(detalle)) && b.celda.Toca(zona))
            Piezas<true>(b, zona, &visitar);  // checked when read: cannot fail
}

uint64_t SumaFondoMapa(std::string_view cuerpo)
{
    const auto* p = reinterpret_cast<const unsigned char*>(cuerpo.data());
    const size_t n = cuerpo.size();
    // The body is mixed in 8-byte little-endian words, the last one padded with zeros; the length
    // is in the seed, so trailing zero bytes still change the sum.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (size_t i = 0; i < n; i += 8) {
        uint64_t w = 0;
        if (i + 8 <= n) {
            w = U64(p + i);
        } else {
            for (size_t k = 0; i + k < n; ++k) w |= static_cast<uint64_t>(p[i + k]) << (8 * k);
        }
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
    }
    return h;
}

const FondoMapa* FuenteFondoMapa::Obtener()
{
    // Marked before the attempt, so a failing file is tried once; later calls return null with no
    // new notice.
    if (!leido_) {
        leido_ = true;
        try {
            fondo_.emplace(FondoMapa::Leer(ruta_));
        } catch (const std::bad_alloc&) {
            // Running out of memory gets a text of its own; other errors, ErrorArchivo included,
            // pass on their what().
            aviso_ = "No hay memoria para el fondo del mapa: el mapa se dibuja sin fondo.";
        } catch (const std::exception& e) {
            aviso_ = e.what();
        }
    }
    return fondo_ ? &*fondo_ : nullptr;
}

std::string FuenteFondoMapa::TomarAviso() { return std::exchange(aviso_, std::string()); }

std::string RutaFondoMapa(const std::string& carpetaEjecutable)
{
    // A regular file beside the executable is preferred; otherwise the installed folder's path is
    // returned without checking it.
    const std::string junto = ConSeparador(carpetaEjecutable) + kArchivoFondoMapa;
    std::error_code ec;
    if (std::filesystem::is_regular_file(RutaSistema(junto), ec)) return junto;
    return CarpetaInstalada(carpetaEjecutable) + kArchivoFondoMapa;
}

namespace {

// Pixel coordinates while cutting: doubles, as a far zoom puts points
// millions of pixels away and floats would move the cuts.
struct Px {
    double X, Y;
};

// Pieces are cut to the picture plus this margin, so that no cut edge shows.
constexpr double kMargenFondo = 2;
// Of consecutive points closer than this on both axes, in pixels, only the
// first is kept.
constexpr double kPasoFondo = 0.75;

class Proyeccion {
public:
    Proyeccion(const VistaMapa& v, int ancho, int alto) : ancho_(ancho), alto_(alto)
    {
        // As the map's projection: x = margin + 650 (lon * 100 - Oeste) / S,
        // y = 650 - 650 (lat * 100 - Sur) / S - margin; lon * 100 = X / 12.
        const double s = v.S;
        const double margenX = (650.0 - 650.0 * static_cast<double>(v.W) / s) / 2.0;
        const double margenY = (650.0 - 650.0 * static_cast<double>(v.H) / s) / 2.0;
        // a_ is pixels per file unit; y is subtracted because pixel rows grow downwards.
        a_ = 650.0 / (s * (kUnidadesGrado / 100.0));
        bx_ = margenX - 650.0 * static_cast<double>(v.Oeste) / s;
        by_ = 650.0 + 650.0 * static_cast<double>(v.Sur) / s - margenY;
    }
    Px operator()(PuntoFondo p) const { return {a_ * p.X + bx_, by_ - a_ * p.Y}; }

    // The file rectangle that the picture plus the margin shows, held to
    // the world.
    RectFondo Zona() const
    {
        // Inverse of operator(): pixels back to file units.
        auto x = [&](double px) { return (px - bx_) / a_; };
        auto y = [&](double py) { return (by_ - py) / a_; };
        // Clamped to one unit beyond the world before casting, so a far zoom cannot overflow
        // int32.
        auto entero = [](double v, int32_t limite) {
            return static_cast<int32_t>(std::clamp(v, -static_cast<double>(limite) - 1.0,
                                                   static_cast<double>(limite) + 1.0));
        };
        // One pixel wider than the cut margin on each side; the south edge comes from the bottom
        // row (alto_ + m), and floor and ceil round outwards.
        const double m = kMargenFondo + 1;
        return {entero(std::floor(x(-m)), kMundoX), entero(std::floor(y(alto_ + m)), kMundoY),
                entero(std::ceil(x(ancho_ + m)), kMundoX), entero(std::ceil(y(-m)), kMundoY)};
    }

private:
    int ancho_, alto_;
    double a_, bx_, by_;
};

// Sutherland-Hodgman against one side of the rectangle: `dentro` says
// whether a point is on the kept side, `cruce` gives the point where an edge
// crosses the side.
template <typename Dentro, typename Cruce>
void CortarLado(const std::vector<Px>& entra, std::vector<Px>& sale, Dentro dentro, Cruce cruce)
{
    // Each edge runs from the previous point (the last one for i = 0) to b: inside to inside keeps
    // b, outside to inside adds the crossing and b, inside to outside adds only the crossing.
    // Crossings are computed only across the side, so their division is never by zero.
    sale.clear();
    const size_t n = entra.size();
    for (size_t i = 0; i < n; ++i) {
        const Px& a = entra[(i + n - 1) % n];
        const Px& b = entra[i];
        const bool da = dentro(a), db = dentro(b);
        if (db) {
            if (!da) sale.push_back(cruce(a, b));
            sale.push_back(b);
        } else if (da) {
            sale.push_back(cruce(a, b));
        }
    }
}

// The ring cut to the rectangle [x0, x1] x [y0, y1]; what is left runs
// along the rectangle's sides where the ring went out of it.
void CortarAnillo(std::vector<Px>& anillo, std::vector<Px>& otro, double x0, double y0, double x1,
                  double y1)
{
    auto enX = [](double x) {
        return [x](const Px& a, const Px& b) {
            return Px{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
        };
    };
    auto enY = [](double y) {
        return [y](const Px& a, const Px& b) {
            return Px{a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y};
        };
    };
    // Four passes alternate between the two buffers, so the result ends in `anillo`; `otro` is
    // only scratch space.
    CortarLado(
        anillo, otro, [x0](const Px& p) { return p.X >= x0; }, enX(x0));
    CortarLado(
        otro, anillo, [x1](const Px& p) { return p.X <= x1; }, enX(x1));
    CortarLado(
        anillo, otro, [y0](const Px& p) { return p.Y >= y0; }, enY(y0));
    CortarLado(
        otro, anillo, [y1](const Px& p) { return p.Y <= y1; }, enY(y1));
}

bool Cerca(const Px& a, const Px& b)
{
    return std::fabs(a.X - b.X) < kPasoFondo && std::fabs(a.Y - b.Y) < kPasoFondo;
}

class Constructor {
public:
    Constructor(FondoEnMapa& r, int ancho, int alto)
        : r_(r)
        , x0_(-kMargenFondo)
        , y0_(-kMargenFondo)
        , x1_(ancho + kMargenFondo)
        , y1_(alto + kMargenFondo)
    {
    }

    // An area ring: thinned, cut, filled.
    void Area(const std::vector<Px>& puntos, uint8_t nivel)
    {
        // A point within kPasoFondo of the last kept one is dropped: (0,0), (0.5,0.2), (10,0)
        // keeps (0,0) and (10,0). Points near the start are then removed from the end, so the ring
        // does not close on a near duplicate.
        a_.clear();
        for (const Px& p : puntos)
            if (a_.empty() || !Cerca(a_.back(), p)) a_.push_back(p);
        while (a_.size() > 1 && Cerca(a_.back(), a_.front())) a_.pop_back();
        if (a_.size() < 3) return;
        CortarAnillo(a_, b_, x0_, y0_, x1_, y1_);
        // A ring lying wholly outside the rectangle is empty after the cut.
        if (a_.size() < 3) return;
        // Start in r_.Puntos, point count and level; the points are turned to float only after
        // cutting.
        FondoEnMapa::Trazo t{static_cast<uint32_t>(r_.Puntos.size()),
                             static_cast<uint32_t>(a_.size()), nivel};
        for (const Px& p : a_)
            r_.Puntos.push_back({static_cast<float>(p.X), static_cast<float>(p.Y)});
        r_.Areas.push_back(t);
    }

    // An open line: thinned, then cut into the runs that lie on the picture.
    void Linea(const std::vector<Px>& puntos, std::vector<FondoEnMapa::Trazo>& destino)
    {
        a_.clear();
        // The last point is always kept, so the line still ends where it should.
        for (size_t i = 0; i < puntos.size(); ++i)
            if (a_.empty() || i + 1 == puntos.size() || !Cerca(a_.back(), puntos[i]))
                a_.push_back(puntos[i]);
        bool abierta = false;
        // A segment for which RecortarSegmento returns false is skipped and ends the current run.
        for (size_t i = 0; i + 1 < a_.size(); ++i) {
            Px a = a_[i], b = a_[i + 1];
            if (!RecortarSegmento(a.X, a.Y, b.X, b.Y, x0_, y0_, x1_, y1_)) {
                abierta = false;
                continue;
            }
            // A run goes on only if the previous segment kept its end and this one kept its start;
            // otherwise a new Trazo is opened at the current end of r_.Puntos. Three segments
            // inside give one run of 4 points; one leaving the picture in the middle splits the
            // line into two runs.
            const bool entero = a.X == a_[i].X && a.Y == a_[i].Y;
            if (!abierta || !entero) {
                destino.push_back({static_cast<uint32_t>(r_.Puntos.size()), 0, 0});
                Anadir(a, destino);
            }
            Anadir(b, destino);
            abierta = b.X == a_[i + 1].X && b.Y == a_[i + 1].Y;
        }
    }

private:
    void Anadir(const Px& p, std::vector<FondoEnMapa::Trazo>& destino)
    {
        r_.Puntos.push_back({static_cast<float>(p.X), static_cast<float>(p.Y)});
        ++destino.back().Cuantos;
    }

    FondoEnMapa& r_;
    double x0_, y0_, x1_, y1_;
    std::vector<Px> a_, b_;
};

// An edge along its cell's side only cuts the world into cells.
bool EnBordeCelda(PuntoFondo a, PuntoFondo b, const RectFondo& c)
{
    // True for a vertical edge on the cell's west or east side, or a horizontal one on its south
    // or north side.
    return (a.X == b.X && (a.X == c.Oeste || a.X == c.Este)) ||
           (a.Y == b.Y && (a.Y == c.Sur || a.Y == c.Norte));
}

}  // namespace

FondoEnMapa ProyectarFondo(const FondoMapa& fondo, const VistaMapa& v, int anchoImagen,
                           int altoImagen)
{
    FondoEnMapa r;
    const Proyeccion proyectar(v, anchoImagen, altoImagen);
    {
        // The water is the world's rectangle clipped to the picture; when none of it shows,
        // nothing is drawn and no file data is read.
        const Px no = proyectar({-kMundoX, kMundoY}), se = proyectar({kMundoX, -kMundoY});
        const double izq = std::max(no.X, 0.0), arr = std::max(no.Y, 0.0);
        const double der = std::min(se.X, static_cast<double>(anchoImagen));
        const double aba = std::min(se.Y, static_cast<double>(altoImagen));
        r.HayAgua = izq < der && arr < aba;
        if (r.HayAgua) {
            r.AguaIzquierda = static_cast<float>(izq);
            r.AguaArriba = static_cast<float>(arr);
            r.AguaDerecha = static_cast<float>(der);
            r.AguaAbajo = static_cast<float>(aba);
        }
    }
    if (!r.HayAgua) return r;

    // The detail level is chosen by comparing the view scale with kEscalaFondoCerca.
    const DetalleFondo detalle =
        v.S < kEscalaFondoCerca ? DetalleFondo::Cerca : DetalleFondo::Lejos;
    Constructor c(r, anchoImagen, altoImagen);
    std::vector<Px> px, tramo;
    // px and tramo are reused across pieces, so they are not reallocated for each one.
    fondo.Recorrer(detalle, proyectar.Zona(), [&](const PiezaFondo& pieza) {
        const size_t n = pieza.Cuantos;
        px.resize(n);
        for (size_t i = 0; i < n; ++i) px[i] = proyectar(pieza.Puntos[i]);
        if (pieza.Frontera) {
            c.Linea(px, r.Fronteras);
            return;
        }
        c.Area(px, pieza.Nivel);
        // The coast: the ring's edges but those along the cell's sides, as
        // open lines from the first edge after such a side round the ring.
        size_t primera = 0;
        // Starting after an edge along a cell side keeps a coast run from being split at the
        // ring's first point; when no such edge exists, the whole ring is coast.
        while (primera < n &&
               !EnBordeCelda(pieza.Puntos[primera], pieza.Puntos[(primera + 1) % n], pieza.Celda))
            ++primera;
        const bool entera = primera == n;
        tramo.clear();
        // Each of the n edges is visited once. With an entire ring (primera == n), i runs 1, 2,
        // ..., n - 1, 0, so the line closes back on its start.
        for (size_t k = 1; k <= n; ++k) {
            const size_t i = (primera + k) % n, j = (i + 1) % n;
            if (!entera && EnBordeCelda(pieza.Puntos[i], pieza.Puntos[j], pieza.Celda)) {
                if (tramo.size() > 1) c.Linea(tramo, r.Costas);
                tramo.clear();
                continue;
            }
            if (tramo.empty()) tramo.push_back(px[i]);
            tramo.push_back(px[j]);
        }
        if (tramo.size() > 1) c.Linea(tramo, r.Costas);
    });
    return r;
}
