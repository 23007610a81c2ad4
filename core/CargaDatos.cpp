#include "core/CargaDatos.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/Aeronaves.h"
#include "core/Version.h"
#include "os/Archivos.h"
#include "os/CambioCarpeta.h"
#include "os/Hilos.h"
#include "os/Memoria.h"
#include "os/Plataforma.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// How much of a line the readers can look at: the first field whole (the
// text before the first "|"), then 500 characters of the rest; an airport
// line starts at its third character. Whatever lies past this in a longer
// line can never reach a table, so it is skipped without being kept.
constexpr size_t kLargoUtil = 502;
size_t PrefijoUtil(std::string_view linea)
{
    const size_t p = linea.find('|');
    return p == std::string_view::npos ? kLargoUtil : std::max(kLargoUtil, p + 1 + 500);
}

// Lines of a file mapped into memory: a line is a view into the mapping, so
// nothing is copied or buffered, whatever its length. Pages already read are
// let go every megabyte, so the file is never resident all at once.
class LineasMemoria {
public:
    LineasMemoria(std::string_view datos, ArchivoMapeado* archivo)
        : base_(datos.data())
        , p_(datos.data())
        , fin_(datos.data() + datos.size())
        , archivo_(archivo)
    {
    }

    size_t Bytes() const { return static_cast<size_t>(fin_ - base_); }

    bool Siguiente(std::string_view& linea)
    {
        if (p_ == fin_) return false;
        const char* ini = p_;
        const char* nl;
        const char* barra = nullptr;  // first "|" of a line longer than a chunk
        bool larga = false;
        for (;;) {
            const size_t n = std::min<size_t>(static_cast<size_t>(fin_ - p_), kTramo);
            nl = static_cast<const char*>(std::memchr(p_, '\n', n));
            if (nl || p_ + n == fin_) break;
            // A line of megabytes: its middle is read once, here, and let go;
            // only its useful start is handed out, so it is not read again.
            larga = true;
            if (!barra) barra = static_cast<const char*>(std::memchr(p_, '|', n));
            p_ += n;
            Soltar(p_);
        }
        const char* e = nl ? nl : fin_;
        if (larga && !barra) barra = static_cast<const char*>(std::memchr(p_, '|', e - p_));
        p_ = nl ? nl + 1 : fin_;
        linea = std::string_view(ini, static_cast<size_t>(e - ini));
        if (larga) {
            const size_t util =
                barra ? std::max(kLargoUtil, static_cast<size_t>(barra - ini) + 501) : kLargoUtil;
            if (util < linea.size()) {
                linea = linea.substr(0, util);
                return true;
            }
        }
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        if (ini - soltado_ >= static_cast<std::ptrdiff_t>(kTramo)) Soltar(ini);
        return true;
    }

private:
    static constexpr size_t kTramo = size_t{1} << 20;

    void Soltar(const char* hasta)
    {
        if (archivo_) archivo_->Soltar(static_cast<size_t>(hasta - base_));
        soltado_ = hasta;
    }

    const char* base_;
    const char* p_;
    const char* fin_;
    const char* soltado_ = base_;
    ArchivoMapeado* archivo_;
};

// Lines of a stream, read in blocks. A line is handed out as a view into the
// block and is valid until the next call; CR LF or a lone LF ends a line and
// a last line without an end is still a line. A line longer than the block
// is handed out cut to what the readers can use (PrefijoUtil) and its rest
// is skipped without being kept; the block only grows while a line's first
// field has not ended, as that field is kept whole.
class LineasFlujo {
public:
    explicit LineasFlujo(std::istream& in) : in_(in)
    {
        const auto pos = in.tellg();
        if (pos >= 0 && in.seekg(0, std::ios::end)) {
            const auto fin = in.tellg();
            if (fin > pos) bytes_ = static_cast<size_t>(fin - pos);
            in.seekg(pos);
        }
        in.clear(in.rdstate() & std::ios::badbit);
        // A small file gets a small block.
        constexpr size_t kBloque = 1 << 20;
        buf_.resize(bytes_ > 0 ? std::clamp<size_t>(bytes_ + 1, 4096, kBloque) : kBloque);
    }

    // Size of the stream in bytes when it can tell, otherwise 0.
    size_t Bytes() const { return bytes_; }

