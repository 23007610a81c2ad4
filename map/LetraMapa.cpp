/*
 * Builds two 256-letter pixel fonts from hand-drawn text grids, one with narrow capitals and one
 * with wider ones, and writes labels with them into 32-bit pixel buffers. Leer turns a grid into
 * one bitmask per box row, Marcar ORs an accent into a copy of a base letter, and HacerJuego fills
 * a set in a fixed order: a block for every byte, the shared signs, the capitals of its width, the
 * no-break space, then the accented letters, which need their bases already in place. Both sets
 * are built together at the first call of LetrasDeMapa; width and writing both step by each
 * letter's Avance.
 */
#include "map/LetraMapa.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// A grid: rows from the capitals' top down, split by '/', '#' inked. Rows
// after the fifth are descenders.
struct Dibujo {
    // The byte the letter is stored under.
    unsigned char c;
    // The grid text read by Leer.
    const char* filas;
};

// Capitals four pixels wide (five for M, V, W, Y), labels of 5 points and up.
const Dibujo kMayusculas[] = {
    {'A', ".##./#..#/####/#..#/#..#"},      {'B', "###./#..#/###./#..#/###."},
    {'C', ".###/#.../#.../#.../.###"},      {'D', "###./#..#/#..#/#..#/###."},
    {'E', "####/#.../###./#.../####"},      {'F', "####/#.../###./#.../#..."},
    {'G', ".###/#.../#.##/#..#/.###"},      {'H', "#..#/#..#/####/#..#/#..#"},
    {'I', "###/.#./.#./.#./###"},           {'J', "..##/...#/...#/#..#/.##."},
    {'K', "#..#/#.#./##../#.#./#..#"},      {'L', "#.../#.../#.../#.../####"},
    {'M', "#...#/##.##/#.#.#/#...#/#...#"}, {'N', "#..#/##.#/#.##/#..#/#..#"},
    {'O', ".##./#..#/#..#/#..#/.##."},      {'P', "###./#..#/###./#.../#..."},
    {'Q', ".##./#..#/#..#/#.#./.#.#"},      {'R', "###./#..#/###./#.#./#..#"},
    {'S', ".###/#.../.##./...#/###."},      {'T', "###/.#./.#./.#./.#."},
    {'U', "#..#/#..#/#..#/#..#/.##."},      {'V', "#...#/#...#/.#.#./.#.#./..#.."},
    {'W', "#...#/#...#/#.#.#/##.##/#...#"}, {'X', "#..#/#..#/.##./#..#/#..#"},
    {'Y', "#...#/.#.#./..#../..#../..#.."}, {'Z', "####/...#/.##./#.../####"},
};

// Capitals three pixels wide (M, N, W wider), labels of 4 points and less.
const Dibujo kMayusculasEstrechas[] = {
    {'A', ".#./#.#/###/#.#/#.#"},           {'B', "##./#.#/##./#.#/##."},
    {'C', ".##/#../#../#../.##"},           {'D', "##./#.#/#.#/#.#/##."},
    {'E', "###/#../##./#../###"},           {'F', "###/#../##./#../#.."},
    {'G', ".##/#../#.#/#.#/.##"},           {'H', "#.#/#.#/###/#.#/#.#"},
    {'I', "###/.#./.#./.#./###"},           {'J', "..#/..#/..#/#.#/.#."},
    {'K', "#.#/#.#/##./#.#/#.#"},           {'L', "#../#../#../#../###"},
    {'M', "#...#/##.##/#.#.#/#...#/#...#"}, {'N', "#..#/##.#/#.##/#..#/#..#"},
    {'O', ".#./#.#/#.#/#.#/.#."},           {'P', "##./#.#/##./#../#.."},
    {'Q', ".#./#.#/#.#/##./.##"},           {'R', "##./#.#/##./#.#/#.#"},
    {'S', ".##/#../.#./..#/##."},           {'T', "###/.#./.#./.#./.#."},
    {'U', "#.#/#.#/#.#/#.#/###"},           {'V', "#.#/#.#/#.#/.#./.#."},
    {'W', "#...#/#...#/#.#.#/##.##/#...#"}, {'X', "#.#/#.#/.#./#.#/#.#"},
    {'Y', "#.#/#.#/.#./.#./.#."},           {'Z', "###/..#/.#./#../###"},
};

