#pragma once
// The core keeps Windows-1252 bytes; the widgets show QString.
#include <QString>

#include <string>
#include <string_view>

QString DeCp1252(std::string_view texto);
// Characters that Windows-1252 cannot hold become "?".
std::string ACp1252(const QString& texto);
