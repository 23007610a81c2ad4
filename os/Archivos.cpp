/*
 * Reads and writes files, built around a safe write: new content goes to a uniquely named
 * temporary file in the target's folder, is flushed to the disk, takes the old file's permissions
 * and is then renamed over the target, so a failure leaves the old file as it was. Disco wraps the
 * system calls (Windows handles, or POSIX descriptors opened relative to a folder), and DiscoLleno
 * refuses bytes past a per-file limit, failing as a full disk does. CarpetaAbierta keeps a
 * folder's path and, off Windows, an open descriptor that the *at calls resolve names against.
 * After each successful write, temporary files left by processes that are gone are swept from the
 * folder.
 */
#include "os/Archivos.h"

#include "base/Errores.h"
#include "os/Plataforma.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
// Hands what is written to a Disco in blocks; a failed write makes the
// stream fail, as a full disk does.
class BufferDisco : public std::streambuf {
public:
    // The whole block is the put area from the start, so nothing reaches the Disco until it fills
    // or the stream is flushed.
    BufferDisco(const Disco& disco, ArchivoAbierto& a) : disco_(disco), a_(a)
    {
        setp(bloque_, bloque_ + sizeof bloque_);
    }

protected:
    // Called when the block is full: the block is written out first, then `c` becomes the first
    // byte of the fresh block. Returning eof makes the ostream set badbit.
    int_type overflow(int_type c) override
    {
        if (!Vaciar()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    // Reached through ostream::flush; -1 makes the stream fail.
    int sync() override { return Vaciar() ? 0 : -1; }

private:
    // The put area is reset before writing, so a failed block is dropped rather than refilled.
    // Once a write fails, `fallo_` stays set and every later call fails without touching the disk.
    // For example, 70000 bytes give one 65536-byte write on overflow and the remaining 4464 bytes
    // on the flush.
    bool Vaciar()
    {
        const size_t n = static_cast<size_t>(pptr() - pbase());
        setp(bloque_, bloque_ + sizeof bloque_);
        if (fallo_ || n == 0) return !fallo_;
        // Escribir answers an error_code, which is true on failure.
        fallo_ = static_cast<bool>(disco_.Escribir(a_, bloque_, n));
        return !fallo_;
    }

    const Disco& disco_;
    ArchivoAbierto& a_;
    char bloque_[1 << 16];
    bool fallo_ = false;
};

constexpr char kCifras[] = "0123456789abcdef";
constexpr std::string_view kFinTemporal = ".tmp~";
constexpr size_t kCifrasTemporal = 12;  // 8 of the writer's process, 4 at random

unsigned long ProcesoActual()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// A name no other writer picks: the file's own name, the writer's process
// and a random number, and the mark of a temporary file.
std::string NombreTemporal(const std::string& nombre)
{
    // Each thread has its own engine, seeded once from random_device, so threads never share its
    // state.
    static thread_local std::mt19937_64 azar{std::random_device{}()};
    std::string marca = ".";
    unsigned long proceso = ProcesoActual();
    // The process number as 8 hex digits, high digit first; only its low 32 bits show. For
    // example, process 4660 gives "00001234".
    for (int i = 7; i >= 0; --i) marca += kCifras[(proceso >> (4 * i)) & 15];
    uint64_t v = azar();
    // Then 4 random hex digits, taken low nibble first.
    for (int i = 0; i < 4; ++i, v >>= 4) marca += kCifras[v & 15];
    // For example, "mapa.bmp" written by process 4660 becomes "mapa.bmp.00001234a3f0.tmp~".
    return nombre + marca + std::string(kFinTemporal);
}

// The process that made a temporary file of ours, from its name; nothing
// when the name is not of that exact pattern.
std::optional<unsigned long> ProcesoDeTemporal(std::string_view nombre)
{
    // largo is 1 + 12 + 5 = 18. The name must be longer than that, so at least one character of
    // the original name comes before the mark.
    const size_t largo = 1 + kCifrasTemporal + kFinTemporal.size();
    if (nombre.size() <= largo || nombre.substr(nombre.size() - kFinTemporal.size()) != kFinTemporal)
        return std::nullopt;
    const std::string_view marca = nombre.substr(nombre.size() - largo, 1 + kCifrasTemporal);
    if (marca[0] != '.') return std::nullopt;
    unsigned long proceso = 0;
    for (size_t i = 1; i <= kCifrasTemporal; ++i) {
        // strchr also finds the string's terminating zero, so a '\0' in the name has to be refused
        // here. Upper-case digits never match.
        const char* c = std::strchr(kCifras, marca[i]);
        if (!c || !*c) return std::nullopt;
        // Only the first 8 digits make up the process number; the last 4 are only checked to be
        // lower-case hex.
        if (i <= 8) proceso = proceso * 16 + static_cast<unsigned long>(c - kCifras);
    }
    return proceso;
}

// Whether a process of that number runs on this machine.
bool ProcesoVivo(unsigned long proceso)
{
    // Our own process counts as alive without asking the system, so a write in progress is never
    // swept.
    if (proceso == ProcesoActual()) return true;
#ifdef _WIN32
    const HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(proceso));
    // Only "invalid parameter" means there is no such process. Any other failure, such as access
    // denied, counts as alive, so that process's file is kept.
    if (!h) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD codigo = 0;
    // A process that has ended but is still held open reports an exit code other than
    // STILL_ACTIVE.
    const bool vivo = GetExitCodeProcess(h, &codigo) && codigo == STILL_ACTIVE;
    CloseHandle(h);
    return vivo;
#else
    // Zero and numbers beyond a positive pid_t are refused, because kill gives them a meaning
    // other than a single process.
    if (proceso == 0 || proceso > 0x7fffffffUL) return false;
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to someone
    // else, so it counts as alive.
    return ::kill(static_cast<pid_t>(proceso), 0) == 0 || errno != ESRCH;
#endif
}

#ifdef _WIN32
std::wstring Ancho(const std::string& ruta) { return RutaSistema(ruta).wstring(); }
HANDLE Manejador(const ArchivoAbierto& a) { return reinterpret_cast<HANDLE>(a.Sistema); }
std::error_code ErrorSistema()
{
    const DWORD e = GetLastError();
    // Both "exists" codes map to errc::file_exists, so EscribirEn's retry on a name clash works
    // the same on each system.
    if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(e), std::system_category()};
}
#else
std::error_code ErrorSistema() { return {errno, std::generic_category()}; }
int Descriptor(const CarpetaAbierta& c) { return static_cast<int>(c.Sistema()); }
#endif

