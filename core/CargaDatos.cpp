#include "core/CargaDatos.h"

#include "core/Aeronaves.h"
#include "core/Archivos.h"
#include "core/Conversion.h"
#include "core/Errores.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace {

// Reads a stream line by line in large blocks. A line is handed out as a view
// into the block and is valid until the next call; CR LF or a lone LF ends a
// line and a last line without an end is still a line. Half a million lines
// are read without one allocation per line, through the same block.
class LectorLineas {
public:
    explicit LectorLineas(std::istream& in) : in_(in)
    {
        const auto pos = in.tellg();
        if (pos >= 0 && in.seekg(0, std::ios::end)) {
            const auto fin = in.tellg();
            if (fin > pos) bytes_ = static_cast<size_t>(fin - pos);
            in.seekg(pos);
        }
        in.clear(in.rdstate() & std::ios::badbit);
        // A small file gets a small block; the block grows for a longer line.
        constexpr size_t kBloque = 1 << 20;
        buf_.resize(bytes_ > 0 ? std::clamp<size_t>(bytes_ + 1, 4096, kBloque) : kBloque);
    }

    // Size of the stream in bytes when it can tell, otherwise 0. It bounds
    // the rows (every row takes at least one byte) and the text of a table.
    size_t Bytes() const { return bytes_; }
    int32_t FilasPosibles() const { return static_cast<int32_t>(std::min<size_t>(bytes_, INT32_MAX)); }

    bool Siguiente(std::string_view& linea)
    {
        size_t desde = ini_;
        for (;;) {
            const void* p = std::memchr(buf_.data() + desde, '\n', fin_ - desde);
            if (p) {
                const size_t fl = static_cast<size_t>(static_cast<const char*>(p) - buf_.data());
                Entregar(linea, fl);
                ini_ = fl + 1;
                return true;
            }
            desde = fin_;
            if (finArchivo_) {
                if (ini_ == fin_) return false;
                Entregar(linea, fin_);
                ini_ = fin_;
                return true;
            }
            Rellenar(desde);
        }
    }

private:
    void Entregar(std::string_view& linea, size_t fl)
    {
        linea = std::string_view(buf_.data() + ini_, fl - ini_);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    }

    // Moves the unfinished line to the front and reads the next block after
    // it; a line longer than the block makes the block grow.
    void Rellenar(size_t& desde)
    {
        if (ini_ > 0) {
            std::memmove(buf_.data(), buf_.data() + ini_, fin_ - ini_);
            desde -= ini_;
            fin_ -= ini_;
            ini_ = 0;
        }
        if (fin_ == buf_.size()) buf_.resize(buf_.size() * 2);
        in_.read(buf_.data() + fin_, static_cast<std::streamsize>(buf_.size() - fin_));
        const auto n = in_.gcount();
        if (in_.bad()) throw ErrorArchivo("Read error", "");
        fin_ += static_cast<size_t>(n);
        if (n == 0 || in_.eof()) finArchivo_ = true;
    }

    std::istream& in_;
    std::vector<char> buf_;
    size_t ini_ = 0, fin_ = 0, bytes_ = 0;
    bool finArchivo_ = false;
};

// The unread rest of a line, read field by field. Every "next field" and
// "skip field" leaves at most 500 characters in the rest, so a field past
// that point of a long line is lost.
constexpr size_t kLargoResto = 500;

std::string_view Sub(std::string_view t, size_t desde, size_t n = std::string_view::npos)
{
    return desde >= t.size() ? std::string_view() : t.substr(desde, n);
}

struct Resto {
    std::string_view r;

    // Text before the first "|"; without a "|" the value is empty and the
    // rest keeps its text.
    std::string_view Siguiente()
    {
        const size_t p = r.find('|');
        if (p == std::string_view::npos) {
            r = Sub(r, 0, kLargoResto);
            return {};
        }
        const std::string_view v = r.substr(0, p);
        r = Sub(r, p + 1, kLargoResto);
        return v;
    }

    void Saltar()
    {
        const size_t p = r.find('|');
        r = p == std::string_view::npos ? Sub(r, 0, kLargoResto) : Sub(r, p + 1, kLargoResto);
    }

    std::string_view Tomar(size_t n) const { return Sub(r, 0, n); }

    // The last fields of an airway leg have no "|" after them: their text
    // runs to the next "|" or to the end of the line.
    std::string_view Final()
    {
        const size_t p = r.find('|');
        const std::string_view v = r.substr(0, p);
        r = p == std::string_view::npos ? std::string_view() : Sub(r, p + 1, kLargoResto);
        return v;
    }
};

// Adds rows to a table up to its capacity; the first row that does not fit
// is reported once for the file, the later ones are dropped silently.
class Cupo {
public:
    Cupo(TablaTexto& tabla, const char* archivo, std::vector<AvisoCapacidad>& avisos)
        : tabla_(tabla), archivo_(archivo), avisos_(avisos) {}

