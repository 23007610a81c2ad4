#pragma once
// Failures that stop a handler. what() is the exact text the user is shown;
// Detalle(), when not empty, is a second line under it that names the file
// or the field that is wrong and says what to do.
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

class ErrorNavirox : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ErrorNavirox(const std::string& mensaje, std::string detalle)
        : std::runtime_error(mensaje), detalle_(std::move(detalle))
    {
    }
    const std::string& Detalle() const { return detalle_; }
    // Names what is wrong when the code that threw could not know it (the
    // field a number came from); rethrown with `throw;` it keeps its type.
    void Detallar(std::string detalle) { detalle_ = std::move(detalle); }

private:
    std::string detalle_;
};

// The text of a failure as the error box and the terminal show it: the
// message and, on a line of its own, its detail when it has one.
std::string TextoCompleto(const std::exception& e);

// A text that is not a whole number: "'%s' is not a valid integer value".
class ErrorConversion : public ErrorNavirox {
public:
    explicit ErrorConversion(const std::string& texto);
    const std::string& Texto() const { return texto_; }

private:
    std::string texto_;
};

// The first lines of the fixed file messages that are not the missing file's
// "File not found" nor "Read error": a full disk, a file that cannot be
// opened for reading, one that cannot be created (followed by its quoted path).
inline constexpr const char* kDiscoLleno = "El disco est\xE1 lleno";
inline constexpr const char* kAccesoDenegado = "Acceso denegado";
inline constexpr const char* kNoSePuedeCrear = "No se puede crear el archivo";
// kNoSePuedeCrear with the path quoted: No se puede crear el archivo "d/a.txt".
std::string NoSePuedeCrear(const std::string& ruta);

// A file that cannot be opened, read or written. The message is the user's
// text ("File not found"); the path is kept apart for tests and the CLI. The
// detail of the fixed messages (not found, access denied, read error, disk
// full, cannot create) names the file and what to do.
class ErrorArchivo : public ErrorNavirox {
public:
    ErrorArchivo(const std::string& mensaje, std::string ruta);
    ErrorArchivo(const std::string& mensaje, std::string ruta, std::string detalle)
        : ErrorNavirox(mensaje, std::move(detalle)), ruta_(std::move(ruta))
    {
    }
    const std::string& Ruta() const { return ruta_; }

private:
    std::string ruta_;
};

// A file name as a message quotes it: Windows-1252, as every text of the
// core (the system's UTF-8 names elsewhere are converted).
std::string RutaEnTexto(std::string_view ruta);

// Whether the text of `e`, its message or its second line, names its path
// already (or it has none), so that a caller need not put the path in front.
bool NombraSuRuta(const ErrorArchivo& e);

// A division whose divisor is zero: "Floating point division by zero".
class ErrorDivisionCero : public ErrorNavirox {
public:
    ErrorDivisionCero() : ErrorNavirox("Floating point division by zero") {}
};