    bool Siguiente(std::string_view& linea)
    {
        if (saltando_ && !SaltarResto()) return false;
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
            if (ini_ == 0 && fin_ == buf_.size()) {
                const std::string_view hecho(buf_.data(), fin_);
                const size_t util =
                    hecho.find('|') == std::string_view::npos ? 0 : PrefijoUtil(hecho);
                if (util > 0 && util <= fin_) {
                    // Only the useful start of an overlong line is handed out.
                    linea = hecho.substr(0, util);
                    ini_ = fin_ = 0;
                    saltando_ = true;
                    return true;
                }
                buf_.resize(buf_.size() * 2);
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

    // Reads and drops the rest of an overlong line, up to its line end; false
    // when the file ends first.
    bool SaltarResto()
    {
        saltando_ = false;
        for (;;) {
            if (ini_ == fin_) {
                if (finArchivo_) return false;
                ini_ = fin_ = 0;
                size_t desde = 0;
                Rellenar(desde);
                continue;
            }
            const void* p = std::memchr(buf_.data() + ini_, '\n', fin_ - ini_);
            if (p) {
                ini_ = static_cast<size_t>(static_cast<const char*>(p) - buf_.data()) + 1;
                return true;
            }
            ini_ = fin_;
        }
    }

    // Moves the unfinished line to the front and reads the next block after it.
    void Rellenar(size_t& desde)
    {
        if (ini_ > 0) {
            std::memmove(buf_.data(), buf_.data() + ini_, fin_ - ini_);
            desde -= ini_;
            fin_ -= ini_;
            ini_ = 0;
        }
        in_.read(buf_.data() + fin_, static_cast<std::streamsize>(buf_.size() - fin_));
        const auto n = in_.gcount();
        if (in_.bad()) throw ErrorArchivo("Read error", "");
        fin_ += static_cast<size_t>(n);
        if (n == 0 || in_.eof()) finArchivo_ = true;
    }

    std::istream& in_;
    std::vector<char> buf_;
    size_t ini_ = 0, fin_ = 0, bytes_ = 0;
    bool finArchivo_ = false, saltando_ = false;
};

// The unread rest of a line, read field by field. Every "next field" and
// "skip field" leaves at most 500 characters in the rest, so a field past
// that point of a long line is lost.
constexpr size_t kLargoResto = 500;

std::string_view Sub(std::string_view t, size_t desde, size_t n = std::string_view::npos)
{
    return desde >= t.size() ? std::string_view() : t.substr(desde, n);
}

// Position of the first "|", or npos. Fields are mostly a few characters
// long: a plain loop over the first ones beats a library call per field.
size_t Barra(std::string_view t)
{
    // Eight bytes at a time: a byte equal to "|" becomes zero after the
    // exclusive or, and the classic test finds the first zero byte.
    constexpr uint64_t kUnos = 0x0101010101010101ull, kAltos = 0x8080808080808080ull;
    constexpr uint64_t kBarras = kUnos * static_cast<unsigned char>('|');
    size_t i = 0;
    for (; i + 8 <= t.size() && i < 32; i += 8) {
        uint64_t w;
        std::memcpy(&w, t.data() + i, 8);
        w ^= kBarras;
        const uint64_t cero = (w - kUnos) & ~w & kAltos;
        if (cero) {
            // The lowest flagged byte is the first "|" (little-endian order);
            // on other byte orders the bytes are looked at one by one.
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<size_t>(std::countr_zero(cero)) / 8;
            break;
        }
    }
    if (i >= 32 && i < t.size()) {
        const void* p = std::memchr(t.data() + i, '|', t.size() - i);
        return p ? static_cast<size_t>(static_cast<const char*>(p) - t.data())
                 : std::string_view::npos;
    }
    for (; i < t.size(); ++i)
        if (t[i] == '|') return i;
    return std::string_view::npos;
}

struct Resto {
    std::string_view r;

    // Text before the first "|"; without a "|" the value is empty and the
    // rest keeps its text.
    std::string_view Siguiente()
    {
        const size_t p = Barra(r);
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
        const size_t p = Barra(r);
        r = p == std::string_view::npos ? Sub(r, 0, kLargoResto) : Sub(r, p + 1, kLargoResto);
    }

    std::string_view Tomar(size_t n) const { return Sub(r, 0, n); }

    // The last fields of an airway leg have no "|" after them: their text
    // runs to the next "|" or to the end of the line.
    std::string_view Final()
    {
        const size_t p = Barra(r);
        const std::string_view v = r.substr(0, p);
        r = p == std::string_view::npos ? std::string_view() : Sub(r, p + 1, kLargoResto);
        return v;
    }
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
    // Most latitudes are already written that way: optional minus, no
    // leading zero, at most 9 digits (so within 32 bits), and not "-0".
    const size_t signo = !texto.empty() && texto[0] == '-';
    const size_t cifras = texto.size() - signo;
    bool plana = cifras >= 1 && cifras <= 9 && (texto[signo] != '0' || (cifras == 1 && !signo));
    for (size_t i = signo; plana && i < texto.size(); ++i)
        plana = texto[i] >= '0' && texto[i] <= '9';
    if (plana) {
        AnexarRelleno(s, texto, 10);
        return;
    }
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, TextoAEntero(texto));
    AnexarRelleno(s, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), 10);
}

