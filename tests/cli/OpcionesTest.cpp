// The command line's declarations, parser and texts: every mistake named,
// values taken as declared, the export formats named as the command reads them,
// and the usage the README lists.
#include "cli/Manual.h"
#include "cli/Opciones.h"
#include "cli/Ordenes.h"

#include "formats/FormatoExportacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// A command of every kind of argument, for the parser alone.
const Orden kPrueba{
    .Nombre = "prueba",
    .Resumen = "Orden de prueba.",
    .Argumentos = {{.Nombre = "ORIGEN", .Ayuda = "origen"},
                   {.Nombre = "DESTINO", .Ayuda = "destino", .Opcional = true}},
    .Opciones = {{.Nombre = "--vfr", .Ayuda = "vuelo visual"},
                 {.Nombre = "--nivel", .Valor = "FL", .Ayuda = "nivel"},
                 {.Nombre = "--caja", .Valor = "SUR NORTE", .Ayuda = "caja"},
                 {.Nombre = "--via", .Valor = "PUNTO", .Ayuda = "punto", .Repetible = true},
                 {.Nombre = "--salida", .Valor = "PLAN.PLA", .Ayuda = "plan", .Obligatoria = true}},
};

// Looks up a command the program declares. EXPECT_NE marks the test failed, naming the command,
// when no command of that name is found.
const Orden& Declarada(std::string_view nombre)
{
    const Orden* o = BuscarOrden(nombre);
    EXPECT_NE(o, nullptr) << nombre;
    return *o;
}

// Parses the words against the command and returns the ErrorUso text, or "(sin error)" when the
// constructor accepts them, so each case compares a single string. Other exception types are not
// caught here and reach the test.
std::string ErrorDe(const Orden& orden, const std::vector<std::string>& palabras)
{
    try {
        const LineaOrden l(orden, palabras);
        return "(sin error)";
    } catch (const ErrorUso& e) {
        return e.what();
    }
}

TEST(Opciones, CadaErrorNombraLaOpcionOElArgumento)
{
    // Each case pairs a command and its words with the exact message the parser must give.
    struct Caso {
        const Orden& orden;
        std::vector<std::string> palabras;
        std::string mensaje;
    };
    // The cases cover an unknown option, a missing positional, a missing required option and a
    // value list cut short. With three words after --zona, the message names ESTE, the value still
    // missing. Repeating --nivel or --vfr is refused because neither is declared Repetible, unlike
    // --via.
    const std::vector<Caso> casos = {
        {Declarada("ruta"),
         {"LEMD LEBL", "--salida", "p", "--datoz", "d"},
         "opci\xF3n desconocida: --datoz"},
        {Declarada("informe"), {}, "falta PLAN.PLA"},
        {Declarada("exportar"), {"plan.PLA"}, "falta FICHERO"},
        {Declarada("importar"),
         {"--ourairports", "a", "--airac", "1", "--airac", "2"},
         "--airac aparece dos veces"},
        {kPrueba,
         {"A", "--salida", "p", "--nivel", "100", "--nivel", "200"},
         "--nivel aparece dos veces"},
        {kPrueba, {"A", "--salida", "p", "--vfr", "--vfr"}, "--vfr aparece dos veces"},
        {kPrueba, {"A"}, "falta --salida PLAN.PLA"},
        {Declarada("datos"), {"sobra"}, "sobra un argumento: sobra"},
        {Declarada("informe"), {"plan.PLA", "--datos"}, "falta DIR tras --datos"},
        {Declarada("importar"), {"--zona", "1", "2", "3"}, "falta ESTE tras --zona"},
        // The user's UTF-8 comes back in the code page of the texts.
        {Declarada("datos"), {"--a\xC3\xB1o"}, "opci\xF3n desconocida: --a\xF1o"},
    };
    for (const Caso& c : casos) {
        // The words are joined only for the failure message, so a failing case shows which line it
        // was.
        std::string linea;
        for (const std::string& p : c.palabras) linea += p + " ";
        EXPECT_EQ(ErrorDe(c.orden, c.palabras), c.mensaje) << c.orden.Nombre << " " << linea;
    }
}

