#include "route/BuscaPuntos.h"

#include "core/Conversion.h"
#include "core/Coordenadas.h"

#include <array>

namespace {

// Capital of every Windows-1252 byte, so that a row's name is compared
// without making a new text for it.
std::array<char, 256> TablaMayusculas()
{
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const char b = static_cast<char>(c);
        t[static_cast<size_t>(c)] = MayusculasCp1252(std::string_view(&b, 1))[0];
    }
    return t;
}

}  // namespace

std::vector<int32_t> FilasPoblacion(const TablaTexto& poblaciones, std::string_view texto)
{
    std::vector<int32_t> r;
    if (texto.empty()) return r;
    const std::array<char, 256> mayus = TablaMayusculas();
    const std::string buscado = MayusculasCp1252(texto);
    const size_t m = buscado.size();
    // Compared byte by byte through the table: no text is made for a row
    // that does not match.
    auto contiene = [&](std::string_view n) {
        for (size_t i = 0; i + m <= n.size(); ++i) {
            if (mayus[static_cast<unsigned char>(n[i])] != buscado[0]) continue;
            size_t j = 1;
            while (j < m && mayus[static_cast<unsigned char>(n[i + j])] == buscado[j]) ++j;
            if (j == m) return true;
        }
        return false;
    };
    for (int32_t fila = 1; fila <= poblaciones.Cuenta(); ++fila) {
        const std::string_view n = poblaciones.Campo(fila, ColPoblacion::Nombre);
        if (!contiene(n)) continue;
        EnteroDeTabla(poblaciones.Campo(fila, ColPoblacion::Latitud));
        EnteroDeTabla(poblaciones.Campo(fila, ColPoblacion::Longitud));
        r.push_back(fila);
    }
    return r;
}

EntradaPoblacion EntradaDePoblacion(const TablaTexto& poblaciones, int32_t fila)
{
    return {std::string(poblaciones.Campo(fila, ColPoblacion::Nombre)),
            LatitudTexto(poblaciones.Campo(fila, ColPoblacion::Latitud)),
            LongitudTexto(poblaciones.Campo(fila, ColPoblacion::Longitud))};
}

std::vector<EntradaPoblacion> BuscarPoblaciones(const TablaTexto& poblaciones,
                                                std::string_view texto)
{
    const std::vector<int32_t> filas = FilasPoblacion(poblaciones, texto);
    std::vector<EntradaPoblacion> r;
    r.reserve(filas.size());
    for (int32_t fila : filas) r.push_back(EntradaDePoblacion(poblaciones, fila));
    return r;
}

std::string LineaPoblacion(const EntradaPoblacion& e)
{
    return e.Nombre + " -  ( " + e.Latitud + " - " + e.Longitud + " )";
}

PuntoRuta PuntoDePoblacion(const EntradaPoblacion& e)
{
    return {e.Nombre.substr(0, 5), "FIX", e.Nombre, "", e.Latitud, e.Longitud, "ESP"};
}

std::vector<int32_t> FilasRadioayuda(const TablaTexto& radioayudas, std::string_view ident)
{
    // The index visits the rows of that identifier only, in table order.
    const IndiceColumna& indice = radioayudas.Indice(ColRadioayuda::Ident);
    const int32_t primera = indice.Primera(radioayudas, ident);
    size_t n = 0;
    for (int32_t fila = primera; fila != 0; fila = indice.Siguiente(fila)) ++n;
    std::vector<int32_t> r;
    r.reserve(n);  // hundreds of thousands of rows are not copied again and again
    for (int32_t fila = primera; fila != 0; fila = indice.Siguiente(fila)) {
        // A coordinate that cannot be shown fails now, as listing the row would.
        EnteroDeTabla(radioayudas.Campo(fila, ColRadioayuda::Latitud));
        EnteroDeTabla(radioayudas.Campo(fila, ColRadioayuda::Longitud));
        r.push_back(fila);
    }
    return r;
}

PuntoRuta PuntoDeRadioayuda(const TablaTexto& radioayudas, int32_t fila)
{
    auto campo = [&](int col) { return std::string(radioayudas.Campo(fila, col)); };
    return {campo(ColRadioayuda::Ident),
            campo(ColRadioayuda::Tipo),
            campo(ColRadioayuda::Nombre),
            campo(ColRadioayuda::Frecuencia),
            LatitudTexto(radioayudas.Campo(fila, ColRadioayuda::Latitud)),
            LongitudTexto(radioayudas.Campo(fila, ColRadioayuda::Longitud)),
            campo(ColRadioayuda::Region)};
}

std::vector<PuntoRuta> BuscarRadioayudas(const TablaTexto& radioayudas, std::string_view ident)
{
    const std::vector<int32_t> filas = FilasRadioayuda(radioayudas, ident);
    std::vector<PuntoRuta> r;
    r.reserve(filas.size());
    for (int32_t fila : filas) r.push_back(PuntoDeRadioayuda(radioayudas, fila));
    return r;
}

std::string LineaRadioayuda(const PuntoRuta& p)
{
    return p[ColRuta::Ident] + " - " + p[ColRuta::Tipo] + " - " + p[ColRuta::Nombre] + " - " +
           p[ColRuta::Freq] + " - " + p[ColRuta::Reg] + " -  ( " + p[ColRuta::Latitud] + " - " +
           p[ColRuta::Longitud] + " )";
}
