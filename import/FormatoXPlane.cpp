// Readers of the X-Plane-style files: airports (apt.dat), beacons (nav.dat),
// fixes (fix.dat) and airway segments (awy.dat). Each begins with a line
// "I" or "A" (empty in some copies), then a line whose first word is the
// layout version and which states the data cycle and the licence, and ends
// with a line "99".
#include "import/DatosImportados.h"
#include "import/ErrorImportacion.h"

#include "base/Conversion.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace {

// Filled by LeerCabecera from the second line of the file: Version is its leading number, Licencia
// the whole line, and Ciclo is empty when the line states no cycle in a known shape.
struct Cabecera {
    int Version = 0;
    std::string Licencia, Ciclo;
};

// "data cycle 2013.10" -> "1310"; "data cycle 1710" -> "1710".
std::string CicloDeCabecera(std::string_view linea)
{
    // The 11 characters skipped are "data cycle " with its trailing space, so t starts at the
    // first character of the cycle itself.
    const size_t p = linea.find("data cycle ");
    if (p == std::string_view::npos) return {};
    std::string_view t = linea.substr(p + 11);
    // Only the leading run of digits and dots is kept, so the text after the cycle is dropped:
    // "data cycle 2013.10, build 2013" gives t = "2013.10".
    size_t n = 0;
    while (n < t.size() && ((t[n] >= '0' && t[n] <= '9') || t[n] == '.')) ++n;
    t = t.substr(0, n);
    // A seven-character "YYYY.MM" becomes the last two digits of the year plus the month:
    // "2013.10" -> "13" + "10" = "1310".
    if (t.size() == 7 && t[4] == '.')
        return std::string(t.substr(2, 2)) + std::string(t.substr(5, 2));
    // Four digits with no dot are taken as they are; any other shape, such as "2013.1" or "13101",
    // gives an empty cycle.
    if (t.size() == 4 && t.find('.') == std::string_view::npos) return std::string(t);
    return {};
}

// The first line is read and not checked, whatever it holds. The version comes from the second
// line and must be in `versiones`, or, when `desde` is above 0, at least `desde` and below 2000.
// Either line missing throws.
Cabecera LeerCabecera(FuenteLineas& f, std::initializer_list<int> versiones, int desde = 0)
{
    std::string_view linea;
    if (!f.Siguiente(linea) || !f.Siguiente(linea))
        FalloLinea(f, "el archivo est\xE1 vac\xEDo o cortado");
    Cabecera c;
    // from_chars reads only the leading digits, so "1100 Version - data cycle 1710" gives 1100;
    // r.ptr marks where the number ended.
    const auto r = std::from_chars(linea.data(), linea.data() + linea.size(), c.Version);
    // With desde 1000, versions 1000 to 1999 pass. With desde 0 this starts false, and only an
    // exact match in the list below can make the version known.
    bool conocida =
        r.ec == std::errc() && (desde > 0 ? c.Version >= desde && c.Version < 2000 : false);
    for (const int v : versiones) conocida = conocida || c.Version == v;
    if (!conocida) {
        std::string lista;
        if (desde > 0) {
            lista = EnteroTexto(desde) + " o posterior";
        } else {
            // For fix.dat the message lists "600, 1100, 1101, 1200"; with `desde` it reads "1000 o
            // posterior" instead.
            for (const int v : versiones) lista += (lista.empty() ? "" : ", ") + EnteroTexto(v);
        }
        // The digits actually parsed. When the line starts with no number this is empty, and the
        // parenthesis is left out of the message.
        const std::string_view leida(linea.data(), static_cast<size_t>(r.ptr - linea.data()));
        FalloLinea(f, "versi\xF3n de formato desconocida" +
                          (leida.empty() ? std::string() : " (" + std::string(leida) + ")") +
                          "; se leen las versiones " + lista);
    }
    // The whole header line is stored as the licence; Empezar converts it with the name converter
    // before it is noted.
    c.Licencia = std::string(linea);
    c.Ciclo = CicloDeCabecera(linea);
    return c;
}

