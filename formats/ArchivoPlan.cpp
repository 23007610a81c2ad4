/*
 * Writes and reads the program's own plan files and applies a plan once it has been read. TextoPLA
 * builds the whole text line by line, and GuardarPlan hands it to the disk's safe write. LeerPlan
 * walks the same lines back with LectorCampos. It checks every coordinate that reads as degrees
 * before the airports and rows are kept, then picks up the optional PROCEDIMIENTOS and NIVEL
 * lines. Failures are ErrorNavirox values whose text is shaped by CoordenadaFueraDeRango,
 * IdentEnMensaje and NombrarPlan. AplicarPlan copies a finished PlanArchivo into Estado and
 * Cabecera, so a read that throws changes nothing.
 */
#include "formats/ArchivoPlan.h"

#include "core/Aeronaves.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/Coordenadas.h"
#include "formats/Exportacion.h"
#include "os/Archivos.h"

#include <cmath>
#include <optional>
#include <ostream>

namespace {

// Every field is followed by "#", the last one included: {"A","B"} gives "A#B#". Readers need that
// final "#" to end the last field.
std::string Campos(std::initializer_list<const std::string*> campos)
{
    std::string l;
    for (const std::string* c : campos) l += *c + "#";
    return l;
}

// Takes a line apart field by field: a field is the text before the next
// "#"; what follows that "#", at most 500 characters of it, is where the
// next field is taken from. With no "#" left every further field is empty.
class LectorCampos {
public:
    explicit LectorCampos(std::string linea) : resto_(std::move(linea)) {}
    std::string Siguiente()
    {
        const size_t p = resto_.find('#');
        // A trailing text with no closing "#" is never returned. "A#B" yields A, then empty.
        if (p == std::string::npos) return {};
        std::string campo = resto_.substr(0, p);
        // The rest is cut to 500 characters after each field. Anything past that is lost, and so
        // is any field whose "#" falls there; such a field then reads empty.
        resto_ = resto_.substr(p + 1, 500);
        return campo;
    }

private:
    std::string resto_;
};

// The next line, or an empty text past the end of the file.
std::string Linea(std::istream& in)
{
    std::string l;
    // Past the end the text is emptied explicitly, so lines missing at the end of the file always
    // give empty fields.
    if (!LeerLinea(in, l)) l.clear();
    return l;
}

RegistroAeropuerto LeerAeropuerto(std::istream& in)
{
    LectorCampos c(Linea(in));
    RegistroAeropuerto a;
    a.Ident = c.Siguiente();
    a.Nombre = c.Siguiente();
    a.Latitud = c.Siguiente();
    a.Longitud = c.Siguiente();
    a.Elevacion = c.Siguiente();
    return a;
}

// Degrees of a coordinate in display form; nothing when it does not read.
std::optional<double> Grados(float (*leer)(std::string_view), const std::string& texto)
{
    // An empty coordinate is let through here and so is never refused by ComprobarPosicion.
    if (texto.empty()) return std::nullopt;  // a row the file left out
    try {
        return leer(texto);
    } catch (const ErrorNavirox&) {
        return std::nullopt;
    }
}

// A coordinate pair of the file that reads as degrees off the globe is
// refused, naming the point.
void ComprobarPosicion(const std::string& latitud, const std::string& longitud,
                       const std::string& quien)
{
    // Only a value that reads is checked. Exactly 90 or 180 passes, while -90.5 of latitude throws
    // because its absolute value is above 90.
    if (const auto g = Grados(LatitudGrados, latitud); g && std::fabs(*g) > 90)
        throw CoordenadaFueraDeRango(quien, true, latitud);
    if (const auto g = Grados(LongitudGrados, longitud); g && std::fabs(*g) > 180)
        throw CoordenadaFueraDeRango(quien, false, longitud);
}

void ComprobarAeropuerto(const RegistroAeropuerto& a, const char* cual)
{
    std::string quien = std::string("El aeropuerto de ") + cual;
    // The identifier is added in parentheses only when something printable is left of it. For
    // example, " LEMD " gives "El aeropuerto de salida (LEMD)".
    if (const std::string id = IdentEnMensaje(a.Ident); !id.empty()) quien += " (" + id + ")";
    ComprobarPosicion(a.Latitud, a.Longitud, quien);
}

}  // namespace

ErrorNavirox CoordenadaFueraDeRango(const std::string& quien, bool latitud, std::string_view valor)
{
    // The value is cleaned and cut like an identifier, so a long field or one with control bytes
    // cannot swell the message.
    const std::string v = IdentEnMensaje(valor);
    return ErrorNavirox(
        quien +
        (latitud
             ? " tiene la latitud " + v + ", m\xE1s all\xE1 de 90 grados al norte o al sur."
             : " tiene la longitud " + v + ", m\xE1s all\xE1 de 180 grados al este o al oeste."));
}