// Everything else, the same at every size. Small letters are four rows high
// under a row left for ascenders.
const Dibujo kComunes[] = {
    {'0', "###/#.#/#.#/#.#/###"},
    {'1', ".#./##./.#./.#./###"},
    {'2', "###/..#/###/#../###"},
    {'3', "###/..#/.##/..#/###"},
    {'4', "#.#/#.#/###/..#/..#"},
    {'5', "###/#../###/..#/###"},
    {'6', "###/#../###/#.#/###"},
    {'7', "###/..#/.#./.#./.#."},
    {'8', "###/#.#/###/#.#/###"},
    {'9', "###/#.#/###/..#/###"},

    {'a', "..../.###/#..#/#..#/.###"},
    {'b', "#.../###./#..#/#..#/###."},
    {'c', "..../.###/#.../#.../.###"},
    {'d', "...#/.###/#..#/#..#/.###"},
    {'e', "..../.##./####/#.../.###"},
    {'f', ".##/#../##./#../#.."},
    {'g', "..../.###/#..#/#..#/.###/...#/.##."},
    {'h', "#.../###./#..#/#..#/#..#"},
    {'i', "#/./#/#/#"},
    {'j', ".#/../.#/.#/.#/.#/#."},
    {'k', "#.../#..#/#.#./###./#..#"},
    {'l', "#./#./#./#./.#"},
    {'m', "...../####./#.#.#/#.#.#/#.#.#"},
    {'n', "..../###./#..#/#..#/#..#"},
    {'o', "..../.##./#..#/#..#/.##."},
    {'p', "..../###./#..#/#..#/###./#.../#..."},
    {'q', "..../.###/#..#/#..#/.###/...#/...#"},
    {'r', "..../#.##/##../#.../#..."},
    {'s', "..../.###/##../..##/###."},
    {'t', ".#./###/.#./.#./.##"},
    {'u', "..../#..#/#..#/#..#/.###"},
    {'v', "...../#...#/#...#/.#.#./..#.."},
    {'w', "...../#...#/#.#.#/#.#.#/.#.#."},
    {'x', "..../#..#/.##./.##./#..#"},
    {'y', "..../#..#/#..#/#..#/.###/...#/.##."},
    {'z', "..../####/..#./.#../####"},

    {' ', ".."},
    {'.', "././././#"},
    {',', "../../../../.#/#."},
    {'-', ".../.../###"},
    {':', "./#/./#/."},
    {';', "../.#/../.#/#."},
    {'\'', "#/#"},
    {'"', "#.#/#.#"},
    {'(', ".#/#./#./#./.#"},
    {')', "#./.#/.#/.#/#."},
    {'[', "##/#./#./#./##"},
    {']', "##/.#/.#/.#/##"},
    {'{', ".##/.#./##./.#./.##"},
    {'}', "##./.#./.##/.#./##."},
    {'/', "..#/..#/.#./#../#.."},
    {'\\', "#../#../.#./..#/..#"},
    {'&', ".#../#.#./.#../#.#./.#.#"},
    {'+', ".../.#./###/.#./..."},
    {'!', "#/#/#/./#"},
    {'?', "###/..#/.#./.../.#."},
    {'_', "..../..../..../..../..../####"},
    {'#', "#.#/###/#.#/###/#.#"},
    {'*', ".../#.#/.#./#.#/..."},
    {'%', "#.#/..#/.#./#../#.#"},
    {'=', ".../###/.../###/..."},
    {'<', "..#/.#./#../.#./..#"},
    {'>', "#../.#./..#/.#./#.."},
    {'@', ".##./#..#/#.##/#.##/#.../.###"},
    {'^', ".#./#.#"},
    {'`', "#./.#"},
    {'|', "#/#/#/#/#/#/#"},
    {'~', "..../.#.#/#.#."},
    {'$', ".###/##../.##./..##/###."},

    {0x85, "...../...../...../...../#.#.#"},  // ellipsis
    {0x91, "##/#."},
    {0x92, "##/.#"},  // single quotes
    {0x93, "##.##/#..#."},
    {0x94, "##.##/.#..#"},  // double quotes
    {0x95, "../##/##"},     // bullet
    {0x96, "..../..../####"},
    {0x97, "....../....../######"},  // dashes
    {0xA1, "#/./#/#/#/#"},
    {0xBF, ".#./.../.#./#../###"},  // opening ! and ?
    {0xAA, ".##/#.#/.##"},
    {0xBA, ".#./#.#/.#./###"},  // ordinals
    {0xB0, ".#./#.#/.#."},      // degree
    {0xB7, "././#"},            // middle dot
};

