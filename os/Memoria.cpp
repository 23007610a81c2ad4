#include "os/Memoria.h"

#include "os/Plataforma.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(__unix__) || defined(__APPLE__)
#define NAVIROX_POSIX 1
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
#if defined(__linux__)
constexpr size_t kPaginaGrande = size_t{2} << 20;  // a transparent huge page on x86-64 and arm64
// Smaller blocks come from the C allocator: a table of a few rows must not
// take a whole huge page.
constexpr size_t kUmbralGrande = size_t{4} << 20;

// `n` bytes (a whole number of huge pages), zero-filled, on a 2 MB boundary
// and asked for in huge pages. Mapped with one huge page of slack, then cut
// to the boundary: the kernel only backs aligned 2 MB ranges with huge pages.
void* MapearPaginasGrandes(size_t n)
{
    void* p = mmap(nullptr, n + kPaginaGrande, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    auto* b = static_cast<char*>(p);
    const auto dir = reinterpret_cast<uintptr_t>(b);
    const size_t antes = (kPaginaGrande - dir % kPaginaGrande) % kPaginaGrande;
    if (antes > 0) munmap(b, antes);
    if (kPaginaGrande - antes > 0) munmap(b + antes + n, kPaginaGrande - antes);
    b += antes;
    madvise(b, n, MADV_HUGEPAGE);
    return b;
}
#endif
#if defined(NAVIROX_POSIX)
size_t Pagina()
{
    static const size_t p = [] {
        const long n = sysconf(_SC_PAGESIZE);
        return n > 0 ? static_cast<size_t>(n) : size_t{4096};
    }();
    return p;
}
#endif
}  // namespace