TEST(Opciones, ValoresComoSeDeclaran)
{
    // Words and options may come in any order. --via A takes one value, so ORIGEN1 becomes the
    // positional ORIGEN. --caja takes the next two words because its value has two names.
    const LineaOrden l(kPrueba, {"--via", "A", "ORIGEN1", "--caja", "-40", "-30", "--salida", "-p",
                                 "--via", "B", "--vfr", "--nivel", "-20"});
    EXPECT_FALSE(l.PideAyuda());
    EXPECT_EQ(l.Argumento("ORIGEN"), "ORIGEN1");
    EXPECT_EQ(l.Argumento("DESTINO"), std::nullopt);
    EXPECT_TRUE(l.Hay("--vfr"));
    // A value is taken as it comes, even when it starts with a dash.
    EXPECT_EQ(l.Valores("--caja"), (std::vector<std::string>{"-40", "-30"}));
    EXPECT_EQ(l.Valor("--salida"), "-p");
    // Entero converts the stored text, so "-20" becomes -20.
    EXPECT_EQ(l.Entero("--nivel"), -20);
    EXPECT_EQ(l.Valores("--via"), (std::vector<std::string>{"A", "B"}));

    // Two positionals fill the optional DESTINO. Options that were never given answer nullopt or
    // an empty list, not an error.
    const LineaOrden m(kPrueba, {"O", "D", "--salida", "p"});
    EXPECT_EQ(m.Argumento("DESTINO"), "D");
    EXPECT_FALSE(m.Hay("--vfr"));
    EXPECT_EQ(m.Valor("--nivel"), std::nullopt);
    EXPECT_EQ(m.Entero("--nivel"), std::nullopt);
    EXPECT_TRUE(m.Valores("--via").empty());
}

// exportar --formato takes the names its declaration shows, each read by
// FormatoDeNombre as the command reads it: every export the window offers
// has exactly one name.
TEST(Opciones, CadaExportacionTieneSuNombreEnExportar)
{
    std::string valores;
    for (const Opcion& o : Declarada("exportar").Opciones)
        if (o.Nombre == "--formato") valores = o.Valor;
    std::vector<FormatoExportacion> nombrados;
    // The value is a '|'-separated list of names. For "a|b", the first pass reads "a" (ini 0, fin
    // 1) and the second reads "b" (ini 2, fin 3). Then ini becomes 4 and the loop ends.
    for (size_t ini = 0; ini <= valores.size();) {
        // find returns npos for the last name, and std::min turns it into the string's end.
        const size_t fin = std::min(valores.find('|', ini), valores.size());
        const std::string nombre = valores.substr(ini, fin - ini);
        const auto formato = FormatoDeNombre(nombre);
        ASSERT_TRUE(formato) << nombre;
        nombrados.push_back(*formato);
        ini = fin + 1;
    }
    const std::vector<FormatoExportacion> ofrecidos = FormatosExportacion();
    // Equal sizes plus is_permutation make the two lists the same multiset, so a format named
    // twice or not at all fails.
    EXPECT_EQ(nombrados.size(), ofrecidos.size()) << valores;
    EXPECT_TRUE(std::is_permutation(nombrados.begin(), nombrados.end(), ofrecidos.begin(),
                                    ofrecidos.end()))
        << valores;
}

TEST(Opciones, UnValorMalNombraSuOpcion)
{
    // The line is built outside the try, so parsing accepts "alto". The error only comes when
    // Entero converts it.
    const LineaOrden l(kPrueba, {"O", "--salida", "p", "--nivel", "alto"});
    try {
        (void)l.Entero("--nivel");
        FAIL() << "sin error";
    } catch (const ErrorUso& e) {
        EXPECT_STREQ(e.what(), "valor no v\xE1lido para --nivel: alto");
    }
}

TEST(Opciones, PreguntarPorLoNoDeclaradoEsUnFalloDelPrograma)
{
    // Asking for a name the command never declared throws logic_error rather than ErrorUso. Here
    // "--nivell" is not a declared option and "PLAN" is not one of kPrueba's arguments.
    const LineaOrden l(kPrueba, {"O", "--salida", "p"});
    EXPECT_THROW((void)l.Valor("--nivell"), std::logic_error);
    EXPECT_THROW((void)l.Argumento("PLAN"), std::logic_error);
}

TEST(Opciones, AyudaGanaACualquierError)
{
    // PideAyuda is true even though an unknown option comes first and ORIGEN and --salida are
    // missing. For ruta it is true although its required --salida is absent.
    EXPECT_TRUE(LineaOrden(kPrueba, {"--datoz", "--ayuda"}).PideAyuda());
    EXPECT_TRUE(LineaOrden(Declarada("ruta"), {"--ayuda"}).PideAyuda());
}

