#include "route/TextoRuta.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/Coordenadas.h"
#include "core/DistanciaRumbo.h"
#include "route/BuscaPuntos.h"
#include "route/CabeceraVuelo.h"
#include "route/InsercionAerovia.h"
#include "route/PuntoCoordenadas.h"

#include <algorithm>

namespace {

bool SoloDigitos(std::string_view t)
{
    if (t.empty()) return false;
    for (char ch : t)
        if (!EsDigito(ch)) return false;
    return true;
}

// Blanks, tabs, line ends and every other control byte separate elements.
std::vector<std::string> Elementos(std::string_view texto)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && static_cast<unsigned char>(texto[i]) <= 0x20) ++i;
        const size_t ini = i;
        while (i < texto.size() && static_cast<unsigned char>(texto[i]) > 0x20) ++i;
        if (i > ini) r.push_back(MayusculasCp1252(texto.substr(ini, i - ini)));
    }
    return r;
}

// The first airport whose identifier is `ident`, through the header's
// look-up; a row whose coordinates are not numbers is passed over.
std::optional<RegistroAeropuerto> Aeropuerto(const TablaTexto& t, std::string_view ident)
{
    if (ident.empty()) return std::nullopt;
    for (int32_t f = BuscarAeropuerto(t, ident); f > 0; f = BuscarAeropuerto(t, ident, f + 1)) {
        if (!LeerEntero(t.Campo(f, ColAeropuerto::Latitud)) ||
            !LeerEntero(t.Campo(f, ColAeropuerto::Longitud)))
            continue;
        RegistroAeropuerto a;
        LeerAeropuerto(t, f, a);
        return a;
    }
    return std::nullopt;
}

// An airport element: the code, then perhaps a time of 4 or 6 digits and a
// "/RWY". The code as written is tried first, since some airfield codes end
// in digits.
std::optional<RegistroAeropuerto> ElementoAeropuerto(const TablaTexto& t, std::string_view el)
{
    const std::string_view codigo = el.substr(0, el.find('/'));
    if (auto a = Aeropuerto(t, codigo)) return a;
    for (const size_t n : {size_t{4}, size_t{6}})
        if (codigo.size() > n && SoloDigitos(codigo.substr(codigo.size() - n)))
            if (auto a = Aeropuerto(t, codigo.substr(0, codigo.size() - n))) return a;
    return std::nullopt;
}

bool EsLetra(char ch) { return ch >= 'A' && ch <= 'Z'; }

bool EsHora(std::string_view el) { return (el.size() == 4 || el.size() == 6) && SoloDigitos(el); }

struct Nivel {
    std::optional<std::string> Centenas;  // hundreds of feet
    bool VFR = false;
};

// Reads "digits" of exactly n digits at `t`, moving past them.
bool Cifras(std::string_view& t, size_t n, std::string& out)
{
    if (t.size() < n || !SoloDigitos(t.substr(0, n))) return false;
    out = std::string(t.substr(0, n));
    t.remove_prefix(n);
    return true;
}

// Tens of metres as hundreds of feet, three digits at least.
std::string CentenasDeMetros(const std::string& decametros)
{
    const int64_t v = RedondearPar(TextoAEntero(decametros) * 10 / 0.3048 / 100);
    std::string s = EnteroTexto(v);
    return s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
}

// A whole speed and level group, or nothing.
std::optional<Nivel> VelocidadNivel(std::string_view t)
{
    std::string v;
    const char vel = t.empty() ? ' ' : t[0];
    t.remove_prefix(t.empty() ? 0 : 1);
    if (!((vel == 'N' || vel == 'K') ? Cifras(t, 4, v) : vel == 'M' ? Cifras(t, 3, v) : false))
        return std::nullopt;
    Nivel n;
    if (t == "VFR") {
        n.VFR = true;
        return n;
    }
    if (t.size() < 2) return std::nullopt;
    const char tipo = t[0];
    t.remove_prefix(1);
    std::string cifras;
    if (tipo == 'F') {
        if (!t.empty() && t[0] == 'L') t.remove_prefix(1);  // "FL350" of the report's message
        if (!Cifras(t, 3, cifras)) return std::nullopt;
        n.Centenas = cifras;
    } else if (tipo == 'A') {
        if (!Cifras(t, 3, cifras)) return std::nullopt;
        n.Centenas = cifras;
        n.VFR = true;
    } else if (tipo == 'S' || tipo == 'M') {
        if (!Cifras(t, 4, cifras)) return std::nullopt;
        n.Centenas = CentenasDeMetros(cifras);
        n.VFR = tipo == 'M';  // a metric altitude, as A is in feet
    } else {
        return std::nullopt;
    }
    if (!t.empty()) return std::nullopt;
    return n;
}

