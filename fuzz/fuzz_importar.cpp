// Fuzz harness for the importer's readers of public sources: the first byte
// picks the reader (its low bits) and whether the rest is read from memory
// or from a file on disk, where it may be gzip-compressed (its high bit);
// what was read is then composed into the navigation files.
#include "import/Importacion.h"

#include "base/Errores.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
// One file per fuzzing process, rewritten for each input.
const std::string& ArchivoEntrada()
{
    static const std::string ruta =
        (std::filesystem::temp_directory_path() / ("navirox-fuzz-" + std::to_string(getpid())))
            .string();
    return ruta;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    if (tam == 0) return 0;
    using Lector = void (Importacion::*)(FuenteLineas&);
    static const Lector lectores[] = {
        &Importacion::LeerAptDat,         &Importacion::LeerNavDat,
        &Importacion::LeerFixDat,         &Importacion::LeerAwyDat,
        &Importacion::LeerAeropuertosCsv, &Importacion::LeerRadioayudasCsv,
        &Importacion::LeerPueblos,
    };
    const Lector lector = lectores[(datos[0] & 0x7F) % (sizeof lectores / sizeof lectores[0])];
    const bool deArchivo = (datos[0] & 0x80) != 0;
    const std::string texto(reinterpret_cast<const char*>(datos + 1), tam - 1);
    OpcionesImportacion o;
    o.Caja = Zona{-45000000, 60000000, 170000000, -170000000};  // across the 180th meridian
    Importacion imp(o);
    try {
        if (deArchivo) {
            std::ofstream(ArchivoEntrada(), std::ios::binary | std::ios::trunc) << texto;
            (imp.*lector)(*AbrirFuente(ArchivoEntrada()));
        } else {
            std::istringstream in(texto);
            FuenteFlujo f(in, "fuente");
            (imp.*lector)(f);
        }
        imp.Componer();
    } catch (const ErrorNavirox&) {
        // a broken source is reported, never a crash
    }
    return 0;
}
