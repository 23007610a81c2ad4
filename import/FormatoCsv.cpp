// Readers of the OurAirports CSV files (airports.csv, navaids.csv) and of the
// town lists: GeoNames place files and FlightGear's poi.dat.
#include "import/DatosImportados.h"
#include "import/ErrorImportacion.h"

#include "base/Conversion.h"

#include <charconv>

namespace {

// Reads the records of a CSV file: fields separated by commas, a field in
// double quotes may hold commas, doubled quotes and line ends.
class LectorCsv {
public:
    explicit LectorCsv(FuenteLineas& f) : f_(f) {}

    bool Siguiente(std::vector<std::string>& campos)
    {
        campos.clear();
        std::string_view linea;
        do {
            if (!f_.Siguiente(linea)) return false;
        } while (linea.empty());
        std::string campo;
        bool entreComillas = false, citado = false;
        for (;;) {
            for (size_t i = 0; i < linea.size(); ++i) {
                const char c = linea[i];
                if (entreComillas) {
                    if (c != '"') {
                        campo += c;
                    } else if (i + 1 < linea.size() && linea[i + 1] == '"') {
                        campo += '"';
                        ++i;
                    } else {
                        entreComillas = false;
                    }
                } else if (c == '"' && !citado && campo.empty()) {
                    entreComillas = citado = true;
                } else if (c == ',') {
                    campos.push_back(std::move(campo));
                    campo.clear();
                    citado = false;
                } else {
                    campo += c;
                }
            }
            if (!entreComillas) break;
            // A quoted field goes on over the line end.
            if (!f_.Siguiente(linea))
                throw ErrorImportacion(f_.Nombre(), f_.NumeroLinea(),
                                       "el archivo est\xE1 cortado: faltan las comillas de cierre");
            campo += '\n';
        }
        campos.push_back(std::move(campo));
        return true;
    }

private:
    FuenteLineas& f_;
};

// Columns of a CSV file found by the names of its header line.
class Columnas {
public:
    Columnas(FuenteLineas& f, LectorCsv& lector) : f_(f)
    {
        if (!lector.Siguiente(nombres_)) FalloLinea(f, "el archivo est\xE1 vac\xEDo");
    }

    size_t Indice(std::string_view nombre) const
    {
        for (size_t i = 0; i < nombres_.size(); ++i)
            if (nombres_[i] == nombre) return i;
        throw ErrorImportacion(f_.Nombre(), 1, "falta la columna " + std::string(nombre));
    }

    size_t Cuenta() const { return nombres_.size(); }

private:
    FuenteLineas& f_;
    std::vector<std::string> nombres_;
};

// Whole number at the start of a text ("385", "385.5" -> 385); -1 when none.
int64_t EnteroInicial(std::string_view t)
{
    int64_t v = -1;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : -1;
}

bool Coordenadas(std::string_view la, std::string_view lo, int32_t& lat, int32_t& lon)
{
    const auto a = LeerMicrogrados(la, 90);
    const auto b = LeerMicrogrados(lo, 180);
    if (!a || !b) return false;
    lat = *a;
    lon = *b;
    return true;
}

bool EnBlancoLinea(std::string_view linea)
{
    return linea.find_first_not_of(" \t") == std::string_view::npos;
}

// clang-format off
constexpr const char* kLicenciaOurAirports =
    "OurAirports (ourairports.com): dominio p\372blico.";
// clang-format on

// An OurAirports CSV file: its header line read for the columns, and its name
// and licence noted among the sources of the rows it fills.
class ArchivoOurAirports {
public:
    template <class Fila>
    ArchivoOurAirports(FuenteLineas& f, Leidos<Fila>& l) : f_(f), lector_(f), columnas_(f, lector_)
    {
        l.Hay = true;
        l.Fuentes.push_back({NombreArchivo(f.Nombre()), kLicenciaOurAirports});
    }

    size_t Indice(std::string_view nombre) const { return columnas_.Indice(nombre); }

    // The next record, which must have every column of the header; `avanzar`
    // runs as each is read. False at the end of the file.
    template <class Avance>
    bool Siguiente(std::vector<std::string>& campos, Avance&& avanzar)
    {
        if (!lector_.Siguiente(campos)) return false;
        avanzar();
        if (campos.size() < columnas_.Cuenta()) FalloLinea(f_, "faltan campos");
        return true;
    }

private:
    FuenteLineas& f_;
    LectorCsv lector_;
    Columnas columnas_;
};

}  // namespace

void Importacion::LeerAeropuertosCsv(FuenteLineas& f)
{
    Leidos<AeropuertoLeido>& l = d_->AeropuertosCsv;
    ArchivoOurAirports archivo(f, l);
    const size_t cIdent = archivo.Indice("ident"), cTipo = archivo.Indice("type"),
                 cNombre = archivo.Indice("name"), cLat = archivo.Indice("latitude_deg"),
                 cLon = archivo.Indice("longitude_deg"), cElev = archivo.Indice("elevation_ft");
    std::vector<std::string> c;
    int64_t contador = 0;
    while (archivo.Siguiente(c, [&] { Avanzar(f, contador); })) {
        const std::string& tipo = c[cTipo];
        if (tipo == "closed") {
            l.Omitidas.Sumar(kCerrado);
            continue;
        }
        if (tipo != "large_airport" && tipo != "medium_airport" && tipo != "small_airport" &&
            tipo != "seaplane_base" && tipo != "heliport") {
            l.Omitidas.Sumar(kOtroTipo);
            continue;
        }
        AeropuertoLeido a;
        if (!Coordenadas(c[cLat], c[cLon], a.Lat, a.Lon)) {
            l.Omitidas.Sumar(kSinPosicion);
            continue;
        }
        a.Ident = nombres_.Convertir(c[cIdent]);
        a.Nombre = nombres_.Convertir(c[cNombre]);
        const int64_t elevacion = EnteroInicial(c[cElev]);
        a.Elevacion = c[cElev].empty()                          ? "0"
                      : c[cElev].find('.') == std::string::npos ? c[cElev]
                                                                : EnteroTexto(elevacion);
        l.Filas.push_back(std::move(a));
    }
}