// A coordinate element: 40N003W, 4030N00340W or 403012N0034018W. The point
// is made as the coordinates dialog makes it, named by the element itself.
std::optional<PuntoRuta> PuntoDeCoordenadas(const std::string& el)
{
    size_t n = 0;  // digits per latitude part: 2, 4 or 6
    if (el.size() == 7) n = 2;
    else if (el.size() == 11) n = 4;
    else if (el.size() == 15) n = 6;
    else return std::nullopt;
    const std::string_view t(el);
    const std::string_view lat = t.substr(0, n), lon = t.substr(n + 1, n + 1);
    const char hlat = t[n], hlon = t[2 * n + 2];
    if (!SoloDigitos(lat) || !SoloDigitos(lon) || (hlat != 'N' && hlat != 'S') ||
        (hlon != 'E' && hlon != 'W'))
        return std::nullopt;
    auto parte = [](std::string_view s, size_t k) {
        return k < s.size() ? std::string(s.substr(k, 2)) : std::string("0");
    };
    // Minutes and seconds below 60, as written in flight plans.
    for (size_t k = 2; k < n; k += 2)
        if (TextoAEntero(parte(lat, k)) >= 60 || TextoAEntero(parte(lon, k + 1)) >= 60)
            return std::nullopt;
    // On the globe: 9030N is past the pole, 18001E past the antimeridian.
    auto segundos = [&](std::string_view s, size_t g) {
        return TextoAEntero(s.substr(0, g)) * 3600 + TextoAEntero(parte(s, g)) * 60 +
               TextoAEntero(parte(s, g + 2));
    };
    if (segundos(lat, 2) > 90 * 3600 || segundos(lon, 3) > 180 * 3600) return std::nullopt;
    CamposCoordenadas c{el,
                        std::string(1, hlat),
                        std::string(lat.substr(0, 2)),
                        parte(lat, 2),
                        parte(lat, 4),
                        std::string(1, hlon),
                        std::string(lon.substr(0, 3)),
                        parte(lon, 3),
                        parte(lon, 5)};
    return ComprobarCoordenadas(c).Punto;
}

// Route identifier of a town as it can be written in a text: blanks as "_".
std::string SinBlancos(std::string s)
{
    for (char& ch : s)
        if (ch == ' ') ch = '_';
    return s;
}

// Towns named `el` by their whole name or their route identifier.
std::vector<PuntoRuta> Poblaciones(const TablaTexto& t, const std::string& el)
{
    std::vector<PuntoRuta> r;
    for (int32_t f = 1; f <= t.Cuenta(); ++f) {
        const std::string_view nombre = t.Campo(f, ColPoblacion::Nombre);
        // Only a name of the element's length, or one whose first five
        // characters can be the element, is turned into capitals.
        if (nombre.size() != el.size() && el.size() != std::min<size_t>(5, nombre.size())) continue;
        const std::string n = SinBlancos(MayusculasCp1252(nombre));
        if (n != el && n.substr(0, 5) != el) continue;
        if (!LeerEntero(t.Campo(f, ColPoblacion::Latitud)) ||
            !LeerEntero(t.Campo(f, ColPoblacion::Longitud)))
            continue;
        r.push_back(PuntoDePoblacion(EntradaDePoblacion(t, f)));
    }
    return r;
}

bool ExisteAerovia(const TablaTexto& t, std::string_view nombre)
{
    for (int32_t f = 1; f <= t.Cuenta(); ++f)
        if (NombreCompletoAerovia(t.Campo(f, ColAerovia::Descripcion)) == nombre) return true;
    return false;
}

// Whether an element is only there to be skipped when looking for the first
// and last element of the route proper.
bool EsRelleno(const std::string& x)
{
    return x == "DCT" || x == "SID" || x == "STAR" || VelocidadNivel(x).has_value();
}

class Lector {
public:
    Lector(const Estado& e, const Cabecera& c, RutaLeida& r) : e_(e), vfr_(c.VFR), r_(r) {}

