#pragma once
// Failures that stop a handler. what() is the exact text the user is shown.
#include <stdexcept>
#include <string>

class ErrorNavirox : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a whole number: "'%s' is not a valid integer value".
class ErrorConversion : public ErrorNavirox {
public:
    explicit ErrorConversion(const std::string& texto);
    const std::string& Texto() const { return texto_; }

private:
    std::string texto_;
};

// A file that cannot be opened, read or written. The message is the user's
// text ("File not found"); the path is kept apart for tests and the CLI.
class ErrorArchivo : public ErrorNavirox {
public:
    ErrorArchivo(const std::string& mensaje, std::string ruta)
        : ErrorNavirox(mensaje), ruta_(std::move(ruta))
    {
    }
    const std::string& Ruta() const { return ruta_; }

private:
    std::string ruta_;
};

// A division whose divisor is zero: "Floating point division by zero".
class ErrorDivisionCero : public ErrorNavirox {
public:
    ErrorDivisionCero() : ErrorNavirox("Floating point division by zero") {}
};
