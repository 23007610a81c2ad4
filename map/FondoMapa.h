#pragma once
// The world drawn under the map's layers: water (sea and lakes), land,
// coastlines and the borders between countries. They come from the
// program's own file mundo.bin, made from public data by
// tools/convertir_mundo.py, whose notes describe the format: blocks of
// areas (rings of levels 1 to 4: land, lake, island in a lake, pond in such
// an island) and of border lines, each block for the far views, the near
// ones or both, with its points inside a rectangular cell.
//
// Units: file coordinates are 1/1200 degree (X longitude east, Y latitude
// north); picture coordinates are pixels as in map/Mapa.h, as floats.
#include "map/Mapa.h"
#include "os/Memoria.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kArchivoFondoMapa = "mundo.bin";
inline constexpr int32_t kUnidadesGrado = 1200;

// Below this scale (hundredths of a degree across the 650-pixel frame: 25
// degrees) the near data are drawn, else the far ones.
inline constexpr float kEscalaFondoCerca = 2500.0f;

enum class DetalleFondo : uint8_t { Lejos = 1, Cerca = 2 };

struct PuntoFondo {
    int32_t X = 0, Y = 0;
    bool operator==(const PuntoFondo&) const = default;
};

// A rectangle in file units, edges included.
struct RectFondo {
    int32_t Oeste = 0, Sur = 0, Este = 0, Norte = 0;
    bool Toca(const RectFondo& o) const
    {
        return Oeste <= o.Este && o.Oeste <= Este && Sur <= o.Norte && o.Sur <= Norte;
    }
};

// One piece of the file as it is handed over by FondoMapa::Recorrer.
struct PiezaFondo {
    bool Frontera = false;  // a border line; else an area ring
    uint8_t Nivel = 0;      // of an area: 1 land, 2 lake, 3 island in a lake, 4 pond
    RectFondo Celda;        // the cell of its block: an area's edges along it are no coast
    RectFondo Caja;         // the smallest rectangle holding its points
    const PuntoFondo* Puntos = nullptr;  // valid only during the call
    size_t Cuantos = 0;
};

class FondoMapa {
public:
    // The whole file's bytes, checked through (signature, sums, every
    // piece). `ruta` names the file in the message of ErrorArchivo, thrown
    // in Spanish for bytes that are not a sound background file.
    FondoMapa(std::string bytes, const std::string& ruta);

    // Maps (or else reads) and checks the file; a missing, unreadable or
    // damaged file throws ErrorArchivo with the Spanish text the user is shown.
    static FondoMapa Leer(const std::string& ruta);

    // The pieces of the blocks for `detalle` whose cell meets `zona`, in the
    // file's order (so areas by level within a cell).
    void Recorrer(DetalleFondo detalle, const RectFondo& zona,
                  const std::function<void(const PiezaFondo&)>& visitar) const;

    size_t Bloques() const { return bloques_.size(); }

private:
    struct Bloque {
        uint8_t detalle = 0;
        bool fronteras = false;
        RectFondo celda;
        uint32_t desde = 0, largo = 0;
    };
    // Walks the pieces of one block, handing over those whose points meet
    // `zona` when kEntregar, else only checking them; false at the first fault.
    template <bool kEntregar>
    bool Piezas(const Bloque& b, const RectFondo& zona,
                const std::function<void(const PiezaFondo&)>* visitar) const;
    FondoMapa(std::unique_ptr<ArchivoMapeado> mapa, const std::string& ruta);
    void Comprobar(const std::string& ruta);
    std::string_view Datos() const { return mapa_ ? mapa_->Datos() : std::string_view(bytes_); }

    // The file mapped into memory (its pages come in a few faults, not one
    // for every 4 KB as read bytes would), or else its bytes read.
    std::unique_ptr<ArchivoMapeado> mapa_;
    std::string bytes_;
    std::vector<Bloque> bloques_;
};

// The sum a background file's header holds: of the bytes after the header,
// as little-endian 64-bit words (the last one padded with zeros), each mixed
// in by an invertible multiplication and shift.
uint64_t SumaFondoMapa(std::string_view cuerpo);

// The background file of the program, read the first time it is needed.
class FuenteFondoMapa {
public:
    explicit FuenteFondoMapa(std::string ruta) : ruta_(std::move(ruta)) {}

    // The background, or nullptr when its file cannot be read or is damaged;
    // the file is read at the first call only, whatever came of it.
    const FondoMapa* Obtener();
    // The Spanish message of a failed read, handed over once: the first
    // call after the failure returns it, later ones an empty text.
    std::string TomarAviso();

    const std::string& Ruta() const { return ruta_; }

private:
    std::string ruta_;
    bool leido_ = false;
    std::optional<FondoMapa> fondo_;
    std::string aviso_;
};

// The background file for an executable in `carpetaEjecutable`: beside it
// when it is there (the build folder, an unpacked archive), else in the
// installed share folder.
std::string RutaFondoMapa(const std::string& carpetaEjecutable);

// The background as one picture shows it, in drawing order.
struct FondoEnMapa {
    struct PuntoPixel {
        float X = 0, Y = 0;
    };
    // Points [Desde, Desde + Cuantos) of Puntos.
    struct Trazo {
        uint32_t Desde = 0, Cuantos = 0;
        uint8_t Nivel = 0;  // of an area
    };
    // The world's rectangle on the picture, painted as water first; empty
    // when the world is wholly off the picture.
    float AguaIzquierda = 0, AguaArriba = 0, AguaDerecha = 0, AguaAbajo = 0;
    bool HayAgua = false;
    std::vector<PuntoPixel> Puntos;
    std::vector<Trazo> Areas;      // closed, filled: odd levels land, even ones water
    std::vector<Trazo> Costas;     // open lines
    std::vector<Trazo> Fronteras;  // open lines
};

// The background of the view on a picture of anchoImagen x altoImagen
// pixels, through the map's own projection: far or near data by the scale,
// pieces off the picture left out, the rest cut to a little more than the
// picture and thinned to about a point a pixel.
FondoEnMapa ProyectarFondo(const FondoMapa& fondo, const VistaMapa& v, int anchoImagen,
                           int altoImagen);