    void Agregar(std::initializer_list<std::string_view> campos)
    {
        if (tabla_.Agregar(campos) || avisado_) return;
        avisos_.push_back({archivo_, tabla_.Capacidad()});
        avisado_ = true;
    }

private:
    TablaTexto& tabla_;
    const char* archivo_;
    std::vector<AvisoCapacidad>& avisos_;
    bool avisado_ = false;
};

// Appends a text padded with blanks on the right to n characters; a longer
// text stays whole.
void AnexarRelleno(std::string& s, std::string_view t, size_t n)
{
    s.append(t);
    if (t.size() < n) s.append(n - t.size(), ' ');
}

// A latitude of an airway point: converted to an integer and written back
// as plain decimal text (no sign for north, no leading zeros), padded to 10.
void AnexarLatitud(std::string& s, std::string_view texto)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, TextoAEntero(texto));
    AnexarRelleno(s, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), 10);
}

// An airport line, or what follows the two fields of the AIRAC line: the
// fields start at its third character.
void LineaAeropuerto(std::string_view linea, Cupo& cupo)
{
    Resto r{Sub(linea, 2, kLargoResto)};
    const std::string_view ident = r.Siguiente();
    const std::string_view nombre = r.Siguiente();
    const std::string_view lat = r.Siguiente();
    const std::string_view lon = r.Siguiente();
    cupo.Agregar({ident, nombre, lat, lon, r.Tomar(100)});
}

}  // namespace

void LeerAeropuertos(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos)
{
    Cupo cupo(e.Aeropuertos, "airports.txt", avisos);
    LectorLineas lector(in);
    e.Aeropuertos.Reservar(lector.FilasPosibles(), lector.Bytes());
    std::string_view linea;
    while (lector.Siguiente(linea)) {
        if (linea.empty()) continue;
        if (linea[0] == 'A') {
            LineaAeropuerto(linea, cupo);
        } else if (linea[0] == 'X') {
            Resto r{Sub(linea, 2, kLargoResto)};
            e.Airac = r.Siguiente();
            e.AiracDetalle = r.Siguiente();
            if (!r.r.empty() && r.r[0] == 'A') LineaAeropuerto(r.r, cupo);
        }
    }
}

void LeerRadioayudas(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos)
{
    Cupo cupo(e.Radioayudas, "navaids.txt", avisos);
    LectorLineas lector(in);
    // the frequency gains a point and the type grows from "1" to "VOR"
    e.Radioayudas.Reservar(lector.FilasPosibles(), lector.Bytes() + lector.Bytes() / 8);
    std::string_view linea;
    std::string frecuencia;
    while (lector.Siguiente(linea)) {
        Resto r{linea};
        const std::string_view ident = r.Siguiente();
        const std::string_view nombre = r.Siguiente();
        // "11270" -> "112.70", "385" -> "385.", "" -> "."
        const std::string_view f = r.Siguiente();
        frecuencia.assign(Sub(f, 0, 3));
        frecuencia += '.';
        frecuencia.append(Sub(f, 3, 2));
        r.Saltar();
        const std::string_view tipo = r.Siguiente() == "1" ? "VOR" : "NDB";
        r.Saltar();
        const std::string_view lat = r.Siguiente();
        const std::string_view lon = r.Siguiente();
        r.Saltar();
        cupo.Agregar({ident, nombre, frecuencia, tipo, lat, lon, r.Tomar(3)});
    }
}

void LeerFijos(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos)
{
    Cupo cupo(e.Radioayudas, "waypoints.txt", avisos);
    LectorLineas lector(in);
    // the identifier is stored twice, as identifier and as name
    e.Radioayudas.Reservar(lector.FilasPosibles(), lector.Bytes() + lector.Bytes() / 4);
    std::string_view linea;
    while (lector.Siguiente(linea)) {
        Resto r{linea};
        const std::string_view ident = r.Siguiente();
        const std::string_view lat = r.Siguiente();
        const std::string_view lon = r.Siguiente();
        cupo.Agregar({ident, ident, {}, "FIX", lat, lon, r.Tomar(3)});
    }
}

void LeerPoblaciones(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos)
{
    Cupo cupo(e.Poblaciones, "pueblos.txt", avisos);
    LectorLineas lector(in);
    e.Poblaciones.Reservar(lector.FilasPosibles(), lector.Bytes());
    std::string_view linea;
    while (lector.Siguiente(linea)) {
        Resto r{linea};
        const std::string_view lat = r.Siguiente();
        const std::string_view lon = r.Siguiente();
        cupo.Agregar({r.Tomar(kLargoResto), lat, lon});  // the name keeps any "|"
    }
}