// Permissions a replaced file keeps: its mode, owner and group.
struct Permisos {
    bool Habia = false;
    unsigned Modo = 0;
    long long Propietario = -1, Grupo = -1;
};

#ifndef _WIN32
// The mode of a file created anew: 0666 less the process's mask, read
// without changing it (the mask belongs to every thread).
unsigned ModoNuevo()
{
    // 022 is kept when the status file is missing or has no Umask line.
    unsigned mascara = 022;
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind("Umask:", 0) == 0) {
            // The value after "Umask:" is read in octal; strtoul skips the tab in front of it. For
            // example, "Umask:\t0027" gives 027, so a new file gets mode 0640.
            mascara = static_cast<unsigned>(std::strtoul(linea.c_str() + 6, nullptr, 8));
            break;
        }
    return 0666u & ~mascara;
}
#endif

Permisos PermisosDe(const CarpetaAbierta& c, const std::string& nombre)
{
    Permisos p;
#ifndef _WIN32
    struct stat st;
    // AT_SYMLINK_NOFOLLOW looks at the name itself, so a link there is not taken as the file. A
    // link, a non-regular entry or a missing one gets the mode of a new file.
    if (::fstatat(Descriptor(c), nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode)) {
        p.Habia = true;
        // 07777 also keeps the set-user-ID, set-group-ID and sticky bits.
        p.Modo = st.st_mode & 07777;
        p.Propietario = st.st_uid;
        p.Grupo = st.st_gid;
    } else {
        p.Modo = ModoNuevo();
    }
#else
    (void)c;
    (void)nombre;
#endif
    return p;
}

