#pragma once
// A module (shared library) beside the program, loaded at run time: the
// commands that need Qt live in one, so that the others start without
// loading it.
#include <string>

class Modulo {
public:
    // Loads the module at `ruta`; a failed load shows as no symbol and an
    // Error(). The module stays loaded until the process ends: Qt does not
    // like to be unloaded while its statics are alive.
    explicit Modulo(const std::string& ruta);
    // Address of an exported function, or null (also when the load failed).
    void* Simbolo(const char* nombre) const;
    // The system's reason for a failed load, for the user.
    const std::string& Error() const { return error_; }

private:
    void* h_ = nullptr;
    std::string error_;
};
