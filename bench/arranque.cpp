// Start-up of the program's window on a data folder, offscreen: from the
// start of the process until the title shows the AIRAC of the loaded
// database, as a pilot sees the window ready. Usage: bench_arranque
// DATA_FOLDER; prints milliseconds since the process started. Run through
// bench/arranque.sh, which compares the full-capacity set with the sample.
#include "core/CargaDatosAparte.h"
#include "core/Estado.h"
#include "ui/VentanaPrincipal.h"

#include "bench/ServiciosMudos.h"

#include <QApplication>
#include <QDialog>

#include <chrono>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    const auto t0 = std::chrono::steady_clock::now();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ServiciosMudos servicios;
    Estado estado;
    QString carpeta = QString::fromLocal8Bit(argv[1]);
    if (!carpeta.endsWith('/')) carpeta += '/';
    // As the program does: the data load while the window is built.
    auto carga =
        std::make_unique<CargaDatosAparte>(estado, carpeta.toStdString(), estado.ArchivoAeronaves);
    VentanaPrincipal ventana(estado, servicios);
    ventana.FijarCarpetaDatos(carpeta);
    ventana.AdelantarCarga(std::move(carga));
    ventana.show();
    // The data come in through the event loop; waiting for them blocks
    // instead of spinning, so the loading threads have the processors.
    for (int vuelta = 0; vuelta < 1000000 && !ventana.Arrancada(); ++vuelta)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.1f ms, %d radioayudas\n", ms, estado.Radioayudas.Cuenta());
    return ventana.windowTitle().contains(QStringLiteral("Airac: ")) ? 0 : 1;
}
