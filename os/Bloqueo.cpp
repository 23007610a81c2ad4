/*
 * Takes and holds a lock on a file, shared or exclusive, waiting for it or not: on Windows by
 * locking the file's first byte with LockFileEx, elsewhere with flock on a descriptor opened
 * without following a link. A Bloqueo owns the open file while the lock is held and gives it back
 * in Soltar, which the destructor and move assignment call. A failed attempt records either that
 * another holder has the lock (ocupado_) or the system's error. The remaining functions name a
 * folder's lock file and turn a failed lock into a message.
 */
#include "os/Bloqueo.h"

#include "base/Errores.h"
#include "os/Plataforma.h"

#include <cerrno>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

Bloqueo::Bloqueo(const std::string& ruta, Modo modo, bool esperar, bool crear)
{
    const std::wstring nombre = RutaSistema(ruta).wstring();
    const DWORD compartir = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // OPEN_ALWAYS creates the lock file only when crear is set; the share flags let other
    // processes open, write or delete it while this handle is open.
    HANDLE h = CreateFileW(nombre.c_str(), GENERIC_READ | GENERIC_WRITE, compartir, nullptr,
                           crear ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)  // a read-only folder still lets a lock be taken
        h = CreateFileW(nombre.c_str(), GENERIC_READ, compartir, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error_ = std::error_code(static_cast<int>(GetLastError()), std::system_category());
        return;
    }
    OVERLAPPED o{};
    DWORD banderas = modo == Modo::Exclusivo ? LOCKFILE_EXCLUSIVE_LOCK : 0;
    if (!esperar) banderas |= LOCKFILE_FAIL_IMMEDIATELY;
    // One byte at offset 0 is locked; Soltar unlocks exactly that range before closing the handle.
    if (LockFileEx(h, banderas, 0, 1, 0, &o)) {
        sistema_ = reinterpret_cast<intptr_t>(h);
        tomado_ = true;
        return;
    }
    const DWORD e = GetLastError();
    // With LOCKFILE_FAIL_IMMEDIATELY a lock held elsewhere fails with ERROR_LOCK_VIOLATION, which
    // counts as busy rather than as an error.
    ocupado_ = e == ERROR_LOCK_VIOLATION;
    if (!ocupado_) error_ = std::error_code(static_cast<int>(e), std::system_category());
    CloseHandle(h);
}

void Bloqueo::Soltar()
{
    if (sistema_ == -1) return;
    const HANDLE h = reinterpret_cast<HANDLE>(sistema_);
    OVERLAPPED o{};
    UnlockFileEx(h, 0, 1, 0, &o);
    CloseHandle(h);
    sistema_ = -1;
    tomado_ = false;
}

#else

Bloqueo::Bloqueo(const std::string& ruta, Modo modo, bool esperar, bool crear)
{
    // Never through a link, and never waiting on a pipe of that name.
    constexpr int kBanderas = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe; the read-only
    // retry is made only for EACCES or EROFS.
    int fd = ::open(ruta.c_str(), O_RDWR | kBanderas | (crear ? O_CREAT : 0), 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS))  // a read-only folder still lets a lock be taken
        fd = ::open(ruta.c_str(), O_RDONLY | kBanderas);
    struct stat st;
    // Anything opened that is not a regular file is closed and reported as EISDIR, which
    // CausaBloqueo words as not a normal file.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EISDIR;  // a folder, a pipe or a device where the lock file goes
        fd = -1;
    }
    if (fd < 0) {
        error_ = std::error_code(errno, std::generic_category());
        return;
    }
    const int operacion = (modo == Modo::Exclusivo ? LOCK_EX : LOCK_SH) | (esperar ? 0 : LOCK_NB);
    int r;
    // A wait cut short by a signal is retried, so that it is not reported as a failure.
    while ((r = ::flock(fd, operacion)) != 0 && errno == EINTR) {
    }
    if (r == 0) {
        sistema_ = fd;
        tomado_ = true;
        return;
    }
    // Only a non-waiting attempt can be busy: flock with LOCK_NB answers EWOULDBLOCK when another
    // holder has the lock.
    ocupado_ = !esperar && errno == EWOULDBLOCK;
    if (!ocupado_) error_ = std::error_code(errno, std::generic_category());
    ::close(fd);
}

void Bloqueo::Soltar()
{
    if (sistema_ == -1) return;
    // Closing the only descriptor of the open file releases its lock.
    ::close(static_cast<int>(sistema_));
    sistema_ = -1;
    tomado_ = false;
}

#endif

Bloqueo::~Bloqueo() { Soltar(); }

Bloqueo Bloqueo::Fallido(std::error_code causa)
{
    Bloqueo b;
    // resource_unavailable_try_again is taken as busy, the same as a refused non-waiting lock; any
    // other cause is kept as the error.
    b.ocupado_ = causa == std::errc::resource_unavailable_try_again;
    if (!b.ocupado_) b.error_ = causa;
    return b;
}

Bloqueo::Bloqueo(Bloqueo&& o) noexcept
    : sistema_(std::exchange(o.sistema_, -1)),
      tomado_(std::exchange(o.tomado_, false)),
      ocupado_(std::exchange(o.ocupado_, false)),
      error_(std::exchange(o.error_, {}))
{
}

Bloqueo& Bloqueo::operator=(Bloqueo&& o) noexcept
{
    if (this != &o) {
        // The lock already held is released first; the self check keeps a self-assignment from
        // releasing the lock it would keep.
        Soltar();
        sistema_ = std::exchange(o.sistema_, -1);
        tomado_ = std::exchange(o.tomado_, false);
        ocupado_ = std::exchange(o.ocupado_, false);
        error_ = std::exchange(o.error_, {});
    }
    return *this;
}

std::string ArchivoBloqueo(const std::string& carpeta)
{
    // An empty folder means the current one, so "" gives the lock file of ".".
    return ConSeparador(carpeta.empty() ? std::string(".") : carpeta) + ".navirox-bloqueo";
}

std::string CausaBloqueo(std::error_code causa)
{
    // These codes come from a file system that cannot lock at all, so the message points at the
    // folder rather than at another holder.
    if (causa == std::errc::no_lock_available || causa == std::errc::function_not_supported ||
        causa == std::errc::operation_not_supported)
        return "el sistema de archivos de esa carpeta no admite bloqueos (una carpeta de red, "
               "quiz\xE1)";
    if (causa == std::errc::permission_denied || causa == std::errc::operation_not_permitted)
        return "no tiene permiso para abrirlo";
    if (causa == std::errc::read_only_file_system) return "el disco es de solo lectura";
    if (causa == std::errc::no_space_on_device) return "el disco est\xE1 lleno";
    if (causa == std::errc::no_such_file_or_directory) return "la carpeta no existe";
    if (causa == std::errc::is_a_directory) return "no es un archivo normal (una carpeta, una tuber\xED" "a o un dispositivo)";
    if (causa == std::errc::too_many_symbolic_link_levels) return "es un enlace";
    // Any code not matched above is shown by number, for example 5 gives "error 5 del sistema".
    return "error " + std::to_string(causa.value()) + " del sistema";
}

std::string TextoSinBloqueo(const std::string& archivo, const Bloqueo& b, const std::string& queNo)
{
    // The caller's queNo ends the message, saying what cannot go ahead without the lock.
    return "No se puede tomar el bloqueo " + RutaEnTexto(archivo) + ": " + CausaBloqueo(b.Error()) +
           ". " + queNo;
}