// Gives the new file the permissions of the one it replaces (the owner and
// group only where the system lets us: as another user, ours stay).
void PonerPermisos(const ArchivoAbierto& a, const Permisos& p)
{
#ifndef _WIN32
    const int fd = static_cast<int>(a.Sistema);
    if (fd < 0) return;
    // fchown is tried only when the owner or group differs from ours. Its result is ignored on
    // purpose.
    if (p.Habia && (p.Propietario != static_cast<long long>(::geteuid()) ||
                    p.Grupo != static_cast<long long>(::getegid())))
        (void)!::fchown(fd, static_cast<uid_t>(p.Propietario), static_cast<gid_t>(p.Grupo));
    ::fchmod(fd, static_cast<mode_t>(p.Modo));
#else
    (void)a;
    (void)p;
#endif
}

// A folder that others may write to: a link of theirs in it is not followed.
bool CarpetaCompartida(const CarpetaAbierta& c, long long& propietario)
{
#ifndef _WIN32
    struct stat st;
    if (::fstat(Descriptor(c), &st) != 0) return false;
    propietario = st.st_uid;
    // `propietario` is filled even when the answer is false. The folder counts as shared when it
    // is world-writable or has the sticky bit.
    return (st.st_mode & (S_ISVTX | S_IWOTH)) != 0;
#else
    (void)c;
    propietario = -1;
    return false;
#endif
}

// Removes the temporary files that writers killed before they could finish
// left in the folder: our exact pattern, a regular file of the user, made
// by a process that is gone, and not written to for a minute.
void QuitarTemporalesViejos(const Disco& d, const CarpetaAbierta& c)
{
    // This clock is the same one last_write_time reports in, so the two times can be subtracted.
    const auto ahora = fs::file_time_type::clock::now();
    for (const std::string& nombre : NombresCarpeta(c)) {
        const std::optional<unsigned long> proceso = ProcesoDeTemporal(nombre);
        // Skipped when the name does not match our pattern or its process may still be writing.
        if (!proceso || ProcesoVivo(*proceso)) continue;
        const EntradaCarpeta e = MirarEntrada(c, nombre);
        if (e.Tipo != EntradaCarpeta::Clase::Archivo || !e.DelUsuario) continue;
        std::error_code ec;
        const auto cuando = fs::last_write_time(RutaSistema(c.Dentro(nombre)), ec);
        // A file whose time cannot be read, or that was written less than a minute ago, is left
        // alone.
        if (ec || ahora - cuando < std::chrono::minutes(1)) continue;
        // The result is ignored; a file that cannot be removed is simply tried again at the next
        // sweep.
        d.Quitar(c, nombre);
    }
}

// The safe write into a folder already open, of a name that is no link of
// another user; `ruta` names the file in messages.
void EscribirEn(const Disco& d, const CarpetaAbierta& c, const std::string& nombre,
                const std::string& ruta, const std::function<void(std::ostream&)>& escribir)
{
    // The permissions are read from the file about to be replaced, before the temporary file
    // exists.
    const Permisos permisos = PermisosDe(c, nombre);
    ArchivoAbierto a;
    std::string temporal;
    // A clash of names is retried with a fresh random part, up to 17 attempts in all. Any other
    // error throws at once.
    for (int intento = 0;; ++intento) {
        temporal = NombreTemporal(nombre);
        const std::error_code ec = d.CrearNuevo(c, temporal, a);
        if (!ec) break;
        if (ec != std::errc::file_exists || intento == 16)
            throw ErrorArchivo(NoSePuedeCrear(ruta), ruta);
    }
    // Closes and removes the temporary file; the target is never touched on these paths.
    auto abandonar = [&] {
        d.Cerrar(a);
        d.Quitar(c, temporal);
    };
    bool escrito = false;
    try {
        BufferDisco buffer(d, a);
        std::ostream salida(&buffer);
        escribir(salida);
        // flush reaches BufferDisco::sync. The stream's state is false if any block failed to
        // write.
        salida.flush();
        escrito = static_cast<bool>(salida);
    } catch (...) {
        abandonar();
        throw;
    }
    if (!escrito) {
        abandonar();
        // Any failed write is reported as a full disk.
        throw ErrorArchivo(kDiscoLleno, ruta);
    }
    // The content is forced to the disk before the rename, so the name never points at data that
    // is not yet stored.
    if (d.Sincronizar(a)) {
        abandonar();
        throw ErrorArchivo("No se ha podido asegurar en el disco \"" + RutaEnTexto(ruta) + "\"", ruta);
    }
    // Set through the still-open descriptor, before the file is closed.
    PonerPermisos(a, permisos);
    // Some systems tell of a failed write only when the file is closed.
    if (d.Cerrar(a)) {
        // Cerrar has already marked the file closed, so only the name is left to remove.
        d.Quitar(c, temporal);
        throw ErrorArchivo(kDiscoLleno, ruta);
    }
    // The rename puts the new file in place of the old one. If it fails, the temporary file is
    // removed and the old file stays as it was.
    if (d.Renombrar(c, temporal, c, nombre)) {
        d.Quitar(c, temporal);
        throw ErrorArchivo(NoSePuedeCrear(ruta), ruta);
    }
    // The file is in place whatever this answers: a folder that cannot be
    // flushed (some network disks) is no reason to report a failure.
    d.SincronizarCarpeta(c);
    // The sweep runs only after a write that succeeded.
    QuitarTemporalesViejos(d, c);
}

