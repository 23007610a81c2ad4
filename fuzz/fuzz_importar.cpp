// Fuzz harness for the importer's readers of public sources: the first byte
// picks the reader, the rest is the file; what was read is then composed
// into the navigation files.
#include "import/Importacion.h"

#include "core/Errores.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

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
    const Lector lector = lectores[datos[0] % (sizeof lectores / sizeof lectores[0])];
    std::istringstream in(std::string(reinterpret_cast<const char*>(datos + 1), tam - 1));
    FuenteFlujo f(in, "fuente");
    OpcionesImportacion o;
    o.Caja = Zona{-45000000, 60000000, 170000000, -170000000};  // across the 180th meridian
    Importacion imp(o);
    try {
        (imp.*lector)(f);
        imp.Componer();
    } catch (const ErrorNavirox&) {
        // a broken source is reported, never a crash
    }
    return 0;
}