// Room for the rows a file of `bytes` is likely to give, so that the table
// is written in place without growing; `porFila` is a short line's length in
// bytes and `texto` the table's text per byte of file, in eighths.
void Prever(TablaTexto& t, size_t bytes, size_t porFila, size_t texto)
{
    t.Reservar(static_cast<int32_t>(std::min<size_t>(bytes / porFila + 16, INT32_MAX)),
               bytes / 8 * texto + 4096);
}

// The AIRAC texts as the airport file leaves them.
struct Airac {
    std::string ciclo, detalle;
};

// An airport line, or what follows the two fields of the AIRAC line: the
// fields start at its third character.
void LineaAeropuerto(std::string_view linea, TablaTexto& t)
{
    Resto r{Sub(linea, 2, kLargoResto)};
    const std::string_view ident = r.Siguiente();
    const std::string_view nombre = r.Siguiente();
    const std::string_view lat = r.Siguiente();
    const std::string_view lon = r.Siguiente();
    t.Agregar({ident, nombre, lat, lon, r.Tomar(100)});
}

template <class Lineas>
void Aeropuertos(Lineas& lector, TablaTexto& t, Airac& airac)
{
    Prever(t, lector.Bytes(), 32, 8);
    std::string_view linea;
    while (lector.Siguiente(linea)) {
        if (linea.empty()) continue;
        if (linea[0] == 'A') {
            LineaAeropuerto(linea, t);
        } else if (linea[0] == 'X') {
            Resto r{Sub(linea, 2, kLargoResto)};
            airac.ciclo = r.Siguiente();
            airac.detalle = r.Siguiente();
            if (!r.r.empty() && r.r[0] == 'A') LineaAeropuerto(r.r, t);
        }
    }
    t.Ajustar();
}

template <class Lineas>
void Radioayudas(Lineas& lector, TablaTexto& t)
{
    // the frequency gains a point and the type grows from "1" to "VOR"
    Prever(t, lector.Bytes(), 24, 9);
    std::string_view linea;
    char frecuencia[6];
    while (lector.Siguiente(linea)) {
        Resto r{linea};
        const std::string_view ident = r.Siguiente();
        const std::string_view nombre = r.Siguiente();
        // "11270" -> "112.70", "385" -> "385.", "" -> "."
        const std::string_view f = r.Siguiente();
        const std::string_view f1 = Sub(f, 0, 3), f2 = Sub(f, 3, 2);
        if (!f1.empty()) std::memcpy(frecuencia, f1.data(), f1.size());
        frecuencia[f1.size()] = '.';
        if (!f2.empty()) std::memcpy(frecuencia + f1.size() + 1, f2.data(), f2.size());
        r.Saltar();
        const std::string_view tipo = r.Siguiente() == "1" ? "VOR" : "NDB";
        r.Saltar();
        const std::string_view lat = r.Siguiente();
        const std::string_view lon = r.Siguiente();
        r.Saltar();
        t.Agregar({ident, nombre, std::string_view(frecuencia, f1.size() + 1 + f2.size()), tipo,
                   lat, lon, r.Tomar(3)});
    }
    t.Ajustar();
}

template <class Lineas>
void Fijos(Lineas& lector, TablaTexto& t)
{
    // the identifier is stored twice, as identifier and as name
    Prever(t, lector.Bytes(), 20, 10);
    std::string_view linea;
    while (lector.Siguiente(linea)) {
        Resto r{linea};
        const std::string_view ident = r.Siguiente();
        const std::string_view lat = r.Siguiente();
        const std::string_view lon = r.Siguiente();
        t.Agregar({ident, ident, {}, "FIX", lat, lon, r.Tomar(3)});
    }
    t.Ajustar();
}

