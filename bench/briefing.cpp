// The briefing's PDF of a saved plan, written as "navirox-cli mapa" writes
// the map of the same plan: the database and the plan loaded, the map
// painted, the briefing composed and written. Only Qt's GUI module is
// linked, as in the command-line module. bench/briefing.sh times it against
// "navirox-cli mapa", whole process against whole process.
//
//   bench_briefing PLAN.PLA FICHERO.pdf [--datos DIR]
#include "cli/Comun.h"
#include "map/PintorMapaQt.h"
#include "plan/Briefing.h"
#include "plan/BriefingPdfQt.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> datos;
    if (args.size() == 4 && args[2] == "--datos") datos = args[3];
    else if (args.size() != 2) {
        std::cerr << "uso: bench_briefing PLAN.PLA FICHERO.pdf [--datos DIR]\n";
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        Estado e;
        Cabecera c;
        const std::string carpeta = std::filesystem::absolute(argv[0]).parent_path().string() + "/";
        RestaurarPlan(DatosDeOrden(datos, carpeta), args[0], e, c);
        QString error;
        const QImage mapa = PintarMapa(e, QSize(kLadoMapa, kLadoMapa), error);
        if (!error.isEmpty()) {
            std::cerr << error.toStdString() << '\n';
            return 1;
        }
        EscribirBriefingPdf(ComponerBriefing(e, c), mapa, args[1]);
    } catch (const std::exception& x) {
        std::cerr << Utf8DeCp1252(x.what()) << '\n';
        return 1;
    }
    return 0;
}
