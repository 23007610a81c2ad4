#pragma once
// The map's own pixel font, for the labels and the stamp. Every letter,
// digit and sign is drawn from a small hand-made grid, so that "LEMD", "CJN"
// or "PTO1" read the same on every desktop and no two characters look alike
// at the sizes the map uses. Plain C++: the Qt painter and the tests share it.
//
// Rows of a letter, from the top of its box: two rows for accents, five for
// capitals and digits (the baseline under the last of them), two for
// descenders. Labels of 4 points and less use narrow capitals (three pixels
// wide mostly), larger labels wider ones (four); small letters, digits and
// signs are the same at every size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr int kAltoLetraMapa = 9;  // pixels: the height of a label's box

struct LetraMapa {
    // Bit x of row y is set where column x (from the left) is inked.
    std::array<uint8_t, kAltoLetraMapa> Filas{};
    int Ancho = 0;   // columns the letter may ink
    int Avance = 0;  // pixels the pen moves on after it
};

// All 256 letters of a size, by byte: LetrasDeMapa(puntos)[c] is the letter
// of Windows-1252 byte c at a size of `puntos` points. Bytes without a
// letter of their own (control codes) get a filled block.
const LetraMapa* LetrasDeMapa(int puntos);

// Width in pixels of the label's box: the sum of the letters' advances.
int64_t AnchoRotuloMapa(int puntos, std::string_view texto);
// The same with the letters of its size (LetrasDeMapa) at hand.
int64_t AnchoRotuloMapa(const LetraMapa* letras, std::string_view texto);

// Writes a label on a picture of 32-bit pixels (`bytesPorFila` bytes from
// one row to the next): a white box kAltoLetraMapa high and as wide as the
// advances, with its top left at (x, y), then the letters in `color`. What
// falls outside the picture is left out.
void EscribirRotuloMapa(uint32_t* pixeles, std::ptrdiff_t bytesPorFila, int ancho, int alto, int x,
                        int y, int puntos, std::string_view texto, uint32_t color);