    void Leer(const std::vector<std::string>& el)
    {
        size_t ini = 0, fin = el.size();
        if (fin > 0 && (r_.Salida = ElementoAeropuerto(e_.Aeropuertos, el[0]))) {
            r_.Procedimientos.PistaSalida = PistaDeElemento(el[0]);
            ini = 1;
            if (ini < fin && EsHora(el[ini])) ++ini;
        }
        if (fin > ini) {
            // The destination may be followed by its time.
            const size_t ultimo = fin - 1 > ini && EsHora(el[fin - 1]) ? fin - 2 : fin - 1;
            if ((r_.Destino = ElementoAeropuerto(e_.Aeropuertos, el[ultimo]))) {
                r_.Procedimientos.PistaDestino = PistaDeElemento(el[ultimo]);
                fin = ultimo;
            }
        }
        if (r_.Salida) anterior_ = PosicionDeTextos(r_.Salida->Latitud, r_.Salida->Longitud);
        else if (!e_.Ruta.empty())
            anterior_ =
                PosicionDeTextos(e_.Ruta.back()[ColRuta::Latitud], e_.Ruta.back()[ColRuta::Longitud]);
        else if (!e_.Salida.Latitud.empty())
            anterior_ = PosicionDeTextos(e_.Salida.Latitud, e_.Salida.Longitud);
        // The route proper: what lies between the fillers at both ends.
        size_t primero = ini, ultimo = fin;
        while (primero < fin && EsRelleno(el[primero])) ++primero;
        while (ultimo > primero && EsRelleno(el[ultimo - 1])) --ultimo;
        for (size_t i = ini; i < fin; ++i) {
            const std::string& x = el[i];
            if (x == "DCT" || x == "SID" || x == "STAR") continue;
            if (const auto n = VelocidadNivel(x)) {
                Aplicar(*n);
                continue;
            }
            if ((i == primero || i + 1 == ultimo) && Procedimiento(x, i == primero, i + 1 == ultimo))
                continue;
            // An airway needs the exit after it; a name that is also a point
            // is read as a point when the airway does not join.
            if (i + 1 < fin && ExisteAerovia(e_.Aerovias, x)) {
                const std::string salida = PuntoDe(el[i + 1]);
                const bool une = Aerovia(x, salida);
                if (une || Candidatos(x).empty()) {
                    ++i;
                    if (une) {
                        if (!AplicarGrupo(el[i]))
                            r_.Fallos.push_back({FalloRuta::Desconocido, el[i], "", ""});
                        continue;
                    }
                    // The exit is still a point of the route, reached direct.
                    r_.Fallos.push_back(
                        {FalloRuta::AeroviaNoEnlaza, x,
                         r_.Filas.empty() ? "" : r_.Filas.back()[ColRuta::Ident], salida});
                    if (!EsGrupoValido(el[i])) {
                        r_.Fallos.push_back({FalloRuta::Desconocido, el[i], "", ""});
                        continue;
                    }
                    if (Punto(salida)) AplicarGrupo(el[i]);
                    continue;
                }
            }
            if (!EsGrupoValido(x) || !Punto(PuntoDe(x))) {
                r_.Fallos.push_back({FalloRuta::Desconocido, x, "", ""});
                continue;
            }
            AplicarGrupo(x);
        }
        // A change given after the last point has no leg left to fly.
        if (r_.Niveles.size() > r_.Filas.size()) r_.Niveles.resize(r_.Filas.size());
    }

private:
    // The point part of POINT/GROUP.
    static std::string PuntoDe(const std::string& x) { return x.substr(0, x.find('/')); }

    // The runway after an airport's "/", or nothing.
    static std::string PistaDeElemento(const std::string& x)
    {
        const size_t barra = x.find('/');
        if (barra == std::string::npos) return "";
        return PistaDeTexto(std::string_view(x).substr(barra + 1)).value_or("");
    }

    // Whether the group after "/", when there is one, is a group.
    static bool EsGrupoValido(const std::string& x)
    {
        const size_t barra = x.find('/');
        return barra == std::string::npos ||
               VelocidadNivel(std::string_view(x).substr(barra + 1)).has_value();
    }

    // The group after "/", when there is one, for the point just read: false
    // when it is not a group.
    bool AplicarGrupo(const std::string& x)
    {
        const size_t barra = x.find('/');
        if (barra == std::string::npos) return true;
        const auto n = VelocidadNivel(std::string_view(x).substr(barra + 1));
        if (n) Aplicar(*n);
        return n.has_value();
    }

