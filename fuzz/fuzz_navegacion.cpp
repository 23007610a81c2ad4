// Fuzz harness for the readers of the five navigation files; LECTOR names
// the reader this build of the harness feeds.
#include "base/Errores.h"
#include "core/CargaDatos.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(datos), tam));
    Estado e;
    try {
        LECTOR(in, e);
    } catch (const ErrorNavirox&) {
        // a bad airway count or latitude is reported, never a crash
    }
    return 0;
}
