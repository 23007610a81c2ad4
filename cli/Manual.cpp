/*
 * Builds the two man pages as roff text from the command declarations. Small helpers wrap each
 * piece (page header, section, paragraph, tagged entry, unfilled block) and pass its text through
 * TextoRoff, which escapes it and converts Windows-1252 to UTF-8. ManualCli walks every Orden for
 * its synopsis, arguments and options; ManualVentana names the commands only. Both pages end with
 * the same FILES block, which is already roff and is only converted.
 */
#include "cli/Manual.h"

#include "base/Conversion.h"

namespace {

// The header of a page: its name, section 1, no date (the page is the
// same whenever it is built), the package and its version.
std::string Cabecera(std::string_view nombre, std::string_view version)
{
    // Only ASCII letters are raised, so "navirox-cli" becomes "NAVIROX-CLI", whose dash TextoRoff
    // then escapes; bytes outside a to z stay as they are.
    std::string mayusculas(nombre);
    for (char& c : mayusculas)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Spanish text: no English hyphenation, the right margin left ragged.
    return ".TH " + TextoRoff(mayusculas) + " 1 \"\" \"Navirox " + TextoRoff(version) +
           "\" \"Manual de Navirox\"\n.nh\n.ad l\n";
}

// A section's heading.
std::string Seccion(std::string_view nombre) { return ".SH " + TextoRoff(nombre) + "\n"; }

// A paragraph of plain text.
std::string Parrafo(std::string_view texto) { return ".PP\n" + TextoRoff(texto) + "\n"; }

// A tagged paragraph: the tag in bold, the text under it.
std::string Entrada(std::string_view etiqueta, std::string_view texto)
{
    // The tag is quoted so that a tag with a blank, such as "--datos DIR", stays one argument of
    // .B.
    return ".TP\n.B \"" + TextoRoff(etiqueta) + "\"\n" + TextoRoff(texto) + "\n";
}

// Lines as they are, without filling: the synopsis.
std::string SinRellenar(std::string_view texto)
{
    // Each line is escaped on its own, so the guard against a leading dot or apostrophe, which
    // TextoRoff checks only at the start of its text, covers every line.
    std::string r = ".nf\n";
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fin = texto.find('\n', inicio);
        // A last line without a line feed is still taken; a trailing line feed adds no empty line,
        // because inicio then equals the size. An empty text gives just ".nf" and ".fi".
        if (fin == std::string_view::npos) fin = texto.size();
        r += TextoRoff(texto.substr(inicio, fin - inicio)) + "\n";
        inicio = fin + 1;
    }
    return r + ".fi\n";
}

// Shared by both pages, so the files listed are the same in navirox-cli(1) and navirox(1).
const char* const kArchivos =
    ".SH ARCHIVOS\n"
    ".TP\n.I ~/.local/share/Celestrovia/Navirox/\n"
    "Carpeta de datos del usuario ($XDG_DATA_HOME/Celestrovia/Navirox/ si est\xE1 definida): "
    "aeronaves.pln, copiado de la instalaci\xF3n al primer arranque, y la base de datos "
    "importada cuando tiene los cinco archivos.\n"
    ".TP\n.I /usr/share/navirox/\n"
    "Base de datos de ejemplo (airports.txt, navaids.txt, waypoints.txt, pueblos.txt, ats.txt), "
    "aeronaves.pln de ejemplo, mundo.bin (el mundo bajo el mapa) y sus licencias "
    "(NOTICE.txt).\n"
    ".TP\n.I /usr/share/doc/navirox/\n"
    "README.md y copyright: la licencia del programa y la de los datos.\n";

}  // namespace

std::string TextoRoff(std::string_view texto)
{
    std::string r;
    for (const char c : texto) {
        // A backslash becomes \e, roff's printable backslash; a dash becomes \- so that option
        // names such as --datos print as minus signs.
        if (c == '\\') r += "\\e";
        else if (c == '-') r += "\\-";
        else r += c;
    }
    // A text starting with a dot or an apostrophe would be read by roff as a request; \& is a
    // zero-width guard put before it. Only the first character of the whole text is checked.
    if (!r.empty() && (r[0] == '.' || r[0] == '\'')) r.insert(0, "\\&");
    // Conversion comes last, so the escapes above work on single Windows-1252 bytes.
    return Utf8DeCp1252(r);
}