// Dotless i, the base of i with an accent.
const char* const kIsinPunto = "./#/#/#/#";

enum class Acento { Agudo, Grave, Circunflejo, Tilde, Dieresis, Anillo, Caron, Cedilla };

// Letters made of a base letter and a mark.
struct Compuesta {
    unsigned char c;
    // Looked up in the set being built, so the base must already be filled when this entry is
    // read.
    unsigned char base;  // 'i' stands for the dotless i
    Acento acento;
};

const Compuesta kCompuestas[] = {
    {0xC0, 'A', Acento::Grave},       {0xC1, 'A', Acento::Agudo},
    {0xC2, 'A', Acento::Circunflejo}, {0xC3, 'A', Acento::Tilde},
    {0xC4, 'A', Acento::Dieresis},    {0xC5, 'A', Acento::Anillo},
    {0xC7, 'C', Acento::Cedilla},     {0xC8, 'E', Acento::Grave},
    {0xC9, 'E', Acento::Agudo},       {0xCA, 'E', Acento::Circunflejo},
    {0xCB, 'E', Acento::Dieresis},    {0xCC, 'I', Acento::Grave},
    {0xCD, 'I', Acento::Agudo},       {0xCE, 'I', Acento::Circunflejo},
    {0xCF, 'I', Acento::Dieresis},    {0xD1, 'N', Acento::Tilde},
    {0xD2, 'O', Acento::Grave},       {0xD3, 'O', Acento::Agudo},
    {0xD4, 'O', Acento::Circunflejo}, {0xD5, 'O', Acento::Tilde},
    {0xD6, 'O', Acento::Dieresis},    {0xD9, 'U', Acento::Grave},
    {0xDA, 'U', Acento::Agudo},       {0xDB, 'U', Acento::Circunflejo},
    {0xDC, 'U', Acento::Dieresis},    {0xDD, 'Y', Acento::Agudo},
    {0x8A, 'S', Acento::Caron},       {0x8E, 'Z', Acento::Caron},
    {0x9F, 'Y', Acento::Dieresis},    {0xE0, 'a', Acento::Grave},
    {0xE1, 'a', Acento::Agudo},       {0xE2, 'a', Acento::Circunflejo},
    {0xE3, 'a', Acento::Tilde},       {0xE4, 'a', Acento::Dieresis},
    {0xE5, 'a', Acento::Anillo},      {0xE7, 'c', Acento::Cedilla},
    {0xE8, 'e', Acento::Grave},       {0xE9, 'e', Acento::Agudo},
    {0xEA, 'e', Acento::Circunflejo}, {0xEB, 'e', Acento::Dieresis},
    {0xEC, 'i', Acento::Grave},       {0xED, 'i', Acento::Agudo},
    {0xEE, 'i', Acento::Circunflejo}, {0xEF, 'i', Acento::Dieresis},
    {0xF1, 'n', Acento::Tilde},       {0xF2, 'o', Acento::Grave},
    {0xF3, 'o', Acento::Agudo},       {0xF4, 'o', Acento::Circunflejo},
    {0xF5, 'o', Acento::Tilde},       {0xF6, 'o', Acento::Dieresis},
    {0xF9, 'u', Acento::Grave},       {0xFA, 'u', Acento::Agudo},
    {0xFB, 'u', Acento::Circunflejo}, {0xFC, 'u', Acento::Dieresis},
    {0xFD, 'y', Acento::Agudo},       {0xFF, 'y', Acento::Dieresis},
    {0x9A, 's', Acento::Caron},       {0x9E, 'z', Acento::Caron},
};

