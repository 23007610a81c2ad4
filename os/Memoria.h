#pragma once
// The few services of the operating system that the loader uses for speed:
// large blocks of memory in huge pages and files mapped into memory. Each
// has a plain fallback, so the program behaves the same everywhere and is
// only slower where the system lacks them.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Memory for large tables. Linux: anonymous pages aligned to 2 MB and marked
// for transparent huge pages, so that filling 50 MB costs a few dozen page
// faults instead of thousands; growing moves the pages, not the bytes.
// Elsewhere: the C allocator. Failures throw std::bad_alloc.
void* ReservarMemoria(size_t bytes);
void* AmpliarMemoria(void* p, size_t usados, size_t viejo, size_t nuevo);
void LiberarMemoria(void* p, size_t bytes);
// Gives back the pages of [desde, hasta) that were touched but are no longer
// needed (the unused tail of a block that turned out too large). Only a hint.
void DevolverMemoria(void* p, size_t desde, size_t hasta);

// Rounds a size up to what ReservarMemoria and AmpliarMemoria really give.
size_t TamanoMemoria(size_t bytes);

// Zero-filled scratch memory for one piece of work, given back at the end of
// the scope. Linux: from 1 MB up, in huge pages straight from the system, as
// a fresh page costs a fault the first time it is touched and a huge page
// costs one fault for 512 small ones. Elsewhere: the C allocator.
// Failures throw std::bad_alloc.
class MemoriaTemporal {
public:
    MemoriaTemporal() = default;
    explicit MemoriaTemporal(size_t bytes);
    ~MemoriaTemporal() { Soltar(); }
    MemoriaTemporal(MemoriaTemporal&& o) noexcept : p_(o.p_), bytes_(o.bytes_), mapeada_(o.mapeada_)
    {
        o.p_ = nullptr;
        o.bytes_ = 0;
    }
    MemoriaTemporal& operator=(MemoriaTemporal&& o) noexcept
    {
        if (this != &o) {
            Soltar();
            p_ = o.p_;
            bytes_ = o.bytes_;
            mapeada_ = o.mapeada_;
            o.p_ = nullptr;
            o.bytes_ = 0;
        }
        return *this;
    }
    MemoriaTemporal(const MemoriaTemporal&) = delete;
    MemoriaTemporal& operator=(const MemoriaTemporal&) = delete;

    void* Datos() const { return p_; }

private:
    void Soltar();
    void* p_ = nullptr;
    size_t bytes_ = 0;
    bool mapeada_ = false;
};

// Blocks for large arrays made in one go and kept a while (the airway
// graph): from 1 MB up in huge pages straight from the system, as a fresh
// small page costs a fault the first time it is touched; smaller ones, and
// all of them elsewhere, from the C allocator. LiberarBloque takes the size
// given to ReservarBloque. Failures throw std::bad_alloc.
void* ReservarBloque(size_t bytes);
void LiberarBloque(void* p, size_t bytes) noexcept;

template <class T>
struct AsignadorBloques {
    using value_type = T;
    AsignadorBloques() = default;
    template <class U>
    AsignadorBloques(const AsignadorBloques<U>&) noexcept
    {
    }
    T* allocate(size_t n) { return static_cast<T*>(ReservarBloque(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { LiberarBloque(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const AsignadorBloques<U>&) const noexcept
    {
        return true;
    }
};
template <class T>
using VectorBloques = std::vector<T, AsignadorBloques<T>>;

// A whole file, read-only, as one range of bytes mapped into memory.
class ArchivoMapeado {
public:
    // Null when the file cannot be mapped (missing, a folder, locked, not a
    // plain file, or a system without mapping): the caller then reads it as
    // a stream, which also gives the user's text for the failure.
    static std::unique_ptr<ArchivoMapeado> Abrir(const std::string& ruta);
    ~ArchivoMapeado();
    ArchivoMapeado(const ArchivoMapeado&) = delete;
    ArchivoMapeado& operator=(const ArchivoMapeado&) = delete;

    std::string_view Datos() const { return {datos_, bytes_}; }

    // The bytes before `hasta` will not be read again soon: their pages may
    // leave memory (reading them later still works, from the file). Keeps a
    // long file from being resident all at once while it is parsed.
    void Soltar(size_t hasta);

private:
    ArchivoMapeado() = default;
    const char* datos_ = nullptr;
    size_t bytes_ = 0;
    size_t soltado_ = 0;  // bytes already let go, a whole number of pages
};
