// Fuzz harness for the readers of plans made by other programs; LECTOR names
// the reader this build of the harness feeds. What a reader gives is applied
// to a small database, so that the matching of points runs too.
#include "base/Errores.h"
#include "formats/CargaPlan.h"
#include "formats/LectoresAjenos.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

Estado Datos()
{
    Estado e;
    e.Aeropuertos.Agregar({"EGLL", "LONDON", "51477500", "-461389", "83"});
    e.Radioayudas.Agregar({"MID", "MIDHURST", "114.00", "VOR", "51053833", "-625000", "EG"});
    e.Radioayudas.Agregar({"HARDY", "HARDY", "", "FIX", "50698333", "1000000", "EG"});
    e.Aerovias.Agregar({"L612 : MID  ->HARDY", "MID  HARDY00000", "51053833  50698333  "});
    e.Poblaciones.Agregar({"EL TARTER", "50900000", "500000"});
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    try {
        const PlanAjeno p = LECTOR(texto);
        Estado e = Datos();
        Cabecera c;
        AplicarPlanAjeno(p, e, c);
    } catch (const ErrorNavirox&) {
        // a file that is no plan is reported, never a crash
    }
    return 0;
}
