// navirox-cli mapa: draws the map of a plan file as the main window does on a
// 96 dpi screen (650 x 650 pixels) and writes it as a Windows bitmap. This
// file is the map module, which navirox-cli loads only for this command.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "core/Conversion.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"

#include <QGuiApplication>
#include <QString>

#include <iostream>
#include <optional>
#include <string_view>

#if defined(_WIN32)
#define NAVIROX_EXPORTA __declspec(dllexport)
#else
#define NAVIROX_EXPORTA __attribute__((visibility("default")))
#endif

namespace {

constexpr const char* kUso =
    "uso: navirox-cli mapa PLAN.PLA FICHERO.bmp [--datos DIR] [--capas APT,VOR,NDB,FIX,POB]\n"
    "                      [--zoom N] [--despl-x N] [--despl-y N]\n";

struct ArgumentosMapa {
    std::string plan, salida;
    std::optional<std::string> datos;  // none: the program's own database
    bool apt = false, vor = false, ndb = false, fix = false, pob = false;
    int32_t zoom = 0, desplX = 0, desplY = 0;
};

// Switches the named layers on; false for a name that is not a layer.
bool LeerCapas(std::string_view lista, ArgumentosMapa& a)
{
    while (!lista.empty()) {
        const size_t coma = lista.find(',');
        const std::string capa = MayusculasCp1252(lista.substr(0, coma));
        lista = coma == std::string_view::npos ? std::string_view() : lista.substr(coma + 1);
        if (capa == "APT") a.apt = true;
        else if (capa == "VOR") a.vor = true;
        else if (capa == "NDB") a.ndb = true;
        else if (capa == "FIX") a.fix = true;
        else if (capa == "POB") a.pob = true;
        else if (!capa.empty()) return false;
    }
    return true;
}

std::optional<ArgumentosMapa> Analizar(const std::vector<std::string>& args)
{
    ArgumentosMapa a;
    std::vector<std::string> posicionales;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& o = args[i];
        const bool conValor = i + 1 < args.size();
        if (o == "--datos" && conValor) {
            a.datos = args[++i];
        } else if (o == "--capas" && conValor) {
            if (!LeerCapas(args[++i], a)) return std::nullopt;
        } else if ((o == "--zoom" || o == "--despl-x" || o == "--despl-y") && conValor) {
            const auto v = LeerEntero(args[++i]);
            if (!v) return std::nullopt;
            (o == "--zoom" ? a.zoom : o == "--despl-x" ? a.desplX : a.desplY) = *v;
        } else if (o.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            posicionales.push_back(o);
        }
    }
    if (posicionales.size() != 2) return std::nullopt;
    a.plan = posicionales[0];
    a.salida = posicionales[1];
    return a;
}

}  // namespace

int ComandoMapa(const std::vector<std::string>& args, const std::string& carpetaExe)
{
    const auto a = Analizar(args);
    if (!a) {
        std::cerr << kUso;
        return 2;
    }
    // Qt paints the picture and its labels; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "navirox-cli";
    static char* argv[] = {nombre, nullptr};
    QGuiApplication app(argc, argv);

    Estado e;
    Cabecera cabecera;
    RestaurarPlan(DatosDeOrden(a->datos, carpetaExe), a->plan, e, cabecera);
    e.CapaAPT = a->apt;
    e.CapaVOR = a->vor;
    e.CapaNDB = a->ndb;
    e.CapaFIX = a->fix;
    e.CapaPOB = a->pob;
    e.MapaZoom = a->zoom;
    e.MapaDesplX = a->desplX;
    e.MapaDesplY = a->desplY;

    QString error;
    const QImage imagen = PintarMapa(e, QSize(kLadoMapa, kLadoMapa), error);
    if (!error.isEmpty()) {
        // A half-drawn map is not written: a batch run must not pass it off as complete.
        std::cerr << error.toStdString() << '\n';
        return 1;
    }
    GuardarImagenBmp(imagen, QString::fromLocal8Bit(a->salida.c_str()));
    return 0;
}

// The module's entry: the command's arguments after "mapa" and the folder of
// the executable. Failures the command does not report itself are reported
// here, so that no exception crosses into the program that loaded it.
extern "C" NAVIROX_EXPORTA int NaviroxComandoMapa(int n, const char* const* args,
                                                  const char* carpetaExe)
{
    try {
        return ComandoMapa(std::vector<std::string>(args, args + n), carpetaExe);
    } catch (const std::exception& e) {
        std::cerr << Utf8DeCp1252(e.what()) << '\n';
        return 1;
    }
}
