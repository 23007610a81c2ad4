#include "formats/ExportarFS.h"

#include "core/Aeronaves.h"

#include "base/Conversion.h"
#include "formats/ExportarSimuladores.h"
#include "os/Archivos.h"

#include <ostream>

std::optional<std::string> ComprobarPlan(const Cabecera& c, const Estado& e)
{
    // Only an empty text fails; the contents are checked where they are used.
    if (c.ApSalida.empty()) return " No se introdujo aeropuerto de Salida";
    if (c.ApDestino.empty()) return " No se introdujo aeropuerto de Destino";
    if (c.Nivel.empty()) return " No se introdujo nivel de vuelo";
    if (c.Carga.empty()) return " No se introdujo carga de pago";
    if (c.AltitudFix.empty()) return " No se introdujo altitud en \xFAltimo fijo";
    if (e.UltimaFila() == -1) return " No se introdujo ningun Punto de Ruta";
    return std::nullopt;
}

std::string TextoTipoVuelo(const Cabecera& c) { return c.VFR ? "VFR" : "IFR"; }

std::string NombrePropuesto(const Estado& e, const Cabecera& c, const std::string& extension)
{
    std::string matricula;
    if (const int32_t fila = FilaAeronave(e, c.Aeronave))
        matricula = e.Aeronaves[static_cast<size_t>(fila - 1)].Matricula;
    std::string base =
        matricula + " " + TextoTipoVuelo(c) + " " + e.Salida.Nombre + " to " + e.Destino.Nombre;
    // The name comes from data texts: a separator or reserved character in
    // them must not let the proposal point into another folder.
    for (char& ch : base) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7F ||
            std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos)
            ch = '_';
    }
    return base + "." + extension;
}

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
