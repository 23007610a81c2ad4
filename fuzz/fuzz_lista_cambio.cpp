// Fuzz harness: the list of a change left half done in a data folder. What
// it accepts names only the database's files, each once.
#include "base/Errores.h"
#include "core/CargaDatos.h"
#include "os/CambioCarpeta.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    try {
        std::set<std::string> vistos;
        for (const EntradaListaCambio& e : LeerListaCambio(texto)) {
            const bool base = std::any_of(std::begin(kArchivosNavegacion), std::end(kArchivosNavegacion),
                                          [&](const char* n) { return e.Nombre == n; });
            if ((!base && e.Nombre != "NOTICE.txt") || !vistos.insert(e.Nombre).second) __builtin_trap();
        }
    } catch (const ErrorNavirox&) {
    }
    return 0;
}