void LeerAerovias(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos)
{
    Cupo cupo(e.Aerovias, "ats.txt", avisos);
    LectorLineas lector(in);
    e.Aerovias.Reservar(lector.FilasPosibles(), lector.Bytes());
    std::string_view linea;
    std::string descripcion, puntos, latitudes;
    while (lector.Siguiente(linea)) {
        if (linea.empty() || linea[0] != 'A') continue;
        // Header "A|NAME|NN": the leg count is the first two characters of
        // the third field, so "07|..." and "7" read, "7|..." does not.
        Resto r{linea};
        r.Saltar();
        const std::string_view nombre = r.Siguiente();
        descripcion.clear();
        AnexarRelleno(descripcion, nombre, 5);
        descripcion += ": ";
        puntos.clear();
        latitudes.clear();
        const int32_t tramos = TextoAEntero(r.Tomar(2));
        // Each leg gives its start point; the last leg gives its end point too.
        // Past the end of the file a leg line reads as empty, and its empty
        // latitude fails the conversion.
        for (int32_t k = 1; k <= tramos; ++k) {
            if (!lector.Siguiente(linea)) linea = {};
            r = Resto{linea};
            r.Saltar();
            const std::string_view p = r.Siguiente();
            AnexarRelleno(puntos, p, 5);
            AnexarLatitud(latitudes, r.Siguiente());
            if (k == 1) {
                AnexarRelleno(descripcion, p, 5);
                descripcion += "->";
            }
        }
        // End point of the last leg (fields 5 and 6); with no legs at all this
        // works on the rest of the header, which then fails or yields nonsense
        // as the file deserves.
        r.Saltar();
        const std::string_view fin = r.Final();
        AnexarRelleno(puntos, fin, 5);
        puntos += "00000";
        AnexarLatitud(latitudes, r.Final());
        AnexarRelleno(descripcion, fin, 5);
        cupo.Agregar({descripcion, puntos, latitudes});
    }
}

void CargarDatos(Estado& e, const std::string& carpetaDatos, std::vector<AvisoCapacidad>& avisos,
                 const std::string& archivoAeronaves)
{
    constexpr char sep = std::filesystem::path::preferred_separator;
    e.CarpetaDatos = carpetaDatos;
    if (!e.CarpetaDatos.empty() && e.CarpetaDatos.back() != sep && e.CarpetaDatos.back() != '/')
        e.CarpetaDatos += sep;
    e.TextoVersion = kTextoVersion;
    e.CapaAPT = e.CapaVOR = e.CapaNDB = e.CapaFIX = e.CapaPOB = false;
    e.MapaZoom = e.MapaDesplX = e.MapaDesplY = 0;
    e.Airac.clear();
    e.AiracDetalle.clear();

    auto leer = [&](const char* archivo, auto lector) {
        const auto in = AbrirLectura(e.CarpetaDatos + archivo);
        lector(*in, e, avisos);
    };
    e.Aeropuertos.Vaciar();
    leer("airports.txt", LeerAeropuertos);
    e.Radioayudas.Vaciar();  // beacons and fixes share the table and its count
    leer("navaids.txt", LeerRadioayudas);
    leer("waypoints.txt", LeerFijos);
    e.Poblaciones.Vaciar();
    leer("pueblos.txt", LeerPoblaciones);
    e.Aerovias.Vaciar();
    leer("ats.txt", LeerAerovias);
    e.ArchivoAeronaves = archivoAeronaves.empty() ? e.CarpetaDatos + "aeronaves.pln" : archivoAeronaves;
    LeerAeronavesArchivo(e.ArchivoAeronaves, e.Aeronaves, avisos);
}

std::string TituloVentana(const Estado& e)
{
    std::string t = e.TextoVersion + "  |  Planificador de Vuelos VFR/IFR  |  " + kAvisoOrganizacion +
                    "   |  < Airac: " + e.Airac + " \xB7 " + e.AiracDetalle + " >  |";
    if (e.TituloConCarpeta) t += "  Datos: " + e.CarpetaDatos;
    return t;
}

std::string TextoAvisosCapacidad(const std::vector<AvisoCapacidad>& avisos)
{
    if (avisos.empty()) return {};
    std::string t = "Algunos archivos de datos tienen m\xE1" "s filas de las que caben en sus tablas; "
                    "solo se han cargado las primeras:";
    bool aeronaves = false;
    for (const AvisoCapacidad& a : avisos) {
        t += "\n  " + a.Archivo + " (capacidad: " + EnteroTexto(a.Capacidad) + " filas)";
        aeronaves = aeronaves || a.Archivo == "aeronaves.pln";
    }
    if (aeronaves)
        t += "\nSi guarda una aeronave, las que no se han cargado desaparecer\xE1" "n de aeronaves.pln.";
    return t;
}
