#pragma once
// Sequential text files: reading line by line (CR LF or a lone LF ends a
// line) and writing a whole file so that a failure never leaves it half done.
#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

// Opens a file for reading; a missing or unreadable one throws ErrorArchivo
// with "File not found" (missing) or "I/O error <n>" style texts.
std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta);

// Reads the next line into `linea` without its end; false at the end of the
// stream. A final line without a line end is still a line.
bool LeerLinea(std::istream& in, std::string& linea);

// Where the program writes its files. Every writer takes one, the local disk
// unless told otherwise, so that a test can hand it a disk that fills up.
class Disco {
public:
    virtual ~Disco() = default;
    // Writes a file through `escribir`: the text goes to a temporary file in
    // the same folder, which replaces `ruta` only once it is complete and
    // flushed. On any failure the old file stays as it was, the temporary
    // one is removed and ErrorArchivo is thrown.
    virtual void EscribirSeguro(const std::string& ruta,
                                const std::function<void(std::ostream&)>& escribir) const;

protected:
    // The same, with at most `limite` bytes reaching the file (no limit when
    // negative): past it the write fails as on a full disk.
    static void EscribirLimitado(const std::string& ruta,
                                 const std::function<void(std::ostream&)>& escribir,
                                 long long limite);
};

// The local disk.
const Disco& DiscoLocal();

// A disk with room for `bytes` more bytes in every file written, for tests.
class DiscoLleno : public Disco {
public:
    explicit DiscoLleno(long long bytes) : bytes_(bytes) {}
    void EscribirSeguro(const std::string& ruta,
                        const std::function<void(std::ostream&)>& escribir) const override
    {
        EscribirLimitado(ruta, escribir, bytes_);
    }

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
