#include "formats/ExportarFS.h"

#include "base/Conversion.h"
#include "formats/Exportacion.h"
#include "os/Archivos.h"

#include <ostream>

std::string LetraTipoWaypoint(const std::string& tipo)
{
    if (tipo == "VOR") return "V";
    if (tipo == "NDB") return "N";
    // "FIX", and any other type a hand-edited plan file may hold, is written
    // as an intersection, which the simulator always accepts.
    return "I";
}

std::string TextoPLN(const Estado& e, const Cabecera& c)
{
    const RegistroAeropuerto& s = e.Salida;
    const RegistroAeropuerto& d = e.Destino;
    const std::string alt = ", +000000.00,";  // altitude field: always zero
    std::string r;
    auto linea = [&r](const std::string& l) { r += l + "\r\n"; };
    linea("[flightplan]");
    linea("AppVersion=9.0.30612");
    linea("title=" + s.Ident + " to " + d.Ident);
    linea("description=" + s.Ident + ", " + d.Ident);
    linea("type=" + TextoTipoVuelo(c));
    linea("routetype=2");
    // Feet: the level as typed followed by two zeros ("085" -> "08500").
    linea("cruising_altitude=" + c.Nivel + "00");
    linea("departure_id=" + s.Ident + ", " + s.Latitud + ", " + s.Longitud + alt);
    linea("departure_position=1");
    linea("destination_id=" + d.Ident + ", " + d.Latitud + ", " + d.Longitud + alt);
    linea("departure_name=" + s.Nombre);
    linea("destination_name=" + d.Nombre);
    linea("waypoint.0=, " + s.Ident + ", , " + s.Ident + ", A, " + s.Latitud + ", " + s.Longitud +
          alt);
    int64_t k = 1;
    for (const FilaRuta& f : e.Ruta) {
        const std::string& id = f[ColRuta::Ident];
        // The airway is written as the row holds it, trailing blanks included.
        linea("waypoint." + EnteroTexto(k++) + "=, " + id + ", , " + id + ", " +
              LetraTipoWaypoint(f[ColRuta::Tipo]) + ", " + f[ColRuta::Latitud] + ", " +
              f[ColRuta::Longitud] + alt + " " + f[ColRuta::ATS]);
    }
    linea("waypoint." + EnteroTexto(k) + "=, " + d.Ident + ", , " + d.Ident + ", A, " + d.Latitud +
          ", " + d.Longitud + alt);
    return r;
}

void EscribirPLN(const Estado& e, const Cabecera& c, const std::string& ruta, const Disco& disco)
{
    // The text itself takes any field as it is; a plan the other exports
    // cannot read is refused here too.
    ComprobarExportable(e, c);
    const std::string texto = TextoPLN(e, c);
    disco.EscribirSeguro(ruta, [&texto](std::ostream& out) { out << texto; });
}
