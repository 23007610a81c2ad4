// Fuzz harness: the plan file (.PLA) reader.
#include "base/Errores.h"
#include "formats/ArchivoPlan.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    std::istringstream in(texto);
    // Each plan the reader accepts is then applied to an empty database and header; an
    // ErrorNavirox from either step is caught and ignored.
    try {
        const PlanArchivo p = LeerPlan(in);
        Estado e;
        Cabecera c;
        AplicarPlan(p, e, c);
    } catch (const ErrorNavirox&) {
    }
    return 0;
}