    // The first group is the flight's; a later one changes the level from the
    // point it is written at, or else from the last point read (the first
    // point when none was).
    void Aplicar(const Nivel& n)
    {
        if (n.VFR) vfr_ = true;  // towns are searched from then on
        if (!primerGrupo_) {
            primerGrupo_ = true;
            r_.Nivel = n.Centenas;
            r_.VFR = n.VFR;
            return;
        }
        if (!n.Centenas) return;
        const size_t fila = r_.Filas.empty() ? 0 : r_.Filas.size() - 1;
        if (r_.Niveles.size() <= fila) r_.Niveles.resize(fila + 1);
        r_.Niveles[fila] = *n.Centenas;
    }

    // A departure (at the start) or arrival (at the end) procedure: a
    // well-formed name that the database does not know otherwise.
    bool Procedimiento(const std::string& x, bool alPrincipio, bool alFinal)
    {
        if (!EsNombreProcedimiento(x) || !Candidatos(x).empty() || ExisteAerovia(e_.Aerovias, x))
            return false;
        // A lone procedure between two airports (or after a destination only)
        // is taken as the departure's unless only a destination is named.
        const bool llegada = !alPrincipio || (alFinal && !r_.Salida && r_.Destino);
        (llegada ? r_.Procedimientos.Star : r_.Procedimientos.Sid) = x;
        return true;
    }
    // Points named `id`: towns first in a VFR flight, then beacons and fixes.
    std::vector<PuntoRuta> Candidatos(const std::string& id) const
    {
        std::vector<PuntoRuta> c;
        if (vfr_) c = Poblaciones(e_.Poblaciones, id);
        if (c.empty()) c = BuscarRadioayudas(e_.Radioayudas, id);
        return c;
    }

    bool Punto(const std::string& id)
    {
        std::vector<PuntoRuta> c;
        if (auto p = PuntoDeCoordenadas(id)) c.push_back(*p);
        else c = Candidatos(id);
        if (c.empty()) return false;
        size_t mejor = 0;
        if (anterior_ && c.size() > 1) {
            double menor = 0;
            for (size_t k = 0; k < c.size(); ++k) {
                const auto p = PosicionDeTextos(c[k][ColRuta::Latitud], c[k][ColRuta::Longitud]);
                if (!p) continue;
                const double d = Lejania(*anterior_, *p);
                if (k == 0 || d < menor) {
                    menor = d;
                    mejor = k;
                }
            }
        }
        const PuntoRuta& p = c[mejor];
        Agregar({p[0], p[1], p[2], p[3], p[4], p[5], p[6], ""});
        return true;
    }

    void Agregar(FilaRuta f)
    {
        anterior_ = PosicionDeTextos(f[ColRuta::Latitud], f[ColRuta::Longitud]);
        r_.Filas.push_back(std::move(f));
    }

    // The stretch of airway `nombre` from the last row read to `salida`, in
    // either direction, from the first airway row of that name that holds
    // both; false when none does.
    bool Aerovia(const std::string& nombre, const std::string& salida)
    {
        const std::string desde = r_.Filas.empty() ? "" : r_.Filas.back()[ColRuta::Ident];
        const TablaTexto& t = e_.Aerovias;
        for (int32_t f = 1; f <= t.Cuenta() && !desde.empty(); ++f) {
            if (NombreCompletoAerovia(t.Campo(f, ColAerovia::Descripcion)) != nombre) continue;
            const std::vector<PuntoAerovia> pts = PuntosDeAerovia(t, f);
            const auto tramo = TramoDeTexto(pts, desde, salida);
            if (!tramo) continue;
            const auto [entrada, fin] = *tramo;
            const std::string ats = NombreAerovia(t.Campo(f, ColAerovia::Descripcion));
            r_.Filas.back()[ColRuta::ATS] = ats;
            const int paso = fin > entrada ? 1 : -1;
            for (size_t k = entrada + paso;; k += paso) {
                const int32_t fila = FilaDeRadioayuda(e_.Radioayudas, pts[k].Ident, pts[k].Latitud);
                if (fila == 0) r_.Fallos.push_back({FalloRuta::Desconocido, pts[k].Ident, "", ""});
                else Agregar(FilaDeTramo(e_.Radioayudas, fila, ats));
                if (k == fin) break;
            }
            // The leg after the exit is not on the airway.
            r_.Filas.back()[ColRuta::ATS].clear();
            return true;
        }
        return false;
    }

