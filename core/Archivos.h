#pragma once
// Sequential text files: reading line by line (CR LF or a lone LF ends a
// line) and writing a whole file so that a failure never leaves it half done.
#include "core/Errores.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>

// Opens a file for reading; a missing or unreadable one throws ErrorArchivo
// with "File not found" (missing) or "I/O error <n>" style texts.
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

// Where the program writes its files. Every writer takes one, the local disk
// unless told otherwise, so that a test can hand it a disk that fills up,
// records the steps or stops dead at one of them. The steps answer the
// system's error, empty on success; paths are the core's texts.
class Disco {
public:
    virtual ~Disco() = default;

    // The one way a file is replaced: the text written through `escribir`
    // goes to a temporary file of its own (a name no other writer can have)
    // beside the real file, is flushed to the disk, and only then replaces
    // `ruta` by a rename, after which the folder itself is flushed. On any
    // failure the old file stays as it was, the temporary one is removed and
    // ErrorArchivo is thrown. A symbolic link is followed: the file it names
    // is replaced.
    void EscribirSeguro(const std::string& ruta,
                        const std::function<void(std::ostream&)>& escribir) const;

    // Creates `a.Ruta` for writing; fails (file_exists) when it is there.
    virtual std::error_code CrearNuevo(ArchivoAbierto& a) const;
    virtual std::error_code Escribir(ArchivoAbierto& a, const char* datos, size_t n) const;
    // Waits until what was written is on the disk itself.
    virtual std::error_code Sincronizar(ArchivoAbierto& a) const;
    // Closes the file, even when it answers an error.
    virtual std::error_code Cerrar(ArchivoAbierto& a) const;
    // Renames a file, replacing `hacia` in one step when it exists; on
    // Windows the move is on the disk when it returns.
    virtual std::error_code Renombrar(const std::string& desde, const std::string& hacia) const;
    // Waits until the names in `carpeta` (created, renamed, removed) are on
    // the disk; nothing to do on Windows, whose moves are written through.
    virtual std::error_code SincronizarCarpeta(const std::string& carpeta) const;
    // Removes a file or an empty folder.
    virtual std::error_code Quitar(const std::string& ruta) const;
    virtual std::error_code CrearCarpeta(const std::string& ruta) const;
};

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
