// Fuzz harness: the route text reader, on a small database with duplicate
// identifiers, an airway, a town and both airports.
#include "base/Errores.h"
#include "route/TextoRuta.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
const Estado& Base()
{
    // Built once, on the first call; each run copies it, so whatever AplicarRutaLeida changes
    // never carries into the next input.
    static const Estado e = [] {
        Estado b;
        b.Aeropuertos.Agregar({"LEMD", "MADRID BARAJAS", "40471926", "-3562640", "1998"});
        b.Aeropuertos.Agregar({"LEBL", "BARCELONA EL PRAT", "41297100", "2078460", "12"});
        b.Radioayudas.Agregar({"CJN", "CASTEJON", "115.60", "VOR", "41975500", "-1682167", "LEM"});
        // Two points named DUP, a fix and an NDB in different regions, give the reader a duplicate
        // identifier to choose between; the fix also lies on UL150.
        b.Radioayudas.Agregar({"DUP", "DUP", "", "FIX", "41300000", "2000000", "LEB"});
        b.Radioayudas.Agregar({"DUP", "DUPLO", "385.", "NDB", "40500000", "-3500000", "LEM"});
        b.Radioayudas.Agregar({"ASTRO", "ASTRO", "", "FIX", "41500000", "0", "LEB"});
        b.Aerovias.Agregar(
            {"UL150: CJN  ->ASTRO", "CJN  DUP  ASTRO00000", "41975500  41300000  41500000  "});
        b.Poblaciones.Agregar({"EL TARTER", "42579520", "1653620"});
        return b;
    }();
    return e;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tam);
    Estado e = Base();
    Cabecera c;
    // The low bit of the first byte picks VFR or not, so one corpus reaches both modes; that byte
    // still stays part of the route text.
    c.VFR = tam > 0 && (datos[0] & 1);
    try {
        const RutaLeida r = LeerTextoRuta(e, c, texto);
        (void)MensajeFallosRuta(r.Fallos);
        AplicarRutaLeida(r, e, c);
    } catch (const ErrorNavirox&) {
    }
    return 0;
}
