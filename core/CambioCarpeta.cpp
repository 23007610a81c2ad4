#include "core/CambioCarpeta.h"

#include "core/Errores.h"
#include "core/Plataforma.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The change folder and what it holds.
struct Cambio {
    explicit Cambio(const std::string& carpeta)
        : Carpeta(ConSeparador(carpeta)),
          Raiz(Carpeta + ".navirox-cambio~"),
          Nuevos(ConSeparador(Raiz) + "nuevo"),
          Viejos(ConSeparador(Raiz) + "viejo"),
          Lista(ConSeparador(Raiz) + "LISTA"),
          Deshacer(ConSeparador(Raiz) + "DESHACER")
    {
    }
    std::string Nuevo(const std::string& n) const { return ConSeparador(Nuevos) + n; }
    std::string Viejo(const std::string& n) const { return ConSeparador(Viejos) + n; }
    std::string Actual(const std::string& n) const { return Carpeta + n; }

    std::string Carpeta, Raiz, Nuevos, Viejos, Lista, Deshacer;
};

// A name of the list: whether the folder had a file of that name before.
struct Entrada {
    std::string Nombre;
    bool Habia = false;
};

bool Existe(const std::string& ruta)
{
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(RutaSistema(ruta), ec);
    return !ec && s.type() != fs::file_type::not_found;
}

void Exigir(std::error_code ec, const std::string& ruta)
{
    if (ec) throw ErrorArchivo("Cannot create file \"" + ruta + "\"", ruta);
}

std::vector<Entrada> LeerLista(const Cambio& c)
{
    std::ifstream in(RutaSistema(c.Lista), std::ios::binary);
    if (!in) throw ErrorArchivo("no se puede leer la lista del cambio a medias", c.Lista);
    std::vector<Entrada> r;
    std::string linea;
    while (LeerLinea(in, linea))
        if (linea.size() > 2) r.push_back({linea.substr(2), linea[0] == '1'});
    return r;
}

// Moves one new file into place, its old one aside first. Done again after
// a crash, it goes on from where it was.
void Poner(const Cambio& c, const Entrada& e, const Disco& d)
{
    const std::string nuevo = c.Nuevo(e.Nombre), actual = c.Actual(e.Nombre);
    if (!Existe(nuevo)) return;  // in place already
    if (Existe(actual) && !Existe(c.Viejo(e.Nombre))) {
        Exigir(d.Renombrar(actual, c.Viejo(e.Nombre)), actual);
        d.SincronizarCarpeta(c.Viejos);
        d.SincronizarCarpeta(c.Carpeta);
    }
    Exigir(d.Renombrar(nuevo, actual), actual);
    d.SincronizarCarpeta(c.Carpeta);
    d.SincronizarCarpeta(c.Nuevos);
}

// Puts one old file back. Done again after a crash, it goes on from where it
// was: a name the folder had before is never removed.
void Devolver(const Cambio& c, const Entrada& e, const Disco& d)
{
    const std::string viejo = c.Viejo(e.Nombre), actual = c.Actual(e.Nombre);
    if (Existe(viejo)) {
        Exigir(d.Renombrar(viejo, actual), actual);
        d.SincronizarCarpeta(c.Carpeta);
        d.SincronizarCarpeta(c.Viejos);
    } else if (!e.Habia && !Existe(c.Nuevo(e.Nombre)) && Existe(actual)) {
        Exigir(d.Quitar(actual), actual);
        d.SincronizarCarpeta(c.Carpeta);
    }
}

// Removes the change folder. The list goes first: without it what is left
// is nothing but files to remove, whenever this is cut short.
void Limpiar(const Cambio& c, const Disco& d)
{
    if (!Existe(c.Raiz)) return;
    if (Existe(c.Lista)) {
        Exigir(d.Quitar(c.Lista), c.Lista);
        d.SincronizarCarpeta(c.Raiz);
    }
    std::vector<fs::path> todo;
    std::error_code ec;
    for (auto i = fs::recursive_directory_iterator(RutaSistema(c.Raiz), ec);
         !ec && i != fs::recursive_directory_iterator(); i.increment(ec))
        todo.push_back(i->path());
    // The deepest first, so that each folder is empty when its turn comes.
    std::sort(todo.begin(), todo.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    for (const fs::path& p : todo) Exigir(d.Quitar(TextoRuta(p)), TextoRuta(p));
    Exigir(d.Quitar(c.Raiz), c.Raiz);
    d.SincronizarCarpeta(c.Carpeta);
}

// Carries a change a dead process left to its end, or undoes it.
void Resolver(const Cambio& c, const Disco& d)
{
    if (!Existe(c.Raiz)) return;
    try {
        if (Existe(c.Lista)) {
            const std::vector<Entrada> lista = LeerLista(c);
            const bool deshacer = Existe(c.Deshacer);
            for (const Entrada& e : lista) deshacer ? Devolver(c, e, d) : Poner(c, e, d);
        }
        Limpiar(c, d);
    } catch (const ErrorArchivo& e) {
        throw ErrorArchivo("No se puede terminar la importaci\xF3n que qued\xF3 a medias en " +
                               c.Carpeta + " (" + e.what() + ": " + e.Ruta() + ")",
                           c.Carpeta);
    }
}

// A new file written whole and flushed to the disk.
void EscribirNuevo(const std::string& ruta, const std::string& texto, const Disco& d)
{
    ArchivoAbierto a;
    a.Ruta = ruta;
    Exigir(d.CrearNuevo(a), ruta);
    std::error_code ec = d.Escribir(a, texto.data(), texto.size());
    if (ec) {
        d.Cerrar(a);
        throw ErrorArchivo("Disk full", ruta);
    }
    ec = d.Sincronizar(a);
    const std::error_code cierre = d.Cerrar(a);
    if (ec || cierre) throw ErrorArchivo("Disk full", ruta);
}

void CrearCarpeta(const std::string& ruta, const Disco& d)
{
    if (d.CrearCarpeta(ruta)) throw ErrorArchivo("no se puede crear la carpeta", ruta);
}

}  // namespace

