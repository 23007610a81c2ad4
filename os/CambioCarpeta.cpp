#include "os/CambioCarpeta.h"

#include "base/Errores.h"
#include "os/CarpetaDatos.h"
#include "os/Plataforma.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kCambio = ".navirox-cambio~";
constexpr const char* kNuevo = "nuevo";
constexpr const char* kViejo = "viejo";
constexpr const char* kLista = "LISTA";
constexpr const char* kDeshacer = "DESHACER";
// The list of a change names at most the files of a database: a few
// hundred bytes. Anything larger is no list of ours.
constexpr size_t kMaxLista = 4096;

// The names a change may hold: the files an import writes, and nothing else.
bool NombrePermitido(const std::string& n)
{
    if (n == kArchivoAviso) return true;
    return std::find_if(std::begin(kArchivosNavegacion), std::end(kArchivosNavegacion),
                        [&](const char* a) { return n == a; }) != std::end(kArchivosNavegacion);
}

// Something found in a change folder that no change of ours leaves: the
// change is not touched, and the user is told what to look at.
class ErrorCambioAjeno : public ErrorArchivo {
public:
    using ErrorArchivo::ErrorArchivo;
};

ErrorCambioAjeno Rechazo(const std::string& carpeta, const std::string& entrada, const std::string& que)
{
    // The folder named as the user gave it, without the separator after it.
    std::string nombre = carpeta;
    while (nombre.size() > 1 && (nombre.back() == '/' || nombre.back() == kSeparador)) nombre.pop_back();
    return ErrorCambioAjeno("No se toca la importaci\xF3n que qued\xF3 a medias en " + RutaEnTexto(nombre) +
                            ": " + RutaEnTexto(entrada) + " " + que +
                            ". Si no la dej\xF3 Navirox, compruebe los archivos de la base de datos, "
                            "borre a mano la carpeta " +
                            RutaEnTexto(ConSeparador(carpeta) + kCambio) + " y vuelva a importar.",
                        entrada);
}

using Entrada = EntradaListaCambio;

// The change folder of a data folder and what it holds, opened without
// following a link and checked to be what a change of ours leaves.
class Cambio {
public:
    explicit Cambio(const std::string& carpeta) : ruta_(ConSeparador(carpeta))
    {
        if (CarpetaAbierta::Abrir(ruta_, carpeta_))
            throw ErrorArchivo("no se puede abrir la carpeta", ruta_);
    }

    const CarpetaAbierta& Carpeta() const { return carpeta_; }
    const std::string& Ruta() const { return ruta_; }
    bool Existe() const { return Mirar(carpeta_, kCambio).Tipo != Clase::Ninguna; }
    // Opens the change folder, nuevo/ and viejo/ and checks every name in
    // them; throws the refusal for anything else. False when there is none.
    bool Abrir();
    const CarpetaAbierta& Raiz() const { return raiz_; }
    const CarpetaAbierta& Nuevos() const { return nuevos_; }
    const CarpetaAbierta& Viejos() const { return viejos_; }
    bool HayLista() const { return Mirar(raiz_, kLista).Tipo == Clase::Archivo; }
    bool HayDeshacer() const { return Mirar(raiz_, kDeshacer).Tipo == Clase::Archivo; }
    std::vector<Entrada> LeerLista() const;

    bool HayNuevo(const std::string& n) const { return Mirar(nuevos_, n).Tipo == Clase::Archivo; }
    bool HayViejo(const std::string& n) const { return Mirar(viejos_, n).Tipo == Clase::Archivo; }
    bool HayActual(const std::string& n) const { return Mirar(carpeta_, n).Tipo != Clase::Ninguna; }

    // Made anew by a writer.
    void Crear(const Disco& d);

private:
    using Clase = EntradaCarpeta::Clase;
    static EntradaCarpeta Mirar(const CarpetaAbierta& c, const std::string& n)
    {
        return c.Abierta() ? MirarEntrada(c, n) : EntradaCarpeta();
    }
    void AbrirCarpetaPropia(const CarpetaAbierta& de, const std::string& nombre, CarpetaAbierta& c);
    void Revisar(const CarpetaAbierta& c, bool raiz);