// The end marker is "99" after any leading spaces, followed by the line end, a space or a tab. So
// "990 ..." or "99x" are not the end, and leading tabs are not skipped.
bool EsFinal(std::string_view linea)
{
    size_t i = 0;
    while (i < linea.size() && linea[i] == ' ') ++i;
    return linea.substr(i, 2) == "99" &&
           (linea.size() == i + 2 || linea[i + 2] == ' ' || linea[i + 2] == '\t');
}

bool EnBlanco(std::string_view linea)
{
    return linea.find_first_not_of(" \t") == std::string_view::npos;
}

// The line reported is one past the last line read, where the final "99" was expected.
[[noreturn]] void Cortado(FuenteLineas& f)
{
    throw ErrorImportacion(f.Nombre(), f.NumeroLinea() + 1,
                           "el archivo est\xE1 cortado: falta la l\xEDnea final 99");
}

// The whole text must be a number: "" or "12a" give -1. Callers treat any negative result as
// invalid.
int Entero(std::string_view t)
{
    int v = -1;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() ? v : -1;
}

int32_t Latitud(const FuenteLineas& f, std::string_view t)
{
    // The bound 90 is passed to LeerMicrogrados. On failure FalloLinea throws, so *v is only
    // reached when there is a value.
    const auto v = LeerMicrogrados(t, 90);
    if (!v) FalloLinea(f, "latitud no v\xE1lida '" + std::string(t) + "'");
    return *v;
}

int32_t Longitud(const FuenteLineas& f, std::string_view t)
{
    const auto v = LeerMicrogrados(t, 180);
    if (!v) FalloLinea(f, "longitud no v\xE1lida '" + std::string(t) + "'");
    return *v;
}

// The header of a file read into `l`: the first cycle read becomes the
// database's, and the file and its licence line join the sources.
template <typename T>
Cabecera Empezar(FuenteLineas& f, Leidos<T>& l, std::string& ciclo, ConversorNombres& nombres,
                 std::initializer_list<int> versiones, int desde = 0)
{
    const Cabecera c = LeerCabecera(f, versiones, desde);
    // Only the first non-empty cycle is kept. A file that states none leaves the cycle open, so a
    // later file can still set it.
    if (ciclo.empty()) ciclo = c.Ciclo;
    l.Hay = true;
    l.Fuentes.push_back({NombreArchivo(f.Nombre()), nombres.Texto(c.Licencia)});
    return c;
}

// Hands `cada` every line that is not blank up to the final "99"; a file
// that ends before it is cut.
template <typename F>
void CadaLinea(FuenteLineas& f, F&& cada)
{
    std::string_view linea;
    for (;;) {
        // A file that runs out before "99" throws here. Nothing after the "99" line is read.
        if (!f.Siguiente(linea)) Cortado(f);
        if (EsFinal(linea)) return;
        // Blank lines never reach `cada`, so the readers that count inside it count only lines
        // that are not blank.
        if (!EnBlanco(linea)) cada(linea);
    }
}

}  // namespace

void FalloLinea(const FuenteLineas& f, const std::string& motivo)
{
    // The line named is the last one handed out by f, which is the row being parsed.
    throw ErrorImportacion(f.Nombre(), f.NumeroLinea(), motivo);
}

