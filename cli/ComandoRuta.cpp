// navirox-cli ruta: a route pasted as text, a plan of another program, or
// the automatic route between two airports, read against the database and
// written as a plan file that informe, exportar and mapa take.
#include "cli/Comandos.h"
#include "cli/Comun.h"

#include "base/Errores.h"
#include "formats/ArchivoPlan.h"
#include "formats/CargaPlan.h"
#include "route/CabeceraVuelo.h"
#include "route/RutaAutomatica.h"
#include "route/TextoRuta.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace {

// The aircraft named with --aeronave, else the first one, as loading a plan
// without a known aircraft chooses it.
int AeronaveDeOrden(const Estado& e, const std::optional<std::string>& nombre)
{
    if (!nombre) return e.Aeronaves.empty() ? -1 : 0;
    const std::string n = Cp1252DeUtf8(*nombre);
    for (size_t k = 0; k < e.Aeronaves.size(); ++k)
        if (e.Aeronaves[k].Identificacion == n) return static_cast<int>(k);
    std::string m = "No existe la aeronave ";
    m.append(TextoVisible(n)).append(" en aeronaves.pln");
    throw ErrorNavirox(m);
}

// A decimal option ("--factor-directo 1.3"), read without the locale.
std::optional<double> Decimal(const LineaOrden& linea, std::string_view opcion)
{
    const std::optional<std::string> v = linea.Valor(opcion);
    if (!v) return std::nullopt;
    double d = 0;
    const char* fin = v->data() + v->size();
    const auto [p, ec] = std::from_chars(v->data(), fin, d);
    if (ec != std::errc() || p != fin) throw ValorNoValido(opcion, *v);
    return d;
}

RegistroAeropuerto AeropuertoDeOrden(const Estado& e, const std::string& ident)
{
    const int32_t fila = BuscarAeropuerto(e.Aeropuertos, ident);
    if (fila == 0) throw ErrorNavirox("No existe el aeropuerto " + ident);
    RegistroAeropuerto r;
    LeerAeropuerto(e.Aeropuertos, fila, r);
    return r;
}

// Payload 0 and the descent down to the destination's elevation, so that
// the report and the exports have every field they need.
void CompletarCabecera(const Estado& e, Cabecera& c)
{
    c.Carga = std::string(1, '0');  // not = "0": a false -Wrestrict of GCC 12
    c.AltitudFix = e.Destino.Elevacion;
}

// A plan file needs both airports; the window can take them from its
// header, the command only from what it reads.
void ExigirAeropuertos(bool salida, bool destino)
{
    if (!salida || !destino)
        throw ErrorNavirox(
            "La ruta tiene que empezar por el aeropuerto de salida y acabar por "
            "el de destino.");
}

// The cruising level of --nivel: hundreds of feet, from 1 to FL999.
std::optional<int32_t> NivelDeOrden(const LineaOrden& linea)
{
    const auto n = linea.Entero("--nivel");
    if (n && (*n < 1 || *n > kNivelMaximo))
        throw ErrorUso(std::string(ValorNoValido("--nivel", *linea.Valor("--nivel")).what()) +
                       "; el nivel va de 1 a " + EnteroTexto(kNivelMaximo) +
                       ", en cientos de pies");
    return n;
}

// The options of the automatic route, checked before the database is read.
OpcionesRutaAutomatica OpcionesDeOrden(const LineaOrden& linea)
{
    OpcionesRutaAutomatica o;
    o.VFR = linea.Hay("--vfr");
    if (const auto n = NivelDeOrden(linea)) o.Nivel = *n;
    else if (!o.VFR) throw ErrorUso("falta --nivel FL: una ruta IFR va por aerov\xED" "as a un nivel");
    if (const auto n = linea.Entero("--alternativas")) o.Alternativas = *n;
    if (const auto d = Decimal(linea, "--radio")) o.RadioNm = *d;
    if (const auto d = Decimal(linea, "--factor-directo")) o.FactorDirecto = *d;
    if (const auto d = Decimal(linea, "--cambio")) o.CambioNm = *d;
    if (const auto d = Decimal(linea, "--tramo-maximo")) o.TramoMaximoNm = *d;
    if (const auto error = ErrorOpcionesRuta(o)) throw ErrorUso(*error);
    return o;
}

