#include "qt/Texto.h"

#include <QDir>
#include <QFile>

namespace {
// 0x80 to 0x9F of Windows-1252; 0 where the code page leaves a hole.
constexpr char16_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString DeCp1252(std::string_view texto)
{
    QString r;
    r.reserve(static_cast<qsizetype>(texto.size()));
    for (char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u <= 0x9F) r.append(QChar(kAlto[u - 0x80] ? kAlto[u - 0x80] : char16_t(u)));
        else r.append(QChar(char16_t(u)));
    }
    return r;
}

std::string ACp1252(const QString& texto)
{
    std::string r;
    r.reserve(static_cast<size_t>(texto.size()));
    for (QChar q : texto) {
        const char16_t u = q.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r.push_back(static_cast<char>(u));
            continue;
        }
        char c = '?';
        for (int i = 0; i < 32; ++i)
            if (kAlto[i] == u || (kAlto[i] == 0 && u == 0x80 + i)) c = static_cast<char>(0x80 + i);
        r.push_back(c);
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
