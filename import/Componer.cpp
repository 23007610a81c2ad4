// From what the readers collected to the texts of the five navigation files:
// choice of source per table, regions, the box, duplicates, and the airways
// chained from their segments with every point findable among the beacons
// and fixes written.
#include "import/DatosImportados.h"

#include "base/Conversion.h"
#include "core/CargaDatos.h"
#include "core/DistanciaRumbo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

// clang-format off
constexpr const char* kSinFijo = " puntos de aerov\355a sin fijo";
constexpr const char* kTramosLeidos = "tramos le\355dos: ";
// clang-format on
constexpr int kMaxTramos = 99;              // the leg count of an airway header has two digits
constexpr double kRadioCoincidencia = 1.0;  // NM within which an airway point is a beacon or fix

// Flat-chart distance in nautical miles of two points in millionths of a
// degree; the differences are taken in those integers first.
double DistanciaAproxNM(int32_t lat1, int32_t lon1, int32_t lat2, int32_t lon2)
{
    return DistanciaPlanaNM((lat2 - lat1) / 1e6, (static_cast<double>(lon2) - lon1) / 1e6,
                            (lat1 + static_cast<double>(lat2)) / 2e6);
}

// The nearest airport to a point, through cells of one degree.
class AeropuertoCercano {
public:
    explicit AeropuertoCercano(const std::vector<AeropuertoLeido>& a) : a_(a)
    {
        for (size_t i = 0; i < a.size(); ++i)
            celdas_[Celda(Fila(a[i].Lat), Columna(a[i].Lon))].push_back(i);
    }

    std::string Ident(int32_t lat, int32_t lon) const
    {
        if (a_.empty()) return {};
        const int f0 = Fila(lat), c0 = Columna(lon);
        double mejor = 1e18;
        const AeropuertoLeido* elegido = nullptr;
        int anillos = -1;  // once one is found, one more ring may hold a nearer one
        // Rings of cells up to ten degrees away; past them a plain walk over
        // every airport is cheaper than ever wider rings.
        constexpr int kAnillos = 10;
        for (int r = 0; r <= kAnillos; ++r) {
            for (int f = f0 - r; f <= f0 + r; ++f) {
                if (f < 0 || f >= 180) continue;
                for (int c = c0 - r; c <= c0 + r; ++c) {
                    if (r > 0 && f != f0 - r && f != f0 + r && c != c0 - r && c != c0 + r) continue;
                    const auto it = celdas_.find(Celda(f, ((c % 360) + 360) % 360));
                    if (it == celdas_.end()) continue;
                    for (const size_t i : it->second) {
                        const double d = DistanciaAproxNM(lat, lon, a_[i].Lat, a_[i].Lon);
                        if (d < mejor) {
                            mejor = d;
                            elegido = &a_[i];
                        }
                    }
                }
            }
            if (elegido && anillos < 0) anillos = r + 1;
            if (elegido && r >= anillos) break;
        }
        if (!elegido || anillos > kAnillos) {  // none near, or the next ring unseen
            for (const AeropuertoLeido& a : a_) {
                const double d = DistanciaAproxNM(lat, lon, a.Lat, a.Lon);
                if (d < mejor) {
                    mejor = d;
                    elegido = &a;
                }
            }
        }
        return elegido->Ident;
    }

private:
    static int Fila(int32_t lat)
    {
        return std::clamp(static_cast<int>(std::floor(lat / 1e6)) + 90, 0, 179);
    }
    static int Columna(int32_t lon)
    {
        return ((static_cast<int>(std::floor(lon / 1e6)) + 180) % 360 + 360) % 360;
    }
    static int Celda(int f, int c) { return f * 360 + c; }

    const std::vector<AeropuertoLeido>& a_;
    std::unordered_map<int, std::vector<size_t>> celdas_;
};

