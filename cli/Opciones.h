#pragma once
// The command line as data: each command declares its arguments and options
// once (name, value, help); one parser reads a command line against them, and
// the usage and help texts are written from the same declarations. Texts are
// Windows-1252, as in the core; the terminal gets them through Utf8DeCp1252.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A positional argument: "PLAN.PLA".
struct Argumento {
    std::string_view Nombre = {};
    std::string_view Ayuda = {};
    bool Opcional = false;  // may be left out (only after the required ones)
};

// An option: "--datos DIR". A value of several words ("SUR NORTE OESTE ESTE")
// takes that many arguments; no value makes a flag. Unless Repetible, an
// option given twice is an error.
struct Opcion {
    std::string_view Nombre = {};  // with its dashes
    std::string_view Valor = {};   // placeholder of the value, left out for a flag
    std::string_view Ayuda = {};
    bool Obligatoria = false;
    bool Repetible = false;  // every occurrence kept, in order
};

struct Orden {
    std::string_view Nombre = {};   // the word after navirox-cli
    std::string_view Resumen = {};  // one line for the list of commands
    std::vector<Argumento> Argumentos = {};
    std::vector<Opcion> Opciones = {};
};

inline constexpr const char* kPrograma = "navirox-cli";
inline constexpr const char* kOpcionAyuda = "--ayuda";
inline constexpr const char* kOpcionVersion = "--version";

// A mistake on the command line; the message names the option or argument.
// It ends the program with code 2, after the command's usage.
class ErrorUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command line read against its command. Asking for a name the command
// does not declare is a mistake of the program: std::logic_error.
class LineaOrden {
public:
    // Reads `palabras` (the words after the command's name). Throws ErrorUso.
    LineaOrden(const Orden& orden, std::vector<std::string> palabras);

    bool PideAyuda() const { return ayuda_; }
    // Whether the option was given (a flag or an option with a value).
    bool Hay(std::string_view opcion) const;
    // The value of an option of one word; nothing when not given.
    std::optional<std::string> Valor(std::string_view opcion) const;
    // Every word of every occurrence of the option, in order.
    std::vector<std::string> Valores(std::string_view opcion) const;
    // The value as a whole number; ErrorUso naming the option when it is not one.
    std::optional<int32_t> Entero(std::string_view opcion) const;
    // A positional argument; nothing when an optional one was left out.
    std::optional<std::string> Argumento(std::string_view nombre) const;
    // The words as given, for a command run elsewhere (the drawing module).
    const std::vector<std::string>& Palabras() const { return palabras_; }

private:
    size_t IndiceOpcion(std::string_view opcion) const;

    const Orden& orden_;
    std::vector<std::string> palabras_;
    bool ayuda_ = false;
    std::vector<std::vector<std::string>> valores_;  // per option: its words
    std::vector<int> veces_;                         // per option: occurrences
    std::vector<std::string> argumentos_;
};

// The option with the placeholder of its value: "--datos DIR".
std::string ConValor(const Opcion& o);

// "valor no valido para --zoom: abc", for a command's own checks of a value.
ErrorUso ValorNoValido(std::string_view opcion, std::string_view valor);

// One line per command, wrapped to 100 columns with the continuation lines
// under the first argument: "navirox-cli datos [--datos DIR]". The list of
// commands in the README is this text.
std::string Sinopsis(const Orden& orden, std::string_view prefijo = {});
std::string ListaOrdenes(const std::vector<Orden>& ordenes);

// "uso: " and the command's synopsis; the usage of every command.
std::string Uso(const Orden& orden);
std::string UsoGeneral(const std::vector<Orden>& ordenes);

// The usage, the summary and one line per argument and option.
std::string Ayuda(const Orden& orden);
// The usage of every command and the list of commands with their summaries.
std::string AyudaGeneral(const std::vector<Orden>& ordenes);

// What a command line mistake prints: the message, the usage and where the
// help is.
std::string TextoErrorUso(const Orden& orden, const ErrorUso& error);

// Reads the command line and runs `ejecutar` on it: the help on stdout
// (code 0) when --ayuda is among the words, a mistake on stderr (code 2)
// when the parser or the command throws ErrorUso; otherwise the command's
// own code. Other exceptions pass through.
int EjecutarOrden(const Orden& orden, const std::vector<std::string>& palabras,
                  const std::function<int(const LineaOrden&)>& ejecutar);