    std::string ruta_;
    CarpetaAbierta carpeta_, raiz_, nuevos_, viejos_;
};

void Cambio::AbrirCarpetaPropia(const CarpetaAbierta& de, const std::string& nombre, CarpetaAbierta& c)
{
    const std::string ruta = de.Dentro(nombre);
    const EntradaCarpeta e = MirarEntrada(de, nombre);
    if (e.Tipo == Clase::Enlace) throw Rechazo(ruta_, ruta, "es un enlace, no una carpeta");
    if (e.Tipo != Clase::Carpeta) throw Rechazo(ruta_, ruta, "no es una carpeta");
    if (!e.DelUsuario) throw Rechazo(ruta_, ruta, "es de otro usuario");
    if (const std::error_code ec = de.AbrirSubcarpeta(nombre, c)) {
        if (ec == std::errc::too_many_symbolic_link_levels || ec == std::errc::not_a_directory)
            throw Rechazo(ruta_, ruta, "ha dejado de ser una carpeta");
        throw ErrorArchivo("no se puede abrir la carpeta", ruta);
    }
}

// Every name in a folder of the change is one that a change of ours writes
// there, and of the kind it writes.
void Cambio::Revisar(const CarpetaAbierta& c, bool raiz)
{
    for (const std::string& n : NombresCarpeta(c)) {
        const EntradaCarpeta e = MirarEntrada(c, n);
        const std::string ruta = c.Dentro(n);
        if (raiz && (n == kNuevo || n == kViejo)) continue;  // opened on their own
        bool propio = raiz ? n == kLista || n == kDeshacer : NombrePermitido(n);
        // The list and the undo mark are written safely: a kill leaves
        // their temporary file behind.
        if (raiz && !propio) propio = EsTemporalDe(n, kLista) || EsTemporalDe(n, kDeshacer);
        if (!propio) throw Rechazo(ruta_, ruta, "no es de las que deja una importaci\xF3n");
        if (e.Tipo == Clase::Enlace) throw Rechazo(ruta_, ruta, "es un enlace");
        if (e.Tipo != Clase::Archivo) throw Rechazo(ruta_, ruta, "no es un archivo normal");
        if (!e.DelUsuario) throw Rechazo(ruta_, ruta, "es de otro usuario");
    }
}

bool Cambio::Abrir()
{
    if (!Existe()) return false;
    AbrirCarpetaPropia(carpeta_, kCambio, raiz_);
    Revisar(raiz_, true);
    for (auto [nombre, c] : {std::pair{kNuevo, &nuevos_}, std::pair{kViejo, &viejos_}}) {
        if (Mirar(raiz_, nombre).Tipo == Clase::Ninguna) continue;
        AbrirCarpetaPropia(raiz_, nombre, *c);
        Revisar(*c, false);
    }
    return true;
}

void Cambio::Crear(const Disco& d)
{
    if (d.CrearCarpeta(carpeta_, kCambio))
        throw ErrorArchivo("no se puede crear la carpeta", carpeta_.Dentro(kCambio));
    AbrirCarpetaPropia(carpeta_, kCambio, raiz_);
    for (auto [nombre, c] : {std::pair{kNuevo, &nuevos_}, std::pair{kViejo, &viejos_}}) {
        if (d.CrearCarpeta(raiz_, nombre))
            throw ErrorArchivo("no se puede crear la carpeta", raiz_.Dentro(nombre));
        AbrirCarpetaPropia(raiz_, nombre, *c);
    }
}

std::vector<Entrada> Cambio::LeerLista() const
{
    const std::string ruta = raiz_.Dentro(kLista);
    std::optional<std::string> texto;
    try {
        texto = LeerArchivoPropio(raiz_, kLista, kMaxLista);
    } catch (const ErrorArchivo& e) {
        throw Rechazo(ruta_, ruta, "no se puede leer (" + std::string(e.what()) + ")");
    }
    if (!texto) throw Rechazo(ruta_, ruta, "ha desaparecido");
    try {
        return LeerListaCambio(*texto);
    } catch (const ErrorNavirox& e) {
        throw Rechazo(ruta_, ruta, e.what());
    }
}

