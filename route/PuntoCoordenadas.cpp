#include "route/PuntoCoordenadas.h"

#include "base/Conversion.h"

#include <algorithm>

namespace {

// Reads a number field, writes it back in its usual form and tells whether
// it lies within 0 to `maximo`.
bool Numero(std::string& campo, int maximo, bool dosCifras)
{
    const int v = LeerNumeroCampo(campo);
    campo = dosCifras ? DosCifras(v) : EnteroTexto(v);
    return v >= 0 && v <= maximo;
}

}  // namespace

int LeerNumeroCampo(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    int64_t v = 0;
    // Far more digits than a field holds would overflow: they stay at the cap,
    // which is out of every range anyway.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        v = std::min<int64_t>(v * 10 + (t[i] - '0'), 1000000000);
    return static_cast<int>(negativo ? -v : v);
}

std::string CentesimasDeSegundos(int segundos)
{
    // Whole seconds never fall on half a hundredth, so rounding up at .5 is exact.
    const int64_t c = (static_cast<int64_t>(segundos) * 100 + (segundos < 0 ? -30 : 30)) / 60;
    return DosCifras(static_cast<int>(c));
}

ComprobacionCoordenadas ComprobarCoordenadas(const CamposCoordenadas& campos)
{
    using namespace CampoCOR;
    ComprobacionCoordenadas r;
    r.Campos = campos;
    auto& c = r.Campos;
    r.Mal[Ident] = c[Ident].empty();
    r.Mal[HemLat] = c[HemLat].empty();
    r.Mal[GradLat] = !Numero(c[GradLat], 90, false);
    r.Mal[MinLat] = !Numero(c[MinLat], 60, true);
    r.Mal[SegLat] = !Numero(c[SegLat], 60, true);
    r.Mal[HemLon] = c[HemLon].empty();
    r.Mal[GradLon] = !Numero(c[GradLon], 180, false);
    r.Mal[MinLon] = !Numero(c[MinLon], 60, true);
    r.Mal[SegLon] = !Numero(c[SegLon], 60, true);
    for (bool m : r.Mal)
        if (m) return r;
    const std::string lat = c[HemLat] + c[GradLat] + "* " + c[MinLat] + "." +
                            CentesimasDeSegundos(LeerNumeroCampo(c[SegLat])) + "'";
    const std::string lon = c[HemLon] + c[GradLon] + "* " + c[MinLon] + "." +
                            CentesimasDeSegundos(LeerNumeroCampo(c[SegLon])) + "'";
    r.Punto = PuntoRuta{c[Ident], "FIX", c[Ident], "", lat, lon, "LE"};
    return r;
}
