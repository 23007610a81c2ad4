/*
 * Writes a file by way of a temporary beside it, which replaces the target only after every byte
 * is written, synced to disk and closed, and reads files by line with the CR of CR LF ends cut
 * off. Disco wraps each system call per platform and answers an error_code, which is true on
 * failure. BufferDisco funnels a std::ostream into Disco::Escribir in 64 KiB blocks.
 * EscribirSeguro calls them in order: create a fresh temporary, write, flush, sync, close, rename
 * over the target, sync the folder. Any failure before the rename removes the temporary and throws
 * ErrorArchivo.
 */
#include "core/Archivos.h"

#include "core/Errores.h"
#include "core/Plataforma.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
// Hands what is written to a Disco in blocks; a failed write makes the
// stream fail, as a full disk does.
class BufferDisco : public std::streambuf {
public:
    BufferDisco(const Disco& disco, ArchivoAbierto& a) : disco_(disco), a_(a)
    {
        // The put area is the whole block, so nothing reaches the disk until the block fills or
        // the stream is flushed.
        setp(bloque_, bloque_ + sizeof bloque_);
    }

protected:
    // Called when the block is full: the block is written first, then c goes into the emptied
    // block. Answering eof on a failed write makes the ostream set badbit.
    int_type overflow(int_type c) override
    {
        if (!Vaciar()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Vaciar() ? 0 : -1; }

private:
    // The put area is reset before the write, so after a failure later bytes only overwrite the
    // block. Once fallo_ is set, no block is written again and every call answers false; an empty
    // block answers true.
    bool Vaciar()
    {
        const size_t n = static_cast<size_t>(pptr() - pbase());
        setp(bloque_, bloque_ + sizeof bloque_);
        if (fallo_ || n == 0) return !fallo_;
        fallo_ = static_cast<bool>(disco_.Escribir(a_, bloque_, n));
        return !fallo_;
    }

    const Disco& disco_;
    ArchivoAbierto& a_;
    char bloque_[1 << 16];
    bool fallo_ = false;
};

// A name no other writer picks: the file's own name, a random number and
// the mark of a temporary file.
std::string NombreTemporal(const fs::path& destino)
{
    static thread_local std::mt19937_64 azar{std::random_device{}()};
    static const char kCifras[] = "0123456789abcdef";
    std::string marca = ".";
    uint64_t v = azar();
    // Twelve hex digits from the low 48 bits, lowest nibble first: a value ending in 0x1f starts
    // the mark ".f1".
    for (int i = 0; i < 12; ++i, v >>= 4) marca += kCifras[v & 15];
    fs::path t = destino;
    // For example, "aeronaves.pln" becomes "aeronaves.pln.<12 digits>.tmp~" in the same folder as
    // the target.
    t += marca + ".tmp~";
    return TextoRuta(t);
}

#ifdef _WIN32
std::wstring Ancho(const std::string& ruta) { return RutaSistema(ruta).wstring(); }
HANDLE Manejador(const ArchivoAbierto& a) { return reinterpret_cast<HANDLE>(a.Sistema); }
std::error_code ErrorSistema()
{
    const DWORD e = GetLastError();
    // Both codes become errc::file_exists, so the retry test in EscribirSeguro reads the same on
    // either platform.
    if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(e), std::system_category()};
}
#else
std::error_code ErrorSistema() { return {errno, std::generic_category()}; }
#endif
}  // namespace

std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta)
{
    std::error_code ec;
    const fs::path nombre = RutaSistema(ruta);
    const auto estado = fs::status(nombre, ec);
    // A status that cannot be read counts as a missing file.
    if (ec || !fs::exists(estado)) throw ErrorArchivo("File not found", ruta);
    if (fs::is_directory(estado)) throw ErrorArchivo("Access denied", ruta);
    auto f = std::make_unique<std::ifstream>(nombre, std::ios::binary);
    if (!*f) throw ErrorArchivo("Access denied", ruta);
    return f;
}

bool LeerLinea(std::istream& in, std::string& linea)
{
    // End of input answers false; only a bad stream throws, with an empty path.
    if (!std::getline(in, linea)) {
        if (in.bad()) throw ErrorArchivo("Read error", "");
        return false;
    }
    // One trailing CR is dropped, so CR LF files read like LF files. A last line without an end
    // still counts as a line.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return true;
}