template <class Lineas>
void Poblaciones(Lineas& lector, TablaTexto& t)
{
    Prever(t, lector.Bytes(), 24, 8);
    std::string_view linea;
    while (lector.Siguiente(linea)) {
        Resto r{linea};
        const std::string_view lat = r.Siguiente();
        const std::string_view lon = r.Siguiente();
        t.Agregar({r.Tomar(kLargoResto), lat, lon});  // the name keeps any "|"
    }
    t.Ajustar();
}

template <class Lineas>
void Aerovias(Lineas& lector, TablaTexto& t)
{
    Prever(t, lector.Bytes(), 256, 4);
    std::string_view linea;
    std::string descripcion, puntos, latitudes, niveles;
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
        niveles.clear();
        const int32_t tramos = TextoAEntero(r.Tomar(2));
        // Each leg gives its start point; the last leg gives its end point too.
        // Past the end of the file a leg line reads as empty, and its empty
        // latitude fails the conversion.
        for (int32_t k = 1; k <= tramos; ++k) {
            if (!lector.Siguiente(linea)) linea = {};
            r = Resto{linea};
            niveles += r.Siguiente();  // the leg's level band
            niveles += '|';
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
        t.Agregar({descripcion, puntos, latitudes, niveles});
    }
    t.Ajustar();
}

// Reads one file of the folder with `leer(lineas)`: mapped into memory where
// the system allows it, else as a stream (which also gives the user's text
// when the file cannot be opened).
template <class F>
void LeerArchivo(const std::string& ruta, F&& leer)
{
    if (const auto mapa = ArchivoMapeado::Abrir(ruta)) {
        LineasMemoria lineas(mapa->Datos(), mapa.get());
        leer(lineas);
        return;
    }
    const auto in = AbrirLectura(ruta);
    LineasFlujo lineas(*in);
    LeyendoArchivo(ruta, [&] { leer(lineas); });
}

// The five files in the order they are read (that of kArchivosNavegacion),
// each with the error it gave.
enum Archivo { kAeropuertos, kRadioayudas, kFijos, kPoblaciones, kAerovias, kArchivos };
static_assert(std::size(kArchivosNavegacion) == kArchivos);

struct Carga {
    std::string carpeta;
    TablaTexto aeropuertos{5}, radioayudas{7}, poblaciones{3}, aerovias{4};
    Airac airac;
    std::exception_ptr error[kArchivos];
    bool leido[kArchivos] = {};  // begun, whether or not it ended well

    // Reads the files of one thread in order; the first failure stops that
    // thread, as later files of its list could not matter.
    void Leer(std::initializer_list<Archivo> archivos)
    {
        for (const Archivo a : archivos) {
            leido[a] = true;
            try {
                LeerArchivo(carpeta + kArchivosNavegacion[a], [&](auto& lineas) {
                    switch (a) {
                    case kAeropuertos: Aeropuertos(lineas, aeropuertos, airac); break;
                    case kRadioayudas: Radioayudas(lineas, radioayudas); break;
                    case kFijos: Fijos(lineas, radioayudas); break;
                    case kPoblaciones: Poblaciones(lineas, poblaciones); break;
                    case kAerovias: Aerovias(lineas, aerovias); break;
                    case kArchivos: break;
                    }
                });
            } catch (...) {
                error[a] = std::current_exception();
                return;
            }
        }
    }
};

}  // namespace

void LeerAeropuertos(std::istream& in, Estado& e)
{
    LineasFlujo lineas(in);
    Airac a{e.Airac, e.AiracDetalle};
    Aeropuertos(lineas, e.Aeropuertos, a);
    e.Airac = a.ciclo;
    e.AiracDetalle = a.detalle;
}

void LeerRadioayudas(std::istream& in, Estado& e)
{
    LineasFlujo lineas(in);
    Radioayudas(lineas, e.Radioayudas);
}

void LeerFijos(std::istream& in, Estado& e)
{
    LineasFlujo lineas(in);
    Fijos(lineas, e.Radioayudas);
}

void LeerPoblaciones(std::istream& in, Estado& e)
{
    LineasFlujo lineas(in);
    Poblaciones(lineas, e.Poblaciones);
}

void LeerAerovias(std::istream& in, Estado& e)
{
    LineasFlujo lineas(in);
    Aerovias(lineas, e.Aerovias);
}