void Importacion::LeerRadioayudasCsv(FuenteLineas& f)
{
    Leidos<RadioayudaLeida>& l = d_->RadioayudasCsv;
    ArchivoOurAirports archivo(f, l);
    const size_t cIdent = archivo.Indice("ident"), cTipo = archivo.Indice("type"),
                 cNombre = archivo.Indice("name"), cFrec = archivo.Indice("frequency_khz"),
                 cLat = archivo.Indice("latitude_deg"), cLon = archivo.Indice("longitude_deg"),
                 cAeropuerto = archivo.Indice("associated_airport");
    std::vector<std::string> c;
    int64_t contador = 0;
    while (archivo.Siguiente(c, [&] { Avanzar(f, contador); })) {
        const std::string& tipo = c[cTipo];
        RadioayudaLeida x;
        if (tipo == "VOR" || tipo == "VOR-DME" || tipo == "VORTAC") {
            x.Tipo = 1;
            x.Clase = 3;
        } else if (tipo == "NDB" || tipo == "NDB-DME") {
            x.Tipo = 2;
            x.Clase = 2;
        } else {
            l.Omitidas.Sumar(kOtroTipo);
            continue;
        }
        if (!Coordenadas(c[cLat], c[cLon], x.Lat, x.Lon)) {
            l.Omitidas.Sumar(kSinPosicion);
            continue;
        }
        // VOR frequencies in tens of kHz (115600 kHz -> 11560), NDB in kHz.
        const int64_t khz = EnteroInicial(c[cFrec]);
        if (khz >= 0) x.Frecuencia = EnteroTexto(x.Tipo == 1 ? khz / 10 : khz);
        x.Ident = nombres_.Convertir(c[cIdent]);
        x.Nombre = nombres_.Convertir(QuitarPalabraTipo(c[cNombre]));
        x.Aeropuerto = nombres_.Convertir(c[cAeropuerto]);
        l.Filas.push_back(std::move(x));
    }
}

void Importacion::LeerPueblos(FuenteLineas& f)
{
    Leidos<PuebloLeido>& l = d_->Pueblos;
    l.Hay = true;
    std::string_view linea;
    if (!f.Siguiente(linea)) return;
    const bool geonames = linea.find('\t') != std::string_view::npos;
    std::string licencia = geonames ? "GeoNames (geonames.org): Creative Commons Attribution 4.0 "
                                      "(CC BY 4.0). Atribuci\xF3n: GeoNames."
                                    : std::string();
    int64_t contador = 0;
    do {
        Avanzar(f, contador);
        if (EnBlancoLinea(linea)) continue;
        if (geonames) {
            // geonameid, name, asciiname, alternatenames, latitude, longitude,
            // feature class, feature code, country, cc2, admin1-4, population...
            // A whole row has 19 columns: fewer is a file cut in the middle.
            std::string_view c[19];
            size_t n = 0;
            size_t ini = 0;
            while (n < 19) {
                const size_t p = linea.find('\t', ini);
                c[n++] = linea.substr(ini, p == std::string_view::npos ? p : p - ini);
                if (p == std::string_view::npos) break;
                ini = p + 1;
            }
            if (n < 19) FalloLinea(f, "faltan campos");
            if (c[6] != "P") {
                l.Omitidas.Sumar(kOtroTipo);
                continue;
            }
            if (opciones_.PoblacionMinima > 0 && EnteroInicial(c[14]) < opciones_.PoblacionMinima) {
                l.Omitidas.Sumar(kPocaPoblacion);
                continue;
            }
            PuebloLeido p;
            if (!Coordenadas(c[4], c[5], p.Lat, p.Lon)) FalloLinea(f, "coordenadas no v\xE1lidas");
            p.Nombre = nombres_.Convertir(c[1]);
            // Without transliteration a name in another script can still
            // have its Latin spelling.
            if (!NombreUtil(p.Nombre)) p.Nombre = nombres_.Convertir(c[2]);
            l.Filas.push_back(std::move(p));
        } else {
            // poi.dat: "# ..." comments (one states the licence), then
            // "kind latitude longitude name"; 12 city, 13 town, 14 village.
            if (linea[0] == '#') {
                if (licencia.empty() && linea.find("licen") != std::string_view::npos)
                    licencia = nombres_.Texto(linea.substr(1));
                if (licencia.empty() && linea.find("ODbL") != std::string_view::npos)
                    licencia = nombres_.Texto(linea.substr(1));
                continue;
            }
            std::string_view c[4];
            if (PartirCampos(linea, c, 4) < 4) FalloLinea(f, "faltan campos");
            if (c[0] != "12" && c[0] != "13" && c[0] != "14") {
                l.Omitidas.Sumar(kOtroTipo);
                continue;
            }
            PuebloLeido p;
            if (!Coordenadas(c[1], c[2], p.Lat, p.Lon)) FalloLinea(f, "coordenadas no v\xE1lidas");
            p.Nombre = nombres_.Convertir(c[3]);
            l.Filas.push_back(std::move(p));
        }
    } while (f.Siguiente(linea));
    l.Fuentes.push_back({NombreArchivo(f.Nombre()), licencia});
}
