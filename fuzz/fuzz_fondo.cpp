// Fuzz harness: the reader of mundo.bin, the world under the map, and the
// pieces of a few views of what it accepts. The header's sum and size are
// set right first, so that the structure behind them is what gets tried.
#include "base/Errores.h"
#include "map/FondoMapa.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    std::string bytes(reinterpret_cast<const char*>(datos), tam);
    if (bytes.size() >= 32) {
        const uint64_t suma = SumaFondoMapa(std::string_view(bytes).substr(32));
        for (int i = 0; i < 8; ++i) bytes[16 + i] = static_cast<char>(suma >> (8 * i));
        for (int i = 0; i < 4; ++i) bytes[24 + i] = static_cast<char>(bytes.size() >> (8 * i));
    }
    try {
        const FondoMapa fondo(bytes, "mundo.bin");
        for (const float s : {1.0f, 650.0f, 5000.0f, 1.0e6f}) {
            VistaMapa v;
            v.Oeste = -200;
            v.Sur = -200;
            v.W = v.H = v.S = s;
            const FondoEnMapa r = ProyectarFondo(fondo, v, 650, 650);
            for (const FondoEnMapa::PuntoPixel& p : r.Puntos)
                if (!(p.X >= -3 && p.X <= 653 && p.Y >= -3 && p.Y <= 653)) __builtin_trap();
        }
    } catch (const ErrorArchivo&) {
    }
    return 0;
}
