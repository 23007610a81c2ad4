#include "core/Tabla.h"

#include "os/Memoria.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

template <class T>
void BloqueCrudo<T>::Crecer(size_t n)
{
    if (n > std::numeric_limits<size_t>::max() / sizeof(T) / 2) throw std::bad_alloc();
    // The platform rounds up (to 2 MB on Linux): all of it is usable.
    const size_t bytes = TamanoMemoria(n * sizeof(T));
    p_ = static_cast<T*>(AmpliarMemoria(p_, n_ * sizeof(T), cap_ * sizeof(T), bytes));
    cap_ = bytes / sizeof(T);
}

template <class T>
void BloqueCrudo<T>::Soltar()
{
    LiberarMemoria(p_, cap_ * sizeof(T));
    p_ = nullptr;
    n_ = cap_ = 0;
}

template <class T>
void BloqueCrudo<T>::Copiar(const BloqueCrudo& o)
{
    if (o.n_ == 0) return;
    Crecer(o.n_);
    std::memcpy(p_, o.p_, o.n_ * sizeof(T));
    n_ = o.n_;
}

template <class T>
void BloqueCrudo<T>::Ajustar()
{
    if (p_) DevolverMemoria(p_, n_ * sizeof(T), cap_ * sizeof(T));
}

template class BloqueCrudo<char>;
template class BloqueCrudo<uint32_t>;

namespace {
// FNV-1a: identifiers are a few bytes long.
uint32_t Hash(std::string_view t)
{
    uint32_t h = 2166136261u;
    for (const char c : t) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}
}  // namespace

IndiceColumna::IndiceColumna(const TablaTexto& t, int columna) : columna_(columna)
{
    size_t n = 16;
    while (n < 2 * static_cast<size_t>(t.Cuenta())) n *= 2;
    cubetas_.assign(n, Cubeta{});
    siguiente_.assign(static_cast<size_t>(t.Cuenta()) + 1, 0);
    // The hashes first, in one pass over the table, so that the slot of a
    // row some rows ahead can be asked for before it is needed: the slots
    // are met in random order and would otherwise wait on memory each time.
    std::vector<uint32_t> hashes(static_cast<size_t>(t.Cuenta()) + 1);
    for (int32_t fila = 1; fila <= t.Cuenta(); ++fila)
        hashes[static_cast<size_t>(fila)] = Hash(t.Campo(fila, columna));
    constexpr int32_t kAdelanto = 16;
    for (int32_t fila = 1; fila <= t.Cuenta(); ++fila) {
#if defined(__GNUC__)
        if (fila + kAdelanto <= t.Cuenta())
            __builtin_prefetch(&cubetas_[hashes[static_cast<size_t>(fila + kAdelanto)] & (n - 1)]);
#endif
        const std::string_view texto = t.Campo(fila, columna);
        const uint32_t h = hashes[static_cast<size_t>(fila)];
        size_t i = h & (n - 1);
        while (cubetas_[i].primera != 0 &&
               (cubetas_[i].hash != h || t.Campo(cubetas_[i].primera, columna) != texto))
            i = (i + 1) & (n - 1);
        Cubeta& c = cubetas_[i];
        if (c.primera == 0) {
            c.primera = fila;
            c.hash = h;
        } else {
            siguiente_[static_cast<size_t>(c.ultima)] = fila;
        }
        c.ultima = fila;
    }
}

int32_t IndiceColumna::Primera(const TablaTexto& t, std::string_view texto) const
{
    const size_t n = cubetas_.size();
    const uint32_t h = Hash(texto);
    size_t i = h & (n - 1);
    while (cubetas_[i].primera != 0) {
        if (cubetas_[i].hash == h && t.Campo(cubetas_[i].primera, columna_) == texto)
            return cubetas_[i].primera;
        i = (i + 1) & (n - 1);
    }
    return 0;
}

const IndiceColumna& TablaTexto::Indice(int columna) const
{
    if (!indice_ || columnaIndice_ != columna) {
        indice_ = std::make_shared<const IndiceColumna>(*this, columna);
        columnaIndice_ = columna;
    }
    return *indice_;
}

void TablaTexto::Vaciar()
{
    indice_.reset();
    cuenta_ = 0;
    texto_.clear();
    fin_.clear();
}

void TablaTexto::Reservar(int32_t filas, size_t bytes)
{
    if (filas <= 0) return;
    // Only a hint: without the room the rows still go in, the buffers
    // growing as they need.
    try {
        fin_.reserve(fin_.size() + static_cast<size_t>(filas) * static_cast<size_t>(columnas_));
        texto_.reserve(texto_.size() + std::min<size_t>(bytes, UINT32_MAX));
    } catch (const std::bad_alloc&) {
    }
}

void TablaTexto::AgregarFila(const std::string_view* campos, int n)
{
    if (n > columnas_) n = columnas_;
    indice_.reset();
    size_t total = 0;
    for (int i = 0; i < n; ++i) total += campos[i].size();
    if (total > UINT32_MAX - texto_.size()) throw std::length_error("tabla demasiado grande");
    if (cuenta_ == std::numeric_limits<int32_t>::max())
        throw std::length_error("tabla demasiado grande");
    // One check for room per row, then plain copies.
    char* t = texto_.Anadir(total);
    uint32_t* f = fin_.Anadir(static_cast<size_t>(columnas_));
    auto fin = static_cast<uint32_t>(texto_.size() - total);
    for (int i = 0; i < n; ++i) {
        const size_t k = campos[i].size();
        if (k > 0) std::memcpy(t, campos[i].data(), k);
        t += k;
        fin += static_cast<uint32_t>(k);
        f[i] = fin;
    }
    for (int i = n; i < columnas_; ++i) f[i] = fin;
    ++cuenta_;
}

void TablaTexto::Ajustar()
{
    texto_.Ajustar();
    fin_.Ajustar();
}