void Importacion::LeerFixDat(FuenteLineas& f)
{
    Leidos<FijoLeido>& l = d_->Fijos;
    const Cabecera c = Empezar(f, l, d_->Ciclo, nombres_, {600, 1100, 1101, 1200});
    // Version 600 rows are latitude, longitude and ident. Later versions add the terminal area and
    // the region, so they need five fields.
    const size_t minimo = c.Version == 600 ? 3 : 5;
    std::string_view campos[6];
    int64_t contador = 0;
    CadaLinea(f, [&](std::string_view linea) {
        Avanzar(f, contador);
        const size_t n = PartirCampos(linea, campos, 6);
        // A row is refused as short when it has too few fields, and also whenever f.UltimaSinFin()
        // is true.
        if (n < minimo || f.UltimaSinFin()) FalloLinea(f, "faltan campos");
        FijoLeido x;
        x.Lat = Latitud(f, campos[0]);
        x.Lon = Longitud(f, campos[1]);
        x.Ident = nombres_.Convertir(campos[2]);
        if (minimo == 5) {
            // "ENRT" in the terminal area column leaves Aeropuerto empty; any other value is kept
            // as written.
            if (campos[3] != "ENRT") x.Aeropuerto = std::string(campos[3]);
            x.Region = std::string(campos[4]);
        }
        l.Filas.push_back(std::move(x));
    });
}

void Importacion::LeerNavDat(FuenteLineas& f)
{
    Leidos<RadioayudaLeida>& l = d_->RadioayudasXp;
    const Cabecera c = Empezar(f, l, d_->Ciclo, nombres_, {810, 1100, 1150, 1200});
    // 810: type lat lon elevation frequency range variation ident name...
    // 1100 and later add the terminal area and the ICAO region before the name.
    const size_t campos810 = 9, campos1100 = 11;
    // Only the name may be missing, so one field fewer than `total` is accepted. For example, a
    // 1100 row with 10 fields is read with an empty name.
    const size_t total = c.Version == 810 ? campos810 : campos1100;
    std::string_view campos[11];
    int64_t contador = 0;
    CadaLinea(f, [&](std::string_view linea) {
        Avanzar(f, contador);
        const size_t n = PartirCampos(linea, campos, total);
        // A first field that is not wholly a number gives -1, and the row is refused with "faltan
        // campos".
        const int codigo = n > 0 ? Entero(campos[0]) : -1;
        if (n < total - 1 || f.UltimaSinFin() || codigo < 0) FalloLinea(f, "faltan campos");
        RadioayudaLeida x;
        if (codigo == 2) {
            x.Tipo = 2;
            x.Clase = 2;
        } else if (codigo == 3) {
            x.Tipo = 1;
            x.Clase = 3;
        } else if (codigo == 12 || codigo == 13) {
            // Tipo stays 0 and Clase is 3, the same kind as a VOR, so an airway end can match this
            // station.
            x.Clase = 3;  // DME or TACAN: an airway may pass it, it is not written
        } else {
            l.Omitidas.Sumar(kOtroTipo);
            return;
        }
        x.Lat = Latitud(f, campos[1]);
        x.Lon = Longitud(f, campos[2]);
        // The frequency field is kept as written, unlike the OurAirports reader, which converts
        // kHz.
        x.Frecuencia = std::string(campos[4]);
        x.Ident = nombres_.Convertir(campos[7]);
        // The name is taken only when every field is present.
        std::string_view nombre = n == total ? campos[total - 1] : std::string_view();
        if (total == campos1100) {
            if (campos[8] != "ENRT") x.Aeropuerto = std::string(campos[8]);
            x.Region = std::string(campos[9]);
        }
        x.Nombre = nombres_.Convertir(QuitarPalabraTipo(nombre));
        // The station is counted as omitted, yet the row is still kept so it can serve as an
        // airway point; whatever writes beacons must skip rows with Tipo 0.
        if (x.Tipo == 0) l.Omitidas.Sumar(kOtroTipo);
        l.Filas.push_back(std::move(x));
    });
}

