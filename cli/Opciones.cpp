/*
 * Parses a command's words against its Orden declaration and writes the usage, help and error
 * texts from the same declarations. LineaOrden reads every word once in its constructor, filling
 * per-option value lists and counts indexed like orden.Opciones; its accessors find names by
 * declaration and throw logic_error for undeclared ones. The text helpers split placeholders and
 * help into words and wrap them with Envolver to kColumnas. EjecutarOrden ties it together: it
 * builds the LineaOrden, prints the help or runs the command, and turns ErrorUso into code 2.
 */
#include "cli/Opciones.h"

#include "base/Conversion.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr size_t kColumnas = 100;    // of the usage and help texts
constexpr size_t kAnchoNombre = 30;  // widest left column of the help

// The words of a value placeholder: "SUR NORTE OESTE ESTE" takes four.
std::vector<std::string_view> PalabrasDe(std::string_view valor)
{
    // Leading or repeated blanks give no empty word, since fin == 0 is skipped: "A  B" gives A and
    // B, "DIR" gives one word and "" none.
    std::vector<std::string_view> r;
    while (!valor.empty()) {
        const size_t fin = valor.find(' ');
        if (fin != 0) r.push_back(valor.substr(0, fin));
        valor = fin == std::string_view::npos ? std::string_view() : valor.substr(fin + 1);
    }
    return r;
}

// The user's word inside a message: the terminal's UTF-8 or the code page.
std::string Palabra(std::string_view p) { return Cp1252DeUtf8(p); }

// The words of a synopsis after the command's name.
std::vector<std::string> Elementos(const Orden& orden)
{
    std::vector<std::string> r;
    for (const Argumento& a : orden.Argumentos)
        r.push_back(a.Opcional ? "[" + std::string(a.Nombre) + "]" : std::string(a.Nombre));
    for (const Opcion& o : orden.Opciones) {
        std::string s = o.Obligatoria ? ConValor(o) : "[" + ConValor(o) + "]";
        if (o.Repetible) s += "...";
        r.push_back(std::move(s));
    }
    return r;
}

// Joins `elementos` after `cabeza`, a blank before each, in lines of at most
// kColumnas (an element too long gets a line of its own); the later lines are
// indented by `sangria`.
std::string Envolver(std::string cabeza, const std::vector<std::string>& elementos, size_t sangria)
{
    // soloSangria keeps a freshly indented line from breaking again, so an element wider than the
    // room is written after the indent and overflows instead of looping.
    std::string texto;
    std::string linea = std::move(cabeza);
    bool soloSangria = false;  // a new line with nothing written after its indent
    for (const std::string& e : elementos) {
        // Example: a line of 30 characters and an element of 70 give 30 + 1 + 70 = 101 > 100, so
        // the element starts a new line.
        if (!soloSangria && linea.size() + 1 + e.size() > kColumnas) {
            // Trailing blanks are cut before the line feed; a line of blanks only becomes empty,
            // since npos + 1 is 0.
            linea.erase(linea.find_last_not_of(' ') + 1);
            texto += linea + "\n";
            linea.assign(sangria, ' ');
            soloSangria = true;
        }
        // No blank after the indent, so continuation lines start exactly at column sangria.
        if (!soloSangria) linea += ' ';
        linea += e;
        soloSangria = false;
    }
    return texto + linea + "\n";
}

// The words of a text, for wrapping.
std::vector<std::string> Partir(std::string_view t)
{
    std::vector<std::string> r;
    for (const std::string_view p : PalabrasDe(t)) r.emplace_back(p);
    return r;
}

// One line of the help: the name in a left column, its help beside it.
std::string LineaAyuda(const std::string& nombre, std::string_view ayuda, size_t ancho)
{
    // The name fits its column when its length + 4 is at most ancho: two blanks before it and at
    // least one after. With ancho 12, "PLAN.PLA" (8) fits and "--datos DIR" (11) goes on a line of
    // its own.
    std::string cabeza = "  " + nombre;
    if (cabeza.size() + 2 > ancho) {
        // Too wide for the column: the help starts on the next line.
        return cabeza + "\n" + Envolver(std::string(ancho - 1, ' '), Partir(ayuda), ancho);
    }
    // Padded to ancho - 1 so that, with Envolver's blank, the help starts at column ancho.
    cabeza.resize(ancho - 1, ' ');
    return Envolver(std::move(cabeza), Partir(ayuda), ancho);
}

}  // namespace