TEST(Opciones, UsoYAyudaSalenDeLasDeclaraciones)
{
    // Optional parts are bracketed and a repeatable option is followed by "...". A required option
    // goes unbracketed.
    EXPECT_EQ(
        Uso(Declarada("informe")),
        "uso: navirox-cli informe PLAN.PLA [--datos DIR] [--salida FICHERO] [--pdf FICHERO.pdf]\n");
    // The usage breaks before a part that would make the line too long. The second line is
    // indented 24 columns, the width of "uso: navirox-cli prueba ".
    EXPECT_EQ(Uso(kPrueba),
              "uso: navirox-cli prueba ORIGEN [DESTINO] [--vfr] [--nivel FL] [--caja SUR NORTE] "
              "[--via PUNTO]...\n"
              "                        --salida PLAN.PLA\n");
    // The help is the usage, a blank line, the summary, a blank line, then one row per argument
    // and option, with --ayuda added last. Each description starts at column 21, which is 2 spaces
    // of indent plus the longest name, "--salida PLAN.PLA" (17 characters), plus 2.
    EXPECT_EQ(Ayuda(kPrueba), Uso(kPrueba) +
                                  "\nOrden de prueba.\n\n"
                                  "  ORIGEN             origen\n"
                                  "  DESTINO            destino\n"
                                  "  --vfr              vuelo visual\n"
                                  "  --nivel FL         nivel\n"
                                  "  --caja SUR NORTE   caja\n"
                                  "  --via PUNTO        punto\n"
                                  "  --salida PLAN.PLA  plan\n"
                                  "  --ayuda            muestra esta ayuda\n");
    // A usage error prints the message, then the usage, then a pointer to the command's --ayuda.
    EXPECT_EQ(TextoErrorUso(kPrueba, ErrorUso("falta ORIGEN")),
              "falta ORIGEN\n" + Uso(kPrueba) + "M\xE1s detalles: navirox-cli prueba --ayuda\n");
}

TEST(Opciones, NingunaLineaDeLaAyudaPasaDe100Columnas)
{
    // What navirox-cli --ayuda prints, then each command's --ayuda.
    std::string ayuda = AyudaGeneral(Ordenes());
    for (const Orden& o : Ordenes()) ayuda += "\n" + Ayuda(o);
    std::istringstream in(ayuda);
    std::string linea;
    int lineas = 0;
    // size counts bytes. find_last_not_of(' ') + 1 equals the size only when the line has no
    // trailing spaces. On an empty line, npos + 1 wraps to 0, so blank lines pass.
    while (std::getline(in, linea)) {
        ++lineas;
        EXPECT_LE(linea.size(), 100u) << linea;
        EXPECT_EQ(linea.find_last_not_of(' ') + 1, linea.size()) << "[" << linea << "]";
    }
    // More than 40 lines keeps an empty or truncated help from passing both checks above.
    EXPECT_GT(lineas, 40);
    // Every command and every option of each is in it.
    for (const Orden& o : Ordenes()) {
        // Commands are looked for in the whole text. Each option must appear as a
        // two-space-indented row of its own command's help.
        EXPECT_NE(ayuda.find("navirox-cli " + std::string(o.Nombre)), std::string::npos);
        for (const Opcion& op : o.Opciones)
            EXPECT_NE(Ayuda(o).find("  " + std::string(op.Nombre)), std::string::npos) << op.Nombre;
    }
}

// The bounds the automatic route checks are in the help of their options.
TEST(Opciones, LaAyudaDiceLosLimites)
{
    // Each listed option of ruta must state its bound word for word in its help.
    const std::pair<std::string_view, std::string_view> limites[] = {
        {"--nivel", "de 1 a 999"}, {"--radio", "hasta 10829"}, {"--tramo-maximo", "hasta 500"}};
    for (const auto& [opcion, limite] : limites) {
        const std::vector<Opcion>& opciones = Declarada("ruta").Opciones;
        const auto o = std::find_if(opciones.begin(), opciones.end(),
                                    [&](const Opcion& x) { return x.Nombre == opcion; });
        ASSERT_NE(o, opciones.end()) << opcion;
        EXPECT_NE(o->Ayuda.find(limite), std::string_view::npos) << opcion;
    }
}

