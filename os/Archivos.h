#pragma once
// Sequential text files: reading line by line (CR LF or a lone LF ends a
// line) and writing a whole file so that a failure never leaves it half done.
#include "base/Errores.h"
#include "os/Bloqueo.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Opens a file for reading; a missing or unreadable one throws ErrorArchivo
// with "File not found" (missing) or kAccesoDenegado; a pipe, a device or
// anything else that is not a file is refused without opening it (a pipe
// would wait for a writer for ever).
std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta);

// Reads the next line into `linea` without its end; false at the end of the
// stream. A final line without a line end is still a line.
bool LeerLinea(std::istream& in, std::string& linea);

// Runs `leer`, which reads the file at `ruta` from a stream: a read error
// raised without a path (the stream knows none) is raised again with this
// one, so that its message says which file could not be read.
template <class F>
decltype(auto) LeyendoArchivo(const std::string& ruta, F&& leer)
{
    try {
        return leer();
    } catch (const ErrorArchivo& x) {
        if (!x.Ruta().empty() || std::string_view(x.what()) != "Read error") throw;
        throw ErrorArchivo(x.what(), ruta);
    }
}

// A file open for writing on a Disco.
struct ArchivoAbierto {
    std::string Ruta;
    intptr_t Sistema = -1;   // the system's descriptor (a HANDLE on Windows)
    long long Escritos = 0;  // bytes written so far
};

// A folder held open for work inside it by name. Elsewhere than on Windows
// it is a descriptor, so that its files are created, renamed and removed in
// that very folder whatever becomes of its path meanwhile; on Windows its
// path. Its path, without a trailing separator, names it in messages.
class CarpetaAbierta {
public:
    CarpetaAbierta() = default;
    ~CarpetaAbierta();
    CarpetaAbierta(CarpetaAbierta&& o) noexcept;
    CarpetaAbierta& operator=(CarpetaAbierta&& o) noexcept;
    CarpetaAbierta(const CarpetaAbierta&) = delete;
    CarpetaAbierta& operator=(const CarpetaAbierta&) = delete;

    // The folder at `ruta`, links in the path followed (the user's own
    // choice of folder). Fails with the system's error.
    static std::error_code Abrir(const std::string& ruta, CarpetaAbierta& c);
    // The subfolder `nombre` of this one, never through a link: a link,
    // a file or anything but a folder fails (not_a_directory, or
    // too_many_symbolic_link_levels for a link).
    std::error_code AbrirSubcarpeta(const std::string& nombre, CarpetaAbierta& c) const;

    const std::string& Ruta() const { return ruta_; }
    bool Abierta() const { return sistema_ != -1 || !ruta_.empty(); }
    // The path of a name inside it.
    std::string Dentro(const std::string& nombre) const;
    intptr_t Sistema() const { return sistema_; }

private:
    std::string ruta_;
    intptr_t sistema_ = -1;
};

// What a name of a folder is, looked at without following a link.
struct EntradaCarpeta {
    enum class Clase { Ninguna, Archivo, Carpeta, Enlace, Otra } Tipo = Clase::Ninguna;
    bool DelUsuario = true;  // owned by the user running the program (always on Windows)
    long long Propietario = -1;  // the owner's number; -1 where the system has none
    long long Bytes = 0;
};
EntradaCarpeta MirarEntrada(const CarpetaAbierta& c, const std::string& nombre);
// The names in a folder ("." and ".." left out), in no order; empty when it
// cannot be read.
std::vector<std::string> NombresCarpeta(const CarpetaAbierta& c);

// Reads a file of a folder by its name when it is a regular file and not a
// link, and holds at most `maximo` bytes; nothing when there is no such
// file. A file that is a link, a pipe, a device or larger than `maximo`
// throws ErrorArchivo naming it. Never waits on a pipe.
std::optional<std::string> LeerArchivoPropio(const CarpetaAbierta& c, const std::string& nombre,
                                             size_t maximo);

// Whether `nombre` is a temporary file that the safe write of `archivo`
// makes beside it (killed before its rename, it is left there).
bool EsTemporalDe(std::string_view nombre, std::string_view archivo);

