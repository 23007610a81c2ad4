#pragma once
// What the readers of the sources collect, before it is turned into the
// navigation files. Internal to the importer.
#include "import/Importacion.h"

#include <string>
#include <vector>

// Rows left out, by reason, in the order the reasons came up.
struct Omisiones {
    std::vector<std::pair<std::string, int64_t>> Motivos;
    void Sumar(const std::string& motivo, int64_t n = 1);
};

inline constexpr const char* kCerrado = "cerrados";
inline constexpr const char* kSinPosicion = "sin posici\xF3n";
inline constexpr const char* kSinNombre = "sin nombre utilizable";
inline constexpr const char* kDuplicado = "duplicados";
inline constexpr const char* kFueraZona = "fuera de la zona";
inline constexpr const char* kOtroTipo = "de otro tipo";
inline constexpr const char* kPocaPoblacion = "con menos poblaci\xF3n";
inline constexpr const char* kSinPunto = "con un extremo desconocido";

struct AeropuertoLeido {
    std::string Ident, Nombre, Elevacion;
    int32_t Lat = 0, Lon = 0;
};

// A beacon as read; Tipo 1 (VOR), 2 (NDB) or 0 for stations that are not
// written (DME, TACAN) but may still be airway points.
struct RadioayudaLeida {
    std::string Ident, Nombre, Frecuencia, Region, Aeropuerto;
    int Tipo = 0;
    int Clase = 0;  // airway point kind of X-Plane's airway files: 2 NDB, 3 VHF
    int32_t Lat = 0, Lon = 0;
};

struct FijoLeido {
    std::string Ident, Region, Aeropuerto;
    int32_t Lat = 0, Lon = 0;
};

struct PuebloLeido {
    std::string Nombre;
    int32_t Lat = 0, Lon = 0;
};

// One end of an airway segment: with its position (older files) or only by
// identifier, region and kind (11 fix, 2 NDB, 3 VHF beacon).
struct ExtremoTramo {
    std::string Ident, Region;
    int Clase = 0;
    bool ConPosicion = false;
    int32_t Lat = 0, Lon = 0;
};

struct TramoLeido {
    ExtremoTramo A, B;
    std::string Nombres;       // "UN725-UN727"
    char Sentido = 'N';        // 'N' both ways, 'F' from A to B only, 'B' from B to A only
    int Base = -1, Tope = -1;  // level band, hundreds of feet; -1 when not given
};

// One source file read: its bare name and the licence line it states.
struct FuenteUsada {
    std::string Archivo, Licencia;
};

template <typename T>
struct Leidos {
    bool Hay = false;  // the source was read (even if it gave no row)
    std::vector<T> Filas;
    Omisiones Omitidas;
    std::vector<FuenteUsada> Fuentes;
};

struct Importacion::Datos {
    Leidos<AeropuertoLeido> AeropuertosXp, AeropuertosCsv;
    Leidos<RadioayudaLeida> RadioayudasXp, RadioayudasCsv;
    Leidos<FijoLeido> Fijos;
    Leidos<TramoLeido> Tramos;
    Leidos<PuebloLeido> Pueblos;
    std::string Ciclo;  // AIRAC cycle of the first X-Plane-style file that states one
};

// The bare name of a source file, as the notice names it: what follows the
// last "/" or "\\".
inline std::string NombreArchivo(const std::string& ruta)
{
    const size_t p = ruta.find_last_of("/\\");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

// A broken line of the last line read: throws ErrorImportacion naming it.
[[noreturn]] void FalloLinea(const FuenteLineas& f, const std::string& motivo);
