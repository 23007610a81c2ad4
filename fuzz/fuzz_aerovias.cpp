// Fuzz harness: the reader of ats.txt.
#include "core/CargaDatos.h"
#include "core/Errores.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    std::istringstream in(texto);
    Estado e;
    std::vector<AvisoCapacidad> avisos;
    try {
        LeerAerovias(in, e, avisos);
    } catch (const ErrorNavirox&) {
        // a bad airway count or latitude is reported, never a crash
    }
    return 0;
}
