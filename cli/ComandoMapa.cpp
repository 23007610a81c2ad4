// navirox-cli mapa: draws the map of a plan file as the main window does on a
// 96 dpi screen (650 x 650 pixels) and writes it as a Windows bitmap. This
// file is part of the drawing module, which navirox-cli loads only for the
// commands that paint.
#include "cli/Comun.h"
#include "cli/ModuloDibujo.h"
#include "cli/Ordenes.h"

#include "base/Conversion.h"
#include "map/FondoMapa.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"

#include <QString>

#include <iostream>
#include <optional>
#include <string_view>

namespace {

struct Capas {
    bool apt = false, vor = false, ndb = false, fix = false, pob = false;
};

// The layers named in --capas; ErrorUso for a name that is not a layer.
Capas LeerCapas(std::string_view lista)
{
    Capas c;
    while (!lista.empty()) {
        const size_t coma = lista.find(',');
        const std::string_view nombre = lista.substr(0, coma);
        lista = coma == std::string_view::npos ? std::string_view() : lista.substr(coma + 1);
        const std::string capa = MayusculasCp1252(nombre);
        if (capa == "APT") c.apt = true;
        else if (capa == "VOR") c.vor = true;
        else if (capa == "NDB") c.ndb = true;
        else if (capa == "FIX") c.fix = true;
        else if (capa == "POB") c.pob = true;
        else if (!capa.empty())
            throw ErrorUso("capa desconocida en --capas: " + Cp1252DeUtf8(nombre));
    }
    return c;
}

int ComandoMapa(const LineaOrden& linea, const std::string& carpetaExe)
{
    // The command line is checked whole before anything is read.
    const Capas capas = LeerCapas(linea.Valor("--capas").value_or(""));
    const int32_t zoom = linea.Entero("--zoom").value_or(0);
    const int32_t desplX = linea.Entero("--despl-x").value_or(0);
    const int32_t desplY = linea.Entero("--despl-y").value_or(0);
    const bool conFondo = linea.Hay("--fondo");

    const QtSinPantalla qt;

    Estado e;
    Cabecera cabecera;
    RestaurarPlan(DatosDeOrden(linea.Valor("--datos"), carpetaExe), *linea.Argumento("PLAN.PLA"), e,
                  cabecera);
    e.CapaAPT = capas.apt;
    e.CapaVOR = capas.vor;
    e.CapaNDB = capas.ndb;
    e.CapaFIX = capas.fix;
    e.CapaPOB = capas.pob;
    e.MapaZoom = zoom;
    e.MapaDesplX = desplX;
    e.MapaDesplY = desplY;

    // The world under the map, asked for: a file that cannot be read stops
    // the command, as a map without it would pass for what was asked.
    std::optional<FondoMapa> fondo;
    if (conFondo) {
        fondo.emplace(FondoMapa::Leer(RutaFondoMapa(carpetaExe)));
        e.CapaMapa = true;
    }

    const std::optional<QImage> imagen = MapaCompleto(e, fondo ? &*fondo : nullptr);
    if (!imagen) return 1;
    GuardarImagenBmp(*imagen, QString::fromLocal8Bit(linea.Argumento("FICHERO.bmp")->c_str()));
    return 0;
}

}  // namespace

int NaviroxComandoMapa(int n, const char* const* args, const char* carpetaExe)
{
    return EntradaDelModulo("mapa", n, args, carpetaExe, ComandoMapa);
}
