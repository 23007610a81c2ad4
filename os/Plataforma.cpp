/*
 * Converts between the core's Windows-1252 texts and the system's own strings and paths, and
 * answers the few questions that differ by platform: where the executable lies, where per-user
 * data goes, whether a folder takes new files, and what the command line held. On Windows every
 * name crosses through UTF-16: Utf16DeCp1252 and Cp1252DeUtf16 do the conversion, and RutaSistema,
 * TextoRuta, DeAncho and ArgumentosPrograma build on them. Elsewhere the bytes pass through
 * unchanged.
 */
#include "os/Plataforma.h"

#include "base/Conversion.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>
#endif

namespace fs = std::filesystem;

namespace {
#ifdef _WIN32
// Copies each wide unit into a char16_t, which on Windows are both UTF-16 code units, then turns
// the result into Windows-1252.
std::string DeAncho(const wchar_t* t)
{
    std::u16string u;
    for (; *t; ++t) u.push_back(static_cast<char16_t>(*t));
    return Cp1252DeUtf16(u);
}
#endif
}  // namespace

std::u16string Utf16DeCp1252(std::string_view texto)
{
    std::u16string r;
    r.reserve(texto.size());
    for (const char c : texto) {
        // The cast through unsigned char makes bytes 0x80 to 0xFF arrive as 128 to 255 instead of
        // negative numbers.
        r.push_back(static_cast<char16_t>(UnicodeDeCp1252(static_cast<unsigned char>(c))));
    }
    return r;
}

std::string Cp1252DeUtf16(std::u16string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    for (const char16_t u : texto) {
        const int b = Cp1252DeUnicode(u);
        // A unit the code page lacks becomes '?', so the output has one byte per input unit.
        r.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return r;
}

fs::path RutaSistema(const std::string& ruta)
{
#ifdef _WIN32
    const std::u16string u = Utf16DeCp1252(ruta);
    return fs::path(std::wstring(u.begin(), u.end()));
#else
    return fs::path(ruta);
#endif
}

std::string TextoRuta(const fs::path& ruta)
{
#ifdef _WIN32
    const std::wstring w = ruta.wstring();
    return Cp1252DeUtf16(std::u16string(w.begin(), w.end()));
#else
    return ruta.string();
#endif
}

std::string ConSeparador(std::string carpeta)
{
    // An empty folder stays empty, so that no bare separator is produced; a trailing '/' is
    // accepted on Windows too.
    if (!carpeta.empty() && carpeta.back() != kSeparador && carpeta.back() != '/')
        carpeta += kSeparador;
    return carpeta;
}

std::string CarpetaEjecutable(const char* argv0)
{
    std::error_code ec;
#ifdef _WIN32
    // Long paths need a bigger buffer than MAX_PATH; grow until the name fits.
    std::wstring nombre(MAX_PATH, L'\0');
    // When the name is cut, GetModuleFileNameW returns the full buffer size. The buffer then
    // doubles (260, 520, 1040 and so on) until the returned length is smaller than the buffer. A
    // return of 0 leaves the loop and falls back to argv0.
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, nombre.data(), static_cast<DWORD>(nombre.size()));
        if (n == 0) break;
        if (n < nombre.size()) {
            nombre.resize(n);
            return TextoRuta(fs::path(nombre).parent_path());
        }
        nombre.resize(nombre.size() * 2);
    }
#else
    // On Linux the link to the running executable is resolved; on failure ec is set and argv0 is
    // tried instead.
    const fs::path p = fs::canonical("/proc/self/exe", ec);
    if (!ec) return TextoRuta(p.parent_path());
#endif
    const fs::path q = fs::absolute(RutaSistema(argv0 ? argv0 : ""), ec);
    // Empty when neither the system nor argv0 gives an absolute path.
    return ec ? std::string() : TextoRuta(q.parent_path());
}

std::string CarpetaDatosUsuario()
{
#ifdef _WIN32
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    if (!appdata || !*appdata) return {};
    return ConSeparador(DeAncho(appdata)) + "Celestrovia\\Navirox";
#else
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rule: a relative value is ignored.
    if (xdg && xdg[0] == '/') return ConSeparador(xdg) + "Celestrovia/Navirox";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return ConSeparador(home) + ".local/share/Celestrovia/Navirox";
#endif
}

bool CarpetaEscribible(const std::string& carpeta)
{
    std::error_code ec;
    const fs::path dir = RutaSistema(carpeta);
    if (carpeta.empty() || !fs::is_directory(dir, ec)) return false;
    // A random number in the name makes a clash with an existing file, or with another run testing
    // the same folder, unlikely.
    std::random_device azar;
    const fs::path prueba = dir / (".navirox-escritura-" + std::to_string(azar()) + ".tmp");
    bool escrito = false;
    {
        std::ofstream f(prueba, std::ios::binary | std::ios::trunc);
        // Both the write and the flush must succeed; the inner scope closes the file before it is
        // removed.
        escrito = static_cast<bool>(f << 'x') && static_cast<bool>(f.flush());
    }
    // A failed removal is ignored; the answer depends only on whether the write succeeded.
    fs::remove(prueba, ec);
    return escrito;
}

std::vector<std::string> ArgumentosPrograma(int argc, char** argv)
{
#ifdef _WIN32
    int n = 0;
    // Index 0 is the program name and is skipped; if the system cannot split the line, argv is
    // used instead.
    if (wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n)) {
        std::vector<std::string> r;
        for (int i = 1; i < n; ++i) r.push_back(DeAncho(w[i]));
        LocalFree(w);
        return r;
    }
#endif
    // With argc 0 the range is empty; otherwise argv[0] is skipped.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepararConsola()
{
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
}
