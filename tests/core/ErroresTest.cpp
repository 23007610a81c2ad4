// The second line of a failure: the fixed message stays as it is, and the
// line under it names the file or the field and says what to do.
#include "base/Conversion.h"
#include "base/Errores.h"
#include "os/Archivos.h"

#include <gtest/gtest.h>

#include <istream>
#include <new>
#include <stdexcept>
#include <streambuf>

TEST(Errores, LosMensajesFijosDeArchivoNombranElArchivo)
{
    struct Caso {
        const char* mensaje;
        const char* detalle;
    };
    const Caso casos[] = {
        {"File not found",
         "No se encuentra el archivo d/a.txt: compruebe que existe y que su nombre y su carpeta "
         "est\xE1n bien escritos."},
        {"Acceso denegado",
         "No se puede abrir d/a.txt: compruebe que es un archivo, no una carpeta, y que tiene "
         "permiso para leerlo."},
        {"Read error",
         "No se ha podido leer entero d/a.txt: compruebe el disco o vuelva a copiar el archivo."},
        {"El disco est\xE1 lleno", "No cabe d/a.txt en el disco: libere espacio o gu\xE1rdelo en otra carpeta."},
        {"No se puede crear el archivo \"d/a.txt\"",
         "No se puede escribir d/a.txt: compruebe que la carpeta existe y que tiene permiso para "
         "escribir en ella."},
        {"no se encuentra la carpeta", ""},  // a message of its own says it all
    };
    for (const Caso& c : casos) {
        const ErrorArchivo e(c.mensaje, "d/a.txt");
        EXPECT_STREQ(e.what(), c.mensaje);
        EXPECT_EQ(e.Detalle(), c.detalle) << c.mensaje;
        EXPECT_EQ(TextoCompleto(e),
                  std::string(c.mensaje) + (*c.detalle ? "\n" + std::string(c.detalle) : ""));
    }
    // Without a file there is nothing to name.
    EXPECT_EQ(TextoCompleto(ErrorArchivo("Read error", "")), "Read error");
    EXPECT_EQ(TextoCompleto(std::bad_alloc()), std::bad_alloc().what());
}

// A stream that fails while read, as a disk that gives way does: the line
// reader knows no path, the reader of the file adds it.
TEST(Errores, UnErrorDeLecturaNombraElArchivoLeido)
{
    struct Rota : std::streambuf {
        int_type underflow() override { throw std::runtime_error("sector"); }
    } rota;
    std::istream in(&rota);
    std::string linea;
    try {
        LeyendoArchivo("d/ats.txt", [&] { return LeerLinea(in, linea); });
        ADD_FAILURE() << "no error";
    } catch (const ErrorArchivo& e) {
        EXPECT_STREQ(e.what(), "Read error");
        EXPECT_EQ(e.Ruta(), "d/ats.txt");
        EXPECT_EQ(TextoCompleto(e), "Read error\nNo se ha podido leer entero d/ats.txt: compruebe "
                                    "el disco o vuelva a copiar el archivo.");
    }
    // A failure that already names its file, or is of another kind, passes as it is.
    const ErrorArchivo pasan[] = {{"Read error", "x.txt"}, {"El disco est\xE1 lleno", ""}};
    for (const ErrorArchivo& p : pasan) {
        try {
            LeyendoArchivo("d/ats.txt", [&]() -> int { throw p; });
        } catch (const ErrorArchivo& e) {
            EXPECT_STREQ(e.what(), p.what());
            EXPECT_EQ(e.Ruta(), p.Ruta());
        }
    }
    EXPECT_EQ(LeyendoArchivo("d/ats.txt", [] { return 7; }), 7);
}

// Whether a caller must put the path in front of a message, so that no
// message names its file twice nor leaves it out.
TEST(Errores, UnMensajeDiceSiYaNombraSuRuta)
{
    struct Caso {
        ErrorArchivo error;
        bool nombra;
    };
    const Caso casos[] = {
        {{"El disco est\xE1 lleno", "d/a.txt"}, true},  // in its second line
        {{"d/a.txt es una carpeta: no se escribe en su lugar.", "d/a.txt"}, true},
        {{"no se encuentra la carpeta", "d/a.txt"}, false},
        {{"Read error", ""}, true},  // no path to name
    };
    for (const Caso& c : casos) EXPECT_EQ(NombraSuRuta(c.error), c.nombra) << c.error.what();
}

TEST(Errores, UnCampoQueNoEsEnteroSeNombra)
{
    struct Caso {
        const char* texto;
        const char* detalle;
    };
    const Caso casos[] = {
        {"", "El campo \xABX\xBB est\xE1 vac\xEDo: escriba la altitud y vuelva a intentarlo."},
        {"  ", "El campo \xABX\xBB est\xE1 vac\xEDo: escriba la altitud y vuelva a intentarlo."},
        {"3 000",
         "El campo \xABX\xBB no es un n\xFAmero entero: escriba la altitud y vuelva a intentarlo."},
    };
    for (const Caso& c : casos) {
        try {
            EnteroDeCampo(c.texto, "el campo \xABX\xBB", "la altitud");
            ADD_FAILURE() << c.texto;
        } catch (const ErrorConversion& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(c.texto) + "' is not a valid integer value");
            EXPECT_EQ(e.Detalle(), c.detalle);
        }
    }
    EXPECT_EQ(EnteroDeCampo("3000", "el campo \xABX\xBB", "la altitud"), 3000);
}