// One line of fields separated by "|" and ended by CR LF. A field never holds
// a separator or a line end, whatever its source wrote.
void Anexar(std::string& s, std::initializer_list<std::string_view> campos)
{
    bool primero = true;
    for (const std::string_view c : campos) {
        if (!primero) s += '|';
        const size_t ini = s.size();
        s.append(c);
        if (c.find_first_of("|\r\n") != std::string_view::npos)
            for (size_t i = ini; i < s.size(); ++i)
                if (s[i] == '|' || s[i] == '\r' || s[i] == '\n') s[i] = ' ';
        primero = false;
    }
    s += "\r\n";
}

std::string Num(int64_t n) { return EnteroTexto(n); }

void AnexarOmisiones(CuentaArchivo& cuenta, const Omisiones& o)
{
    for (const auto& m : o.Motivos) {
        auto it = std::find_if(cuenta.Omitidas.begin(), cuenta.Omitidas.end(),
                               [&](const auto& p) { return p.first == m.first; });
        if (it == cuenta.Omitidas.end()) cuenta.Omitidas.push_back(m);
        else it->second += m.second;
    }
}

std::string Clave(std::string_view ident, int32_t lat)
{
    std::string k(ident);
    k += '|';
    k += Num(lat);
    return k;
}

// Points written to navaids.txt or waypoints.txt, by identifier.
struct PuntoEscrito {
    int32_t Lat, Lon;
};
using IndicePuntos = std::unordered_map<std::string, std::vector<PuntoEscrito>>;

const PuntoEscrito* MasCercano(const IndicePuntos& indice, const std::string& ident, int32_t lat,
                               int32_t lon)
{
    const auto it = indice.find(ident);
    if (it == indice.end()) return nullptr;
    const PuntoEscrito* mejor = nullptr;
    double dm = kRadioCoincidencia;
    for (const PuntoEscrito& p : it->second) {
        const double d = DistanciaAproxNM(lat, lon, p.Lat, p.Lon);
        if (d <= dm) {
            dm = d;
            mejor = &p;
        }
    }
    return mejor;
}

// One airway point as written: identifier and the coordinates of its row.
struct Nodo {
    std::string Ident;
    int32_t Lat, Lon;
};

struct Arista {
    int A, B;
    bool Doble;                // may be flown both ways
    int Base = -1, Tope = -1;  // level band, hundreds of feet; -1 when not given
};

// A trail of an airway: its points and, between each two, the segment.
struct Cadena {
    std::vector<int> Nodos;
    std::vector<size_t> Aristas;
};

// Chains the segments of one airway name into as few trails as possible:
// trails start where an odd number of segments meet (the ends of the
// airway), then whatever loops are left.
std::vector<Cadena> Cadenas(const std::vector<Arista>& aristas, bool dirigidas)
{
    std::unordered_map<int, std::vector<size_t>> salen;
    std::unordered_map<int, int> grado;  // undirected: degree; directed: out minus in
    std::vector<int> orden;              // nodes in order of first appearance
    for (size_t i = 0; i < aristas.size(); ++i) {
        const Arista& a = aristas[i];
        for (const int n : {a.A, a.B})
            if (!salen.count(n)) {
                salen[n];
                orden.push_back(n);
            }
        salen[a.A].push_back(i);
        if (!dirigidas) salen[a.B].push_back(i);
        if (dirigidas) {
            ++grado[a.A];
            --grado[a.B];
        } else {
            ++grado[a.A];
            ++grado[a.B];
        }
    }
    std::vector<bool> usada(aristas.size(), false);
    std::unordered_map<int, size_t> siguiente;  // first edge of the node not yet looked at
    std::vector<Cadena> cadenas;
    auto recorrer = [&](int n) {
        Cadena c{{n}, {}};
        for (;;) {
            auto& lista = salen[n];
            size_t& k = siguiente[n];
            while (k < lista.size() && usada[lista[k]]) ++k;
            if (k == lista.size()) break;
            const Arista& a = aristas[lista[k]];
            usada[lista[k]] = true;
            c.Aristas.push_back(lista[k]);
            n = a.A == n ? a.B : a.A;
            c.Nodos.push_back(n);
        }
        if (c.Nodos.size() > 1) cadenas.push_back(std::move(c));
    };
    for (const int n : orden) {
        const int g = grado[n];
        const bool inicio = dirigidas ? g > 0 : g % 2 != 0;
        for (int veces = dirigidas ? g : 1; inicio && veces > 0; --veces) recorrer(n);
    }
    for (const int n : orden) {
        for (;;) {
            const size_t antes = cadenas.size();
            recorrer(n);
            if (cadenas.size() == antes) break;
        }
    }
    return cadenas;
}

}  // namespace

