/*
 * Converts between the core's Windows-1252 bytes and QString one character at a time, and converts
 * file paths between the core's form and Qt's, with the form chosen per platform at compile time.
 */
#include "qt/Texto.h"

#include "base/Conversion.h"

#include <QDir>
#include <QFile>

QString DeCp1252(std::string_view texto)
{
    QString r;
    // Each byte becomes exactly one UTF-16 unit, so the reserved size is exact.
    r.reserve(static_cast<qsizetype>(texto.size()));
    for (char c : texto) {
        r.append(QChar(static_cast<char16_t>(UnicodeDeCp1252(static_cast<unsigned char>(c)))));
    }
    return r;
}

std::string ACp1252(const QString& texto)
{
    std::string r;
    r.reserve(static_cast<size_t>(texto.size()));
    for (QChar q : texto) {
        const int b = Cp1252DeUnicode(q.unicode());
        // A negative result means the code page lacks the character.
        r.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return r;
}

std::string RutaCore(const QString& ruta)
{
#ifdef _WIN32
    return ACp1252(QDir::toNativeSeparators(ruta));
#else
    return QFile::encodeName(ruta).toStdString();
#endif
}

QString RutaQt(const std::string& ruta)
{
#ifdef _WIN32
    return DeCp1252(ruta);
#else
    return QFile::decodeName(QByteArray::fromStdString(ruta));
#endif
}
