#pragma once
// Whole numbers, rounding and blanks, as every part of the program uses them.
// Texts are Windows-1252 byte strings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A decimal digit, whatever the locale.
inline bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Integer conversion of a text: optional leading blanks, optional sign, then
// decimal digits or hexadecimal digits after "$", "x", "X", "0x" or "0X";
// nothing may follow; the value must fit a signed 32-bit integer.
std::optional<int32_t> LeerEntero(std::string_view texto);

// As LeerEntero, but a failure throws ErrorConversion with the text.
int32_t TextoAEntero(std::string_view texto);

// TextoAEntero of a value the user wrote somewhere he can mend: a failure
// also names it. `campo` is what holds it ("el campo \xABAltitud \xFAltimo
// Fix\xBB"), `que` what to write there ("la altitud en pies"); the message's
// second line says that it is empty or not a whole number, and what to do.
int32_t EnteroDeCampo(std::string_view texto, std::string_view campo, std::string_view que);

// TextoAEntero, with a quick way for the plain decimal texts the tables
// hold (an optional minus and up to nine digits): the same values and the
// same failures, for readings over hundreds of thousands of rows (inline,
// as the map reads every coordinate of every layer through it).
inline int32_t EnteroDeTabla(std::string_view t)
{
    const size_t signo = !t.empty() && t[0] == '-';
    if (t.size() > signo && t.size() - signo <= 9) {  // nine digits always fit
        int32_t v = 0;
        size_t k = signo;
        for (; k < t.size(); ++k) {
            const unsigned d = static_cast<unsigned char>(t[k]) - unsigned{'0'};
            if (d > 9) break;
            v = v * 10 + static_cast<int32_t>(d);
        }
        if (k == t.size()) return signo ? -v : v;
    }
    return TextoAEntero(t);
}

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, -2.5 -> -2).
int64_t RedondearPar(double x);

// A text of n blanks; empty when n is 0 or less.
std::string Espacios(int64_t n);

// The text without leading and trailing blanks and control characters.
std::string_view Recortar(std::string_view texto);

// Plain decimal text of a whole number ("-12", "0").
std::string EnteroTexto(int64_t n);
// A number from 0 to 9 with a 0 before it ("05"); any other as EnteroTexto.
std::string DosCifras(int64_t n);

// Upper-case of a Windows-1252 text, accented letters included.
std::string MayusculasCp1252(std::string_view texto);

// A text read from outside as a message shows it: every control character
// (and the five bytes Windows-1252 leaves undefined, which stand for control
// characters) written as "\x1B", so that a hostile file cannot drive the
// terminal or hide part of the message. A tab, harmless, stays; with
// `conSaltos` line feeds stay too.
std::string TextoVisible(std::string_view texto, bool conSaltos = false);

// Windows-1252 to UTF-8, as terminals and the simulators' XML files take it.
// The five bytes that code page leaves undefined pass through as the control
// characters of the same number.
std::string Utf8DeCp1252(std::string_view texto);

// The Unicode character of a Windows-1252 byte; the five bytes the code page
// leaves unused stand for the control characters of the same number.
char32_t UnicodeDeCp1252(unsigned char byte);
// The Windows-1252 byte of a Unicode character; -1 when the code page lacks it.
int Cp1252DeUnicode(char32_t c);

// UTF-8 to Windows-1252, for texts typed in a UTF-8 terminal. A text that is
// not valid UTF-8 is taken as Windows-1252 already (a Windows console passes
// arguments in that code page) and returned unchanged; characters the code
// page lacks become "?".
std::string Cp1252DeUtf8(std::string_view texto);

// Whether the text is valid UTF-8 (plain ASCII is).
bool EsUtf8(std::string_view texto);
