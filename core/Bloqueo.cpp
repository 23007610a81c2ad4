/*
 * Takes an advisory lock, exclusive or shared, waiting or not, on a file: LockFileEx on Windows,
 * flock elsewhere. The open handle or descriptor stays in sistema_ while the lock is held, and
 * Soltar gives it up. A failed attempt leaves tomado_ false and sets ocupado_ only when another
 * holder refused it. Moves hand the handle over and leave the source at -1, so one object releases
 * it.
 */
#include "core/Bloqueo.h"

#include "core/Plataforma.h"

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
#include <unistd.h>
#endif

#ifdef _WIN32

Bloqueo::Bloqueo(const std::string& ruta, Modo modo, bool esperar, bool crear)
{
    const std::wstring nombre = RutaSistema(ruta).wstring();
    const DWORD compartir = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // OPEN_EXISTING fails on a missing file when crear is false, so no lock is taken and ocupado_
    // stays false.
    HANDLE h = CreateFileW(nombre.c_str(), GENERIC_READ | GENERIC_WRITE, compartir, nullptr,
                           crear ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)  // a read-only folder still lets a lock be taken
        h = CreateFileW(nombre.c_str(), GENERIC_READ, compartir, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    OVERLAPPED o{};
    DWORD banderas = modo == Modo::Exclusivo ? LOCKFILE_EXCLUSIVE_LOCK : 0;
    if (!esperar) banderas |= LOCKFILE_FAIL_IMMEDIATELY;
    // Every holder locks the same one byte at offset 0, which is what makes them conflict.
    if (LockFileEx(h, banderas, 0, 1, 0, &o)) {
        sistema_ = reinterpret_cast<intptr_t>(h);
        tomado_ = true;
        return;
    }
    // Only a refusal from another holder counts as busy; any other failure leaves ocupado_ false.
    ocupado_ = GetLastError() == ERROR_LOCK_VIOLATION;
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
    int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | (crear ? O_CREAT : 0), 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS))  // a read-only folder still lets a lock be taken
        fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const int operacion = (modo == Modo::Exclusivo ? LOCK_EX : LOCK_SH) | (esperar ? 0 : LOCK_NB);
    int r;
    // A wait cut short by a signal is tried again rather than taken as a refusal.
    while ((r = ::flock(fd, operacion)) != 0 && errno == EINTR) {
    }
    if (r == 0) {
        sistema_ = fd;
        tomado_ = true;
        return;
    }
    // EWOULDBLOCK comes only with LOCK_NB, so a waiting lock that fails is never reported busy.
    ocupado_ = errno == EWOULDBLOCK;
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

Bloqueo::Bloqueo(Bloqueo&& o) noexcept
    : sistema_(std::exchange(o.sistema_, -1)),
      tomado_(std::exchange(o.tomado_, false)),
      ocupado_(std::exchange(o.ocupado_, false))
{
}

Bloqueo& Bloqueo::operator=(Bloqueo&& o) noexcept
{
    if (this != &o) {
        // The lock held now is released first, or its handle would stay open.
        Soltar();
        sistema_ = std::exchange(o.sistema_, -1);
        tomado_ = std::exchange(o.tomado_, false);
        ocupado_ = std::exchange(o.ocupado_, false);
    }
    return *this;
}

std::string ArchivoBloqueo(const std::string& carpeta)
{
    // An empty folder stands for the current one.
    return ConSeparador(carpeta.empty() ? std::string(".") : carpeta) + ".navirox-bloqueo";
}
