#include "qt/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool CargarTraduccionQt(QCoreApplication& app, const QString& carpeta)
{
    const QString donde =
        carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : carpeta;
    // Owned by the application, so it lives as long as the texts it gives.
    auto* traduccion = new QTranslator(&app);
    if (!traduccion->load(QStringLiteral("qtbase_es"), donde) ||
        !QCoreApplication::installTranslator(traduccion)) {
        delete traduccion;
        return false;
    }
    return true;
}
