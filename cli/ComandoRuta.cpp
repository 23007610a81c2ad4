// navirox-cli ruta: a route pasted as text, read against the database and
// written as a plan file that informe, exportar and mapa take.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "core/Errores.h"
#include "plan/ArchivoPlan.h"
#include "route/TextoRuta.h"

#include <iostream>
#include <optional>

int ComandoRuta(const LineaOrden& linea, const std::string& carpetaExe)
{
    // The terminal's UTF-8, or already the code page.
    const std::string texto = Cp1252DeUtf8(*linea.Argumento("\"TEXTO\""));
    std::optional<std::string> aeronave = linea.Valor("--aeronave");
    if (aeronave) aeronave = Cp1252DeUtf8(*aeronave);
    try {
        Estado e;
        std::vector<AvisoCapacidad> avisos;
        const UbicacionDatos u = DatosDeOrden(linea.Valor("--datos"), carpetaExe);
        CargarDatos(e, u.CarpetaDatos, avisos, u.ArchivoAeronaves);
        MostrarAvisos(avisos);
        Cabecera c;
        // The first aircraft, as loading a plan without a known aircraft
        // chooses it, unless one is named.
        c.Aeronave = e.Aeronaves.empty() ? -1 : 0;
        if (aeronave) {
            c.Aeronave = -1;
            for (size_t k = 0; k < e.Aeronaves.size(); ++k)
                if (e.Aeronaves[k].Identificacion == *aeronave) c.Aeronave = static_cast<int>(k);
            if (c.Aeronave < 0) {
                std::string m = "No existe la aeronave ";
                m.append(*aeronave).append(" en aeronaves.pln");
                throw ErrorNavirox(m);
            }
        }
        const RutaLeida r = LeerTextoRuta(e, c, texto);
        if (!r.Fallos.empty()) throw ErrorNavirox(MensajeFallosRuta(r.Fallos));
        // A plan file needs both airports; the window can take them from its
        // header, the command only from the text.
        if (!r.Salida || !r.Destino)
            throw ErrorNavirox(
                "La ruta tiene que empezar por el aeropuerto de salida y acabar por "
                "el de destino.");
        AplicarRutaLeida(r, e, c);
        // Payload 0 and the descent down to the destination's elevation, so
        // that the report and the exports have every field they need.
        c.Carga = std::string(1, '0');  // not = "0": a false -Wrestrict of GCC 12
        c.AltitudFix = e.Destino.Elevacion;
        GuardarPlan(e, c, *linea.Valor("--salida"));
    } catch (const ErrorNavirox& error) {
        std::cerr << Utf8DeCp1252(error.what()) << '\n';
        return 1;
    }
    return 0;
}