std::string IdentEnMensaje(std::string_view ident)
{
    std::string r;
    // Only bytes below 0x20 and 0x7F are dropped; bytes from 0x80 up stay. A 20-character text
    // keeps 16 characters and gets "...", 19 characters in all.
    for (const char ch : Recortar(ident))
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) r += ch;
    return r.size() > 16 ? r.substr(0, 16) + "..." : r;
}

void NombrarPlan(ErrorNavirox& x, const std::string& ruta)
{
    // A file error that already carries its path and names it is left as it is.
    if (const auto* a = dynamic_cast<const ErrorArchivo*>(&x);
        a && !a->Ruta().empty() && NombraSuRuta(*a))
        return;
    const std::string r = RutaEnTexto(ruta);
    // Nothing is added when the path text already appears in the message or its detail, so
    // wrapping the same error twice does not repeat the name.
    if (std::string_view(x.what()).find(r) != std::string_view::npos ||
        x.Detalle().find(r) != std::string::npos)
        return;
    const std::string antes = x.Detalle();
    // An earlier detail is kept after the plan's name; without one, advice to correct or re-save
    // the file takes its place.
    x.Detallar("No se ha cargado el plan " + r + ": " +
               (antes.empty()
                    ? "corrija el archivo o vuelva a guardarlo con el programa que lo hizo."
                    : antes));
}

std::string TextoPLA(const Estado& e, const Cabecera& c)
{
    const RegistroAeropuerto& s = e.Salida;
    const RegistroAeropuerto& d = e.Destino;
    std::string nombreAeronave;
    // FilaAeronave gives a 1-based row, or 0 when no aircraft applies; then the name stays empty.
    if (const int32_t fila = FilaAeronave(e, c.Aeronave))
        nombreAeronave = e.Aeronaves[static_cast<size_t>(fila - 1)].Identificacion;
    const std::string tipo = TextoTipoVuelo(c);
    std::string r;
    // CR LF follows every line, the last one included.
    auto linea = [&r](const std::string& l) { r += l + "\r\n"; };
    linea("[" + e.TextoVersion + "]");
    linea(Campos({&s.Ident, &s.Nombre, &s.Latitud, &s.Longitud, &s.Elevacion}));
    linea(Campos({&d.Ident, &d.Nombre, &d.Latitud, &d.Longitud, &d.Elevacion}));
    linea(Campos({&c.Nivel, &tipo, &nombreAeronave, &c.Carga, &c.AltitudFix, &c.SSR, &c.Slot}));
    // This is the announced last row. On reading, a value below 0 gives an empty route.
    linea(EnteroTexto(e.UltimaFila()));
    for (const FilaRuta& f : e.Ruta) {
        std::string l;
        // Route rows are written field by field, each followed by "#", whatever the row holds.
        for (const std::string& t : f) l += t + "#";
        linea(l);
    }
    const ProcedimientosVuelo& p = e.Procedimientos;
    // Written only when there are procedures, so a plan without them stays byte for byte the same.
    if (!p.Vacio())
        linea("PROCEDIMIENTOS#" + Campos({&p.PistaSalida, &p.Sid, &p.Star, &p.PistaDestino}));
    // Levels past the end of the route are not written. Rows count from 0, so a level on the third
    // row is written as NIVEL#2# followed by the level and "#".
    for (size_t i = 0; i < e.NivelesRuta.size() && i < e.Ruta.size(); ++i)
        if (!e.NivelesRuta[i].empty())
            linea("NIVEL#" + EnteroTexto(static_cast<int64_t>(i)) + "#" + e.NivelesRuta[i] + "#");
    return r;
}

void GuardarPlan(const Estado& e, const Cabecera& c, const std::string& ruta, const Disco& disco)
{
    const std::string texto = TextoPLA(e, c);
    // The text is built completely before the write starts, so a failure in TextoPLA never reaches
    // the file.
    disco.EscribirSeguro(ruta, [&texto](std::ostream& out) { out << texto; });
}

