/*
 * Builds the texts of failures: the second line for the fixed file messages, the full message and
 * detail together, and file paths quoted in Windows-1252.
 */
#include "base/Errores.h"

#include "base/Conversion.h"

namespace {

bool Empieza(std::string_view texto, std::string_view inicio)
{
    return texto.substr(0, inicio.size()) == inicio;
}

// The second line of a fixed file message: which file, and what to do.
std::string DetalleArchivo(std::string_view mensaje, const std::string& ruta)
{
    // With no path there is nothing to name, so there is no detail.
    if (ruta.empty()) return {};
    const std::string r = RutaEnTexto(ruta);
    if (mensaje == "File not found")
        return "No se encuentra el archivo " + r +
               ": compruebe que existe y que su nombre y su carpeta est\xE1n bien escritos.";
    if (mensaje == kAccesoDenegado)
        return "No se puede abrir " + r +
               ": compruebe que es un archivo, no una carpeta, y que tiene permiso para leerlo.";
    if (mensaje == "Read error")
        return "No se ha podido leer entero " + r +
               ": compruebe el disco o vuelva a copiar el archivo.";
    if (mensaje == kDiscoLleno)
        return "No cabe " + r + " en el disco: libere espacio o gu\xE1rdelo en otra carpeta.";
    // This message is matched by prefix, since NoSePuedeCrear appends the quoted path.
    if (Empieza(mensaje, kNoSePuedeCrear))
        return "No se puede escribir " + r +
               ": compruebe que la carpeta existe y que tiene permiso para escribir en ella.";
    return {};
}

}  // namespace

std::string NoSePuedeCrear(const std::string& ruta)
{
    return std::string(kNoSePuedeCrear) + " \"" + RutaEnTexto(ruta) + "\"";
}

std::string TextoCompleto(const std::exception& e)
{
    const auto* n = dynamic_cast<const ErrorNavirox*>(&e);
    // Exceptions of other types, or without a detail, give only what().
    if (!n || n->Detalle().empty()) return e.what();
    return std::string(e.what()) + "\n" + n->Detalle();
}

ErrorArchivo::ErrorArchivo(const std::string& mensaje, std::string ruta)
    : ErrorNavirox(mensaje, DetalleArchivo(mensaje, ruta)), ruta_(std::move(ruta))
{
}

std::string RutaEnTexto(std::string_view ruta)
{
#ifdef _WIN32
    return std::string(ruta);
#else
    return Cp1252DeUtf8(ruta);
#endif
}

bool NombraSuRuta(const ErrorArchivo& e)
{
    // Any non-empty detail counts as naming the path; otherwise the message must contain the path
    // as RutaEnTexto writes it.
    return e.Ruta().empty() || !e.Detalle().empty() ||
           std::string_view(e.what()).find(RutaEnTexto(e.Ruta())) != std::string_view::npos;
}