void Omisiones::Sumar(const std::string& motivo, int64_t n)
{
    for (auto& [m, k] : Motivos)
        if (m == motivo) {
            k += n;
            return;
        }
    Motivos.emplace_back(motivo, n);
}

bool Zona::Contiene(int32_t lat, int32_t lon) const
{
    if (lat < Sur || lat > Norte) return false;
    return Oeste <= Este ? lon >= Oeste && lon <= Este : lon >= Oeste || lon <= Este;
}

std::optional<Zona> ZonaDeTextos(const std::vector<std::string>& textos)
{
    if (textos.size() != 4) return std::nullopt;
    const auto sur = LeerMicrogrados(textos[0], 90), norte = LeerMicrogrados(textos[1], 90);
    const auto oeste = LeerMicrogrados(textos[2], 180), este = LeerMicrogrados(textos[3], 180);
    if (!sur || !norte || !oeste || !este || *sur > *norte) return std::nullopt;
    return Zona{*sur, *norte, *oeste, *este};
}

std::string DetalleAirac(std::string_view ciclo)
{
    if (ciclo.size() != 4 || ciclo.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    const int yy = (ciclo[0] - '0') * 10 + (ciclo[1] - '0');
    const int anio = yy >= 80 ? 1900 + yy : 2000 + yy;  // cycles began in the eighties
    const int numero = (ciclo[2] - '0') * 10 + (ciclo[3] - '0');
    if (numero < 1 || numero > 14) return {};
    // Days since 1970-01-01 of a civil date, and back.
    auto dias = [](int y, int m, int d) {
        y -= m <= 2;
        const int era = y / 400;
        const int yoe = y - era * 400;
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    };
    // Cycles follow each other every 28 days from 2 January 2020 (cycle 2001);
    // a year's first cycle is the first one that starts in it.
    const int referencia = dias(2020, 1, 2);
    const int inicioAnio = dias(anio, 1, 1);
    int k = (inicioAnio - referencia) / 28;
    while (referencia + k * 28 < inicioAnio) ++k;
    while (referencia + (k - 1) * 28 >= inicioAnio) --k;
    const int efectivo = referencia + (k + numero - 1) * 28;
    // civil date of `efectivo`
    const int z = efectivo + 719468;
    const int era = z / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int mes = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (mes <= 2);
    static constexpr const char* kMeses[] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                             "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};
    return std::string(kMeses[mes - 1]) + " " + Num(y);
}

namespace {

// The five files composed one after another from what was read. They share
// the box, the result so far and the source of each file; the airways look
// up the beacons and fixes already written and add the points they miss to
// the fixes.
class Composicion {
public:
    Composicion(const Importacion::Datos& d, const OpcionesImportacion& opciones)
        : d_(d), opciones_(opciones)
    {
    }
    Composicion(const Composicion&) = delete;  // the nearest-airport search points into it
    Composicion& operator=(const Composicion&) = delete;

    ResultadoImportacion Componer()
    {
        Aeropuertos();
        cercano_.emplace(todosAeropuertos_);
        Radioayudas();
        Fijos();
        Aerovias();
        if (d_.Fijos.Hay || d_.Tramos.Hay) {
            r_.Archivos.emplace_back(kArchivoFijos, std::move(textoFijos_));
            r_.Cuentas.push_back(std::move(cuentaFijos_));
            if (d_.Fijos.Hay) origen_.emplace_back(kArchivoFijos, d_.Fijos.Fuentes);
        }
        Pueblos();
        OrdenarComoSeCargan();
        r_.Archivos.emplace_back("NOTICE.txt", Aviso());
        return std::move(r_);
    }

private:
    using Origen = std::vector<std::pair<std::string, std::vector<FuenteUsada>>>;

    bool Dentro(int32_t lat, int32_t lon) const
    {
        return !opciones_.Caja || opciones_.Caja->Contiene(lat, lon);
    }

    // The region column: the airport a point belongs to, else its ICAO
    // region, else the nearest airport read.
    std::string Region(const std::string& aeropuerto, const std::string& icao, int32_t lat,
                       int32_t lon) const
    {
        if (!aeropuerto.empty()) return aeropuerto;
        if (!icao.empty()) return icao;
        return cercano_->Ident(lat, lon);
    }

    void Guardar(CuentaArchivo cuenta, const Omisiones& o, std::string texto,
                 const std::vector<FuenteUsada>& fuentes)
    {
        AnexarOmisiones(cuenta, o);
        r_.Archivos.emplace_back(cuenta.Archivo, std::move(texto));
        origen_.emplace_back(cuenta.Archivo, fuentes);
        r_.Cuentas.push_back(std::move(cuenta));
    }

    // airports.txt: OurAirports where it was read.
    void Aeropuertos()
    {
        const Leidos<AeropuertoLeido>& aps =
            d_.AeropuertosCsv.Hay ? d_.AeropuertosCsv : d_.AeropuertosXp;
        if (!aps.Hay) return;
        CuentaArchivo cuenta{kArchivoAeropuertos, 0, {}, {}};
        AnexarOmisiones(cuenta, aps.Omitidas);
        Omisiones o;
        std::string texto;
        const std::string ciclo = !opciones_.Airac.empty() ? opciones_.Airac : d_.Ciclo;
        if (!ciclo.empty()) Anexar(texto, {"X", ciclo, DetalleAirac(ciclo), ""});
        std::unordered_set<std::string> vistos;
        for (const AeropuertoLeido& a : aps.Filas) {
            if (!NombreUtil(a.Ident)) {
                o.Sumar(kSinNombre);
                continue;
            }
            todosAeropuertos_.push_back(a);
            if (!Dentro(a.Lat, a.Lon)) {
                o.Sumar(kFueraZona);
                continue;
            }
            if (!NombreUtil(a.Nombre)) {
                o.Sumar(kSinNombre);
                continue;
            }
            if (!vistos.insert(a.Ident).second) {
                o.Sumar(kDuplicado);
                continue;
            }
            texto += 'A';
            texto += '|';
            Anexar(texto, {a.Ident, a.Nombre, Num(a.Lat), Num(a.Lon), a.Elevacion});
            ++cuenta.Escritas;
        }
        Guardar(std::move(cuenta), o, std::move(texto), aps.Fuentes);
    }

    // navaids.txt: OurAirports where it was read.
    void Radioayudas()
    {
        const Leidos<RadioayudaLeida>& ras =
            d_.RadioayudasCsv.Hay ? d_.RadioayudasCsv : d_.RadioayudasXp;
        if (!ras.Hay) return;
        CuentaArchivo cuenta{kArchivoRadioayudas, 0, {}, {}};
        AnexarOmisiones(cuenta, ras.Omitidas);
        Omisiones o;
        std::string texto;
        std::unordered_set<std::string> vistos;
        for (const RadioayudaLeida& x : ras.Filas) {
            if (x.Tipo == 0) continue;  // counted as another kind when read
            if (!Dentro(x.Lat, x.Lon)) {
                o.Sumar(kFueraZona);
                continue;
            }
            if (!NombreUtil(x.Ident) || !NombreUtil(x.Nombre)) {
                o.Sumar(kSinNombre);
                continue;
            }
            if (!vistos.insert(Clave(x.Ident, x.Lat)).second) {
                o.Sumar(kDuplicado);
                continue;
            }
            Anexar(texto,
                   {x.Ident, x.Nombre, x.Frecuencia, "x", x.Tipo == 1 ? "1" : "2", "x", Num(x.Lat),
                    Num(x.Lon), "x", Region(x.Aeropuerto, x.Region, x.Lat, x.Lon)});
            balizas_[x.Ident].push_back({x.Lat, x.Lon});
            ++cuenta.Escritas;
        }
        Guardar(std::move(cuenta), o, std::move(texto), ras.Fuentes);
    }

    // The fixes of waypoints.txt; the airways add their own points after them.
    void Fijos()
    {
        if (!d_.Fijos.Hay) return;
        AnexarOmisiones(cuentaFijos_, d_.Fijos.Omitidas);
        Omisiones o;
        std::unordered_set<std::string> vistos;
        for (const FijoLeido& x : d_.Fijos.Filas) {
            if (!Dentro(x.Lat, x.Lon)) {
                o.Sumar(kFueraZona);
                continue;
            }
            if (!NombreUtil(x.Ident)) {
                o.Sumar(kSinNombre);
                continue;
            }
            if (!vistos.insert(Clave(x.Ident, x.Lat)).second) {
                o.Sumar(kDuplicado);
                continue;
            }
            Anexar(textoFijos_,
                   {x.Ident, Num(x.Lat), Num(x.Lon), Region(x.Aeropuerto, x.Region, x.Lat, x.Lon)});
            fijos_[x.Ident].push_back({x.Lat, x.Lon});
            ++cuentaFijos_.Escritas;
        }
        AnexarOmisiones(cuentaFijos_, o);
    }

    // ats.txt: the segments read, chained into airways.
    void Aerovias()
    {
        if (!d_.Tramos.Hay) return;
        CuentaArchivo cuenta{kArchivoAerovias, 0, {}, {}};
        Omisiones o;
        // Positions of the points that later airway files name by identifier,
        // region and kind only.
        std::unordered_map<std::string, std::pair<int32_t, int32_t>> posiciones;
        auto claveTipo = [](std::string_view ident, std::string_view region, int clase) {
            std::string k(ident);
            k += '|';
            k += region;
            k += '|';
            k += Num(clase);
            return k;
        };
        for (const FijoLeido& x : d_.Fijos.Filas)
            posiciones.emplace(claveTipo(x.Ident, x.Region, 11), std::make_pair(x.Lat, x.Lon));
        for (const RadioayudaLeida& x : d_.RadioayudasXp.Filas)
            posiciones.emplace(claveTipo(x.Ident, x.Region, x.Clase), std::make_pair(x.Lat, x.Lon));
        for (const RadioayudaLeida& x : d_.RadioayudasCsv.Filas)
            posiciones.emplace(claveTipo(x.Ident, "", x.Clase), std::make_pair(x.Lat, x.Lon));
        auto situar = [&](ExtremoTramo& e) {
            if (e.ConPosicion) return true;
            auto it = posiciones.find(claveTipo(e.Ident, e.Region, e.Clase));
            if (it == posiciones.end()) return false;
            e.Lat = it->second.first;
            e.Lon = it->second.second;
            return true;
        };

        std::vector<Nodo> nodos;
        std::unordered_map<std::string, int> numeroNodo;
        int64_t agregados = 0;
        // The row an airway point is found at: a beacon, else a fix, of the
        // same identifier within a mile; else a new fix.
        auto nodo = [&](const ExtremoTramo& e) {
            const PuntoEscrito* p = MasCercano(balizas_, e.Ident, e.Lat, e.Lon);
            if (!p) p = MasCercano(fijos_, e.Ident, e.Lat, e.Lon);
            PuntoEscrito punto{e.Lat, e.Lon};
            if (p) {
                punto = *p;
            } else {
                Anexar(textoFijos_,
                       {e.Ident, Num(e.Lat), Num(e.Lon), Region({}, e.Region, e.Lat, e.Lon)});
                fijos_[e.Ident].push_back(punto);
                ++cuentaFijos_.Escritas;
                ++agregados;
            }
            const std::string k = Clave(e.Ident, punto.Lat) + "|" + Num(punto.Lon);
            const auto [it, nuevo] = numeroNodo.emplace(k, static_cast<int>(nodos.size()));
            if (nuevo) nodos.push_back({e.Ident, punto.Lat, punto.Lon});
            return it->second;
        };

        std::map<std::string, std::vector<Arista>> porNombre;
        std::unordered_map<std::string, size_t> aristasVistas;  // position in porNombre
        for (TramoLeido t : d_.Tramos.Filas) {
            if (!situar(t.A) || !situar(t.B)) {
                o.Sumar(kSinPunto);
                continue;
            }
            if (!Dentro(t.A.Lat, t.A.Lon) || !Dentro(t.B.Lat, t.B.Lon)) {
                o.Sumar(kFueraZona);
                continue;
            }
            if (!NombreUtil(t.A.Ident) || !NombreUtil(t.B.Ident)) {
                o.Sumar(kSinNombre);
                continue;
            }
            int a = nodo(t.A), b = nodo(t.B);
            if (a == b) continue;
            if (t.Sentido == 'B') std::swap(a, b);
            const bool doble = t.Sentido != 'F' && t.Sentido != 'B';
            size_t ini = 0;
            while (ini <= t.Nombres.size()) {
                size_t fin = t.Nombres.find('-', ini);
                if (fin == std::string::npos) fin = t.Nombres.size();
                const std::string nombre = t.Nombres.substr(ini, fin - ini);
                ini = fin + 1;
                if (nombre.empty()) continue;
                // A two-way segment is the same either way round; one-way
                // segments in opposite directions are two.
                const std::string k = nombre + "|" + Num(doble ? std::min(a, b) : a) + "|" +
                                      Num(doble ? std::max(a, b) : b) + (doble ? "" : "|>");
                const auto [vista, nueva] = aristasVistas.try_emplace(k, porNombre[nombre].size());
                if (!nueva) {
                    // The same segment of the same airway again (a low and a
                    // high listing): its band takes in both.
                    Arista& x = porNombre[nombre][vista->second];
                    if (x.Base < 0 || t.Base < 0) {
                        x.Base = x.Tope = -1;
                    } else {
                        x.Base = std::min(x.Base, t.Base);
                        x.Tope = std::max(x.Tope, t.Tope);
                    }
                    o.Sumar(kDuplicado);
                    continue;
                }
                porNombre[nombre].push_back({a, b, doble, t.Base, t.Tope});
            }
        }

        std::string texto;
        // Field 1 of each leg: its level band, "BASE-TOP" in hundreds of
        // feet, or "x" when the source gives none.
        auto banda = [](const Arista& a) {
            return a.Base < 0 ? std::string("x") : Num(a.Base) + "-" + Num(a.Tope);
        };
        auto escribir = [&](const std::string& nombre, const std::vector<Arista>& aristas,
                            const std::vector<int>& c, const std::vector<size_t>& tramo) {
            // At most 99 legs an entry; longer chains share their cut points.
            for (size_t ini = 0; ini + 1 < c.size(); ini += kMaxTramos) {
                const size_t fin = std::min(c.size() - 1, ini + kMaxTramos);
                const size_t tramos = fin - ini;
                texto += "A|";
                texto += nombre;
                texto += '|';
                if (tramos < 10) texto += '0';
                texto += Num(static_cast<int64_t>(tramos));
                texto += "\r\n";
                for (size_t k = ini; k < fin; ++k) {
                    const Nodo& p = nodos[static_cast<size_t>(c[k])];
                    const Nodo& q = nodos[static_cast<size_t>(c[k + 1])];
                    Anexar(texto, {banda(aristas[tramo[k]]), p.Ident, Num(p.Lat), Num(p.Lon),
                                   q.Ident, Num(q.Lat), Num(q.Lon)});
                }
                ++cuenta.Escritas;
            }
        };
        for (const auto& [nombre, aristas] : porNombre) {
            std::vector<Arista> dobles, simples;
            for (const Arista& a : aristas) (a.Doble ? dobles : simples).push_back(a);
            for (const Cadena& c : Cadenas(dobles, false)) {
                escribir(nombre, dobles, c.Nodos, c.Aristas);
                escribir(nombre, dobles, {c.Nodos.rbegin(), c.Nodos.rend()},
                         {c.Aristas.rbegin(), c.Aristas.rend()});
            }
            for (const Cadena& c : Cadenas(simples, true))
                escribir(nombre, simples, c.Nodos, c.Aristas);
        }
        cuenta.Nota = kTramosLeidos + Num(static_cast<int64_t>(d_.Tramos.Filas.size()));
        if (agregados > 0) cuentaFijos_.Nota = "de ellos " + Num(agregados) + kSinFijo;
        Guardar(std::move(cuenta), o, std::move(texto), d_.Tramos.Fuentes);
        if (!d_.Fijos.Hay) origen_.emplace_back(kArchivoFijos, d_.Tramos.Fuentes);
    }

    // pueblos.txt
    void Pueblos()
    {
        if (!d_.Pueblos.Hay) return;
        CuentaArchivo cuenta{kArchivoPoblaciones, 0, {}, {}};
        AnexarOmisiones(cuenta, d_.Pueblos.Omitidas);
        Omisiones o;
        std::string texto;
        for (const PuebloLeido& p : d_.Pueblos.Filas) {
            if (!Dentro(p.Lat, p.Lon)) {
                o.Sumar(kFueraZona);
                continue;
            }
            if (!NombreUtil(p.Nombre)) {
                o.Sumar(kSinNombre);
                continue;
            }
            Anexar(texto, {Num(p.Lat), Num(p.Lon), p.Nombre});
            ++cuenta.Escritas;
        }
        Guardar(std::move(cuenta), o, std::move(texto), d_.Pueblos.Fuentes);
    }

    // The files, their counts and their sources in the order the files are loaded.
    void OrdenarComoSeCargan()
    {
        auto posicion = [](const std::string& n) {
            return std::find_if(std::begin(kArchivosNavegacion), std::end(kArchivosNavegacion),
                                [&](const char* o) { return n == o; }) -
                   std::begin(kArchivosNavegacion);
        };
        std::stable_sort(r_.Archivos.begin(), r_.Archivos.end(), [&](const auto& a, const auto& b) {
            return posicion(a.first) < posicion(b.first);
        });
        std::stable_sort(r_.Cuentas.begin(), r_.Cuentas.end(), [&](const auto& a, const auto& b) {
            return posicion(a.Archivo) < posicion(b.Archivo);
        });
        std::stable_sort(origen_.begin(), origen_.end(), [&](const auto& a, const auto& b) {
            return posicion(a.first) < posicion(b.first);
        });
    }

    // NOTICE.txt: each file with the sources it came from and their licences.
    std::string Aviso() const
    {
        std::string aviso;
        Anexar(aviso, {"Datos de navegaci\xF3n importados con navirox-cli importar"});
        Anexar(aviso, {"=========================================================="});
        Anexar(aviso, {""});
        Anexar(aviso, {"Cada archivo conserva la licencia de su fuente:"});
        for (const auto& [archivo, fuentes] : origen_) {
            Anexar(aviso, {""});
            for (const FuenteUsada& f : fuentes) {
                // A name from the system may be UTF-8 already (not on Windows).
                Anexar(aviso, {archivo + " <- " + Cp1252DeUtf8(f.Archivo)});
                if (!f.Licencia.empty()) Anexar(aviso, {"    " + f.Licencia});
            }
        }
        Anexar(aviso, {""});
        // clang-format off
        Anexar(aviso, {"Cambios: nombres en may\xFAsculas y en Windows-1252, filas sin "
                       "posici\xF3n o sin nombre omitidas, tramos de aerov\355a encadenados en "
                       "aerov\355as."});
        // clang-format on
        Anexar(aviso, {"Estos datos no sirven para la navegaci\xF3n real."});
        return Utf8DeCp1252(aviso);  // read by people, in any editor
    }

    const Importacion::Datos& d_;
    const OpcionesImportacion& opciones_;
    ResultadoImportacion r_;
    Origen origen_;                                  // the sources of each file written
    std::vector<AeropuertoLeido> todosAeropuertos_;  // every airport read, for the regions
    std::optional<AeropuertoCercano> cercano_;
    IndicePuntos balizas_, fijos_;
    std::string textoFijos_;
    CuentaArchivo cuentaFijos_{kArchivoFijos, 0, {}, {}};
};

}  // namespace

ResultadoImportacion Importacion::Componer() { return Composicion(*d_, opciones_).Componer(); }
