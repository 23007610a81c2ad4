#include "qt/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

bool CargarTraduccionQt(QCoreApplication& app, const QString& carpeta)
{
    // Qt's own folder, or the "translations" folder that windeployqt puts
    // beside the program on Windows.
    const QStringList donde =
        carpeta.isEmpty()
            ? QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}
            : QStringList{carpeta};
    // Owned by the application, so it lives as long as the texts it gives.
    auto* traduccion = new QTranslator(&app);
    bool cargada = false;
    for (const QString& d : donde)
        if (!cargada) cargada = traduccion->load(QStringLiteral("qtbase_es"), d);
    if (!cargada || !QCoreApplication::installTranslator(traduccion)) {
        delete traduccion;
        return false;
    }
    return true;
}
