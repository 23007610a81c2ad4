/*
 * Turns source names into Windows-1252 text and parses the fields of source lines. Texto decodes
 * UTF-8, taking any invalid byte as Windows-1252. When built with NAVIROX_CON_ICU and some code
 * point is missing from the code page, it runs an ICU transliterator that is made once, on first
 * need. It then maps each code point to its byte and collapses blanks, and Convertir applies
 * MayusculasCp1252 to that. NombreUtil, LeerMicrogrados, QuitarPalabraTipo and PartirCampos stand
 * alone: a check for a letter or digit, degrees in fixed point, dropping a trailing beacon-type
 * word, and splitting on blanks.
 */
#include "import/TextoImportado.h"

#include "base/Conversion.h"

#include <array>
#include <vector>

#ifdef NAVIROX_CON_ICU
#include <unicode/translit.h>
#include <unicode/unistr.h>
#endif

namespace {

// The Windows-1252 byte of a code point, or -1 when the code page lacks it;
// the control characters 0x80 to 0x9F are no text.
int ByteCp1252(char32_t c)
{
    // Code points in this range are refused before Cp1252DeUnicode is asked.
    if (c >= 0x80 && c <= 0x9F) return -1;
    return Cp1252DeUnicode(c);
}

// UTF-8 decoding; a byte that does not start a valid sequence is taken as
// Windows-1252.
std::vector<char32_t> Decodificar(std::string_view t)
{
    std::vector<char32_t> r;
    r.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        int largo = 0;
        char32_t c = 0;
        if (b < 0x80) {
            r.push_back(b);
            ++i;
            continue;
        }
        // Lead bytes C0, C1 and F5 or above leave largo at 0, so they take the single-byte path
        // below.
        if (b >= 0xC2 && b <= 0xDF) {
            largo = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            largo = 3;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            largo = 4;
            c = b & 0x07;
        }
        // A sequence that runs past the end of the text is invalid, so a cut last character is
        // read byte by byte.
        bool valido = largo > 0 && i + static_cast<size_t>(largo) <= t.size();
        for (int k = 1; valido && k < largo; ++k) {
            const auto s = static_cast<unsigned char>(t[i + static_cast<size_t>(k)]);
            if ((s & 0xC0) != 0x80) valido = false;
            else c = (c << 6) | (s & 0x3F);
        }
        // Rejects overlong forms. Example: E0 80 80 decodes to 0, below 0x800, so E0 is taken as
        // one byte. Two-byte forms need no minimum because C0 and C1 were excluded.
        const char32_t minimo = largo == 3 ? 0x800 : largo == 4 ? 0x10000 : 0;
        if (valido && c >= minimo && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
            r.push_back(c);
            i += static_cast<size_t>(largo);
        } else {
            // Only the lead byte is used up; the bytes after it are decoded again, each on its
            // own.
            r.push_back(UnicodeDeCp1252(b));
            ++i;
        }
    }
    return r;
}

#ifdef NAVIROX_CON_ICU
bool TodoCp1252(const std::vector<char32_t>& cs)
{
    for (const char32_t c : cs)
        if (ByteCp1252(c) < 0) return false;
    return true;
}
#endif

}  // namespace

#ifdef NAVIROX_CON_ICU
struct ConversorNombres::Icu {
    std::unique_ptr<icu::Transliterator> t;
};

ConversorNombres::ConversorNombres() = default;

// Made at the first name the code page cannot spell: making it takes long,
// and sources of Latin names alone never need it.
ConversorNombres::Icu* ConversorNombres::Transliterador()
{
    // The creation is tried once. If it fails, icu_ stays null and later calls return null without
    // trying again, so Texto then drops the letters it cannot spell.
    if (icuProbado_) return icu_.get();
    icuProbado_ = true;
    // Other scripts to Latin; then what Latin letters the code page lacks
    // (Polish L with stroke, Pinyin tone marks...) lose their marks. The
    // filter keeps the letters Windows-1252 has, accents included.
    UErrorCode estado = U_ZERO_ERROR;
    const icu::UnicodeString id = icu::UnicodeString::fromUTF8(
        "Any-Latin; [^\\u0000-\\u007F\\u00A0-\\u00FF\\u0152\\u0153\\u0160\\u0161\\u0178"
        "\\u017D\\u017E\\u0192\\u02C6\\u02DC\\u2013\\u2014\\u2018-\\u201A\\u201C-\\u201E"
        "\\u2020-\\u2022\\u2026\\u2030\\u2039\\u203A\\u20AC\\u2122] Latin-ASCII");
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, estado));
    // Both the status and the pointer must be good before the transliterator is kept.
    if (U_SUCCESS(estado) && t) icu_ = std::make_unique<Icu>(Icu{std::move(t)});
    return icu_.get();
}

bool ConversorNombres::Translitera() { return true; }
#else
struct ConversorNombres::Icu {};
ConversorNombres::ConversorNombres() = default;
bool ConversorNombres::Translitera() { return false; }
#endif

ConversorNombres::~ConversorNombres() = default;

std::string ConversorNombres::Convertir(std::string_view utf8)
{
    return MayusculasCp1252(Texto(utf8));
}

