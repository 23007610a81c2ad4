/*
 * Decides where the navigation database and the aircraft file are read from. ResolverUbicacion
 * uses the executable's folder only when that folder is writable and holds every navigation file.
 * Otherwise it uses the per-user folder when that is complete, else the installed one. Along the
 * way it names in Aviso a folder that holds only some of the files, and it copies the installed
 * aircraft file to the per-user folder when that folder has none. UbicacionPrograma only gathers
 * the four inputs from the process and passes them on.
 */
#include "core/Ubicacion.h"

#include "core/CargaDatos.h"
#include "os/Archivos.h"
#include "os/CambioCarpeta.h"
#include "os/Plataforma.h"

#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

// The share folder seen from the bin folder; the build sets it from the
// install layout.
#ifndef NAVIROX_DATOS_DESDE_BIN
#define NAVIROX_DATOS_DESDE_BIN "../share/navirox"
#endif

namespace {
constexpr const char* kAeronaves = "aeronaves.pln";

// The error_code form of is_regular_file returns false instead of throwing, so a missing or
// unreadable folder simply counts as lacking the file.
bool EsArchivo(const std::string& ruta)
{
    std::error_code ec;
    return fs::is_regular_file(RutaSistema(ruta), ec);
}

// Copies `origen` to `destino` through the safe write, so that a failed copy
// leaves no shortened file behind to be kept as the user's own.
bool CopiarArchivo(const std::string& origen, const std::string& destino)
{
    // Any failure in opening, reading or writing ends in the catch and returns false. The whole
    // source is read into memory before the write starts, so a read error leaves the destination
    // untouched.
    try {
        const auto in = AbrirLectura(origen);
        const std::string bytes{std::istreambuf_iterator<char>(*in),
                                std::istreambuf_iterator<char>()};
        EscribirArchivoSeguro(destino, [&](std::ostream& out) { out << bytes; });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

bool TieneBaseDatos(const std::string& carpeta)
{
    // An empty name is refused up front, so an unset per-user folder never counts as holding the
    // database.
    return !carpeta.empty() && ArchivosQueFaltan(carpeta).empty();
}

std::vector<std::string> ArchivosQueFaltan(const std::string& carpeta)
{
    std::vector<std::string> r;
    const std::string dir = ConSeparador(carpeta);
    // Files are checked in the order of kArchivosNavegacion, and the result keeps that order.
    for (const char* f : kArchivosNavegacion)
        if (!EsArchivo(dir + f)) r.emplace_back(f);
    return r;
}

UbicacionDatos ResolverUbicacion(const CarpetasPrograma& c)
{
    UbicacionDatos u;
    if (c.EjecutableEscribible) {
        // An import cut short in this folder is resolved before the files are counted, so the
        // count sees its finished state.
        ResolverCarpeta(c.Ejecutable);
        if (TieneBaseDatos(c.Ejecutable)) {
            u.Portable = true;
            u.CarpetaDatos = ConSeparador(c.Ejecutable);
            u.ArchivoAeronaves = u.CarpetaDatos + kAeronaves;
            return u;
        }
    }
    const std::string usuario = ConSeparador(c.DatosUsuario);
    const std::string instalada = ConSeparador(c.Instalada);
    if (!usuario.empty()) ResolverCarpeta(usuario);
    // When the per-user folder lacks any file, the installed folder is chosen without checking
    // that it is complete.
    u.CarpetaDatos = TieneBaseDatos(usuario) ? usuario : instalada;
    // Part of a database where the whole one would have been read: said,
    // never passed over in silence.
    for (const std::string& carpeta : {c.EjecutableEscribible ? c.Ejecutable : std::string(), usuario}) {
        if (carpeta.empty()) continue;
        const std::vector<std::string> faltan = ArchivosQueFaltan(carpeta);
        // A folder with none of the files is just unused and gets no message. Only one with some
        // but not all of them is reported: with two files missing, the message lists those two,
        // joined by a comma.
        if (faltan.empty() || faltan.size() == std::size(kArchivosNavegacion)) continue;
        std::string lista;
        for (const std::string& f : faltan) lista += (lista.empty() ? "" : ", ") + f;
        u.Aviso = "A la carpeta de datos " + ConSeparador(carpeta) +
                  (faltan.size() == 1 ? " le falta " : " le faltan ") + lista +
                  ": se leen los datos de " + u.CarpetaDatos +
                  ". Vuelva a importar los datos en ella para completarla.";
        // Only the first partial folder is reported, the executable's folder before the user's.
        break;
    }
    // The installed file is the default. It stays when there is no per-user folder or when the
    // copy below fails.
    u.ArchivoAeronaves = instalada + kAeronaves;
    if (usuario.empty()) return u;

    const std::string propio = usuario + kAeronaves;
    // A copy already in the per-user folder is read as it is and never overwritten.
    if (EsArchivo(propio)) {
        u.ArchivoAeronaves = propio;
        return u;
    }
    std::error_code ec;
    fs::create_directories(RutaSistema(usuario), ec);
    // If the folder cannot be created or the copy fails, ArchivoAeronaves stays on the installed
    // file and AeronavesCopiadas stays false.
    if (!ec && CopiarArchivo(instalada + kAeronaves, propio)) {
        u.ArchivoAeronaves = propio;
        u.AeronavesCopiadas = true;
    }
    return u;
}

std::string CarpetaInstalada(const std::string& carpetaEjecutable)
{
    const fs::path p = RutaSistema(carpetaEjecutable) / fs::path(NAVIROX_DATOS_DESDE_BIN);
    // lexically_normal folds the relative "../" without touching the disk, so a bin folder /p/bin
    // joined with ../share/x gives /p/share/x.
    return ConSeparador(TextoRuta(p.lexically_normal()));
}

UbicacionDatos UbicacionPrograma(const std::string& carpetaEjecutable)
{
    CarpetasPrograma c;
    c.Ejecutable = carpetaEjecutable;
    c.EjecutableEscribible = CarpetaEscribible(carpetaEjecutable);
    c.DatosUsuario = CarpetaDatosUsuario();
    c.Instalada = CarpetaInstalada(carpetaEjecutable);
    return ResolverUbicacion(c);
}
