#pragma once
// A table of text columns with rows numbered from 1. The texts of all rows
// share one buffer and every field costs one end offset, so half a million
// rows cost the bytes of their texts plus four bytes a field. The table
// grows with its rows: there is no capacity.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

// A growing array of plain values in the platform's large memory (huge
// pages where there are any). Only what is written is ever touched.
template <class T>
class BloqueCrudo {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    BloqueCrudo() = default;
    BloqueCrudo(const BloqueCrudo& o) { Copiar(o); }
    BloqueCrudo(BloqueCrudo&& o) noexcept { Tomar(o); }
    BloqueCrudo& operator=(const BloqueCrudo& o)
    {
        if (this != &o) {
            BloqueCrudo copia(o);
            Soltar();
            Tomar(copia);
        }
        return *this;
    }
    BloqueCrudo& operator=(BloqueCrudo&& o) noexcept
    {
        if (this != &o) {
            Soltar();
            Tomar(o);
        }
        return *this;
    }
    ~BloqueCrudo() { Soltar(); }

    size_t size() const { return n_; }
    size_t capacity() const { return cap_; }
    const T* data() const { return p_; }
    const T& operator[](size_t i) const { return p_[i]; }
    void clear() { n_ = 0; }

    // Room for at least `n` values in all.
    void reserve(size_t n)
    {
        if (n > cap_) Crecer(n);
    }

    // `k` more values at the end, uninitialised, to be written by the caller.
    T* Anadir(size_t k)
    {
        if (k > cap_ - n_) Crecer(n_ + k < 2 * cap_ ? 2 * cap_ : n_ + k);
        T* r = p_ + n_;
        n_ += k;
        return r;
    }

    // Gives back the memory past the values in use.
    void Ajustar();

private:
    void Crecer(size_t n);
    void Soltar();
    void Copiar(const BloqueCrudo& o);
    void Tomar(BloqueCrudo& o)
    {
        p_ = o.p_;
        n_ = o.n_;
        cap_ = o.cap_;
        o.p_ = nullptr;
        o.n_ = o.cap_ = 0;
    }

    T* p_ = nullptr;
    size_t n_ = 0, cap_ = 0;
};

class TablaTexto;

// The rows of a table grouped by the text of one column, each group in row
// order: a search by that text visits its rows only, in the order a walk
// over the whole table would meet them.
class IndiceColumna {
public:
    IndiceColumna(const TablaTexto& t, int columna);
    // First row of `t` (the table it was made from) whose text equals
    // `texto`, or 0 when there is none.
    int32_t Primera(const TablaTexto& t, std::string_view texto) const;
    // The next row with the same text after `fila`, or 0.
    int32_t Siguiente(int32_t fila) const { return siguiente_[static_cast<size_t>(fila)]; }

private:
    // Open addressing; a slot holds the first and last row of one text and
    // the text's hash, so that a probe rarely has to read the table.
    struct Cubeta {
        int32_t primera = 0, ultima = 0;  // 0 when free
        uint32_t hash = 0;
    };
    int columna_;
    std::vector<Cubeta> cubetas_;
    std::vector<int32_t> siguiente_;  // by row: next row of the same text, 0 at the end
};

class TablaTexto {
public:
    explicit TablaTexto(int columnas) : columnas_(columnas) {}

    int32_t Cuenta() const { return cuenta_; }
    int Columnas() const { return columnas_; }

    void Vaciar();

    // Makes room for about `filas` more rows with about `bytes` more bytes
    // of text, so that a reader that knows its file's size fills the table
    // without moving it. Room that is never written costs address space only.
    void Reservar(int32_t filas, size_t bytes);

    // Appends a row with one text per column (missing ones empty, extra ones
    // ignored). Throws std::length_error past 4 GB of text or 2^31 rows.
    void Agregar(std::initializer_list<std::string_view> campos)
    {
        AgregarFila(campos.begin(), static_cast<int>(campos.size()));
    }
    void AgregarFila(const std::string_view* campos, int n);

    // Gives back the room reserved but not used; the loader calls it once a
    // file is read.
    void Ajustar();

    // Text of a field; fila from 1 to Cuenta(), columna from 1 to Columnas().
    std::string_view Campo(int32_t fila, int columna) const
    {
        const size_t i = static_cast<size_t>(fila - 1) * columnas_ + (columna - 1);
        const uint32_t ini = i == 0 ? 0 : fin_[i - 1];
        return std::string_view(texto_.data() + ini, fin_[i] - ini);
    }

    // The index of one column, made on first use and dropped when a row is
    // added or the table emptied. Not for use by two threads at once.
    const IndiceColumna& Indice(int columna) const;

private:
    int columnas_;
    int32_t cuenta_ = 0;
    BloqueCrudo<char> texto_;
    BloqueCrudo<uint32_t> fin_;  // end offset of every field, row after row
    // Shared by copies of a table, which hold the same rows.
    mutable std::shared_ptr<const IndiceColumna> indice_;
    mutable int columnaIndice_ = 0;
};

// A file that had more rows than its table holds: the first rows up to the
// capacity were kept, the rest skipped. Only the aircraft file has a
// capacity; the navigation tables grow with their files.
struct AvisoCapacidad {
    std::string Archivo;  // bare file name, e.g. "navaids.txt"
    int32_t Capacidad = 0;
};

// Column numbers of the navigation tables.
namespace ColAeropuerto {
enum { Ident = 1, Nombre, Latitud, Longitud, Elevacion };
}
namespace ColRadioayuda {
enum { Ident = 1, Nombre, Frecuencia, Tipo, Latitud, Longitud, Region };
}
namespace ColPoblacion {
enum { Nombre = 1, Latitud, Longitud };
}
// Niveles holds field 1 of every point line of the airway, in order, each
// followed by "|": the level band of that leg, "BASE-TOP" in hundreds of
// feet ("245-460|x|"); any other text ("x") sets no limit.
namespace ColAerovia {
enum { Descripcion = 1, Puntos, Latitudes, Niveles };
}

// The row counts at which earlier versions of the program cut the tables;
// files that reach past them now load whole. Tests use them to check that.
constexpr int32_t kCapacidadAeropuertos = 25000;
constexpr int32_t kCapacidadRadioayudas = 500000;
constexpr int32_t kCapacidadPoblaciones = 250000;
constexpr int32_t kCapacidadAerovias = 25000;