int RutaAutomaticaDeOrden(const LineaOrden& linea, const OpcionesRutaAutomatica& o, Estado& e,
                          Cabecera& c)
{
    const std::vector<std::string> aeropuertos = linea.Valores("--automatica");
    e.Salida = AeropuertoDeOrden(e, Cp1252DeUtf8(aeropuertos.at(0)));
    e.Destino = AeropuertoDeOrden(e, Cp1252DeUtf8(aeropuertos.at(1)));
    BuscadorRutas buscador(e);
    const std::vector<RutaAutomatica> rutas = buscador.Buscar(e.Salida, e.Destino, o);
    for (const RutaAutomatica& r : rutas) std::cout << Utf8DeCp1252(r.Texto) << '\n';
    if (const auto salida = linea.Valor("--salida")) {
        c.ApSalida = e.Salida.Ident;
        c.ApDestino = e.Destino.Ident;
        if (linea.Hay("--nivel")) c.Nivel = *linea.Valor("--nivel");
        c.VFR = o.VFR;
        e.Ruta = rutas.front().Filas;
        CompletarCabecera(e, c);
        GuardarPlan(e, c, *salida);
    }
    return 0;
}

void RutaDeTexto(const LineaOrden& linea, Estado& e, Cabecera& c, const std::string& texto)
{
    const RutaLeida r = LeerTextoRuta(e, c, texto);
    if (!r.Fallos.empty()) throw ErrorNavirox(MensajeFallosRuta(r.Fallos));
    ExigirAeropuertos(r.Salida.has_value(), r.Destino.has_value());
    AplicarRutaLeida(r, e, c);
    CompletarCabecera(e, c);
    GuardarPlan(e, c, *linea.Valor("--salida"));
}

void RutaDeArchivo(const LineaOrden& linea, Estado& e, Cabecera& c, const std::string& archivo)
{
    const PlanAjeno p = LeerPlanAjenoArchivo(archivo);
    const std::optional<std::string> aviso = AplicarPlanAjeno(p, e, c);
    ExigirAeropuertos(!e.Salida.Ident.empty(), !e.Destino.Ident.empty());
    if (aviso) std::cerr << Utf8DeCp1252(*aviso) << '\n';
    CompletarCabecera(e, c);
    GuardarPlan(e, c, *linea.Valor("--salida"));
}

}  // namespace

int ComandoRuta(const LineaOrden& linea, const std::string& carpetaExe)
{
    const std::optional<std::string> texto = linea.Argumento("\"TEXTO\"");
    const int fuentes = int(texto.has_value()) + int(linea.Hay("--automatica")) +
                        int(linea.Hay("--desde"));
    if (fuentes != 1) throw ErrorUso("falta la ruta: \"TEXTO\", --automatica o --desde, una sola");
    if (!linea.Hay("--automatica") && !linea.Hay("--salida")) throw ErrorUso("falta --salida PLAN.PLA");
    const std::optional<int32_t> nivel = NivelDeOrden(linea);
    const std::optional<OpcionesRutaAutomatica> opciones =
        linea.Hay("--automatica") ? std::optional(OpcionesDeOrden(linea)) : std::nullopt;
    try {
        Estado e;
        std::vector<AvisoCapacidad> avisos;
        const UbicacionDatos u = DatosDeOrden(linea.Valor("--datos"), carpetaExe);
        // The automatic route never looks at towns.
        CargarDatos(e, u.CarpetaDatos, avisos, u.ArchivoAeronaves,
                    linea.Hay("--automatica") ? CargaPoblaciones::No : CargaPoblaciones::Si);
        MostrarAvisos(avisos);
        Cabecera c;
        c.Aeronave = AeronaveDeOrden(e, linea.Valor("--aeronave"));
        // The level given wins over the text's first group.
        if (nivel) c.Nivel = *linea.Valor("--nivel");
        if (opciones) return RutaAutomaticaDeOrden(linea, *opciones, e, c);
        if (texto) RutaDeTexto(linea, e, c, Cp1252DeUtf8(*texto));  // the terminal's UTF-8
        else RutaDeArchivo(linea, e, c, *linea.Valor("--desde"));
    } catch (const ErrorNavirox& error) {
        std::cerr << TextoError(error) << '\n';
        return 1;
    }
    return 0;
}