// Box rows 0 and 1 are left for accents, so a grid's first row lands on row 2; five capital rows
// fill rows 2 to 6, descenders 7 and 8.
constexpr int kFilaMayuscula = 2;  // box row of the capitals' top

// Each '#' sets bit `columna` of row `fila`; '/' moves to the next row and back to column 0.
// Example: 'i' ("#/./#/#/#") inks column 0 of rows 2, 4, 5 and 6, Ancho 1, Avance 2.
LetraMapa Leer(const char* filas)
{
    LetraMapa l;
    int fila = kFilaMayuscula, columna = 0;
    for (const char* p = filas; *p; ++p) {
        if (*p == '/') {
            ++fila;
            columna = 0;
            continue;
        }
        // Rows at or past kAltoLetraMapa are dropped, so only the first seven rows of a grid can
        // ink.
        if (*p == '#' && fila < kAltoLetraMapa)
            l.Filas[static_cast<size_t>(fila)] |= static_cast<uint8_t>(1u << columna);
        ++columna;
        // Dots count too, so a grid of dots alone still has a width: the space ".." gives Ancho 2
        // and Avance 3.
        l.Ancho = std::max(l.Ancho, columna);
    }
    // The extra column is the blank gap before the next letter.
    l.Avance = l.Ancho + 1;
    return l;
}

// Puts the mark's rows over (or under) the letter, centred on its width.
void Marcar(LetraMapa& l, Acento a)
{
    struct Marca {
        int fila;  // box row of the mark's first row
        const char* filas[2];
    };
    Marca m{};
    switch (a) {
    // Marks on rows 0 and 1 sit right on a capital's top at row 2, and leave a gap over a small
    // letter, whose first grid row (row 2) is blank.
    case Acento::Agudo: m = {0, {".#", "#."}}; break;
    case Acento::Grave: m = {0, {"#.", ".#"}}; break;
    case Acento::Circunflejo: m = {0, {".#.", "#.#"}}; break;
    case Acento::Tilde: m = {0, {".#.#", "#.#."}}; break;
    // The diaeresis has one row, at box row 1; its empty second row inks nothing.
    case Acento::Dieresis: m = {1, {"#.#", ""}}; break;
    case Acento::Anillo: m = {0, {"##", "##"}}; break;
    case Acento::Caron: m = {0, {"#.#", ".#."}}; break;
    // The cedilla goes under the baseline, on the descender rows 7 and 8.
    case Acento::Cedilla: m = {7, {".#", "#."}}; break;
    }
    for (int r = 0; r < 2; ++r) {
        const std::string_view fila = m.filas[r];
        // Centring divides the spare columns by two, rounding toward zero. Example: an acute (2
        // wide) on the normal 'A' (4 wide) starts at (4 − 2) / 2 = 1; on the dotless i (1 wide),
        // (1 − 2) / 2 is 0, so it starts at column 0.
        const int desde = std::max(0, (l.Ancho - static_cast<int>(fila.size())) / 2);
        // Only columns below 8 are set, which keeps the shift inside a uint8_t row.
        for (size_t x = 0; x < fila.size(); ++x)
            if (fila[x] == '#' && desde + static_cast<int>(x) < 8)
                l.Filas[static_cast<size_t>(m.fila + r)] |=
                    static_cast<uint8_t>(1u << (desde + static_cast<int>(x)));
        // A mark wider than its letter widens it: the acute on the dotless i makes Ancho 2, and
        // the advance then becomes 3.
        l.Ancho = std::max(l.Ancho, desde + static_cast<int>(fila.size()));
    }
    l.Avance = l.Ancho + 1;
}

using Juego = std::array<LetraMapa, 256>;

