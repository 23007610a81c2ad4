#pragma once
// A folder of its own for a test, removed at its end, and what files hold.
#include "os/Plataforma.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

struct CarpetaPrueba {
    explicit CarpetaPrueba(const std::string& nombre = "navirox")
        : ruta(std::filesystem::temp_directory_path() /
               (nombre + "-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(ruta);
    }
    ~CarpetaPrueba() { std::filesystem::remove_all(ruta); }
    CarpetaPrueba(const CarpetaPrueba&) = delete;
    CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;
    // The folder as the core names it, with its trailing separator.
    std::string Texto() const { return ConSeparador(TextoRuta(ruta)); }

    std::filesystem::path ruta;
};

inline std::string BytesDe(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes a file, its folders made first.
inline void PonerArchivo(const std::filesystem::path& p, const std::string& texto)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << texto;
}

// Every file and folder under a folder, by relative name ("/" after a
// folder's), a file with its bytes; the writers' lock file left out.
using ArchivosCarpeta = std::map<std::string, std::string>;
inline ArchivosCarpeta ContenidoCarpeta(const std::filesystem::path& carpeta)
{
    ArchivosCarpeta r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta)) {
        const std::string n = std::filesystem::relative(e.path(), carpeta).generic_string();
        if (n == ".navirox-bloqueo") continue;
        r[e.is_directory() ? n + "/" : n] = e.is_directory() ? "" : BytesDe(e.path());
    }
    return r;
}