void Exigir(std::error_code ec, const std::string& ruta)
{
    if (ec) throw ErrorArchivo(NoSePuedeCrear(ruta), ruta);
}

// Before a change left with its list is carried on or undone: every file
// has a copy that the steps keep, so that none is removed whose other copy
// is not in place. A list that says otherwise is not followed.
void ComprobarCopias(const Cambio& c, const std::vector<Entrada>& lista, bool deshacer)
{
    for (const Entrada& e : lista) {
        const bool nuevo = c.HayNuevo(e.Nombre), viejo = c.HayViejo(e.Nombre),
                   actual = c.HayActual(e.Nombre);
        // Carried on: the new file is waiting or in place. Undone: the old
        // file is aside or still in place, or there was none.
        const bool bien = deshacer ? viejo || actual || !e.Habia : nuevo || actual;
        if (!bien)
            throw Rechazo(c.Ruta(), c.Carpeta().Dentro(e.Nombre),
                          deshacer ? "no est\xE1 ni en su sitio ni apartado"
                                   : "no est\xE1 en su sitio y su copia nueva falta");
    }
}

// Moves one new file into place, its old one aside first. Done again after
// a crash, it goes on from where it was.
void Poner(const Cambio& c, const Entrada& e, const Disco& d)
{
    const std::string& n = e.Nombre;
    const std::string actual = c.Carpeta().Dentro(n);
    if (!c.HayNuevo(n)) return;  // in place already
    if (c.HayActual(n) && !c.HayViejo(n)) {
        Exigir(d.Renombrar(c.Carpeta(), n, c.Viejos(), n), actual);
        d.SincronizarCarpeta(c.Viejos());
        d.SincronizarCarpeta(c.Carpeta());
    }
    Exigir(d.Renombrar(c.Nuevos(), n, c.Carpeta(), n), actual);
    d.SincronizarCarpeta(c.Carpeta());
    d.SincronizarCarpeta(c.Nuevos());
}

// Puts one old file back. Done again after a crash, it goes on from where it
// was: a name the folder had before is never removed.
void Devolver(const Cambio& c, const Entrada& e, const Disco& d)
{
    const std::string& n = e.Nombre;
    const std::string actual = c.Carpeta().Dentro(n);
    if (c.HayViejo(n)) {
        Exigir(d.Renombrar(c.Viejos(), n, c.Carpeta(), n), actual);
        d.SincronizarCarpeta(c.Carpeta());
        d.SincronizarCarpeta(c.Viejos());
    } else if (!e.Habia && !c.HayNuevo(n) && c.HayActual(n)) {
        Exigir(d.Quitar(c.Carpeta(), n), actual);
        d.SincronizarCarpeta(c.Carpeta());
    }
}

// Removes the change folder. The list goes first: without it what is left
// is nothing but files to remove, whenever this is cut short. Only the
// names a change writes are removed, inside folders opened without
// following links, and an old file only when its new one is in place.
void Limpiar(const Cambio& c, const Disco& d)
{
    const CarpetaAbierta& raiz = c.Raiz();
    if (c.HayLista()) {
        Exigir(d.Quitar(raiz, kLista), raiz.Dentro(kLista));
        d.SincronizarCarpeta(raiz);
    }
    for (const std::string& n : NombresCarpeta(raiz))
        if (n != kNuevo && n != kViejo) Exigir(d.Quitar(raiz, n), raiz.Dentro(n));
    if (c.Nuevos().Abierta()) {
        for (const std::string& n : NombresCarpeta(c.Nuevos()))
            Exigir(d.Quitar(c.Nuevos(), n), c.Nuevos().Dentro(n));
        Exigir(d.Quitar(raiz, kNuevo, true), raiz.Dentro(kNuevo));
    }
    if (c.Viejos().Abierta()) {
        for (const std::string& n : NombresCarpeta(c.Viejos())) {
            if (!c.HayActual(n))
                throw Rechazo(c.Ruta(), c.Viejos().Dentro(n),
                              "es la \xFAnica copia de " + n + ", que falta en la carpeta");
            Exigir(d.Quitar(c.Viejos(), n), c.Viejos().Dentro(n));
        }
        Exigir(d.Quitar(raiz, kViejo, true), raiz.Dentro(kViejo));
    }
    Exigir(d.Quitar(c.Carpeta(), kCambio, true), c.Carpeta().Dentro(kCambio));
    d.SincronizarCarpeta(c.Carpeta());
}