std::string ManualCli(const std::vector<Orden>& ordenes, std::string_view version)
{
    std::string r = Cabecera(kPrograma, version);
    r += Seccion("NOMBRE") +
         TextoRoff(std::string(kPrograma) +
                   " - planificador de vuelos Navirox desde la l\xEDnea de \xF3rdenes") +
         "\n";
    // The synopses are already wrapped to 100 columns; SinRellenar keeps those breaks instead of
    // letting roff fill them.
    r += Seccion("SINOPSIS") + SinRellenar(ListaOrdenes(ordenes));
    r += SinRellenar(std::string(kPrograma) + " " + kOpcionAyuda + "\n" + kPrograma + " " +
                     kOpcionVersion);
    r += Seccion("DESCRIPCI\xD3N");
    r += Parrafo(std::string(kPrograma) +
                 " hace sin ventana el trabajo de navirox(1): carga la base de datos de "
                 "navegaci\xF3n, escribe el plan de vuelo, el briefing y los planes de los "
                 "simuladores, dibuja el mapa, guarda rutas e importa datos p\372blicos. "
                 "Los textos de la terminal est\xE1n en UTF-8; los archivos de datos, en "
                 "Windows-1252.");
    r += Parrafo(
        "Un fallo se explica en dos l\xEDneas: la primera es el mensaje del programa; "
        "la segunda dice qu\xE9 archivo o qu\xE9 campo est\xE1 mal y qu\xE9 hacer.");
    r += Seccion("\xD3RDENES");
    // Per command: a subsection, its own synopsis, the summary, then its arguments and after them
    // its options, each in declaration order.
    for (const Orden& o : ordenes) {
        r += ".SS " + TextoRoff(o.Nombre) + "\n";
        r += SinRellenar(Sinopsis(o));
        r += Parrafo(o.Resumen);
        for (const Argumento& a : o.Argumentos) r += Entrada(a.Nombre, a.Ayuda);
        // Options are tagged with their value placeholder, as "--datos DIR"; a flag with its name
        // alone.
        for (const Opcion& op : o.Opciones) r += Entrada(ConValor(op), op.Ayuda);
    }
    r += Seccion("OPCIONES GENERALES");
    r += Entrada(kOpcionAyuda,
                 "Muestra la sinopsis y la lista de \xF3rdenes; tras una orden, sus argumentos y "
                 "sus opciones.");
    r += Entrada(kOpcionVersion, "Muestra el nombre y la versi\xF3n del programa.");
    r += Seccion("ESTADO DE SALIDA");
    r += Entrada("0", "La orden termin\xF3 bien.");
    r += Entrada("1", "La orden fall\xF3; el mensaje est\xE1 en la salida de errores.");
    r += Entrada("2", "La l\xEDnea de \xF3rdenes tiene un error; se muestra el uso de la orden.");
    r += Utf8DeCp1252(kArchivos);  // requests and text without dashes or backslashes
    r += Seccion("V\311ASE TAMBI\xC9N") + ".BR navirox (1)\n";
    return r;
}

std::string ManualVentana(const std::vector<Orden>& ordenes, std::string_view version)
{
    // Given in lower case; Cabecera raises it for the .TH title.
    std::string r = Cabecera("navirox", version);
    r += Seccion("NOMBRE") +
         TextoRoff("navirox - planificador de vuelos VFR e IFR para el simulador") + "\n";
    r += Seccion("SINOPSIS") + ".B navirox\n";
    r += Seccion("DESCRIPCI\xD3N");
    r += Parrafo(
        "Navirox es un planificador de vuelos de escritorio para pilotos de simulador. "
        "Con una base de datos de navegaci\xF3n y un archivo de prestaciones de "
        "aeronaves rellena la cabecera del vuelo, construye la ruta (a mano, pegada "
        "como texto o autom\xE1tica), la muestra en un mapa, escribe el plan de vuelo "
        "con combustible, tiempos, pesos y el mensaje OACI, el briefing en PDF y los "
        "planes de los simuladores, y guarda y carga planes propios (.PLA).");
    r += Parrafo(
        "Un fallo se muestra en un cuadro de error: la primera l\xEDnea es el mensaje "
        "del programa; la segunda dice qu\xE9 archivo o qu\xE9 campo est\xE1 mal y qu\xE9 "
        "hacer.");
    // Names joined by ", ": with the commands declared in Ordenes.cpp this gives "datos, informe,
    // exportar, mapa, ruta, importar".
    std::string lista;
    for (const Orden& o : ordenes) {
        if (!lista.empty()) lista += ", ";
        lista += o.Nombre;
    }
    r += Parrafo("Sin ventana, navirox-cli(1) hace el mismo trabajo con sus \xF3rdenes " + lista +
                 ".");
    r += Utf8DeCp1252(kArchivos);  // requests and text without dashes or backslashes
    // The \\- of the C++ literal is roff's \- written by hand, because this line does not pass
    // through TextoRoff.
    r += Seccion("V\311ASE TAMBI\xC9N") + ".BR navirox\\-cli (1)\n";
    return r;
}