void Importacion::LeerAwyDat(FuenteLineas& f)
{
    Leidos<TramoLeido>& l = d_->Tramos;
    const Cabecera c = Empezar(f, l, d_->Ciclo, nombres_, {640, 1100});
    // 640: ident lat lon ident lat lon level base top names
    // 1100: ident region kind ident region kind direction level base top names
    const size_t total = c.Version == 640 ? 10 : 11;
    std::string_view campos[11];
    int64_t contador = 0;
    CadaLinea(f, [&](std::string_view linea) {
        Avanzar(f, contador);
        const size_t n = PartirCampos(linea, campos, total);
        if (n < total || f.UltimaSinFin()) FalloLinea(f, "faltan campos");
        TramoLeido t;
        // Version 640 ends carry their own position, with an empty region and kind 0.
        if (total == 10) {
            t.A = {nombres_.Convertir(campos[0]), {}, 0, true, Latitud(f, campos[1]),
                   Longitud(f, campos[2])};
            t.B = {nombres_.Convertir(campos[3]), {}, 0, true, Latitud(f, campos[4]),
                   Longitud(f, campos[5])};
        } else {
            const int ca = Entero(campos[2]), cb = Entero(campos[5]);
            // Each end's kind must be wholly a non-negative whole number, or the row fails.
            if (ca < 0 || cb < 0) FalloLinea(f, "tipo de punto no v\xE1lido");
            t.A = {nombres_.Convertir(campos[0]), std::string(campos[1]), ca, false, 0, 0};
            t.B = {nombres_.Convertir(campos[3]), std::string(campos[4]), cb, false, 0, 0};
            // Only the first character of the direction field is kept; it is not checked against
            // 'N', 'F' or 'B'.
            t.Sentido = campos[6].empty() ? 'N' : campos[6][0];
        }
        // The level band: base and top in hundreds of feet, before the names.
        t.Base = Entero(campos[total - 3]);
        t.Tope = Entero(campos[total - 2]);
        // A bad or inverted band drops both values. For example, base 180 and top 460 are kept,
        // while base 245 and top 100 become -1 and -1.
        if (t.Base < 0 || t.Tope < t.Base) t.Base = t.Tope = -1;
        t.Nombres = nombres_.Convertir(campos[total - 1]);
        l.Filas.push_back(std::move(t));
    });
}

