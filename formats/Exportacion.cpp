#include "formats/Exportacion.h"

#include "core/Aeronaves.h"

#include "base/Conversion.h"
#include "core/Coordenadas.h"
#include "route/InsercionAerovia.h"

#include <cmath>

namespace {

// A coordinate in hundredths of a second of arc, with its sign.
struct Centesimas {
    int64_t Valor = 0;  // never negative
    bool Negativa = false;
};

// Reads "N40* 28.32'": hemisphere letter, whole degrees, "* ", two-digit
// minutes, ".", two-digit hundredths of a minute, "'". That is every text the
// program makes itself, and it converts exactly (a hundredth of a minute is
// 0.6 s). Any other text (edited by hand in a plan file) goes through the
// degrees of LatitudGrados and is rounded to the hundredth of a second.
Centesimas LeerCoordenada(std::string_view t, char negativa)
{
    Centesimas r;
    r.Negativa = !t.empty() && t[0] == negativa;
    size_t i = 1;
    int64_t grados = 0;
    while (i < t.size() && EsDigito(t[i]) && i <= 3) grados = grados * 10 + (t[i++] - '0');
    const std::string_view resto = i > 1 ? t.substr(i) : std::string_view();
    if (resto.size() == 8 && resto.substr(0, 2) == "* " && EsDigito(resto[2]) &&
        EsDigito(resto[3]) && resto[4] == '.' && EsDigito(resto[5]) && EsDigito(resto[6]) &&
        resto[7] == '\'') {
        const int64_t minutos = (resto[2] - '0') * 10 + (resto[3] - '0');
        const int64_t centMin = (resto[5] - '0') * 10 + (resto[6] - '0');
        r.Valor = grados * 360000 + minutos * 6000 + centMin * 60;
        return r;
    }
    const double g = negativa == 'S' ? LatitudGrados(t) : LongitudGrados(t);
    r.Negativa = std::signbit(g);
    r.Valor = RedondearPar(std::fabs(g) * 360000.0);
    return r;
}

std::string PosicionUna(std::string_view t, char positiva, char negativa)
{
    const Centesimas c = LeerCoordenada(t, negativa);
    const int64_t s = c.Valor % 6000;  // hundredths of a second
    return std::string(1, c.Negativa ? negativa : positiva) + EnteroTexto(c.Valor / 360000) +
           "\xB0 " + EnteroTexto(c.Valor % 360000 / 6000) + "' " + EnteroTexto(s / 100) + "." +
           DosCifras(s % 100) + "\"";
}

// Signed feet, nine characters with two decimals after the sign: +001998.00.
std::string AltitudXML(int64_t pies)
{
    std::string n = EnteroTexto(pies < 0 ? -pies : pies) + ".00";
    if (n.size() < 9) n.insert(0, 9 - n.size(), '0');
    return (pies < 0 ? "-" : "+") + n;
}

int64_t Pies(const std::string& texto) { return TextoAEntero(texto); }

}  // namespace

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

std::string PosicionXML(std::string_view latitud, std::string_view longitud, int64_t altitudPies)
{
    return PosicionUna(latitud, 'N', 'S') + "," + PosicionUna(longitud, 'E', 'W') + "," +
           AltitudXML(altitudPies);
}

std::string GradosDecimales(std::string_view coordenada)
{
    const char negativa =
        !coordenada.empty() && (coordenada[0] == 'W' || coordenada[0] == 'E') ? 'W' : 'S';
    const Centesimas c = LeerCoordenada(coordenada, negativa);
    // Millionths of a degree: hundredths of a second * 25 / 9, to the nearest
    // (a ninth is never exactly half).
    const int64_t micro = (c.Valor * 25 + 4) / 9;
    std::string frac = EnteroTexto(micro % 1000000);
    frac.insert(0, 6 - frac.size(), '0');
    return (c.Negativa && micro != 0 ? "-" : "") + EnteroTexto(micro / 1000000) + "." + frac;
}

std::vector<PuntoExportado> PuntosExportados(const Estado& e, const Cabecera& c)
{
    int64_t crucero = 100 * static_cast<int64_t>(Pies(c.Nivel));
    std::vector<PuntoExportado> r;
    r.push_back({ClasePunto::Aeropuerto, e.Salida.Ident, e.Salida.Latitud, e.Salida.Longitud,
                 Pies(e.Salida.Elevacion), "", ""});
    const int64_t ultimoFijo = e.Ruta.empty() ? 0 : Pies(c.AltitudFix);
    std::string aerovia;  // "ATS" of the previous row: the airway of the leg that reaches this one
    for (size_t i = 0; i < e.Ruta.size(); ++i) {
        const FilaRuta& f = e.Ruta[i];
        PuntoExportado p;
        p.Ident = f[ColRuta::Ident];
        p.Latitud = f[ColRuta::Latitud];
        p.Longitud = f[ColRuta::Longitud];
        // A level change holds from its row on.
        if (i < e.NivelesRuta.size() && !e.NivelesRuta[i].empty())
            crucero = 100 * static_cast<int64_t>(Pies(e.NivelesRuta[i]));
        p.AltitudPies = i + 1 == e.Ruta.size() ? ultimoFijo : crucero;
        if (!c.VFR) p.Aerovia = std::string(Recortar(aerovia));
        aerovia = f[ColRuta::ATS];
        const int32_t fila = FilaDeRadioayuda(e.Radioayudas, p.Ident, p.Latitud);
        if (fila == 0) {
            for (char& ch : p.Ident)
                if (ch == ' ') ch = '_';
        } else {
            const std::string_view tipo = e.Radioayudas.Campo(fila, ColRadioayuda::Tipo);
            p.Clase = tipo == "VOR"   ? ClasePunto::VOR
                      : tipo == "NDB" ? ClasePunto::NDB
                                      : ClasePunto::Fijo;
            // The database keeps up to three letters of the owning area's
            // code; its first two are the ICAO region.
            p.Region = std::string(
                Recortar(e.Radioayudas.Campo(fila, ColRadioayuda::Region)).substr(0, 2));
        }
        r.push_back(std::move(p));
    }
    r.push_back({ClasePunto::Aeropuerto, e.Destino.Ident, e.Destino.Latitud, e.Destino.Longitud,
                 Pies(e.Destino.Elevacion), "", ""});
    return r;
}

void ComprobarExportable(const Estado& e, const Cabecera& c)
{
    for (const PuntoExportado& p : PuntosExportados(e, c))
        PosicionXML(p.Latitud, p.Longitud, p.AltitudPies);
}