PlanArchivo LeerPlan(std::istream& in)
{
    PlanArchivo p;
    Linea(in);  // "[version]": not looked at
    p.Salida = LeerAeropuerto(in);
    p.Destino = LeerAeropuerto(in);
    // Both airports are checked before the header is read, so a bad airport fails before the route
    // count is looked at.
    ComprobarAeropuerto(p.Salida, "salida");
    ComprobarAeropuerto(p.Destino, "destino");
    LectorCampos cab(Linea(in));
    p.Nivel = cab.Siguiente();
    p.TipoVuelo = cab.Siguiente();
    p.NombreAeronave = cab.Siguiente();
    p.Carga = cab.Siguiente();
    p.AltitudFix = cab.Siguiente();
    p.SSR = cab.Siguiente();
    p.Slot = cab.Siguiente();

    const int32_t ultima = TextoAEntero(Linea(in));
    // The count is the file's own claim: a broken or hostile one must not
    // make us allocate or loop for billions of rows.
    if (ultima >= kMaxFilasPlan)
        throw ErrorArchivo("El plan anuncia " + EnteroTexto(int64_t{ultima} + 1) +
                               " puntos de ruta; el m\xE1ximo es " + EnteroTexto(kMaxFilasPlan),
                           "");
    // A count below 0 means an empty route. Lines missing at the end of the
    // file give rows of empty texts.
    for (int32_t i = 0; i <= ultima; ++i) {
        // Each row gets its own reader. FilaRuta's fixed size decides how many fields are taken:
        // extra ones on the line are ignored, missing ones are empty.
        LectorCampos campos(Linea(in));
        FilaRuta f;
        for (std::string& t : f) t = campos.Siguiente();
        // Rows are numbered from 1 in messages although they are counted from 0.
        std::string quien = "El punto " + EnteroTexto(int64_t{i} + 1) + " de la ruta";
        if (const std::string id = IdentEnMensaje(f[ColRuta::Ident]); !id.empty())
            quien += " (" + id + ")";
        ComprobarPosicion(f[ColRuta::Latitud], f[ColRuta::Longitud], quien);
        p.Ruta.push_back(std::move(f));
    }
    std::string l;
    // Lines after the rows are read to the end of the file. Unknown keys are skipped, and a later
    // PROCEDIMIENTOS line overwrites an earlier one.
    while (LeerLinea(in, l)) {
        LectorCampos campos(l);
        const std::string clave = campos.Siguiente();
        if (clave == "PROCEDIMIENTOS") {
            p.Procedimientos.PistaSalida = campos.Siguiente();
            p.Procedimientos.Sid = campos.Siguiente();
            p.Procedimientos.Star = campos.Siguiente();
            p.Procedimientos.PistaDestino = campos.Siguiente();
        } else if (clave == "NIVEL") {
            const std::optional<int32_t> fila = LeerEntero(campos.Siguiente());
            const std::string nivel = campos.Siguiente();
            // A row number that does not read, is negative or lies past the route is skipped,
            // together with its level.
            if (!fila || *fila < 0 || static_cast<size_t>(*fila) >= p.Ruta.size()) continue;
            const size_t i = static_cast<size_t>(*fila);
            // Niveles grows only as far as the highest row named, with empty texts in between. A
            // single NIVEL for row 3 gives four entries, the first three empty.
            if (p.Niveles.size() <= i) p.Niveles.resize(i + 1);
            p.Niveles[i] = nivel;
        }
    }
    return p;
}

PlanArchivo LeerPlanArchivo(const std::string& ruta)
{
    auto in = AbrirLectura(ruta);
    // Opening stays outside LeyendoPlan, so only the failures after it get the plan's name added.
    return LeyendoPlan(ruta, [&] { return LeerPlan(*in); });
}

int ElegirAeronave(const std::vector<Aeronave>& aeronaves, const std::string& nombre)
{
    if (aeronaves.empty()) return -1;
    // Searching from the end picks the last of several equal names. With no match, the first
    // aircraft (0) is chosen rather than none.
    for (size_t i = aeronaves.size(); i-- > 0;)
        if (aeronaves[i].Identificacion == nombre) return static_cast<int>(i);
    return 0;
}

void AplicarPlan(const PlanArchivo& p, Estado& e, Cabecera& c)
{
    e.Salida = p.Salida;
    e.Destino = p.Destino;
    e.Ruta = p.Ruta;
    e.NivelesRuta = p.Niveles;
    e.Procedimientos = p.Procedimientos;
    c.ApSalida = p.Salida.Ident;
    c.ApDestino = p.Destino.Ident;
    c.Nivel = p.Nivel;
    // Any other text leaves the current flight rules as they were.
    if (p.TipoVuelo == "VFR") c.VFR = true;
    else if (p.TipoVuelo == "IFR") c.VFR = false;
    c.Aeronave = ElegirAeronave(e.Aeronaves, p.NombreAeronave);
    c.Carga = p.Carga;
    c.AltitudFix = p.AltitudFix;
    c.SSR = p.SSR;
    c.Slot = p.Slot;
}
