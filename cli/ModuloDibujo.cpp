/*
 * Supplies what the drawing module's entries share: an offscreen Qt application for painting, a
 * guarded entry that parses and runs a command and turns any exception into code 1, and the map
 * picture that is given back only when drawn without error.
 */
#include "cli/ModuloDibujo.h"

#include "cli/Comun.h"
#include "cli/Ordenes.h"

#include "map/Mapa.h"
#include "map/PintorMapaQt.h"

#include <QGuiApplication>

#include <iostream>
#include <vector>

QtSinPantalla::QtSinPantalla()
{
    // Qt paints the pictures and their texts; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
    // lives.
    static int argc = 1;
    static char nombre[] = "navirox-cli";
    static char* argv[] = {nombre, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

QtSinPantalla::~QtSinPantalla() = default;

int EntradaDelModulo(const char* orden, int n, const char* const* args, const char* carpetaExe,
                     int (*comando)(const LineaOrden&, const std::string&))
{
    try {
        // The C array of words is copied into strings so that the same parser and help as
        // navirox-cli read them.
        return EjecutarOrden(*BuscarOrden(orden), std::vector<std::string>(args, args + n),
                             [&](const LineaOrden& l) { return comando(l, carpetaExe); });
    } catch (const std::exception& e) {
        std::cerr << TextoError(e) << '\n';
        return 1;
    }
}

std::optional<QImage> MapaCompleto(const Estado& e, const FondoMapa* fondo)
{
    QString error;
    QImage imagen = PintarMapa(e, QSize(kLadoMapa, kLadoMapa), error, fondo);
    if (!error.isEmpty()) {
        std::cerr << error.toStdString() << '\n';
        return std::nullopt;
    }
    return imagen;
}
