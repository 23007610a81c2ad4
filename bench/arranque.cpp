// Start-up of the program's window on a data folder, offscreen: from the
// start of the process until the title shows the AIRAC of the loaded
// database, as a pilot sees the window ready. Usage: bench_arranque
// DATA_FOLDER; prints milliseconds since the process started. Run through
// bench/arranque.sh, which compares the full-capacity set with the sample.
#include "core/Estado.h"
#include "qt/Servicios.h"
#include "ui/TfMain.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>

namespace {

// Nothing to show or ask: the benchmark has no user.
class ServiciosMudos : public Servicios {
public:
    QString NombreParaGuardar(QWidget*, const QString&, const QString&, const QString&,
                              const QString&) override { return {}; }
    QString NombreParaGuardarTipo(QWidget*, const QString&, const QStringList&,
                                  const QStringList&, const QString&, int& tipo) override
    {
        tipo = 0;
        return {};
    }
    QString NombreParaAbrir(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    void Mensaje(QWidget*, const QString&) override {}
    bool Preguntar(QWidget*, const QString&) override { return false; }
    void Error(QWidget*, const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    bool AbrirDocumento(const QString&) override { return false; }
    void GuardarCarpetaPrograma(const QString&) override {}
    int MostrarModal(QDialog&) override { return QDialog::Rejected; }
    const ::Disco& Disco() override { return DiscoLocal(); }
};

}  // namespace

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
    TfMain ventana(estado, servicios);
    QString carpeta = QString::fromLocal8Bit(argv[1]);
    if (!carpeta.endsWith('/')) carpeta += '/';
    ventana.FijarCarpetaDatos(carpeta);
    ventana.show();
    QElapsedTimer limite;
    limite.start();
    while (!ventana.windowTitle().contains(QStringLiteral("Airac: ")) && limite.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.1f ms, %d radioayudas\n", ms, estado.Radioayudas.Cuenta());
    return ventana.windowTitle().contains(QStringLiteral("Airac: ")) ? 0 : 1;
}
