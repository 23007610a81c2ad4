// Program entry: the application object, the shared state and the main
// window; the data start loading before the window is built, and its first
// activation takes them in.
#include "core/CargaDatosAparte.h"
#include "core/Estado.h"
#include "core/Ubicacion.h"
#include "os/Plataforma.h"
#include "qt/Servicios.h"
#include "qt/Texto.h"
#include "qt/TraduccionQt.h"
#include "ui/VentanaPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QProxyStyle>
#include <QStandardPaths>

#include <memory>

namespace {
// Tooltips come up 100 ms after the pointer rests on a control; how long each
// stays is set on the control itself (100 s).
class EstiloNavirox : public QProxyStyle {
public:
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                  QStyleHintReturn* r) const override
    {
        if (h == QStyle::SH_ToolTip_WakeUpDelay) return 100;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

// Run from a folder it can write to with the database in it, the program
// keeps everything there. Installed, the database is the user's own or the
// installed sample, and the aircraft file is the user's own copy. Answers
// the data folder; `aviso` names a folder passed over for lack of files.
// `importacion` answers the folder "Importar datos..." writes: the program's
// own folder when everything lives there, else the user's data folder, which
// the next start reads (the installed sample cannot be written).
QString ElegirCarpetas(Estado& estado, QString& aviso, QString& importacion)
{
    const UbicacionDatos u = UbicacionPrograma(RutaCore(QCoreApplication::applicationDirPath()));
    estado.ArchivoAeronaves = u.ArchivoAeronaves;
    estado.TituloConCarpeta = !u.Portable;
    aviso = DeCp1252(u.Aviso);
    const std::string usuario = CarpetaDatosUsuario();
    importacion = RutaQt(u.Portable || usuario.empty() ? u.CarpetaDatos : ConSeparador(usuario));
    return RutaQt(u.CarpetaDatos);
}

// The report and the map picture are written under bare names in the
// working folder. Started from a desktop menu that folder may not take them:
// then they go to Documents/Navirox, and the user is told so when that
// folder is first made.
void ElegirCarpetaTrabajo(Servicios& servicios)
{
    if (CarpetaEscribible(RutaCore(QDir::currentPath()))) return;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) return;
    const QString carpeta = docs + QStringLiteral("/Navirox");
    const bool nueva = !QDir(carpeta).exists();
    if (!QDir().mkpath(carpeta) || !QDir::setCurrent(carpeta) || !nueva) return;
    servicios.Mensaje(nullptr,
                      QStringLiteral(u"La carpeta de trabajo no admite escritura: el plan de "
                                     u"vuelo y la imagen del mapa se guardar\u00E1n en %1")
                          .arg(QDir::toNativeSeparators(carpeta)));
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Celestrovia"));
    QCoreApplication::setApplicationName(QStringLiteral("Navirox"));
    // The menu entry's name: the desktop shows its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("es.celestrovia.Navirox"));
    app.setStyle(new EstiloNavirox);
    CargarTraduccionQt(app);  // without it Qt's own texts stay in English

    ServiciosQt servicios;
    Estado estado;
    QString aviso, carpetaImportacion;
    const QString carpetaDatos = ElegirCarpetas(estado, aviso, carpetaImportacion);
    // The data are read on threads of their own while the window is built;
    // its first activation takes them in.
    auto carga =
        std::make_unique<CargaDatosAparte>(estado, RutaCore(carpetaDatos), estado.ArchivoAeronaves);
    VentanaPrincipal fMain(estado, servicios);
    fMain.FijarCarpetaDatos(carpetaDatos);
    fMain.FijarCarpetaImportacion(carpetaImportacion);
    fMain.AdelantarCarga(std::move(carga));
    ElegirCarpetaTrabajo(servicios);
    if (!aviso.isEmpty()) servicios.Mensaje(nullptr, aviso);
    fMain.show();
    return app.exec();
}