const Disco& DiscoLocal()
{
    static const Disco local;
    return local;
}

void Disco::EscribirSeguro(const std::string& ruta,
                           const std::function<void(std::ostream&)>& escribir) const
{
    std::error_code ec;
    fs::path destino = RutaSistema(ruta);
    // A link is followed, so that the file it names is replaced, not the link.
    if (fs::is_symlink(destino, ec)) {
        const fs::path real = fs::canonical(destino, ec);
        // When the link cannot be resolved, the link's own path stays and the rename replaces the
        // link.
        if (!ec) destino = real;
    }
    ArchivoAbierto a;
    // Up to 17 names are tried. Only a name that already exists is retried; any other error throws
    // at once.
    for (int intento = 0;; ++intento) {
        a.Ruta = NombreTemporal(destino);
        ec = CrearNuevo(a);
        if (!ec) break;
        if (ec != std::errc::file_exists || intento == 16)
            throw ErrorArchivo("Cannot create file \"" + ruta + "\"", ruta);
    }
    // The errors of closing and removing are dropped: the first failure is the one thrown.
    auto abandonar = [&] {
        Cerrar(a);
        Quitar(a.Ruta);
    };
    bool escrito = false;
    try {
        BufferDisco buffer(*this, a);
        std::ostream salida(&buffer);
        escribir(salida);
        salida.flush();
        // The stream is bad if any block failed, including the last partial block written by
        // flush.
        escrito = static_cast<bool>(salida);
    } catch (...) {
        abandonar();
        throw;
    }
    if (!escrito) {
        abandonar();
        throw ErrorArchivo("Disk full", ruta);
    }
    if (Sincronizar(a)) {
        abandonar();
        throw ErrorArchivo("No se ha podido asegurar en el disco \"" + ruta + "\"", ruta);
    }
    // Some systems tell of a failed write only when the file is closed.
    if (Cerrar(a)) {
        Quitar(a.Ruta);
        throw ErrorArchivo("Disk full", ruta);
    }
    // Until this rename, the target file has not been touched.
    if (Renombrar(a.Ruta, TextoRuta(destino))) {
        Quitar(a.Ruta);
        throw ErrorArchivo("Cannot create file \"" + ruta + "\"", ruta);
    }
    // The file is in place whatever this answers: a folder that cannot be
    // flushed (some network disks) is no reason to report a failure.
    const fs::path carpeta = destino.parent_path();
    // A bare file name has an empty parent, which means the current folder.
    SincronizarCarpeta(TextoRuta(carpeta.empty() ? fs::path(".") : carpeta));
}

#ifdef _WIN32

