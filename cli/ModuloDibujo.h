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

#include <memory>

class QGuiApplication;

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