std::string NombreDe(const fs::path& p) { return TextoRuta(p.filename()); }

std::string CarpetaDe(const fs::path& p)
{
    const fs::path carpeta = p.parent_path();
    // A bare name has no parent path, so "mapa.bmp" gives ".".
    return TextoRuta(carpeta.empty() ? fs::path(".") : carpeta);
}

// Opens the folder of a file to be written; a folder that cannot be opened
// fails as a file that cannot be created.
CarpetaAbierta CarpetaDelArchivo(const fs::path& archivo, const std::string& ruta)
{
    CarpetaAbierta c;
    // Abrir answers an error_code; any error throws.
    if (CarpetaAbierta::Abrir(CarpetaDe(archivo), c)) throw ErrorArchivo(NoSePuedeCrear(ruta), ruta);
    return c;
}
}  // namespace

// fs::status follows links, so a link to a regular file is read. A status error counts as "not
// found", and pipes and devices are refused before opening. The caller owns the binary stream it
// gets back.
std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta)
{
    std::error_code ec;
    const fs::path nombre = RutaSistema(ruta);
    const auto estado = fs::status(nombre, ec);
    if (ec || !fs::exists(estado)) throw ErrorArchivo("File not found", ruta);
    if (fs::is_directory(estado)) throw ErrorArchivo(kAccesoDenegado, ruta);
    if (!fs::is_regular_file(estado))
        throw ErrorArchivo(RutaEnTexto(ruta) +
                               " no es un archivo normal (es una tuber\xED" "a, un dispositivo o "
                               "algo semejante): no se lee. Elija un archivo.",
                           ruta);
    auto f = std::make_unique<std::ifstream>(nombre, std::ios::binary);
    if (!*f) throw ErrorArchivo(kAccesoDenegado, ruta);
    return f;
}

// Answers false at the end of input and throws only on a stream error. A last line with no newline
// still counts as a line. One trailing '\r' is dropped, so CRLF and LF files read alike.
bool LeerLinea(std::istream& in, std::string& linea)
{
    if (!std::getline(in, linea)) {
        if (in.bad()) throw ErrorArchivo("Read error", "");
        return false;
    }
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return true;
}

const Disco& DiscoLocal()
{
    // Built once, on the first call, and shared by every caller afterwards.
    static const Disco local;
    return local;
}

CarpetaAbierta::~CarpetaAbierta()
{
#ifndef _WIN32
    // On Windows nothing is held open, so there is nothing to close.
    if (sistema_ >= 0) ::close(static_cast<int>(sistema_));
#endif
}

// The source is left with -1, so its destructor closes nothing.
CarpetaAbierta::CarpetaAbierta(CarpetaAbierta&& o) noexcept
    : ruta_(std::move(o.ruta_)), sistema_(std::exchange(o.sistema_, -1))
{
}

