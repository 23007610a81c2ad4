// navirox-cli datos: loads the database as the program does at start-up and
// prints how many rows each table got and the AIRAC cycle.
#include "cli/Comandos.h"

#include "core/CargaDatos.h"
#include "core/Errores.h"

#include <filesystem>
#include <iostream>

namespace {

// Windows-1252 to UTF-8. The five bytes that code page leaves undefined pass
// through as the control characters of the same number.
std::string Utf8DeCp1252(std::string_view t)
{
    static const char16_t k80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::string s;
    s.reserve(t.size());
    for (const char ch : t) {
        const auto b = static_cast<unsigned char>(ch);
        const char32_t c = b >= 0x80 && b < 0xA0 ? k80[b - 0x80] : b;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

void MostrarAvisos(const std::vector<AvisoCapacidad>& avisos)
{
    if (!avisos.empty()) std::cerr << Utf8DeCp1252(TextoAvisosCapacidad(avisos)) << '\n';
}

}  // namespace

int ComandoDatos(const std::vector<std::string>& args, const std::string& carpetaExe)
{
    std::string carpeta = carpetaExe;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--datos" && i + 1 < args.size()) {
            carpeta = args[++i];
        } else {
            std::cerr << "uso: navirox-cli datos [--datos DIR]\n";
            return 2;
        }
    }
    constexpr char sep = std::filesystem::path::preferred_separator;
    if (carpeta.empty()) carpeta.push_back('.');  // the current folder
    if (carpeta.back() != sep && carpeta.back() != '/') carpeta += sep;

    Estado e;
    std::vector<AvisoCapacidad> avisos;
    try {
        CargarDatos(e, carpeta, avisos);
    } catch (const ErrorNavirox& error) {
        MostrarAvisos(avisos);
        std::cerr << Utf8DeCp1252(error.what()) << '\n';
        return 1;
    }
    MostrarAvisos(avisos);
    std::cout << "Aeropuertos: " << e.Aeropuertos.Cuenta() << '\n'
              << "Radioayudas: " << e.Radioayudas.Cuenta() << '\n'
              << "Poblaciones: " << e.Poblaciones.Cuenta() << '\n'
              << "Aerovias: " << e.Aerovias.Cuenta() << '\n'
              << "Aeronaves: " << e.Aeronaves.size() << '\n'
              << Utf8DeCp1252("Airac: " + e.Airac + " \xB7 " + e.AiracDetalle) << '\n';
    return 0;
}