std::string ConversorNombres::Texto(std::string_view utf8)
{
    std::vector<char32_t> cs = Decodificar(utf8);
#ifdef NAVIROX_CON_ICU
    // A text the code page can spell whole never builds or uses the transliterator.
    Icu* icu = TodoCp1252(cs) ? nullptr : Transliterador();
    if (icu) {
        icu::UnicodeString u;
        for (const char32_t c : cs) u.append(static_cast<UChar32>(c));
        icu->t->transliterate(u);
        cs.clear();
        // UnicodeString holds UTF-16: char32At gives the whole code point at i, and U16_LENGTH
        // steps over one or two units.
        for (int32_t i = 0; i < u.length();) {
            const UChar32 c = u.char32At(i);
            cs.push_back(static_cast<char32_t>(c));
            i += U16_LENGTH(c);
        }
    }
#endif
    std::string r;
    r.reserve(cs.size());
    bool blanco = true;  // no blank at the start, one between words
    for (const char32_t c : cs) {
        int b = ByteCp1252(c);
        if (b < 0) continue;  // a letter the code page lacks and nothing could spell
        // Control bytes, DEL, the pipe and the other listed bytes become blanks, so none of them
        // reach the result.
        if (b < 0x20 || b == 0x7F || b == '|' || b == 0xA0 || b == 0x81 || b == 0x8D || b == 0x8F ||
            b == 0x90 || b == 0x9D)
            b = ' ';
        if (b == ' ') {
            if (!blanco) r += ' ';
            blanco = true;
        } else {
            r += static_cast<char>(b);
            blanco = false;
        }
    }
    // With blanco starting true, the text "  a   b " comes out as "a b".
    if (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

bool NombreUtil(std::string_view t)
{
    for (const char ch : t) {
        const auto b = static_cast<unsigned char>(ch);
        // True at the first letter or digit; an empty name or one of blanks and punctuation alone
        // is false.
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
            (b >= 0xC0 && b != 0xD7 && b != 0xF7) || b == 0x8A || b == 0x8C || b == 0x8E ||
            b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F)
            return true;
    }
    return false;
}

std::optional<int32_t> LeerMicrogrados(std::string_view t, int32_t limite)
{
    size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    int64_t entero = 0;
    size_t cifras = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        // Digits past a million are counted but not added, so v cannot overflow. A value that
        // large already exceeds a limit of fewer than a million degrees.
        if (entero < 1000000) entero = entero * 10 + (t[i] - '0');
        ++i;
        ++cifras;
    }
    int64_t fraccion = 0;
    int decimales = 0;
    bool redondeo = false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            if (decimales < 6) fraccion = fraccion * 10 + (t[i] - '0');
            else if (decimales == 6) redondeo = t[i] >= '5';
            ++decimales;
            ++cifras;
            ++i;
        }
    }
    // At least one digit and nothing after the number: "-", "." and "1e5" give nothing, while "5."
    // gives 5000000 and ".5" gives 500000.
    if (cifras == 0 || i != t.size()) return std::nullopt;
    for (int d = decimales; d < 6; ++d) fraccion *= 10;
    int64_t v = entero * 1000000 + fraccion + (redondeo ? 1 : 0);
    // The magnitude is what is compared, so -limite is allowed too. With limite 90, "90.0000005"
    // rounds to 90000001 and is refused.
    if (v > static_cast<int64_t>(limite) * 1000000) return std::nullopt;
    return static_cast<int32_t>(negativo ? -v : v);
}

std::string QuitarPalabraTipo(std::string_view nombre)
{
    static constexpr std::string_view kTipos[] = {
        "VOR-DME", "VOR/DME", "VORDME", "VORTAC", "VOR", "NDB-DME", "NDB/DME",
        "NDB",     "DME",     "TACAN",  "LOM",    "LMM", "LOC",     "NDBDME",
    };
    std::string_view n = nombre;
    while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
    // Only the last word is looked at; a single word comes back whole, even when it is a type
    // word.
    const size_t p = n.rfind(' ');
    if (p == std::string_view::npos) return std::string(n);
    const std::string_view ultima = n.substr(p + 1);
    const auto igual = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            // ASCII letters are upper-cased before the comparison, so "Madrid vor" gives "Madrid".
            const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
            if (x != b[i]) return false;
        }
        return true;
    };
    for (const std::string_view tipo : kTipos) {
        if (igual(ultima, tipo)) {
            std::string_view resto = n.substr(0, p);
            while (!resto.empty() && resto.back() == ' ') resto.remove_suffix(1);
            return std::string(resto);
        }
    }
    return std::string(n);
}

size_t PartirCampos(std::string_view linea, std::string_view* campos, size_t max)
{
    size_t n = 0, i = 0;
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (n < max) {
        while (i < linea.size() && blanco(linea[i])) ++i;
        if (i >= linea.size()) break;
        // The last allowed field takes the rest of the line, inner blanks kept and trailing ones
        // cut. Example: "1 2 Big Town " with max 3 gives "1", "2" and "Big Town".
        if (n + 1 == max) {
            size_t f = linea.size();
            while (f > i && blanco(linea[f - 1])) --f;
            campos[n++] = linea.substr(i, f - i);
            break;
        }
        const size_t ini = i;
        while (i < linea.size() && !blanco(linea[i])) ++i;
        campos[n++] = linea.substr(ini, i - ini);
    }
    // The count may be below max; entries past it are left untouched, and every field is a view
    // into linea.
    return n;
}