void CargarDatos(Estado& e, const std::string& carpetaDatos, std::vector<AvisoCapacidad>& avisos,
                 const std::string& archivoAeronaves, CargaPoblaciones poblaciones)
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
    // An import into the folder at work is waited for, one a crash cut short
    // is resolved, and none starts until the files are read.
    const LecturaCarpeta lectura(e.CarpetaDatos);

    // Two threads, each on tables of its own: airports, beacons and fixes
    // (one table, in file order) on a second thread, towns and airways, which
    // take about as long, here. The outcome is then taken file by file in the
    // sequential order, so a failure is that of the first failing file, and
    // the tables after it stay as they were, exactly as a load of one file
    // after another.
    // Without the lock (a read-only folder) a writer could replace the files
    // while they are read: the load is then made again when their identity
    // changed meanwhile.
    std::optional<Carga> carga;
    const bool conPoblaciones = poblaciones == CargaPoblaciones::Si;
    for (int intento = 0;; ++intento) {
        const std::vector<long long> antes =
            lectura.Bloqueada() ? std::vector<long long>() : IdentidadBase(e.CarpetaDatos);
        Carga& c = carga.emplace();
        c.carpeta = e.CarpetaDatos;
        c.leido[kPoblaciones] = !conPoblaciones;  // left out: as read, and empty
        EnDosHilos(
            true,
            [&c, conPoblaciones] {
                if (conPoblaciones) c.Leer({kPoblaciones, kAerovias});
                else c.Leer({kAerovias});
            },
            [&c] { c.Leer({kAeropuertos, kRadioayudas, kFijos}); });
        if (lectura.Bloqueada() || intento == 2 || IdentidadBase(e.CarpetaDatos) == antes) break;
    }
    Carga& c = *carga;

    for (int a = 0; a < kArchivos; ++a) {
        if (!c.leido[a]) break;  // never begun: an earlier file of its thread failed
        switch (a) {
        case kAeropuertos:
            e.Aeropuertos = std::move(c.aeropuertos);
            e.Airac = std::move(c.airac.ciclo);
            e.AiracDetalle = std::move(c.airac.detalle);
            break;
        case kRadioayudas: e.Radioayudas = std::move(c.radioayudas); break;
        case kFijos: break;  // the same table as the beacons
        case kPoblaciones: e.Poblaciones = std::move(c.poblaciones); break;
        case kAerovias: e.Aerovias = std::move(c.aerovias); break;
        }
        if (c.error[a]) std::rethrow_exception(c.error[a]);
    }
    e.ArchivoAeronaves =
        archivoAeronaves.empty() ? e.CarpetaDatos + "aeronaves.pln" : archivoAeronaves;
    try {
        LeerAeronavesArchivo(e.ArchivoAeronaves, e.Aeronaves, avisos);
    } catch (ErrorArchivo& x) {
        // A data folder without its aircraft file: where one comes from.
        if (std::string_view(x.what()) == "File not found") {
            const std::filesystem::path carpeta =
                std::filesystem::path(RutaSistema(e.ArchivoAeronaves)).parent_path();
            x.Detallar("La carpeta " + RutaEnTexto(TextoRuta(carpeta)) +
                       " no tiene aeronaves.pln, el archivo de las aeronaves: copie en ella el "
                       "de ejemplo que trae Navirox (en share/navirox de la instalaci\xF3n o en "
                       "data/ de las fuentes) o el de otra carpeta de datos.");
        }
        throw;
    }
}

std::string TituloVentana(const Estado& e)
{
    std::string t = e.TextoVersion + "  |  Planificador de Vuelos VFR/IFR  |  " +
                    kAvisoOrganizacion + "   |  < Airac: " + e.Airac + " \xB7 " + e.AiracDetalle +
                    " >  |";
    if (e.TituloConCarpeta) t += "  Datos: " + e.CarpetaDatos;
    return t;
}

std::string TextoAvisosCapacidad(const std::vector<AvisoCapacidad>& avisos)
{
    if (avisos.empty()) return {};
    std::string t =
        "Algunos archivos de datos tienen m\xE1s filas de las que caben en sus tablas; "
        "solo se han cargado las primeras:";
    bool aeronaves = false;
    for (const AvisoCapacidad& a : avisos) {
        t += "\n  " + a.Archivo + " (capacidad: " + EnteroTexto(a.Capacidad) + " filas)";
        aeronaves = aeronaves || a.Archivo == "aeronaves.pln";
    }
    if (aeronaves)
        t += "\nSi guarda una aeronave, las que no se han cargado desaparecer\xE1n de "
             "aeronaves.pln.";
    return t;
}