size_t TamanoMemoria(size_t bytes)
{
#if defined(__linux__)
    if (bytes >= kUmbralGrande) return (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
#endif
    return bytes == 0 ? 1 : bytes;
}

#if defined(__linux__)

void* ReservarMemoria(size_t bytes)
{
    const size_t n = TamanoMemoria(bytes);
    if (n < kUmbralGrande) {
        void* p = std::malloc(n);
        if (!p) throw std::bad_alloc();
        return p;
    }
    return MapearPaginasGrandes(n);
}

void* AmpliarMemoria(void* p, size_t usados, size_t viejo, size_t nuevo)
{
    if (!p) return ReservarMemoria(nuevo);
    nuevo = TamanoMemoria(nuevo);
    if (nuevo < kUmbralGrande) {
        void* q = std::realloc(p, nuevo);
        if (!q) throw std::bad_alloc();
        return q;
    }
    if (viejo < kUmbralGrande) {
        // From the C allocator to huge pages: one copy, once.
        void* q = ReservarMemoria(nuevo);
        std::memcpy(q, p, usados);
        std::free(p);
        return q;
    }
    void* q = mremap(p, viejo, nuevo, MREMAP_MAYMOVE);
    if (q == MAP_FAILED) throw std::bad_alloc();
    madvise(q, nuevo, MADV_HUGEPAGE);
    return q;
}

void LiberarMemoria(void* p, size_t bytes)
{
    if (!p) return;
    if (bytes < kUmbralGrande) std::free(p);
    else munmap(p, bytes);
}

void DevolverMemoria(void* p, size_t desde, size_t hasta)
{
    if (!p || hasta < kUmbralGrande) return;
    desde = (desde + Pagina() - 1) / Pagina() * Pagina();
    if (desde >= hasta) return;
    // Splits a huge page that reaches past the end and frees its unused part.
    madvise(static_cast<char*>(p) + desde, hasta - desde, MADV_DONTNEED);
}

#else

void* ReservarMemoria(size_t bytes)
{
    void* p = std::malloc(TamanoMemoria(bytes));
    if (!p) throw std::bad_alloc();
    return p;
}

void* AmpliarMemoria(void* p, size_t, size_t, size_t nuevo)
{
    void* q = std::realloc(p, TamanoMemoria(nuevo));
    if (!q) throw std::bad_alloc();
    return q;
}

void LiberarMemoria(void* p, size_t) { std::free(p); }

void DevolverMemoria(void*, size_t, size_t) {}

#endif

namespace {
#if defined(__linux__)
// From this size up, blocks and scratch memory are mapped in huge pages.
constexpr size_t kUmbralBloque = size_t{1} << 20;
size_t BytesMapeados(size_t bytes) { return (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande; }
#endif
}  // namespace

void* ReservarBloque(size_t bytes)
{
#if defined(__linux__)
    if (bytes >= kUmbralBloque) return MapearPaginasGrandes(BytesMapeados(bytes));
#endif
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (!p) throw std::bad_alloc();
    return p;
}

void LiberarBloque(void* p, size_t bytes) noexcept
{
    if (!p) return;
#if defined(__linux__)
    if (bytes >= kUmbralBloque) {
        munmap(p, BytesMapeados(bytes));
        return;
    }
#endif
    (void)bytes;
    std::free(p);
}

MemoriaTemporal::MemoriaTemporal(size_t bytes)
{
#if defined(__linux__)
    if (bytes >= kUmbralBloque) {
        bytes_ = bytes;
        p_ = ReservarBloque(bytes);
        mapeada_ = true;
        return;
    }
#endif
    p_ = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (!p_) throw std::bad_alloc();
    bytes_ = bytes;
}

void MemoriaTemporal::Soltar()
{
    if (!p_) return;
    if (mapeada_) LiberarBloque(p_, bytes_);
    else std::free(p_);
    p_ = nullptr;
}

std::unique_ptr<ArchivoMapeado> ArchivoMapeado::Abrir(const std::string& ruta)
{
    std::unique_ptr<ArchivoMapeado> a(new ArchivoMapeado());
#if defined(_WIN32)
    // The core's names are Windows-1252, whatever the system's code page.
    HANDLE f = CreateFileW(RutaSistema(ruta).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (f == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER tam;
    if (GetFileType(f) != FILE_TYPE_DISK || !GetFileSizeEx(f, &tam) || tam.QuadPart < 0 ||
        static_cast<unsigned long long>(tam.QuadPart) > SIZE_MAX) {
        CloseHandle(f);
        return nullptr;
    }
    a->bytes_ = static_cast<size_t>(tam.QuadPart);
    if (a->bytes_ > 0) {
        HANDLE m = CreateFileMappingA(f, nullptr, PAGE_READONLY, 0, 0, nullptr);
        void* v = m ? MapViewOfFile(m, FILE_MAP_READ, 0, 0, 0) : nullptr;
        if (m) CloseHandle(m);  // the view keeps the mapping alive
        if (!v) {
            CloseHandle(f);
            return nullptr;
        }
        a->datos_ = static_cast<const char*>(v);
    }
    CloseHandle(f);
    return a;
#elif defined(NAVIROX_POSIX)
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return nullptr;
    }
    a->bytes_ = static_cast<size_t>(st.st_size);
    if (a->bytes_ > 0) {
        void* p = mmap(nullptr, a->bytes_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            return nullptr;
        }
        madvise(p, a->bytes_, MADV_SEQUENTIAL);
        a->datos_ = static_cast<const char*>(p);
    }
    ::close(fd);  // the mapping keeps the file
    return a;
#else
    (void)ruta;
    return nullptr;
#endif
}

ArchivoMapeado::~ArchivoMapeado()
{
    if (!datos_) return;
#if defined(_WIN32)
    UnmapViewOfFile(datos_);
#elif defined(NAVIROX_POSIX)
    munmap(const_cast<char*>(datos_), bytes_);
#endif
}

void ArchivoMapeado::Soltar(size_t hasta)
{
#if defined(NAVIROX_POSIX)
    hasta = hasta / Pagina() * Pagina();
    if (!datos_ || hasta <= soltado_) return;
    // The pages are clean copies of the file: dropping them loses nothing.
    madvise(const_cast<char*>(datos_) + soltado_, hasta - soltado_, MADV_DONTNEED);
    soltado_ = hasta;
#else
    (void)hasta;
#endif
}
