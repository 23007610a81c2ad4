// navirox-cli informe --pdf: the briefing of a plan file, as the window's
// "Guardar briefing PDF..." writes it, with the route's map drawn as the map
// command draws it with --fondo and no layers. Part of the drawing module.
#include "cli/Comun.h"
#include "cli/ModuloDibujo.h"
#include "cli/Ordenes.h"

#include "base/Errores.h"
#include "map/FondoMapa.h"
#include "map/PintorMapaQt.h"
#include "plan/Briefing.h"
#include "plan/BriefingPdfQt.h"

#include <iostream>
#include <optional>

namespace {

int ComandoBriefing(const LineaOrden& linea, const std::string& carpetaExe)
{
    const QtSinPantalla qt;
    Estado e;
    Cabecera c;
    RestaurarPlan(DatosDeOrden(linea.Valor("--datos"), carpetaExe), *linea.Argumento("PLAN.PLA"), e,
                  c);
    // The briefing is composed first: a plan it cannot be made of (no level,
    // no aircraft) is said before anything is drawn or written.
    const Briefing b = ComponerBriefing(e, c);
    // The world under the route when its file can be read; one that cannot
    // is said, and the map is drawn without it.
    std::optional<FondoMapa> fondo;
    try {
        fondo.emplace(FondoMapa::Leer(RutaFondoMapa(carpetaExe)));
        e.CapaMapa = true;
    } catch (const ErrorNavirox& x) {
        std::cerr << TextoError(x) << '\n';
    }
    const std::optional<QImage> mapa = MapaCompleto(e, fondo ? &*fondo : nullptr);
    if (!mapa) return 1;
    EscribirBriefingPdf(b, *mapa, *linea.Valor("--pdf"));
    return 0;
}

}  // namespace

int NaviroxComandoBriefing(int n, const char* const* args, const char* carpetaExe)
{
    return EntradaDelModulo("informe", n, args, carpetaExe, ComandoBriefing);
}
