/*
 * Declares every navirox-cli command once, with its arguments, options and help texts, for the
 * parser, the usage and help texts and the manual pages to read. Declarar builds the list, Ordenes
 * keeps it for the whole run, and BuscarOrden finds a command in it by name. The kDatos option is
 * one shared declaration, used by five commands: datos, informe, exportar, mapa and ruta. Texts
 * are Windows-1252 literals, converted only when they reach the terminal or a manual page.
 */
#include "cli/Ordenes.h"

namespace {

// clang-format off
constexpr Opcion kDatos{.Nombre = "--datos", .Valor = "DIR",
    .Ayuda = "carpeta de los cinco archivos de navegaci\xF3n y aeronaves.pln; sin ella, "
             "la que leer\xED" "a la ventana"};

// The order here is the order of the usage, the help, the manual pages and the list of commands in
// navirox(1); within a command, the order of options is the order of its help lines. Literals are
// split where a \x escape is followed by a letter that is also a hex digit, which would otherwise
// be read as part of the escape.
std::vector<Orden> Declarar()
{
    // Designated initializers must follow the field order of Argumento and Opcion; fields left out
    // keep their defaults, so an option without .Valor, such as --fondo or --vfr, is a flag, and
    // only --xplane is repeatable. No option is declared Obligatoria, and the parser checks no
    // conditions between options: --nivel being needed with --automatica, or --vfr with
    // --automatica, is not enforced when the line is read. The "TEXTO" argument of ruta is
    // optional, so --desde or --automatica may stand in for it.
    return {
        {.Nombre = "datos",
         .Resumen = "Carga la base de datos como al arrancar y cuenta las filas de cada tabla.",
         .Argumentos = {},
         .Opciones = {kDatos}},
        {.Nombre = "informe",
         .Resumen = "Escribe el plan de vuelo de texto, o el briefing en PDF, de un plan guardado.",
         .Argumentos = {{.Nombre = "PLAN.PLA", .Ayuda = "plan guardado"}},
         .Opciones = {kDatos,
                      {.Nombre = "--salida", .Valor = "FICHERO",
                       .Ayuda = "informe escrito; sin ella, plan_de_vuelo.txt"},
                      {.Nombre = "--pdf", .Valor = "FICHERO.pdf",
                       .Ayuda = "escribe en su lugar el briefing en PDF: registro de navegaci\xF3n, "
                                "combustible, pesos, plan de vuelo OACI y mapa"}}},
        {.Nombre = "exportar",
         .Resumen = "Escribe un plan guardado en el formato de un simulador.",
         .Argumentos = {{.Nombre = "PLAN.PLA", .Ayuda = "plan guardado"},
                        {.Nombre = "FICHERO", .Ayuda = "plan del simulador que se escribe"}},
         .Opciones = {{.Nombre = "--formato", .Valor = "pln|xml|fms",
                       .Ayuda = "formato; sin ella, fms para un nombre acabado en .fms, xml "
                                "para uno acabado en .pln y pln para cualquier otro"},
                      kDatos}},
        {.Nombre = "mapa",
         .Resumen = "Dibuja el mapa de un plan guardado (650 x 650 puntos) en un mapa de bits.",
         .Argumentos = {{.Nombre = "PLAN.PLA", .Ayuda = "plan guardado"},
                        {.Nombre = "FICHERO.bmp", .Ayuda = "imagen que se escribe"}},
         .Opciones = {kDatos,
                      {.Nombre = "--capas", .Valor = "APT,VOR,NDB,FIX,POB",
                       .Ayuda = "capas que se dibujan, separadas por comas; sin ella, ninguna"},
                      {.Nombre = "--zoom", .Valor = "N", .Ayuda = "acercamiento, como el de la ventana"},
                      {.Nombre = "--despl-x", .Valor = "N", .Ayuda = "desplazamiento horizontal"},
                      {.Nombre = "--despl-y", .Valor = "N", .Ayuda = "desplazamiento vertical"},
                      {.Nombre = "--fondo",
                       .Ayuda = "el mundo debajo: mar, tierra, lagos, costas y fronteras "
                                "(mundo.bin, junto al programa)"}}},
        {.Nombre = "ruta",
         .Resumen = "Guarda como plan una ruta de texto, el plan de otro programa o la ruta "
                    "autom\xE1tica.",
         .Argumentos = {{.Nombre = "\"TEXTO\"",
                         .Ayuda = "la ruta: \"LEMD/36L N0450F350 DCT CJN UL150 ASTRO DCT LEBL\"",
                         .Opcional = true}},
         .Opciones = {{.Nombre = "--salida", .Valor = "PLAN.PLA",
                       .Ayuda = "plan que se escribe; con --automatica, el de la primera ruta"},
                      {.Nombre = "--desde", .Valor = "FICHERO",
                       .Ayuda = "plan de otro programa (.pln, .fms, .lnmpln, OFP .xml, .fpl, "
                                ".PLN) en lugar del texto"},
                      {.Nombre = "--automatica", .Valor = "SALIDA DESTINO",
                       .Ayuda = "la ruta m\xE1s corta entre dos aeropuertos, por aerov\xED" "as "
                                "(IFR) o de baliza en baliza (--vfr); escribe cada ruta como "
                                "texto"},
                      {.Nombre = "--nivel", .Valor = "FL",
                       .Ayuda = "nivel de crucero en cientos de pies, de 1 a 999; obligatorio "
                                "con --automatica IFR"},
                      {.Nombre = "--vfr", .Ayuda = "con --automatica, ruta VFR por VOR y NDB"},
                      {.Nombre = "--alternativas", .Valor = "N",
                       .Ayuda = "con --automatica, hasta N rutas (1 a 10); sin ella, 1"},
                      {.Nombre = "--radio", .Valor = "NM",
                       .Ayuda = "IFR: tramo directo m\xE1s largo desde y hasta los "
                                "aeropuertos, hasta 10829 (media vuelta a la Tierra); sin ella, "
                                "100"},
                      {.Nombre = "--factor-directo", .Valor = "F",
                       .Ayuda = "IFR: coste de cada NM directa; sin ella, 1.3"},
                      {.Nombre = "--cambio", .Valor = "NM",
                       .Ayuda = "IFR: coste de cada cambio de aerov\xED" "a; sin ella, 15"},
                      {.Nombre = "--tramo-maximo", .Valor = "NM",
                       .Ayuda = "VFR: tramo m\xE1s largo, hasta 500; sin ella, 80"},
                      kDatos,
                      {.Nombre = "--aeronave", .Valor = "NOMBRE",
                       .Ayuda = "aeronave de aeronaves.pln; sin ella, la primera"}}},
        {.Nombre = "importar",
         .Resumen = "Crea los cinco archivos de navegaci\xF3n a partir de fuentes p\xFA" "blicas.",
         .Argumentos = {},
         .Opciones = {{.Nombre = "--salida", .Valor = "DIR",
                       .Ayuda = "carpeta que se escribe; sin ella, la del usuario, que la "
                                "ventana lee al arrancar"},
                      {.Nombre = "--xplane", .Valor = "DIR",
                       .Ayuda = "datos al estilo de X-Plane (apt.dat, nav.dat, fix.dat, "
                                "awy.dat); puede repetirse",
                       .Repetible = true},
                      {.Nombre = "--ourairports", .Valor = "DIR",
                       .Ayuda = "airports.csv y navaids.csv de OurAirports"},
                      {.Nombre = "--pueblos", .Valor = "FICHERO",
                       .Ayuda = "poblaciones de GeoNames o poi.dat"},
                      {.Nombre = "--zona", .Valor = "SUR NORTE OESTE ESTE",
                       .Ayuda = "solo lo que cae en esa caja, en grados"},
                      {.Nombre = "--poblacion-minima", .Valor = "N",
                       .Ayuda = "poblaciones de al menos N habitantes"},
                      {.Nombre = "--airac", .Valor = "TEXTO",
                       .Ayuda = "ciclo AIRAC que se escribe; sin ella, el de las fuentes"}}},
    };
}
// clang-format on

}  // namespace

// LineaOrden keeps a reference to its Orden, so the list must outlive every parse; a static that
// is never changed does.
const std::vector<Orden>& Ordenes()
{
    // Built on the first call; C++ makes the initialization of a function-local static run once,
    // even with several threads.
    static const std::vector<Orden> ordenes = Declarar();
    return ordenes;
}

// Linear search by exact, case-sensitive name.
const Orden* BuscarOrden(std::string_view nombre)
{
    for (const Orden& o : Ordenes())
        if (o.Nombre == nombre) return &o;
    // Null when no command has that name.
    return nullptr;
}
