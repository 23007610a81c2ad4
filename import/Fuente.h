#pragma once
// A source file of the importer, read line by line: a stream (tests, memory)
// or a file on disk, plain or gzip-compressed. The readers of the source
// formats work on this interface only, so they never touch files.
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The longest line a source may have, line end included, in bytes: far
// above any real line (the longest are a few hundred bytes), so that a
// broken or hostile file cannot make the reader hold it whole in memory.
inline constexpr size_t kLargoMaximoLinea = 1 << 16;

class FuenteLineas {
public:
    explicit FuenteLineas(std::string nombre) : nombre_(std::move(nombre)) {}
    virtual ~FuenteLineas() = default;
    FuenteLineas(const FuenteLineas&) = delete;
    FuenteLineas& operator=(const FuenteLineas&) = delete;

    // Next line without its end (CR LF or LF); false at the end. The view is
    // valid until the next call. A last line without a line end is a line.
    // A line longer than kLargoMaximoLinea throws ErrorImportacion with the
    // file's name and the line's number.
    bool Siguiente(std::string_view& linea);

    // True when the last line handed out had no line end after it: a file
    // cut in the middle of a line.
    bool UltimaSinFin() const { return ultimaSinFin_; }

    // Number of the last line handed out, from 1.
    int64_t NumeroLinea() const { return numero_; }

    // The file's name as the user gave it, for messages.
    const std::string& Nombre() const { return nombre_; }

    // Share of the source read so far, 0 to 100; -1 when unknown.
    virtual int Porcentaje() const { return -1; }

protected:
    // Reads up to n bytes; 0 at the end. Failures throw.
    virtual size_t Leer(char* destino, size_t n) = 0;

private:
    std::string nombre_;
    std::vector<char> buf_ = std::vector<char>(1 << 18);
    size_t ini_ = 0, fin_ = 0;
    bool final_ = false, ultimaSinFin_ = false;
    int64_t numero_ = 0;
};

// Lines of an open stream (plain text only).
class FuenteFlujo : public FuenteLineas {
public:
    FuenteFlujo(std::istream& in, std::string nombre) : FuenteLineas(std::move(nombre)), in_(in) {}

protected:
    size_t Leer(char* destino, size_t n) override;

private:
    std::istream& in_;
};

// Lines of a file, plain or gzip (recognised by its content, not its name).
// A missing or unreadable file throws ErrorArchivo; damaged or cut compressed data throws
// ErrorImportacion naming the file.
std::unique_ptr<FuenteLineas> AbrirFuente(const std::string& ruta);