// Carries a change a dead process left to its end, or undoes it.
void Resolver(Cambio& c, const Disco& d)
{
    if (!c.Abrir()) return;
    std::vector<Entrada> lista;
    bool deshacer = false;
    if (c.HayLista()) {
        lista = c.LeerLista();
        deshacer = c.HayDeshacer();
        ComprobarCopias(c, lista, deshacer);
    }
    try {
        for (const Entrada& e : lista) deshacer ? Devolver(c, e, d) : Poner(c, e, d);
        Limpiar(c, d);
    } catch (const ErrorCambioAjeno&) {
        throw;
    } catch (const ErrorArchivo& e) {
        throw ErrorArchivo("No se puede terminar la importaci\xF3n que qued\xF3 a medias en " +
                               RutaEnTexto(c.Ruta()) + " (" + e.what() + ": " + RutaEnTexto(e.Ruta()) + ")",
                           c.Ruta());
    }
}


// The lock of a folder for a writer or for the one who resolves a change:
// without it nothing is written, whatever the reason.
Bloqueo LockEscritor(const std::string& carpeta, const Disco& d, bool esperar)
{
    const std::string archivo = ArchivoBloqueo(carpeta);
    Bloqueo b = d.Bloquear(archivo, Bloqueo::Modo::Exclusivo, esperar, true);
    if (b.Ocupado())
        throw ErrorArchivo("Otro proceso de Navirox est\xE1 usando la carpeta " + RutaEnTexto(carpeta) +
                               " (otra importaci\xF3n o una ventana que la lee). Vuelva a "
                               "intentarlo cuando termine.",
                           carpeta);
    if (!b.Tomado())
        throw ErrorArchivo(TextoSinBloqueo(archivo, b,
                                           "Navirox no escribe en la carpeta sin \xE9l: compruebe el "
                                           "archivo y la carpeta, o elija otra carpeta de datos."),
                           archivo);
    return b;
}

}  // namespace

EscrituraCarpeta::EscrituraCarpeta(const std::string& carpeta, const Disco& disco)
    : carpeta_(ConSeparador(carpeta)), disco_(disco), bloqueo_(LockEscritor(carpeta_, disco, false))
{
    Cambio c(carpeta_);
    Resolver(c, disco_);
}

