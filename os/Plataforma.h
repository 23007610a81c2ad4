#pragma once
// The few things the operating system answers differently on Windows and on
// the others: file names, the program's own folder, the per-user folder and
// the command line. Everything else in the core is standard C++.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Windows-1252 text to UTF-16 and back. Characters that the code page
// cannot hold become "?"; the five bytes it leaves undefined map to the
// control characters of the same number.
std::u16string Utf16DeCp1252(std::string_view texto);
std::string Cp1252DeUtf16(std::u16string_view texto);

// A file name of the core as the system's file functions take it. On Windows
// the core's names are Windows-1252, whatever code page the system uses for
// narrow names; elsewhere names are the bytes the system gave (UTF-8 today).
std::filesystem::path RutaSistema(const std::string& ruta);
// The other way round: a path from the system as the core's text.
std::string TextoRuta(const std::filesystem::path& ruta);

// The separator the system writes between folders: "\" on Windows, "/" elsewhere.
inline constexpr char kSeparador = static_cast<char>(std::filesystem::path::preferred_separator);
// The folder with one trailing separator ("/" or "\" already there counts).
std::string ConSeparador(std::string carpeta);

// The folder of the running executable without its trailing separator, found
// through the system; `argv0` is used only when the system cannot tell.
std::string CarpetaEjecutable(const char* argv0);

// The per-user data folder of the program: %APPDATA%\Celestrovia\Navirox on
// Windows, $XDG_DATA_HOME/Celestrovia/Navirox or else
// ~/.local/share/Celestrovia/Navirox elsewhere (the folder the window gets
// from the toolkit). Empty when the environment names no home at all. The
// folder is not created.
std::string CarpetaDatosUsuario();

// True when a file can be created in `carpeta` (it is tried and removed).
bool CarpetaEscribible(const std::string& carpeta);

// The command line after the program's name, as the core's texts. On
// Windows it is read in UTF-16 from the system, so that names with accents
// arrive whatever the console's code page; elsewhere it is argv as given.
std::vector<std::string> ArgumentosPrograma(int argc, char** argv);

// Makes the console show the UTF-8 texts the command-line tool writes; does
// nothing where the console speaks UTF-8 already.
void PrepararConsola();
