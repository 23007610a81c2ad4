#include "import/AvisoFuentes.h"

#include "base/Conversion.h"
#include "core/CargaDatos.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The notice is UTF-8.
// clang-format off
constexpr std::string_view kTitulo =
    "Datos de navegaci\xC3\xB3n importados con navirox-cli importar";
constexpr std::string_view kFuentes = "Cada archivo conserva la licencia de su fuente:";
constexpr std::string_view kCambios = "Cambios:";
constexpr std::string_view kAnterior = "Aviso anterior, que sigue valiendo para ";
// clang-format on

std::vector<std::string> Lineas(const std::string& t)
{
    std::vector<std::string> r;
    size_t ini = 0;
    while (ini < t.size()) {
        size_t fin = t.find('\n', ini);
        if (fin == std::string::npos) fin = t.size();
        std::string l = t.substr(ini, fin - ini);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(std::move(l));
        ini = fin + 1;
    }
    return r;
}

bool Empieza(std::string_view l, std::string_view p) { return l.substr(0, p.size()) == p; }

// A notice split where the entries of the files begin and end. An entry is
// a run of lines without a blank one, "file <- source" first.
struct Partes {
    std::vector<std::string> Cabeza;                          // up to the line before the entries
    std::vector<std::pair<std::string, std::string>> Grupos;  // file, its entry's lines
    std::vector<std::string> Pie;                             // from the changes line on
    std::string Anterior;  // a notice of another form kept at the end, without its heading
    bool Propio = false;   // written by the importer
};

Partes Partir(const std::string& texto)
{
    Partes p;
    // What follows the heading of an earlier notice is kept byte for byte.
    size_t anterior = texto.find("\n" + std::string(kAnterior));
    if (anterior != std::string::npos) {
        const size_t fin = texto.find('\n', anterior + 1);
        size_t desde = fin == std::string::npos ? texto.size() : fin + 1;
        if (texto.compare(desde, 2, "\r\n") == 0) desde += 2;
        else if (texto.compare(desde, 1, "\n") == 0) desde += 1;
        p.Anterior = texto.substr(desde);
        ++anterior;
    }
    const std::vector<std::string> l = Lineas(texto.substr(0, anterior));
    const auto fuentes = std::find(l.begin(), l.end(), kFuentes);
    if (l.empty() || l.front() != kTitulo || fuentes == l.end()) {
        p.Anterior = texto;
        return p;
    }
    p.Propio = true;
    p.Cabeza.assign(l.begin(), fuentes + 1);
    auto i = fuentes + 1;
    for (; i != l.end() && !Empieza(*i, kCambios); ++i) {
        if (i->empty()) continue;
        const bool nuevo = i == fuentes + 1 || (i - 1)->empty();
        if (nuevo) {
            const size_t flecha = i->find(" <- ");
            p.Grupos.emplace_back(i->substr(0, flecha), std::string());
        }
        p.Grupos.back().second += *i + "\r\n";
    }
    for (; i != l.end(); ++i) p.Pie.push_back(*i);
    while (!p.Pie.empty() && p.Pie.back().empty()) p.Pie.pop_back();
    return p;
}

bool Esta(const std::vector<std::string>& v, const std::string& n)
{
    return std::find(v.begin(), v.end(), n) != v.end();
}

}  // namespace

std::string MezclarAviso(const std::string& nuevo, const std::string& viejo,
                         const std::vector<std::string>& importados,
                         const std::vector<std::string>& quedan)
{
    if (quedan.empty()) return nuevo;
    const Partes n = Partir(nuevo);
    // Notices written before they were UTF-8 are Windows-1252.
    const Partes v = Partir(EsUtf8(viejo) ? viejo : Utf8DeCp1252(viejo));
    if (!n.Propio) return nuevo;
    // The entries in the files' loading order, as the importer writes them.
    std::vector<std::string> orden;
    for (const Partes* p : {&n, &v})
        for (const auto& g : p->Grupos)
            if (!Esta(orden, g.first)) orden.push_back(g.first);
    for (const std::string& f : quedan)
        if (!Esta(orden, f)) orden.push_back(f);
    auto posicion = [](const std::string& f) {
        return std::find(std::begin(kArchivosNavegacion), std::end(kArchivosNavegacion), f) -
               std::begin(kArchivosNavegacion);
    };
    std::stable_sort(orden.begin(), orden.end(), [&](const std::string& a, const std::string& b) {
        return posicion(a) < posicion(b);
    });

    std::string r;
    for (const std::string& l : n.Cabeza) r += l + "\r\n";
    std::vector<std::string> sinEntrada;
    for (const std::string& f : orden) {
        const bool importado = Esta(importados, f);
        if (!importado && !Esta(quedan, f)) continue;
        bool hay = false;
        for (const auto& [archivo, lineas] : (importado ? n : v).Grupos) {
            if (archivo != f) continue;
            r += "\r\n" + lineas;
            hay = true;
        }
        if (!hay && !importado) sinEntrada.push_back(f);
    }
    if (!sinEntrada.empty() && v.Anterior.empty()) {
        for (const std::string& f : sinEntrada)
            r += "\r\n" + f + " <- fuente desconocida: ya estaba en la carpeta antes de importar\r\n";
        sinEntrada.clear();
    }
    r += "\r\n";
    for (const std::string& l : n.Pie) r += l + "\r\n";
    if (!sinEntrada.empty()) {
        std::string lista;
        for (const std::string& f : sinEntrada) lista += (lista.empty() ? "" : ", ") + f;
        r += "\r\n" + std::string(kAnterior) + lista + ":\r\n\r\n" + v.Anterior;
    }
    return r;
}
