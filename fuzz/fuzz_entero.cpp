// Fuzz harness: the integer conversion.
#include "base/Conversion.h"
#include "base/Errores.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    const auto v = LeerEntero(texto);
    try {
        // LeerEntero and TextoAEntero must agree. If TextoAEntero succeeds where LeerEntero gave
        // nothing, v.value() throws std::bad_optional_access, which is not caught here.
        if (TextoAEntero(texto) != v.value()) __builtin_trap();
    } catch (const ErrorConversion&) {
        if (v) __builtin_trap();
    }
    return 0;
}