EscrituraCarpeta::EscrituraCarpeta(const std::string& carpeta, const Disco& disco)
    : carpeta_(ConSeparador(carpeta)),
      disco_(disco),
      bloqueo_(ArchivoBloqueo(carpeta), Bloqueo::Modo::Exclusivo, false, true)
{
    if (bloqueo_.Ocupado())
        throw ErrorArchivo("Otro proceso de Navirox est\xE1 usando la carpeta " + carpeta_ +
                               " (otra importaci\xF3n o una ventana que la lee). Vuelva a "
                               "intentarlo cuando termine.",
                           carpeta_);
    Resolver(Cambio(carpeta_), disco_);
}

void EscrituraCarpeta::Reemplazar(const std::vector<std::pair<std::string, std::string>>& archivos)
{
    const Cambio c(carpeta_);
    std::vector<Entrada> lista;
    for (const auto& a : archivos) {
        // What is replaced is a file: a folder of that name may hold anything.
        const std::string actual = c.Actual(a.first);
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(RutaSistema(actual), ec)))
            throw ErrorArchivo(RutaEnTexto(actual) +
                                   " es una carpeta: no se escribe en su lugar. C\xE1mbiele el "
                                   "nombre o elija otra carpeta de datos.",
                               actual);
        lista.push_back({a.first, Existe(actual)});
    }

    // The new files, whole and on the disk, then the list that decides.
    CrearCarpeta(c.Raiz, disco_);
    try {
        CrearCarpeta(c.Nuevos, disco_);
        CrearCarpeta(c.Viejos, disco_);
        disco_.SincronizarCarpeta(c.Raiz);
        disco_.SincronizarCarpeta(c.Carpeta);
        for (const auto& [nombre, texto] : archivos) EscribirNuevo(c.Nuevo(nombre), texto, disco_);
        disco_.SincronizarCarpeta(c.Nuevos);
        disco_.EscribirSeguro(c.Lista, [&](std::ostream& o) {
            for (const Entrada& e : lista) o << (e.Habia ? '1' : '0') << ' ' << e.Nombre << "\r\n";
        });
    } catch (const ErrorNavirox&) {
        try {
            Limpiar(c, disco_);
        } catch (const ErrorNavirox&) {
            // left for the next one to open the folder: without its list it is removed
        }
        throw;
    }

    try {
        for (const Entrada& e : lista) Poner(c, e, disco_);
    } catch (const ErrorNavirox& fallo) {
        // The undo mark first: should the undo be cut short too, whoever
        // opens the folder next carries it on instead of finishing the change.
        bool marcado = false;
        try {
            disco_.EscribirSeguro(c.Deshacer, [](std::ostream&) {});
            marcado = true;
            for (const Entrada& e : lista) Devolver(c, e, disco_);
            Limpiar(c, disco_);
        } catch (const ErrorNavirox&) {
            throw ErrorArchivo(
                std::string(fallo.what()) +
                    (marcado ? ". No se han podido devolver los archivos anteriores: se "
                               "devolver\xE1n la pr\xF3xima vez que se abra la carpeta."
                             : ". No se ha podido deshacer el cambio: se terminar\xE1 la "
                               "pr\xF3xima vez que se abra la carpeta."),
                carpeta_);
        }
        throw;
    }
    Limpiar(c, disco_);
}

LecturaCarpeta::LecturaCarpeta(const std::string& carpeta, const Disco& disco)
{
    const Cambio c(carpeta);
    const std::string archivo = ArchivoBloqueo(carpeta);
    // A change left behind is resolved under the writer's lock; one that
    // a writer leaves between that and the reader's lock sends us round again.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        if (Existe(c.Raiz)) {
            const Bloqueo escritor(archivo, Bloqueo::Modo::Exclusivo, true, false);
            Resolver(c, disco);
        }
        bloqueo_ = Bloqueo(archivo, Bloqueo::Modo::Compartido, true, false);
        if (!Existe(c.Raiz)) return;
        bloqueo_.Soltar();
    }
}

bool ResolverCarpeta(const std::string& carpeta, const Disco& disco)
{
    const Cambio c(carpeta);
    if (!Existe(c.Raiz)) return true;
    const Bloqueo escritor(ArchivoBloqueo(carpeta), Bloqueo::Modo::Exclusivo, true, false);
    try {
        Resolver(c, disco);
    } catch (const ErrorNavirox&) {
        return false;
    }
    return true;
}
