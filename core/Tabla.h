#pragma once
// A table of text columns with rows numbered from 1 and a fixed capacity.
// The texts of all rows share one buffer, so half a million rows cost the
// bytes of their texts plus one offset per field; nothing is reserved for
// rows that are not in use.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TablaTexto {
public:
    TablaTexto(int columnas, int32_t capacidad) : columnas_(columnas), capacidad_(capacidad) {}

    int32_t Cuenta() const { return cuenta_; }
    int32_t Capacidad() const { return capacidad_; }
    int Columnas() const { return columnas_; }
    bool Llena() const { return cuenta_ >= capacidad_; }

    void Vaciar();

    // Makes room for up to `filas` more rows (never past the capacity) with
    // about `bytes` more bytes of text, so that a reader that knows its
    // file's size fills the table without moving it. Room that is never
    // written costs address space only.
    void Reservar(int32_t filas, size_t bytes);

    // Appends a row with one text per column (missing ones empty). A full
    // table stores nothing and answers false.
    bool Agregar(std::initializer_list<std::string_view> campos);

    // Text of a field; fila from 1 to Cuenta(), columna from 1 to Columnas().
    std::string_view Campo(int32_t fila, int columna) const
    {
        const size_t i = static_cast<size_t>(fila - 1) * columnas_ + (columna - 1);
        const uint32_t ini = i == 0 ? 0 : fin_[i - 1];
        return std::string_view(texto_).substr(ini, fin_[i] - ini);
    }

    // Bytes held, for the benchmarks.
    size_t BytesUsados() const { return texto_.capacity() + fin_.capacity() * sizeof(uint32_t); }

private:
    int columnas_;
    int32_t capacidad_;
    int32_t cuenta_ = 0;
    std::string texto_;
    std::vector<uint32_t> fin_;  // end offset of every field, row after row
};

// A file that had more rows than its table holds: the first rows up to the
// capacity were kept, the rest skipped.
struct AvisoCapacidad {
    std::string Archivo;  // bare file name, e.g. "navaids.txt"
    int32_t Capacidad = 0;
};

// Column numbers of the navigation tables.
namespace ColAeropuerto { enum { Ident = 1, Nombre, Latitud, Longitud, Elevacion }; }
namespace ColRadioayuda { enum { Ident = 1, Nombre, Frecuencia, Tipo, Latitud, Longitud, Region }; }
namespace ColPoblacion { enum { Nombre = 1, Latitud, Longitud }; }
namespace ColAerovia { enum { Descripcion = 1, Puntos, Latitudes }; }

constexpr int32_t kCapacidadAeropuertos = 25000;
constexpr int32_t kCapacidadRadioayudas = 500000;
constexpr int32_t kCapacidadPoblaciones = 250000;
constexpr int32_t kCapacidadAerovias = 25000;