CarpetaAbierta& CarpetaAbierta::operator=(CarpetaAbierta&& o) noexcept
{
    if (this != &o) {
#ifndef _WIN32
        // The descriptor held so far is closed before the other one is taken; the self check keeps
        // it from closing its own.
        if (sistema_ >= 0) ::close(static_cast<int>(sistema_));
#endif
        ruta_ = std::move(o.ruta_);
        sistema_ = std::exchange(o.sistema_, -1);
    }
    return *this;
}

std::string CarpetaAbierta::Dentro(const std::string& nombre) const
{
    return ConSeparador(ruta_) + nombre;
}

std::error_code CarpetaAbierta::Abrir(const std::string& ruta, CarpetaAbierta& c)
{
    // An empty path means the current folder. Trailing separators are trimmed, but a lone "/" is
    // kept, so "datos//" becomes "datos".
    std::string r = ruta.empty() ? std::string(".") : ruta;
    while (r.size() > 1 && (r.back() == '/' || r.back() == kSeparador)) r.pop_back();
#ifdef _WIN32
    std::error_code ec;
    // On Windows only the path is kept; later calls go by name.
    if (!fs::is_directory(RutaSistema(r), ec))
        return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    // Assigning a fresh object first closes any descriptor `c` already held.
    c = CarpetaAbierta();
    c.ruta_ = r;
    return {};
#else
    // O_DIRECTORY makes anything that is not a folder fail.
    const int fd = ::open(r.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrorSistema();
    c = CarpetaAbierta();
    c.ruta_ = r;
    c.sistema_ = fd;
    return {};
#endif
}

std::error_code CarpetaAbierta::AbrirSubcarpeta(const std::string& nombre, CarpetaAbierta& c) const
{
#ifdef _WIN32
    std::error_code ec;
    const auto s = fs::symlink_status(RutaSistema(Dentro(nombre)), ec);
    if (ec) return ec;
    if (fs::is_symlink(s)) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (!fs::is_directory(s)) return std::make_error_code(std::errc::not_a_directory);
    c = CarpetaAbierta();
    c.ruta_ = Dentro(nombre);
    return {};
#else
    // O_NOFOLLOW refuses a link as the last part of the name.
    const int fd = ::openat(static_cast<int>(sistema_), nombre.c_str(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link to a folder fails as not being one; say it is a link.
        if (errno == ENOTDIR) {
            struct stat st;
            // fstatat without following tells a link apart from a plain file.
            if (::fstatat(static_cast<int>(sistema_), nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode))
                return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
        return ErrorSistema();
    }
    c = CarpetaAbierta();
    c.ruta_ = Dentro(nombre);
    c.sistema_ = fd;
    return {};
#endif
}

// A missing or unreadable entry gives the default EntradaCarpeta. Links are reported as links,
// never followed. On Windows, the owner fields are not filled.
EntradaCarpeta MirarEntrada(const CarpetaAbierta& c, const std::string& nombre)
{
    EntradaCarpeta e;
    using Clase = EntradaCarpeta::Clase;
#ifdef _WIN32
    std::error_code ec;
    const auto s = fs::symlink_status(RutaSistema(c.Dentro(nombre)), ec);
    if (ec || !fs::exists(s)) return e;
    e.Tipo = fs::is_symlink(s)        ? Clase::Enlace
             : fs::is_directory(s)    ? Clase::Carpeta
             : fs::is_regular_file(s) ? Clase::Archivo
                                      : Clase::Otra;
    if (e.Tipo == Clase::Archivo)
        e.Bytes = static_cast<long long>(fs::file_size(RutaSistema(c.Dentro(nombre)), ec));
#else
    struct stat st;
    if (::fstatat(Descriptor(c), nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return e;
    e.Tipo = S_ISLNK(st.st_mode)   ? Clase::Enlace
             : S_ISDIR(st.st_mode) ? Clase::Carpeta
             : S_ISREG(st.st_mode) ? Clase::Archivo
                                   : Clase::Otra;
    e.DelUsuario = st.st_uid == ::geteuid();
    e.Propietario = st.st_uid;
    e.Bytes = st.st_size;
#endif
    return e;
}

// Lists every name except "." and "..". A folder that cannot be read gives an empty list.
std::vector<std::string> NombresCarpeta(const CarpetaAbierta& c)
{
    std::vector<std::string> r;
#ifdef _WIN32
    std::error_code ec;
    for (fs::directory_iterator i(RutaSistema(c.Ruta()), ec), fin; !ec && i != fin; i.increment(ec))
        r.push_back(TextoRuta(i->path().filename()));
#else
    // A second descriptor is opened because closedir closes the descriptor fdopendir took; the
    // CarpetaAbierta's own descriptor stays open.
    const int fd = ::openat(Descriptor(c), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return r;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return r;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n != "." && n != "..") r.emplace_back(n);
    }
    ::closedir(d);
#endif
    return r;
}

// Answers nullopt when the name does not exist. It throws when the entry is a link, is not a
// regular file, or holds more than `maximo` bytes.
std::optional<std::string> LeerArchivoPropio(const CarpetaAbierta& c, const std::string& nombre,
                                             size_t maximo)
{
    const std::string ruta = c.Dentro(nombre);
    const EntradaCarpeta e = MirarEntrada(c, nombre);
    using Clase = EntradaCarpeta::Clase;
    if (e.Tipo == Clase::Ninguna) return std::nullopt;
    auto rechazo = [&](const std::string& que) {
        return ErrorArchivo(RutaEnTexto(ruta) + " " + que + ": no se lee.", ruta);
    };
    if (e.Tipo == Clase::Enlace) throw rechazo("es un enlace");
    if (e.Tipo != Clase::Archivo) throw rechazo("no es un archivo normal");
    // The size from the entry refuses a large file before anything is read.
    if (static_cast<unsigned long long>(e.Bytes) > maximo)
        throw rechazo("es mayor de lo que puede ser (" + std::to_string(maximo) + " bytes como m\xE1ximo)");
    std::string texto;
#ifdef _WIN32
    std::ifstream in(RutaSistema(ruta), std::ios::binary);
    if (!in) throw ErrorArchivo(kAccesoDenegado, ruta);
    // One byte more than allowed is read, so a file that grew after the check is caught at the
    // end.
    texto.resize(maximo + 1);
    in.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    if (in.bad()) throw ErrorArchivo("Read error", ruta);
    texto.resize(static_cast<size_t>(in.gcount()));
#else
    // O_NOFOLLOW makes a link swapped in since MirarEntrada fail with ELOOP. O_NONBLOCK keeps a
    // FIFO swapped in from blocking the open.
    const int fd = ::openat(Descriptor(c), nombre.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) throw rechazo("es un enlace");
        throw ErrorArchivo(kAccesoDenegado, ruta);
    }
    struct stat st;
    // Checked on the open descriptor, so this is the very file that gets read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw rechazo("no es un archivo normal");
    }
    char bloque[1 << 14];
    for (;;) {
        const ssize_t k = ::read(fd, bloque, sizeof bloque);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) {
            ::close(fd);
            throw ErrorArchivo("Read error", ruta);
        }
        if (k == 0) break;
        texto.append(bloque, static_cast<size_t>(k));
        // Reading stops once the limit is passed, so at most `maximo` plus one block is held.
        if (texto.size() > maximo) break;
    }
    ::close(fd);
#endif
    if (texto.size() > maximo)
        throw rechazo("es mayor de lo que puede ser (" + std::to_string(maximo) + " bytes como m\xE1ximo)");
    return texto;
}

bool EsTemporalDe(std::string_view nombre, std::string_view archivo)
{
    // The length must be exact, the name plus 18 characters: for "a.txt" that is 23.
    return nombre.size() == archivo.size() + 1 + kCifrasTemporal + kFinTemporal.size() &&
           nombre.substr(0, archivo.size()) == archivo && ProcesoDeTemporal(nombre).has_value();
}

void Disco::EscribirSeguro(const std::string& ruta,
                           const std::function<void(std::ostream&)>& escribir) const
{
    // The flow: open the target's folder, follow a link there when allowed, then write through
    // EscribirEn.
    fs::path destino = RutaSistema(ruta);
    CarpetaAbierta carpeta = CarpetaDelArchivo(destino, ruta);
    const EntradaCarpeta entrada = MirarEntrada(carpeta, NombreDe(destino));
    if (entrada.Tipo == EntradaCarpeta::Clase::Enlace) {
        // A link is followed, so that the file it names is replaced, not the
        // link; but not one of another user in a folder others write to, as
        // the system itself would not follow it there.
        long long duenoCarpeta = -1;
        // Refused only when the folder is shared and the link belongs neither to us nor to the
        // folder's owner.
        if (CarpetaCompartida(carpeta, duenoCarpeta) && !entrada.DelUsuario &&
            entrada.Propietario != duenoCarpeta)
            throw ErrorArchivo(
                "No se escribe " + RutaEnTexto(ruta) +
                    ": es un enlace de otro usuario en una carpeta compartida, y seguirlo "
                    "podr\xED" "a sustituir un archivo ajeno. Gu\xE1rdelo con otro nombre o en otra "
                    "carpeta.",
                ruta);
        std::error_code ec;
        // canonical resolves every link along the path. If it fails, as for a link to nothing,
        // destino is kept and the rename replaces the link itself.
        const fs::path real = fs::canonical(destino, ec);
        if (!ec) {
            destino = real;
            // The resolved file may lie in another folder, so that folder is opened instead.
            carpeta = CarpetaDelArchivo(destino, ruta);
        }
    }
    EscribirEn(*this, carpeta, NombreDe(destino), ruta, escribir);
}

void Disco::EscribirSeguroEn(const CarpetaAbierta& c, const std::string& nombre,
                             const std::function<void(std::ostream&)>& escribir) const
{
    const std::string ruta = c.Dentro(nombre);
    // Here a link of any owner is refused.
    if (MirarEntrada(c, nombre).Tipo == EntradaCarpeta::Clase::Enlace)
        throw ErrorArchivo(NoSePuedeCrear(ruta), ruta);
    EscribirEn(*this, c, nombre, ruta, escribir);
}

// The file is made with exclusive creation, so an existing name fails. There is no temporary file
// or rename. The mode comes from a file of the same name in `modelo`, or from the umask when there
// is none.
void EscribirArchivoNuevo(const Disco& d, const CarpetaAbierta& c, const std::string& nombre,
                          const std::string& texto, const CarpetaAbierta& modelo)
{
    ArchivoAbierto a;
    const std::string ruta = c.Dentro(nombre);
    if (d.CrearNuevo(c, nombre, a)) throw ErrorArchivo(NoSePuedeCrear(ruta), ruta);
    if (d.Escribir(a, texto.data(), texto.size())) {
        d.Cerrar(a);
        throw ErrorArchivo(kDiscoLleno, ruta);
    }
    const std::error_code ec = d.Sincronizar(a);
    PonerPermisos(a, PermisosDe(modelo, nombre));
    // The close is always attempted, and a failure to sync or to close is reported as a full disk.
    const std::error_code cierre = d.Cerrar(a);
    if (ec || cierre) throw ErrorArchivo(kDiscoLleno, ruta);
}

Bloqueo Disco::Bloquear(const std::string& ruta, Bloqueo::Modo modo, bool esperar, bool crear) const
{
    return Bloqueo(ruta, modo, esperar, crear);
}

#ifdef _WIN32

std::error_code Disco::CrearNuevo(const CarpetaAbierta& c, const std::string& nombre,
                                  ArchivoAbierto& a) const
{
    a.Ruta = c.Dentro(nombre);
    // CREATE_NEW fails on an existing name. A share mode of 0 keeps others from opening the file
    // while it is written.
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
        // WriteFile takes a DWORD count, so the data goes in pieces of at most 1 GiB.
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
    // -1 marks the file as closed, so a second call does nothing.
    if (a.Sistema == -1) return {};
    const bool ok = CloseHandle(Manejador(a));
    a.Sistema = -1;
    return ok ? std::error_code() : ErrorSistema();
}

std::error_code Disco::Renombrar(const CarpetaAbierta& desde, const std::string& nombreDesde,
                                 const CarpetaAbierta& hacia, const std::string& nombreHacia) const
{
    // MOVEFILE_WRITE_THROUGH returns only after the move has reached the disk.
    return MoveFileExW(Ancho(desde.Dentro(nombreDesde)).c_str(),
                       Ancho(hacia.Dentro(nombreHacia)).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code()
               : ErrorSistema();
}

// Windows has no folder flush; this always succeeds.
std::error_code Disco::SincronizarCarpeta(const CarpetaAbierta&) const { return {}; }

std::error_code Disco::Quitar(const CarpetaAbierta& c, const std::string& nombre, bool carpeta) const
{
    const std::wstring w = Ancho(c.Dentro(nombre));
    const bool ok = carpeta ? RemoveDirectoryW(w.c_str()) : DeleteFileW(w.c_str());
    return ok ? std::error_code() : ErrorSistema();
}

std::error_code Disco::CrearCarpeta(const CarpetaAbierta& c, const std::string& nombre) const
{
    return CreateDirectoryW(Ancho(c.Dentro(nombre)).c_str(), nullptr) ? std::error_code()
                                                                       : ErrorSistema();
}

#else

std::error_code Disco::CrearNuevo(const CarpetaAbierta& c, const std::string& nombre,
                                  ArchivoAbierto& a) const
{
    a.Ruta = c.Dentro(nombre);
    // O_EXCL with O_NOFOLLOW fails on any existing name, a link included. The mode is 0600 until
    // PonerPermisos sets the final one.
    const int fd = ::openat(Descriptor(c), nombre.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return ErrorSistema();
    a.Sistema = fd;
    a.Escritos = 0;
    return {};
}

std::error_code Disco::Escribir(ArchivoAbierto& a, const char* datos, size_t n) const
{
    while (n > 0) {
        // write may take fewer bytes than asked, so the loop goes on with the rest; an EINTR is
        // retried.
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
    // Retried for as long as a signal interrupts it.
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
    // EINTR counts as closed, which is why the descriptor is not closed again.
    return r == 0 || errno == EINTR ? std::error_code() : ErrorSistema();
}

std::error_code Disco::Renombrar(const CarpetaAbierta& desde, const std::string& nombreDesde,
                                 const CarpetaAbierta& hacia, const std::string& nombreHacia) const
{
    // Both names are resolved against the open folders, not against paths.
    return ::renameat(Descriptor(desde), nombreDesde.c_str(), Descriptor(hacia),
                      nombreHacia.c_str()) == 0
               ? std::error_code()
               : ErrorSistema();
}

std::error_code Disco::SincronizarCarpeta(const CarpetaAbierta& c) const
{
    // Syncing the folder makes the rename itself last on the disk.
    while (::fsync(Descriptor(c)) != 0)
        if (errno != EINTR) return ErrorSistema();
    return {};
}

std::error_code Disco::Quitar(const CarpetaAbierta& c, const std::string& nombre, bool carpeta) const
{
    return ::unlinkat(Descriptor(c), nombre.c_str(), carpeta ? AT_REMOVEDIR : 0) == 0
               ? std::error_code()
               : ErrorSistema();
}

std::error_code Disco::CrearCarpeta(const CarpetaAbierta& c, const std::string& nombre) const
{
    // 0700, less the umask, as for any mkdir.
    return ::mkdirat(Descriptor(c), nombre.c_str(), 0700) == 0 ? std::error_code() : ErrorSistema();
}

#endif

// Writes only what fits under `bytes_` for this file, then fails as a full disk. For example, with
// bytes_ 100, 90 already written and 20 asked, 10 bytes go out and no_space_on_device comes back.
std::error_code DiscoLleno::Escribir(ArchivoAbierto& a, const char* datos, size_t n) const
{
    const long long sitio = std::max<long long>(bytes_ - a.Escritos, 0);
    const size_t k = static_cast<size_t>(std::min<long long>(sitio, static_cast<long long>(n)));
    if (const std::error_code ec = Disco::Escribir(a, datos, k)) return ec;
    if (k < n) return std::make_error_code(std::errc::no_space_on_device);
    return {};
}
