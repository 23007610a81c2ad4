/*
 * Parses whole numbers from text and writes them back, trims and pads texts, and converts between
 * Windows-1252 bytes, Unicode code points and UTF-8. LeerEntero does all the parsing, and
 * TextoAEntero and EnteroDeCampo throw ErrorConversion when it fails. The code-page functions rest
 * on one table for bytes 0x80 to 0x9F. CaracterUtf8 decodes one UTF-8 sequence for both EsUtf8 and
 * Cp1252DeUtf8.
 */
#include "base/Conversion.h"

#include "base/Errores.h"

#include <charconv>
#include <cmath>
#include <utility>

// The message passes the text through TextoVisible so control bytes show as escapes, while Texto()
// keeps the bytes as given.
ErrorConversion::ErrorConversion(const std::string& texto)
    : ErrorNavirox("'" + TextoVisible(texto) + "' is not a valid integer value"), texto_(texto)
{
}

namespace {
int ValorHex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<int32_t> LeerEntero(std::string_view t)
{
    // Only blanks before the sign are skipped; a blank anywhere after it makes the digit loop
    // fail.
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativo = t[i] == '-';
        ++i;
    }
    int base = 10;
    // The hexadecimal mark comes after the sign, so "-$10" reads as -16.
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= t.size()) return std::nullopt;
    int64_t valor = 0;
    for (; i < t.size(); ++i) {
        const int d = base == 16 ? ValorHex(t[i]) : (t[i] >= '0' && t[i] <= '9' ? t[i] - '0' : -1);
        if (d < 0) return std::nullopt;
        valor = valor * base + d;
        // The 64-bit value is checked after each digit, so it cannot overflow. 2147483648 is let
        // through so that "-2147483648" gives INT32_MIN, while "2147483648" without a minus fails
        // the range check below.
        if (valor > int64_t{2147483648}) return std::nullopt;
    }
    if (negativo) valor = -valor;
    if (valor > INT32_MAX || valor < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(valor);
}

int32_t TextoAEntero(std::string_view texto)
{
    if (auto v = LeerEntero(texto)) return *v;
    throw ErrorConversion(std::string(texto));
}

int32_t EnteroDeCampo(std::string_view texto, std::string_view campo, std::string_view que)
{
    if (auto v = LeerEntero(texto)) return *v;
    ErrorConversion error{std::string(texto)};
    std::string detalle(campo);
    if (!detalle.empty() && detalle[0] >= 'a' && detalle[0] <= 'z')
        detalle[0] = static_cast<char>(detalle[0] - 'a' + 'A');
    // A text of blanks only counts as empty through Recortar, so the second line says the field is
    // empty rather than not a whole number.
    detalle += Recortar(texto).empty() ? " est\xE1 vac\xEDo" : " no es un n\xFAmero entero";
    detalle += ": escriba ";
    detalle += que;
    detalle += " y vuelva a intentarlo.";
    error.Detallar(std::move(detalle));
    throw error;
}

int64_t RedondearPar(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));  // default rounding mode: half to even
}

std::string Espacios(int64_t n)
{
    return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

std::string_view Recortar(std::string_view t)
{
    // Every byte up to 0x20 counts as blank; the unsigned cast keeps bytes from 0x80 up inside the
    // text.
    size_t a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) <= ' ') --b;
    return t.substr(a, b - a);
}

std::string EnteroTexto(int64_t n)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, r.ptr);
}

std::string MayusculasCp1252(std::string_view texto)
{
    std::string r(texto);
    for (char& c : r) {
        const auto u = static_cast<unsigned char>(c);
        // Letters 0xE0 to 0xFE move down by 32 (0xE9 becomes 0xC9); 0xF7 is left as it is.
        if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
        else if ((u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 32);
        else if (u == 0x9A || u == 0x9C || u == 0x9E)
            c = static_cast<char>(u - 16);                // s, oe, z caron
        else if (u == 0xFF) c = static_cast<char>(0x9F);  // y diaeresis
    }
    return r;
}

namespace {
// 0x80 to 0x9F of Windows-1252, the one table of the program.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char32_t UnicodeDeCp1252(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? kCp1252Alto[b - 0x80] : b;
}

int Cp1252DeUnicode(char32_t c)
{
    // Code points below 0x80 and from 0xA0 to 0xFF are the byte of the same number; any other is
    // looked for among the 32 table entries.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252Alto[i] == c) return 0x80 + i;
    return -1;
}

std::string Utf8DeCp1252(std::string_view t)
{
    std::string s;
    s.reserve(t.size());
    for (const char ch : t) {
        const char32_t c = UnicodeDeCp1252(static_cast<unsigned char>(ch));
        // Table values are 16-bit, so no character passes 0xFFFF and three bytes always suffice;
        // byte 0xE9 gives U+00E9, written as 0xC3 0xA9.
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

namespace {
// The character of the UTF-8 sequence at t[i] and its length in bytes; a
// length of 0 where no valid sequence starts there.
std::pair<char32_t, size_t> CaracterUtf8(std::string_view t, size_t i)
{
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) return {b, 1};
    // Lead byte and continuation bytes of one sequence.
    const size_t n = b >= 0xC2 && b <= 0xDF   ? 2
                     : b >= 0xE0 && b <= 0xEF ? 3
                     : b >= 0xF0 && b <= 0xF4 ? 4
                                              : 0;
    // A lead byte outside those ranges, or a sequence cut off by the end of the text, gives length
    // 0.
    if (n == 0 || i + n > t.size()) return {0, 0};
    // The lead byte keeps 5, 4 or 3 value bits for sequences of 2, 3 or 4 bytes; each continuation
    // byte adds 6.
    char32_t c = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < n; ++k) {
        const auto s = static_cast<unsigned char>(t[i + k]);
        if ((s & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (s & 0x3F);
    }
    return {c, n};
}
}  // namespace

bool EsUtf8(std::string_view t)
{
    for (size_t i = 0; i < t.size();) {
        const size_t n = CaracterUtf8(t, i).second;
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Cp1252DeUtf8(std::string_view t)
{
    std::string r;
    for (size_t i = 0; i < t.size();) {
        const auto [c, n] = CaracterUtf8(t, i);
        // One bad sequence returns the whole input unchanged, not the part already converted.
        if (n == 0) return std::string(t);
        i += n;
        if (c < 0x80) {
            r += static_cast<char>(c);
            continue;
        }
        const int byte = Cp1252DeUnicode(c);
        // Any character above 0xFFFF also becomes '?'.
        r += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return r;
}

std::string TextoVisible(std::string_view texto, bool conSaltos)
{
    static const char kCifras[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(texto.size());
    for (const char c : texto) {
        const unsigned char b = static_cast<unsigned char>(c);
        const bool control = b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F ||
                             b == 0x90 || b == 0x9D;
        if (!control || c == '\t' || (conSaltos && c == '\n')) {
            r += c;
            continue;
        }
        // Each such byte becomes \x and two upper-case hex digits, so 0x1B gives "\x1B".
        r += "\\x";
        r += kCifras[b >> 4];
        r += kCifras[b & 15];
    }
    return r;
}

std::string DosCifras(int64_t n)
{
    std::string t = EnteroTexto(n);
    // Negatives and numbers of two or more digits stay as EnteroTexto gives them, so -3 stays
    // "-3".
    if (n >= 0 && n < 10) t.insert(t.begin(), '0');
    return t;
}