void EscrituraCarpeta::Reemplazar(const std::vector<std::pair<std::string, std::string>>& archivos)
{
    Cambio c(carpeta_);
    std::vector<Entrada> lista;
    for (const auto& a : archivos) {
        const std::string actual = c.Carpeta().Dentro(a.first);
        if (!NombrePermitido(a.first))
            throw ErrorArchivo(RutaEnTexto(actual) + " no es un archivo de la base de datos.", actual);
        // What is replaced is a file: a folder of that name may hold anything.
        if (MirarEntrada(c.Carpeta(), a.first).Tipo == EntradaCarpeta::Clase::Carpeta)
            throw ErrorArchivo(RutaEnTexto(actual) +
                                   " es una carpeta: no se escribe en su lugar. C\xE1mbiele el "
                                   "nombre o elija otra carpeta de datos.",
                               actual);
        lista.push_back({a.first, c.HayActual(a.first)});
    }

    // The new files, whole and on the disk, then the list that decides.
    try {
        c.Crear(disco_);
        disco_.SincronizarCarpeta(c.Raiz());
        disco_.SincronizarCarpeta(c.Carpeta());
        // Each with the permissions of the file it replaces.
        for (const auto& [nombre, texto] : archivos)
            EscribirArchivoNuevo(disco_, c.Nuevos(), nombre, texto, c.Carpeta());
        disco_.SincronizarCarpeta(c.Nuevos());
        disco_.EscribirSeguroEn(c.Raiz(), kLista, [&](std::ostream& o) {
            for (const Entrada& e : lista) o << (e.Habia ? '1' : '0') << ' ' << e.Nombre << "\r\n";
        });
    } catch (const ErrorNavirox&) {
        try {
            if (c.Raiz().Abierta()) Limpiar(c, disco_);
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
            disco_.EscribirSeguroEn(c.Raiz(), kDeshacer, [](std::ostream&) {});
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

std::vector<EntradaListaCambio> LeerListaCambio(std::string_view texto)
{
    if (texto.size() > kMaxLista) throw ErrorNavirox("es mayor de lo que puede ser");
    std::vector<EntradaListaCambio> r;
    std::set<std::string> vistos;
    size_t desde = 0;
    while (desde < texto.size()) {
        size_t fin = texto.find('\n', desde);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string linea(texto.substr(desde, fin - desde));
        desde = fin + 1;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.empty()) continue;
        const bool forma = linea.size() > 2 && (linea[0] == '0' || linea[0] == '1') && linea[1] == ' ';
        const std::string nombre = forma ? linea.substr(2) : std::string();
        if (!forma || !NombrePermitido(nombre) || !vistos.insert(nombre).second)
            throw ErrorNavirox("nombra \xAB" + linea.substr(0, 80) +
                               "\xBB, que no es un archivo de la base de datos o est\xE1 repetido");
        r.push_back({nombre, linea[0] == '1'});
    }
    return r;
}

LecturaCarpeta::LecturaCarpeta(const std::string& carpeta, const Disco& disco)
{
    // A folder that cannot be opened has nothing to resolve: reading its
    // files says what is wrong.
    CarpetaAbierta prueba;
    if (CarpetaAbierta::Abrir(ConSeparador(carpeta), prueba)) return;
    const std::string archivo = ArchivoBloqueo(carpeta);
    // A change left behind is resolved under the writer's lock; one that
    // a writer leaves between that and the reader's lock sends us round again.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        Cambio c(carpeta);
        if (c.Existe()) {
            const Bloqueo escritor = LockEscritor(c.Ruta(), disco, true);
            Resolver(c, disco);
        }
        // The lock file is made when it can be: a first import can then
        // not change the files under a reader.
        bloqueo_ = disco.Bloquear(archivo, Bloqueo::Modo::Compartido, true, true);
        if (!Cambio(carpeta).Existe()) return;
        bloqueo_.Soltar();
    }
}

bool ResolverCarpeta(const std::string& carpeta, const Disco& disco)
{
    CarpetaAbierta prueba;
    if (CarpetaAbierta::Abrir(ConSeparador(carpeta), prueba)) return true;
    try {
        Cambio c(carpeta);
        if (!c.Existe()) return true;
        const Bloqueo escritor = LockEscritor(c.Ruta(), disco, true);
        Resolver(c, disco);
    } catch (const ErrorNavirox&) {
        return false;
    }
    return true;
}

std::vector<long long> IdentidadBase(const std::string& carpeta)
{
    std::vector<long long> r;
    for (const char* n : kArchivosNavegacion) {
        const fs::path ruta = RutaSistema(ConSeparador(carpeta) + n);
#ifdef _WIN32
        std::error_code ec;
        r.push_back(static_cast<long long>(fs::file_size(ruta, ec)));
        r.push_back(static_cast<long long>(fs::last_write_time(ruta, ec).time_since_epoch().count()));
#else
        struct stat st{};
        const bool hay = ::stat(ruta.c_str(), &st) == 0;
        r.insert(r.end(), {hay ? static_cast<long long>(st.st_dev) : -1,
                           hay ? static_cast<long long>(st.st_ino) : -1,
                           static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                           static_cast<long long>(st.st_mtim.tv_nsec)});
#endif
    }
    return r;
}