std::error_code Disco::CrearNuevo(ArchivoAbierto& a) const
{
    const HANDLE h = CreateFileW(Ancho(a.Ruta).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return ErrorSistema();
    a.Sistema = reinterpret_cast<intptr_t>(h);
    a.Escritos = 0;
    return {};
}

std::error_code Disco::Escribir(ArchivoAbierto& a, const char* datos, size_t n) const
{
    while (n > 0) {
        // WriteFile takes a DWORD count, so at most 1 GiB goes per call. The loop goes on after a
        // partial write.
        const DWORD pedido = static_cast<DWORD>(std::min<size_t>(n, 1u << 30));
        DWORD escritos = 0;
        if (!WriteFile(Manejador(a), datos, pedido, &escritos, nullptr)) return ErrorSistema();
        datos += escritos;
        n -= escritos;
        a.Escritos += escritos;
    }
    return {};
}

std::error_code Disco::Sincronizar(ArchivoAbierto& a) const
{
    return FlushFileBuffers(Manejador(a)) ? std::error_code() : ErrorSistema();
}

std::error_code Disco::Cerrar(ArchivoAbierto& a) const
{
    // -1 marks a closed file, so a second Cerrar does nothing.
    if (a.Sistema == -1) return {};
    const bool ok = CloseHandle(Manejador(a));
    a.Sistema = -1;
    return ok ? std::error_code() : ErrorSistema();
}

std::error_code Disco::Renombrar(const std::string& desde, const std::string& hacia) const
{
    // With MOVEFILE_WRITE_THROUGH the call returns only after the move has been flushed to disk.
    return MoveFileExW(Ancho(desde).c_str(), Ancho(hacia).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code()
               : ErrorSistema();
}

// Folders are not flushed on Windows; this always answers success.
std::error_code Disco::SincronizarCarpeta(const std::string&) const { return {}; }

std::error_code Disco::Quitar(const std::string& ruta) const
{
    const std::wstring w = Ancho(ruta);
    const DWORD atributos = GetFileAttributesW(w.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES) return ErrorSistema();
    // A folder is removed as well as a file, as POSIX remove does.
    const bool ok = (atributos & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(w.c_str())
                                                            : DeleteFileW(w.c_str());
    return ok ? std::error_code() : ErrorSistema();
}

std::error_code Disco::CrearCarpeta(const std::string& ruta) const
{
    return CreateDirectoryW(Ancho(ruta).c_str(), nullptr) ? std::error_code() : ErrorSistema();
}

#else

std::error_code Disco::CrearNuevo(ArchivoAbierto& a) const
{
    // O_EXCL makes creation fail with EEXIST when the name is taken, which is the case the retry
    // loop in EscribirSeguro looks for. The mode is filtered by the umask.
    const int fd = ::open(a.Ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return ErrorSistema();
    a.Sistema = fd;
    a.Escritos = 0;
    return {};
}

std::error_code Disco::Escribir(ArchivoAbierto& a, const char* datos, size_t n) const
{
    while (n > 0) {
        // A partial write moves the pointer on and loops; EINTR is retried without writing.
        const ssize_t k = ::write(static_cast<int>(a.Sistema), datos, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return ErrorSistema();
        }
        datos += k;
        n -= static_cast<size_t>(k);
        a.Escritos += k;
    }
    return {};
}

std::error_code Disco::Sincronizar(ArchivoAbierto& a) const
{
    while (::fsync(static_cast<int>(a.Sistema)) != 0)
        if (errno != EINTR) return ErrorSistema();
    return {};
}

std::error_code Disco::Cerrar(ArchivoAbierto& a) const
{
    if (a.Sistema == -1) return {};
    // Linux closes the descriptor even when close answers EINTR: never again.
    const int r = ::close(static_cast<int>(a.Sistema));
    a.Sistema = -1;
    return r == 0 || errno == EINTR ? std::error_code() : ErrorSistema();
}

std::error_code Disco::Renombrar(const std::string& desde, const std::string& hacia) const
{
    return ::rename(desde.c_str(), hacia.c_str()) == 0 ? std::error_code() : ErrorSistema();
}

std::error_code Disco::SincronizarCarpeta(const std::string& carpeta) const
{
    // The folder is opened only to fsync it, so that its entry for the renamed file reaches the
    // disk.
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrorSistema();
    std::error_code ec;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        ec = ErrorSistema();
        break;
    }
    ::close(fd);
    return ec;
}

std::error_code Disco::Quitar(const std::string& ruta) const
{
    return ::remove(ruta.c_str()) == 0 ? std::error_code() : ErrorSistema();
}

std::error_code Disco::CrearCarpeta(const std::string& ruta) const
{
    return ::mkdir(ruta.c_str(), 0777) == 0 ? std::error_code() : ErrorSistema();
}

#endif

std::error_code DiscoLleno::Escribir(ArchivoAbierto& a, const char* datos, size_t n) const
{
    // Writes only what still fits under bytes_, counting what this file has written. With bytes_
    // 100, Escritos 90 and n 30, k is 10: ten bytes are written, then no_space_on_device. Past
    // bytes_, sitio is clamped to 0.
    const long long sitio = std::max<long long>(bytes_ - a.Escritos, 0);
    const size_t k = static_cast<size_t>(std::min<long long>(sitio, static_cast<long long>(n)));
    if (const std::error_code ec = Disco::Escribir(a, datos, k)) return ec;
    if (k < n) return std::make_error_code(std::errc::no_space_on_device);
    return {};
}