void Importacion::LeerAptDat(FuenteLineas& f)
{
    Leidos<AeropuertoLeido>& l = d_->AeropuertosXp;
    // The empty list with desde 1000 accepts any layout version from 1000 to 1999.
    Empezar(f, l, d_->Ciclo, nombres_, {}, 1000);

    // The airport being read: its header, the datum when given and the sum
    // of its runway ends and helipads for the mean position.
    bool abierto = false, cerrado = false, conDatumLat = false, conDatumLon = false;
    AeropuertoLeido a;
    std::string icao;
    int64_t sumaLat = 0, sumaLon = 0, puntos = 0;
    int32_t datumLat = 0, datumLon = 0;

    // Ends the airport being read. It runs at each new airport header and after "99". The datum is
    // used only when both latitude and longitude were given; otherwise the whole-number mean of
    // the runway ends and helipads. For example, ends at 40000000 and 40001000 give 40000500. With
    // no points at all the airport is counted as omitted.
    auto cerrar = [&] {
        if (!abierto) return;
        abierto = false;
        if (cerrado) {
            l.Omitidas.Sumar(kCerrado);
            return;
        }
        // An icao_code metadata row replaces the identifier taken from the header line.
        if (!icao.empty()) a.Ident = icao;
        if (conDatumLat && conDatumLon) {
            a.Lat = datumLat;
            a.Lon = datumLon;
        } else if (puntos > 0) {
            a.Lat = static_cast<int32_t>(sumaLat / puntos);
            a.Lon = static_cast<int32_t>(sumaLon / puntos);
        } else {
            l.Omitidas.Sumar(kSinPosicion);
            return;
        }
        l.Filas.push_back(std::move(a));
    };
    // Each call adds one point: a runway gives two, a helipad one. A bad coordinate throws.
    auto extremo = [&](std::string_view la, std::string_view lo) {
        sumaLat += Latitud(f, la);
        sumaLon += Longitud(f, lo);
        ++puntos;
    };

    std::string_view linea;
    std::string_view campos[21];
    int64_t contador = 0;
    for (;;) {
        if (!f.Siguiente(linea)) Cortado(f);
        if (EsFinal(linea)) break;
        // Unlike the CadaLinea readers, this counts every line before "99", blank lines included.
        Avanzar(f, contador);
        // Only a few row codes matter; the many others are passed over
        // without splitting the line.
        size_t i = 0;
        while (i < linea.size() && linea[i] == ' ') ++i;
        int codigo = 0;
        size_t cifras = 0;
        // At most five digits are read. A longer number, or digits followed by anything but a
        // space or tab, makes the line skipped below, so "100abc" is not read as a runway.
        while (i < linea.size() && linea[i] >= '0' && linea[i] <= '9' && cifras < 5) {
            codigo = codigo * 10 + (linea[i++] - '0');
            ++cifras;
        }
        if (cifras == 0 || (i < linea.size() && linea[i] != ' ' && linea[i] != '\t')) continue;
        switch (codigo) {
        case 1:
        case 16:
        case 17: {  // land airport, seaplane base, heliport
            cerrar();
            // The header fields are code, elevation, two fields not used here, ident and name. The
            // name may be missing, with five fields accepted.
            const size_t n = PartirCampos(linea, campos, 6);
            if (n < 5 || f.UltimaSinFin()) FalloLinea(f, "faltan campos");
            abierto = true;
            // Resetting every per-airport value here keeps one airport's runways and metadata out
            // of the next.
            a = AeropuertoLeido{};
            icao.clear();
            sumaLat = sumaLon = puntos = 0;
            conDatumLat = conDatumLon = false;
            a.Elevacion = std::string(campos[1]);
            a.Ident = nombres_.Convertir(campos[4]);
            const std::string_view nombre = n == 6 ? campos[5] : std::string_view();
            // A name starting with "[X]" marks the airport closed; cerrar will then count it and
            // drop it.
            cerrado = nombre.substr(0, 3) == "[X]";
            a.Nombre = nombres_.Convertir(nombre);
            break;
        }
        case 100: {  // land runway: both ends
            // Rows that come before the first airport header are ignored.
            if (!abierto) break;
            // A land runway row needs 20 fields; its ends are at fields 9-10 and 18-19.
            if (PartirCampos(linea, campos, 21) < 20) FalloLinea(f, "faltan campos");
            extremo(campos[9], campos[10]);
            extremo(campos[18], campos[19]);
            break;
        }
        case 101: {  // water runway
            if (!abierto) break;
            // A water runway row needs 9 fields; its ends are at fields 4-5 and 7-8.
            if (PartirCampos(linea, campos, 10) < 9) FalloLinea(f, "faltan campos");
            extremo(campos[4], campos[5]);
            extremo(campos[7], campos[8]);
            break;
        }
        case 102: {  // helipad
            if (!abierto) break;
            // A helipad row needs 4 fields; its position is at fields 2-3.
            if (PartirCampos(linea, campos, 5) < 4) FalloLinea(f, "faltan campos");
            extremo(campos[2], campos[3]);
            break;
        }
        case 1302: {  // metadata: key and value
            if (!abierto) break;
            const size_t n = PartirCampos(linea, campos, 3);
            // Short metadata rows are passed over rather than refused. A datum value that does not
            // parse is ignored too, and with only one of the pair set the mean position is used.
            if (n < 3) break;
            if (campos[1] == "datum_lat") {
                if (const auto v = LeerMicrogrados(campos[2], 90)) {
                    datumLat = *v;
                    conDatumLat = true;
                }
            } else if (campos[1] == "datum_lon") {
                if (const auto v = LeerMicrogrados(campos[2], 180)) {
                    datumLon = *v;
                    conDatumLon = true;
                }
            } else if (campos[1] == "icao_code") {
                icao = nombres_.Convertir(campos[2]);
            }
            break;
        }
        default: break;
        }
    }
    // The last airport has no header after it to close it, so it is finished here.
    cerrar();
}
