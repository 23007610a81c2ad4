#pragma once
// The drawing module: the commands that paint with Qt (the map's picture,
// the briefing's PDF), in a shared library that navirox-cli loads only for
// them. Each entry takes the command's words after its name and the folder
// of the executable, and answers the exit code; no exception leaves it.
#if defined(_WIN32)
#define NAVIROX_EXPORTA __declspec(dllexport)
#else
#define NAVIROX_EXPORTA __attribute__((visibility("default")))
#endif

extern "C" {
NAVIROX_EXPORTA int NaviroxComandoMapa(int n, const char* const* args, const char* carpetaExe);
NAVIROX_EXPORTA int NaviroxComandoBriefing(int n, const char* const* args, const char* carpetaExe);
}

#include <QImage>

#include <memory>
#include <optional>

class FondoMapa;
class QGuiApplication;
struct Estado;

// Qt's GUI classes for painting, without a display, while it lives.
class QtSinPantalla {
public:
    QtSinPantalla();
    ~QtSinPantalla();
    QtSinPantalla(const QtSinPantalla&) = delete;
    QtSinPantalla& operator=(const QtSinPantalla&) = delete;

private:
    std::unique_ptr<QGuiApplication> app_;
};

#include <string>

class LineaOrden;

// Runs the command `orden` of the module on its words, as navirox-cli runs
// its own: failures the command does not report itself are reported here,
// so that no exception crosses into the program that loaded the module.
int EntradaDelModulo(const char* orden, int n, const char* const* args, const char* carpetaExe,
                     int (*comando)(const LineaOrden&, const std::string&));

// The map of `e` as the main window draws it on a 96 dpi screen, with the
// world under it when `fondo` is given. A map that cannot be drawn whole is
// said on the error output and none is given back: a half-drawn map must not
// be written, as a batch run would pass it off as complete.
std::optional<QImage> MapaCompleto(const Estado& e, const FondoMapa* fondo);
