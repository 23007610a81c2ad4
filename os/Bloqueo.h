#pragma once
// Locks that the program's processes share through a file: the system holds
// them on the open file, so a process that dies lets go of its locks at once
// and a lock file left behind by it is simply taken by the next one.
#include <cstdint>
#include <string>
#include <system_error>

class Bloqueo {
public:
    enum class Modo { Compartido, Exclusivo };

    // Holds nothing.
    Bloqueo() = default;
    // Takes the lock of the file `ruta`: waiting for other holders when
    // `esperar`, else giving up at once (Ocupado()). The file is created
    // when missing only if `crear`; a file that cannot be opened, or a lock
    // the system refuses for another reason than its being held, gives no
    // lock at all (neither Tomado() nor Ocupado(), and Error() says why).
    Bloqueo(const std::string& ruta, Modo modo, bool esperar, bool crear);
    // A lock that could not be taken, for the reason given (busy when it is
    // resource_unavailable_try_again), as a test's disk refuses one.
    static Bloqueo Fallido(std::error_code causa);
    ~Bloqueo();
    Bloqueo(Bloqueo&& o) noexcept;
    Bloqueo& operator=(Bloqueo&& o) noexcept;
    Bloqueo(const Bloqueo&) = delete;
    Bloqueo& operator=(const Bloqueo&) = delete;

    bool Tomado() const { return tomado_; }
    // Another holder has it (only when not waiting).
    bool Ocupado() const { return ocupado_; }
    // Why neither taken nor busy; empty otherwise.
    std::error_code Error() const { return error_; }
    // Lets go of the lock now.
    void Soltar();

private:
    intptr_t sistema_ = -1;  // descriptor (a HANDLE on Windows) of the open lock file
    bool tomado_ = false, ocupado_ = false;
    std::error_code error_;
};

// The lock file of a folder: every writer of the folder's files and every
// reader of its database goes through it.
std::string ArchivoBloqueo(const std::string& carpeta);

// The reason a lock could not be taken, in Spanish, for the messages that
// refuse to write without it ("el sistema de archivos no admite bloqueos").
std::string CausaBloqueo(std::error_code causa);

// The refusal to write without the lock of `archivo`, which `b` could not
// take: "No se puede tomar el bloqueo <archivo>: <cause>. <queNo>".
std::string TextoSinBloqueo(const std::string& archivo, const Bloqueo& b, const std::string& queNo);