LineaOrden::LineaOrden(const Orden& orden, std::vector<std::string> palabras)
    : orden_(orden)
    , palabras_(std::move(palabras))
    , valores_(orden.Opciones.size())
    , veces_(orden.Opciones.size(), 0)
{
    // --ayuda wins over any mistake around it.
    ayuda_ = std::find(palabras_.begin(), palabras_.end(), kOpcionAyuda) != palabras_.end();
    // With --ayuda nothing else is checked: a missing argument or an unknown option is not
    // reported, and every option reads as not given.
    if (ayuda_) return;
    for (size_t i = 0; i < palabras_.size(); ++i) {
        const std::string& p = palabras_[i];
        // Any word not starting with "--" is positional, so "-" or "-x" count as arguments; they
        // fill the declared slots in order, and one more than declared is an error.
        if (p.rfind("--", 0) != 0) {
            if (argumentos_.size() == orden_.Argumentos.size())
                throw ErrorUso("sobra un argumento: " + Palabra(p));
            argumentos_.push_back(p);
            continue;
        }
        const auto o = std::find_if(orden_.Opciones.begin(), orden_.Opciones.end(),
                                    [&](const Opcion& x) { return x.Nombre == p; });
        if (o == orden_.Opciones.end()) throw ErrorUso("opci\xF3n desconocida: " + Palabra(p));
        // k indexes valores_ and veces_, which are sized like orden.Opciones.
        const size_t k = static_cast<size_t>(o - orden_.Opciones.begin());
        // A repeatable option adds each occurrence's words to the same list: "--xplane A --xplane
        // B" gives Valores {A, B}.
        if (++veces_[k] > 1 && !o->Repetible)
            throw ErrorUso(std::string(o->Nombre) + " aparece dos veces");
        // The value's words are taken as they come, so that "--zoom -20" is
        // a value and not an option.
        for (const std::string_view palabra : PalabrasDe(o->Valor)) {
            // Each value word moves i on; running out names the missing placeholder, so "--zona 1
            // 2 3" throws "falta ESTE tras --zona".
            if (++i == palabras_.size())
                throw ErrorUso("falta " + std::string(palabra) + " tras " + std::string(o->Nombre));
            valores_[k].push_back(palabras_[i]);
        }
    }
    // Checked only after every word is read, so options may come before, between or after the
    // arguments.
    for (size_t k = argumentos_.size(); k < orden_.Argumentos.size(); ++k)
        if (!orden_.Argumentos[k].Opcional)
            throw ErrorUso("falta " + std::string(orden_.Argumentos[k].Nombre));
    for (size_t k = 0; k < orden_.Opciones.size(); ++k)
        if (orden_.Opciones[k].Obligatoria && veces_[k] == 0)
            throw ErrorUso("falta " + ConValor(orden_.Opciones[k]));
}

size_t LineaOrden::IndiceOpcion(std::string_view opcion) const
{
    for (size_t k = 0; k < orden_.Opciones.size(); ++k)
        if (orden_.Opciones[k].Nombre == opcion) return k;
    throw std::logic_error("opci\xF3n no declarada en " + std::string(orden_.Nombre) + ": " +
                           std::string(opcion));
}

// Counts occurrences, so a flag, which has no value words, shows only here.
bool LineaOrden::Hay(std::string_view opcion) const { return veces_[IndiceOpcion(opcion)] > 0; }

std::optional<std::string> LineaOrden::Valor(std::string_view opcion) const
{
    const std::vector<std::string>& v = valores_[IndiceOpcion(opcion)];
    if (v.empty()) return std::nullopt;
    // Only the first word: for a multi-word value its first word, for a repeatable option the
    // first occurrence's; Valores gives them all.
    return v.front();
}

std::vector<std::string> LineaOrden::Valores(std::string_view opcion) const
{
    return valores_[IndiceOpcion(opcion)];
}

std::optional<int32_t> LineaOrden::Entero(std::string_view opcion) const
{
    const auto v = Valor(opcion);
    if (!v) return std::nullopt;
    // A word LeerEntero does not take becomes an ErrorUso naming the option, so EjecutarOrden
    // answers it with code 2 and the usage.
    const auto n = LeerEntero(*v);
    if (!n) throw ValorNoValido(opcion, *v);
    return n;
}

std::optional<std::string> LineaOrden::Argumento(std::string_view nombre) const
{
    for (size_t k = 0; k < orden_.Argumentos.size(); ++k)
        if (orden_.Argumentos[k].Nombre == nombre) {
            // A declared argument beyond those given is an optional one left out, since the
            // constructor already required the others.
            if (k < argumentos_.size()) return argumentos_[k];
            return std::nullopt;
        }
    throw std::logic_error("argumento no declarado en " + std::string(orden_.Nombre) + ": " +
                           std::string(nombre));
}

