// Fuzz harness: the display-form coordinate reader.
#include "base/Errores.h"
#include "core/Coordenadas.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// LongitudGrados runs only when LatitudGrados does not throw; the separate block lets LatitudTexto
// run either way. Only ErrorConversion is expected from any of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    try {
        (void)LatitudGrados(texto);
        (void)LongitudGrados(texto);
    } catch (const ErrorConversion&) {
    }
    try {
        (void)LatitudTexto(texto);
    } catch (const ErrorConversion&) {
    }
    return 0;
}