std::unique_ptr<Juego> HacerJuego(bool estrecho)
{
    auto j = std::make_unique<Juego>();
    // Bytes with no letter of their own: a filled block, unlike any letter.
    for (LetraMapa& l : *j) l = Leer("###/###/###/###/###");
    for (const Dibujo& d : kComunes) (*j)[d.c] = Leer(d.filas);
    for (const Dibujo& d : estrecho ? kMayusculasEstrechas : kMayusculas) (*j)[d.c] = Leer(d.filas);
    (*j)[0xA0] = (*j)[' '];  // no-break space
    for (const Compuesta& c : kCompuestas) {
        // Copied by value, so marking never changes the base. Since the base comes from this set,
        // an accented capital takes the width of this set's capital.
        LetraMapa l = c.base == 'i' ? Leer(kIsinPunto) : (*j)[c.base];
        Marcar(l, c.acento);
        (*j)[c.c] = l;
    }
    return j;
}

}  // namespace

// Function-local statics are initialised once, even with several threads, and live to program end,
// so the returned pointer stays valid. Sizes of 4 points and less get the narrow set; any larger
// size gets the normal one.
const LetraMapa* LetrasDeMapa(int puntos)
{
    static const std::unique_ptr<Juego> estrecho = HacerJuego(true);
    static const std::unique_ptr<Juego> normal = HacerJuego(false);
    return (puntos <= 4 ? *estrecho : *normal).data();
}

int64_t AnchoRotuloMapa(int puntos, std::string_view texto)
{
    return AnchoRotuloMapa(LetrasDeMapa(puntos), texto);
}

// Bytes index the table as unsigned, so bytes from 128 up reach their own letters. Example at 5
// points, "LEMD": L 5, E 5, M 6, D 5, giving 21. An empty text gives 0.
int64_t AnchoRotuloMapa(const LetraMapa* letras, std::string_view texto)
{
    int64_t ancho = 0;
    for (char c : texto) ancho += letras[static_cast<unsigned char>(c)].Avance;
    return ancho;
}

void EscribirRotuloMapa(uint32_t* pixeles, std::ptrdiff_t bytesPorFila, int ancho, int alto, int x,
                        int y, int puntos, std::string_view texto, uint32_t color)
{
    // Rows are stepped in bytes, since bytesPorFila may include padding beyond ancho pixels.
    auto fila = [&](int py) {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixeles) +
                                           static_cast<std::ptrdiff_t>(py) * bytesPorFila);
    };
    // The white box, cut to the picture.
    const int64_t fin =
        std::min<int64_t>(static_cast<int64_t>(x) + AnchoRotuloMapa(puntos, texto), ancho);
    // x1 is never below x0, so a label wholly left of 0 or right of the picture fills no columns.
    const int x0 = std::max(x, 0), x1 = static_cast<int>(std::max<int64_t>(fin, x0));
    // Only box rows inside [0, alto) are filled.
    for (int py = std::max(y, 0); py < std::min(y + kAltoLetraMapa, alto); ++py)
        std::fill(fila(py) + x0, fila(py) + x1, 0xFFFFFFFFu);

    const LetraMapa* letras = LetrasDeMapa(puntos);
    // The pen is 64-bit so that x plus a long label's advances cannot overflow.
    int64_t pluma = x;
    for (char c : texto) {
        // Letters left of the picture are still walked, since they move the pen toward the visible
        // part.
        if (pluma >= ancho) break;  // the rest is off the picture
        const LetraMapa& l = letras[static_cast<unsigned char>(c)];
        for (int r = 0; r < kAltoLetraMapa; ++r) {
            const int py = y + r;
            const uint8_t bits = l.Filas[static_cast<size_t>(r)];
            // Blank rows and rows above or below the picture are skipped whole.
            if (!bits || py < 0 || py >= alto) continue;
            for (int cx = 0; cx < l.Ancho; ++cx) {
                const int64_t px = pluma + cx;
                // Column cx of the letter is drawn only where its bit is set and the pixel falls
                // inside the picture's width.
                if ((bits >> cx) & 1u && px >= 0 && px < ancho) fila(py)[px] = color;
            }
        }
        pluma += l.Avance;
    }
}
