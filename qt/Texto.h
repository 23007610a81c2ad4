#pragma once
// The core keeps Windows-1252 bytes; the widgets show QString.
#include <QString>

#include <string>
#include <string_view>

QString DeCp1252(std::string_view texto);
// Characters that Windows-1252 cannot hold become "?".
std::string ACp1252(const QString& texto);

// File names for the core and back: Windows-1252 with backslashes on
// Windows, the system's own bytes (UTF-8) elsewhere.
std::string RutaCore(const QString& ruta);
QString RutaQt(const std::string& ruta);