    const Estado& e_;
    bool vfr_;
    RutaLeida& r_;
    std::optional<PosicionGrados> anterior_;
    bool primerGrupo_ = false;
};

// An element as the message shows it: long ones are cut.
// Escaped: the element may hold control characters of a pasted text.
std::string Mostrado(const std::string& t)
{
    return TextoVisible(t.size() > 30 ? t.substr(0, 30) + "..." : t);
}

}  // namespace

RutaLeida LeerTextoRuta(const Estado& e, const Cabecera& c, std::string_view texto)
{
    RutaLeida r;
    const std::vector<std::string> el = Elementos(texto);
    if (el.size() > kMaxElementosRuta) {
        r.Fallos.push_back({FalloRuta::Demasiados, "", "", ""});
        return r;
    }
    Lector(e, c, r).Leer(el);
    return r;
}

std::string MensajeFallosRuta(const std::vector<FalloRuta>& fallos)
{
    if (fallos.empty()) return "";
    std::string desconocidos, aerovias;
    for (const FalloRuta& f : fallos) {
        if (f.Tipo == FalloRuta::Demasiados)
            return "La ruta tiene m\xE1s de " + EnteroTexto(kMaxElementosRuta) +
                   " elementos y no se ha le\355do.";
        if (f.Tipo == FalloRuta::Desconocido) {
            desconocidos += (desconocidos.empty() ? " " : ", ") + Mostrado(f.Elemento);
        } else {
            aerovias += (aerovias.empty() ? " " : ", ") + Mostrado(f.Elemento) +
                        (f.Desde.empty() ? " sin punto anterior" : " de " + Mostrado(f.Desde)) +
                        " a " + Mostrado(f.Hasta);
        }
    }
    std::string m = "No se ha podido leer toda la ruta.";
    if (!desconocidos.empty()) m += "\nPuntos o elementos desconocidos:" + desconocidos;
    if (!aerovias.empty()) m += "\nAerov\355as que no enlazan con el punto anterior:" + aerovias;
    return m;
}

bool EsNombreProcedimiento(std::string_view t)
{
    size_t letras = 0;
    while (letras < t.size() && EsLetra(t[letras])) ++letras;
    if (letras < 2 || letras > 6 || letras == t.size() || !EsDigito(t[letras])) return false;
    const std::string_view resto = t.substr(letras + 1);
    return resto.empty() || (resto.size() == 1 && EsLetra(resto[0]) && t.size() <= 7);
}

std::optional<std::string> PistaDeTexto(std::string_view t)
{
    if (t.substr(0, 2) == "RW") t.remove_prefix(2);
    size_t cifras = 0;
    while (cifras < t.size() && EsDigito(t[cifras])) ++cifras;
    if (cifras < 1 || cifras > 2) return std::nullopt;
    const std::string_view lado = t.substr(cifras);
    if (lado.size() > 1 || (lado.size() == 1 && lado != "L" && lado != "C" && lado != "R"))
        return std::nullopt;
    const int32_t numero = TextoAEntero(t.substr(0, cifras));
    if (numero < 1 || numero > 36) return std::nullopt;
    return std::string(numero < 10 ? "0" : "") + EnteroTexto(numero) + std::string(lado);
}

std::optional<std::string> PreguntaAeropuertosRuta(const RutaLeida& r, const Cabecera& c)
{
    auto distinto = [](const std::optional<RegistroAeropuerto>& a, const std::string& campo) {
        return a && !campo.empty() && a->Ident != campo;
    };
    if (!distinto(r.Salida, c.ApSalida) && !distinto(r.Destino, c.ApDestino)) return std::nullopt;
    auto nombre = [](const std::string& ident) { return ident.empty() ? std::string("?") : ident; };
    return "La ruta va de " + nombre(r.Salida ? r.Salida->Ident : "") + " a " +
           nombre(r.Destino ? r.Destino->Ident : "") + " y el vuelo, de " + nombre(c.ApSalida) +
           " a " + nombre(c.ApDestino) + ".\n\xBF" "A\xF1" "adir sus puntos a la ruta de todos modos?";
}