TEST(Manual, TextoRoffEscapaLoQueRoffLeeraComoOrden)
{
    // Dashes become \-. A leading dot or quote gets \& so roff does not read the line as a
    // request. A backslash becomes \e, and the Latin-1 ó comes out in UTF-8.
    EXPECT_EQ(TextoRoff("--datos DIR"), "\\-\\-datos DIR");
    EXPECT_EQ(TextoRoff(".PLA y 'x'"), "\\&.PLA y 'x'");
    EXPECT_EQ(TextoRoff("'x'"), "\\&'x'");
    EXPECT_EQ(TextoRoff("C:\\Navirox"), "C:\\eNavirox");
    EXPECT_EQ(TextoRoff("navegaci\xF3n"), "navegaci\xC3\xB3n");
}

// The pages are made from the declarations: every command, argument and
// option is in navirox-cli's, every command in navirox's; every line that
// starts with a dot is a request of man(7).
TEST(Manual, LasPaginasNombranCadaOrdenYCadaOpcion)
{
    // The version is passed as text. rfind(..., 0) == 0 checks that the page starts with the .TH
    // header, with the dash in the name escaped.
    const std::string cli = ManualCli(Ordenes(), "5.01");
    const std::string ventana = ManualVentana(Ordenes(), "5.01");
    EXPECT_EQ(cli.rfind(".TH NAVIROX\\-CLI 1 \"\" \"Navirox 5.01\"", 0), 0u) << cli.substr(0, 80);
    EXPECT_EQ(ventana.rfind(".TH NAVIROX 1 \"\" \"Navirox 5.01\"", 0), 0u);
    for (const Orden& o : Ordenes()) {
        EXPECT_NE(cli.find(".SS " + std::string(o.Nombre) + "\n"), std::string::npos) << o.Nombre;
        EXPECT_NE(ventana.find(std::string(o.Nombre)), std::string::npos) << o.Nombre;
        for (const Argumento& a : o.Argumentos)
            EXPECT_NE(cli.find(TextoRoff(a.Nombre)), std::string::npos) << a.Nombre;
        for (const Opcion& op : o.Opciones)
            EXPECT_NE(cli.find(".B \"" + TextoRoff(op.Nombre)), std::string::npos) << op.Nombre;
    }
    // The general --ayuda and --version options must appear as bold, quoted items.
    for (const char* general : {kOpcionAyuda, kOpcionVersion})
        EXPECT_NE(cli.find(".B \"" + TextoRoff(general) + "\""), std::string::npos) << general;
    for (const std::string& pagina : {cli, ventana}) {
        std::istringstream in(pagina);
        std::string linea;
        while (std::getline(in, linea)) {
            if (linea.empty() || linea[0] != '.') continue;
            // The request runs from after the dot to the first space. For ".SH NOMBRE", find gives
            // 3 and substr(1, 2) is "SH". For ".nf" find gives npos, so substr takes the rest,
            // "nf".
            const std::string peticion = linea.substr(1, linea.find(' ') - 1);
            EXPECT_TRUE(peticion == "TH" || peticion == "SH" || peticion == "SS" ||
                        peticion == "PP" || peticion == "TP" || peticion == "B" ||
                        peticion == "BR" || peticion == "I" || peticion == "nf" ||
                        peticion == "fi" || peticion == "nh" || peticion == "ad")
                << linea;
        }
    }
}

// The README's list of commands is the usage the program prints.
TEST(Opciones, ElReadmeListaLasOrdenesComoElPrograma)
{
    // The README path comes from the macro NAVIROX_README.
    std::ifstream in(NAVIROX_README);
    ASSERT_TRUE(in) << NAVIROX_README;
    std::string linea, bloque;
    bool seccion = false, dentro = false;
    // Each "## " heading sets whether the scan is inside the Command line section. There, the
    // first ``` fence opens the block, the next one stops the loop, and the lines in between are
    // kept with their newlines.
    while (std::getline(in, linea)) {
        if (linea.rfind("## ", 0) == 0) seccion = linea == "## Command line";
        if (!seccion) continue;
        if (linea.rfind("```", 0) == 0) {
            if (dentro) break;
            dentro = true;
            continue;
        }
        if (dentro) bloque += linea + "\n";
    }
    EXPECT_EQ(bloque, ListaOrdenes(Ordenes()));
}

}  // namespace