// Where the program writes its files. Every writer takes one, the local disk
// unless told otherwise, so that a test can hand it a disk that fills up,
// records the steps, stops dead at one of them or refuses a lock. The steps
// answer the system's error, empty on success; files are named inside an
// open folder, and the records name them by the folder's path and the name.
class Disco {
public:
    virtual ~Disco() = default;

    // The one way a file is replaced: the text written through `escribir`
    // goes to a temporary file of its own (a name no other writer can have,
    // readable by the user alone until it is whole) beside the real file, is
    // flushed to the disk, takes the old file's permissions (and, where the
    // system lets us, its owner and group), and only then replaces `ruta` by
    // a rename, after which the folder itself is flushed. On any failure the
    // old file stays as it was, the temporary one is removed and ErrorArchivo
    // is thrown. A symbolic link is followed, so that the file it names is
    // replaced, except one of another user in a shared folder (sticky or
    // writable by all), which the system itself would not follow: that is
    // refused. Temporary files that killed writers left in the folder are
    // removed once the file is in place.
    void EscribirSeguro(const std::string& ruta,
                        const std::function<void(std::ostream&)>& escribir) const;
    // The same for the file `nombre` of an open folder; a link there is
    // refused, never followed.
    void EscribirSeguroEn(const CarpetaAbierta& c, const std::string& nombre,
                          const std::function<void(std::ostream&)>& escribir) const;

    // Creates `nombre` in `c` for writing, readable and writable by the user
    // alone, never through a link; fails (file_exists) when it is there.
    virtual std::error_code CrearNuevo(const CarpetaAbierta& c, const std::string& nombre,
                                       ArchivoAbierto& a) const;
    virtual std::error_code Escribir(ArchivoAbierto& a, const char* datos, size_t n) const;
    // Waits until what was written is on the disk itself.
    virtual std::error_code Sincronizar(ArchivoAbierto& a) const;
    // Closes the file, even when it answers an error.
    virtual std::error_code Cerrar(ArchivoAbierto& a) const;
    // Renames a file, replacing `hacia` in one step when it exists; on
    // Windows the move is on the disk when it returns.
    virtual std::error_code Renombrar(const CarpetaAbierta& desde, const std::string& nombreDesde,
                                      const CarpetaAbierta& hacia,
                                      const std::string& nombreHacia) const;
    // Waits until the names in `c` (created, renamed, removed) are on the
    // disk; nothing to do on Windows, whose moves are written through.
    virtual std::error_code SincronizarCarpeta(const CarpetaAbierta& c) const;
    // Removes a file (or a link itself), or an empty folder when `carpeta`.
    virtual std::error_code Quitar(const CarpetaAbierta& c, const std::string& nombre,
                                   bool carpeta = false) const;
    // Creates a folder for the user alone.
    virtual std::error_code CrearCarpeta(const CarpetaAbierta& c, const std::string& nombre) const;
    // Takes the lock of the file `ruta` (see Bloqueo).
    virtual Bloqueo Bloquear(const std::string& ruta, Bloqueo::Modo modo, bool esperar,
                             bool crear) const;
};

// Writes the new file `nombre` into `c`, whole and flushed to the disk but
// not yet in place, with the permissions of the file of that name in
// `modelo` (those of a new file when there is none). Throws ErrorArchivo
// (the file there already, a full disk) and leaves what it wrote.
void EscribirArchivoNuevo(const Disco& d, const CarpetaAbierta& c, const std::string& nombre,
                          const std::string& texto, const CarpetaAbierta& modelo);

// The local disk.
const Disco& DiscoLocal();

// A disk with room for `bytes` more bytes in every file written, for tests.
class DiscoLleno : public Disco {
public:
    explicit DiscoLleno(long long bytes) : bytes_(bytes) {}
    std::error_code Escribir(ArchivoAbierto& a, const char* datos, size_t n) const override;

private:
    long long bytes_;
};

// Disco::EscribirSeguro on the given disk.
inline void EscribirArchivoSeguro(const std::string& ruta,
                                  const std::function<void(std::ostream&)>& escribir,
                                  const Disco& disco = DiscoLocal())
{
    disco.EscribirSeguro(ruta, escribir);
}
