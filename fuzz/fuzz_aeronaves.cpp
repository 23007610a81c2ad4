// Fuzz harness: the reader of aeronaves.pln.
#include "base/Errores.h"
#include "core/Aeronaves.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Feeds the bytes as a stream to LeerAeronaves with no exception handler here, and traps when more
// than 500 aircraft come back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    std::istringstream in(texto);
    std::vector<Aeronave> aeronaves;
    LeerAeronaves(in, aeronaves);
    if (aeronaves.size() > 500) __builtin_trap();
    return 0;
}
