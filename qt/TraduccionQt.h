#pragma once
// Qt's own texts (standard buttons, file dialogs, the edit fields' context
// menu, the error box) in Spanish, like the rest of the program.
#include <QString>

class QCoreApplication;

// Loads Qt's Spanish translation "qtbase_es" from `carpeta`, by default Qt's
// own translations folder, and installs it in the application. Without the
// translation it returns false and the program goes on in Qt's English.
bool CargarTraduccionQt(QCoreApplication& app, const QString& carpeta = {});