std::string ConValor(const Opcion& o)
{
    std::string s(o.Nombre);
    // A flag has an empty Valor and gives its name alone: "--fondo".
    if (!o.Valor.empty()) s.append(" ").append(o.Valor);
    return s;
}

ErrorUso ValorNoValido(std::string_view opcion, std::string_view valor)
{
    return ErrorUso("valor no v\xE1lido para " + std::string(opcion) + ": " + Palabra(valor));
}

std::string Sinopsis(const Orden& orden, std::string_view prefijo)
{
    std::string cabeza = std::string(prefijo) + kPrograma + " " + std::string(orden.Nombre);
    // Continuation lines start under the first element: for "navirox-cli datos" (17 characters) at
    // column 18, and 5 columns further with "uso: ".
    const size_t sangria = cabeza.size() + 1;
    return Envolver(std::move(cabeza), Elementos(orden), sangria);
}

std::string ListaOrdenes(const std::vector<Orden>& ordenes)
{
    std::string r;
    for (const Orden& o : ordenes) r += Sinopsis(o);
    return r;
}

std::string Uso(const Orden& orden) { return Sinopsis(orden, "uso: "); }

std::string UsoGeneral(const std::vector<Orden>& ordenes)
{
    std::string r;
    // The first synopsis gets "uso: ", the others five blanks of the same width, so every synopsis
    // lines up.
    for (const Orden& o : ordenes) r += Sinopsis(o, r.empty() ? "uso: " : "     ");
    return r;
}

std::string Ayuda(const Orden& orden)
{
    std::vector<std::pair<std::string, std::string_view>> filas;
    for (const Argumento& a : orden.Argumentos) filas.emplace_back(a.Nombre, a.Ayuda);
    for (const Opcion& o : orden.Opciones) filas.emplace_back(ConValor(o), o.Ayuda);
    filas.emplace_back(kOpcionAyuda, "muestra esta ayuda");
    // The column is the widest name + 4, at least 8, and it grows only for names up to
    // kAnchoNombre - 4 = 26 characters; a longer name is put on its own line by LineaAyuda.
    size_t ancho = 8;
    for (const auto& f : filas)
        if (f.first.size() + 4 <= kAnchoNombre) ancho = std::max(ancho, f.first.size() + 4);
    std::string r = Uso(orden) + "\n" + std::string(orden.Resumen) + "\n\n";
    for (const auto& [nombre, ayuda] : filas) r += LineaAyuda(nombre, ayuda, ancho);
    return r;
}

std::string AyudaGeneral(const std::vector<Orden>& ordenes)
{
    std::string r = UsoGeneral(ordenes) + "\n\xD3rdenes:\n";
    size_t ancho = 0;
    // No cap here: the longest command name + 4 sets the column.
    for (const Orden& o : ordenes) ancho = std::max(ancho, o.Nombre.size() + 4);
    for (const Orden& o : ordenes) r += LineaAyuda(std::string(o.Nombre), o.Resumen, ancho);
    r += "\n";
    r += kPrograma;
    r += " ORDEN --ayuda explica los argumentos y las opciones de cada orden.\n";
    r += kPrograma;
    r += " --version muestra la versi\xF3n.\n";
    return r;
}

std::string TextoErrorUso(const Orden& orden, const ErrorUso& error)
{
    // The mistake may quote what was typed: control characters escaped.
    return TextoVisible(error.what(), true) + "\n" + Uso(orden) + "M\xE1s detalles: " + kPrograma + " " +
           std::string(orden.Nombre) + " " + kOpcionAyuda + "\n";
}

int EjecutarOrden(const Orden& orden, const std::vector<std::string>& palabras,
                  const std::function<int(const LineaOrden&)>& ejecutar)
{
    try {
        const LineaOrden linea(orden, palabras);
        if (linea.PideAyuda()) {
            std::cout << Utf8DeCp1252(Ayuda(orden));
            return 0;
        }
        // ErrorUso thrown by the command itself, such as one from ValorNoValido or Entero, is
        // caught below too, since ejecutar runs inside the try.
        return ejecutar(linea);
    } catch (const ErrorUso& e) {
        std::cerr << Utf8DeCp1252(TextoErrorUso(orden, e));
        return 2;
    }
}