void AplicarRutaLeida(const RutaLeida& r, Estado& e, Cabecera& c)
{
    const bool rutaVacia = e.Ruta.empty();
    if (r.Salida && c.ApSalida.empty()) {
        c.ApSalida = r.Salida->Ident;
        e.Salida = *r.Salida;
    }
    if (r.Destino && c.ApDestino.empty()) {
        c.ApDestino = r.Destino->Ident;
        e.Destino = *r.Destino;
    }
    if (c.Nivel.empty()) {
        if (r.Nivel) c.Nivel = *r.Nivel;
        if (r.VFR) c.VFR = true;
    }
    if (!r.Niveles.empty()) {
        e.NivelesRuta.resize(e.Ruta.size());
        e.NivelesRuta.insert(e.NivelesRuta.end(), r.Niveles.begin(), r.Niveles.end());
    }
    e.Ruta.insert(e.Ruta.end(), r.Filas.begin(), r.Filas.end());
    const ProcedimientosVuelo& p = r.Procedimientos;
    ProcedimientosVuelo& v = e.Procedimientos;
    if (r.Salida ? c.ApSalida == r.Salida->Ident : rutaVacia) {
        if (!p.PistaSalida.empty()) v.PistaSalida = p.PistaSalida;
        if (!p.Sid.empty()) v.Sid = p.Sid;
    }
    if (!r.Destino || c.ApDestino == r.Destino->Ident) {
        if (!p.PistaDestino.empty()) v.PistaDestino = p.PistaDestino;
        if (!p.Star.empty()) v.Star = p.Star;
    }
}

TextosRuta TextosDeRuta(const std::vector<FilaRuta>& ruta)
{
    TextosRuta t;
    std::string anterior;       // airway of the previous row, taken or not
    std::string ultimaAerovia;  // airway of the last taken row
    size_t ultimaTomada = 0;
    for (size_t i = 0; i < ruta.size(); ++i) {
        const std::string ats(Recortar(ruta[i][ColRuta::ATS]));
        const std::string& ident = ruta[i][ColRuta::Ident];
        const bool tomada = ats.empty() || ats != anterior;
        anterior = ats;
        if (!tomada) continue;
        ultimaTomada = i;
        ultimaAerovia = ats;
        std::string punteado;
        if (ats.empty()) {
            t.RutaFPL += ident + " DCT ";
            punteado = ident + ".";
        } else {
            t.RutaFPL += ident + " " + ats + " ";
            punteado = ident + "." + ats + ".";
        }
        // The first line takes additions while it is under 49 characters.
        (t.PlanLinea1.size() < 49 ? t.PlanLinea1 : t.PlanLinea2) += punteado;
    }
    auto quitarFinal = [](std::string& s, std::string_view fin) {
        if (s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0)
            s.resize(s.size() - fin.size());
    };
    if (!ruta.empty() && !ultimaAerovia.empty()) {
        // The last taken row names an airway with no exit point after it (rows
        // of a stretch were deleted or moved). An airway must end at a point
        // of the route: when later rows of the same airway follow, the route
        // leaves it at the last row; otherwise the dangling airway is dropped
        // and the route ends at the last point, flown direct to destination.
        quitarFinal(t.RutaFPL, " ");
        if (ultimaTomada + 1 < ruta.size()) t.RutaFPL += " " + ruta.back()[ColRuta::Ident];
        else quitarFinal(t.RutaFPL, " " + ultimaAerovia);
    } else {
        quitarFinal(t.RutaFPL, " DCT ");
    }
    quitarFinal(t.PlanLinea1, ".");
    quitarFinal(t.PlanLinea2, ".");
    return t;
}

std::string RutaParaCopiar(const Estado& e) { return TextosDeRuta(e.Ruta).RutaFPL; }

std::optional<std::pair<size_t, size_t>> TramoDeTexto(const std::vector<PuntoAerovia>& pts,
                                                      std::string_view desde,
                                                      std::string_view salida)
{
    size_t entrada = 0;
    while (entrada < pts.size() && pts[entrada].Ident != desde) ++entrada;
    if (entrada == pts.size()) return std::nullopt;
    // The exit is looked for ahead first, then behind.
    for (size_t k = entrada + 1; k < pts.size(); ++k)
        if (pts[k].Ident == salida) return std::pair{entrada, k};
    for (size_t k = entrada; k-- > 0;)
        if (pts[k].Ident == salida) return std::pair{entrada, k};
    return std::nullopt;
}
