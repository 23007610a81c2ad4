#pragma once
// Texts and numbers of the source files turned into the forms of the
// navigation files: names in Windows-1252 capitals, coordinates in integer
// millionths of a degree.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Turns UTF-8 names into Windows-1252 capitals. Letters that code page has
// are kept (accents included); other scripts are transliterated to Latin
// when the program is built with ICU, and dropped otherwise. Bytes that are
// not valid UTF-8 are taken as Windows-1252 (older files are in that code
// page). "|" and control characters become blanks; runs of blanks shrink to
// one and the ends are trimmed.
class ConversorNombres {
public:
    ConversorNombres();
    ~ConversorNombres();
    ConversorNombres(const ConversorNombres&) = delete;
    ConversorNombres& operator=(const ConversorNombres&) = delete;

    std::string Convertir(std::string_view utf8);

    // The same without the capitals, for texts such as licence lines.
    std::string Texto(std::string_view utf8);

    // Whether other scripts can be transliterated in this build.
    static bool Translitera();

private:
    struct Icu;
    Icu* Transliterador();
    std::unique_ptr<Icu> icu_;
    bool icuProbado_ = false;
};

// Whether a Windows-1252 text holds at least one letter or digit, so that it
// can be shown and searched as a name.
bool NombreUtil(std::string_view cp1252);

// A decimal number of degrees ("40.4935", "-003.5", "+12") as integer
// millionths, the seventh decimal rounded half away from zero. Empty when
// the text is not such a number or lies beyond `limite` degrees.
std::optional<int32_t> LeerMicrogrados(std::string_view texto, int32_t limite);

// The name without a trailing type word, capitals ignored: "BARAJAS VOR-DME"
// -> "BARAJAS". A name that is only the type word stays as it is. Applied
// before the name is converted, so that a name whose letters cannot be
// spelt is not left as its type word alone.
std::string QuitarPalabraTipo(std::string_view nombre);

// The whitespace-separated fields of a line, at most `max` (the last one
// keeps the rest of the line, inner blanks included) into `campos`.
size_t PartirCampos(std::string_view linea, std::string_view* campos, size_t max);
