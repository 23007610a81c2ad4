#include "core/Aeronaves.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "os/Archivos.h"
#include "os/Bloqueo.h"
#include "os/Plataforma.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The keys of a section, in the order the file is written. A line is tested
// against every one of them; as no key begins another, the order does not
// change what is read.
struct Clave {
    std::string_view nombre;
    std::string Aeronave::*campo;
};
const Clave kClaves[] = {
    {"Matricula", &Aeronave::Matricula},
    {"Tipo", &Aeronave::Tipo},
    {"Mtow", &Aeronave::Mtow},
    {"Dow", &Aeronave::Dow},
    {"Mlw", &Aeronave::Mlw},
    {"Reserva", &Aeronave::Reserva},
    {"Tas_Ascenso", &Aeronave::Tas_Ascenso},
    {"Tas_Crucero", &Aeronave::Tas_Crucero},
    {"Tas_Descenso", &Aeronave::Tas_Descenso},
    {"Tas_App", &Aeronave::Tas_App},
    {"Flw_Ascenso", &Aeronave::Flw_Ascenso},
    {"Flw_Crucero", &Aeronave::Flw_Crucero},
    {"Flw_Descenso", &Aeronave::Flw_Descenso},
    {"Flw_App", &Aeronave::Flw_App},
    {"Fpm_Ascenso", &Aeronave::Fpm_Ascenso},
    {"Fpm_Descenso", &Aeronave::Fpm_Descenso},
};

// Keys added after the first sixteen: written after them, and only when
// set, so that a file without them stays as it always was and older readers,
// which skip lines they do not know, read the rest unchanged. None begins
// with an older key nor is the beginning of one.
const Clave kClavesOpcionales[] = {
    {"Equipo", &Aeronave::Equipo},
    {"Estela", &Aeronave::Estela},
};

constexpr size_t kLargoValor = 100;

// Every key is tried, none stops the others. The character after the key is
// not looked at: "Tas_Ascenso:250" reads as well as "Tas_Ascenso=250".
void LineaDeSeccion(std::string_view linea, Aeronave& a)
{
    auto probar = [&](const Clave& c) {
        if (linea.substr(0, c.nombre.size()) != c.nombre) return;
        const size_t desde = c.nombre.size() + 1;
        a.*c.campo = desde < linea.size() ? linea.substr(desde, kLargoValor) : std::string_view();
    };
    for (const Clave& c : kClaves) probar(c);
    for (const Clave& c : kClavesOpcionales) probar(c);
}

// "[A320]tail" names A320; without a "]" the name is empty.
std::string NombreDeCabecera(std::string_view linea)
{
    const size_t fin = linea.find(']');
    return fin == std::string_view::npos ? std::string() : std::string(linea.substr(1, fin - 1));
}

}  // namespace

void LeerAeronaves(std::istream& in, std::vector<Aeronave>& tabla,
                   std::vector<AvisoCapacidad>& avisos, int32_t capacidad)
{
    tabla.clear();
    bool avisado = false;
    Aeronave sobrante;  // a section past the capacity is read into it and dropped
    std::string linea;
    while (LeerLinea(in, linea)) {
        if (linea.empty() || linea[0] != '[') continue;
        Aeronave* a = &sobrante;
        if (static_cast<int64_t>(tabla.size()) < capacidad) {
            a = &tabla.emplace_back();
        } else if (!avisado) {
            avisos.push_back({"aeronaves.pln", capacidad});
            avisado = true;
        }
        a->Identificacion = NombreDeCabecera(linea);
        // Up to a line that is ";" and nothing else, or the end of the file.
        while (LeerLinea(in, linea)) {
            LineaDeSeccion(linea, *a);
            if (linea == ";") break;
        }
    }
}

void LeerAeronaves(std::istream& in, std::vector<Aeronave>& tabla)
{
    std::vector<AvisoCapacidad> avisos;
    LeerAeronaves(in, tabla, avisos);
}

void LeerAeronavesArchivo(const std::string& ruta, std::vector<Aeronave>& tabla,
                          std::vector<AvisoCapacidad>& avisos)
{
    const auto in = AbrirLectura(ruta);
    LeyendoArchivo(ruta, [&] { LeerAeronaves(*in, tabla, avisos); });
}

void EscribirAeronaves(std::ostream& out, const std::vector<Aeronave>& tabla)
{
    for (const Aeronave& a : tabla) {
        out << '[' << a.Identificacion << "]\r\n";
        for (const Clave& c : kClaves) out << c.nombre << '=' << a.*c.campo << "\r\n";
        for (const Clave& c : kClavesOpcionales)
            if (!(a.*c.campo).empty()) out << c.nombre << '=' << a.*c.campo << "\r\n";
        out << ";\r\n";
    }
}

namespace {

std::string RutaAeronaves(const Estado& e)
{
    return e.ArchivoAeronaves.empty() ? e.CarpetaDatos + "aeronaves.pln" : e.ArchivoAeronaves;
}

// The lock of the aircraft file's folder, taken without waiting: another
// window saving at this very moment makes the save give up, and so does a
// lock that cannot be taken at all, which is named with its cause.
Bloqueo BloquearAeronaves(const std::string& ruta, const Disco& disco)
{
    const fs::path carpeta = RutaSistema(ruta).parent_path();
    const std::string archivo = ArchivoBloqueo(TextoRuta(carpeta));
    Bloqueo b = disco.Bloquear(archivo, Bloqueo::Modo::Exclusivo, false, true);
    if (b.Ocupado())
        throw ErrorArchivo("Otra ventana de Navirox est\xE1 guardando el archivo de aeronaves en "
                           "este momento. Vuelva a intentarlo.",
                           ruta);
    if (!b.Tomado())
        throw ErrorArchivo(TextoSinBloqueo(archivo, b,
                                           "Las aeronaves no se guardan sin \xE9l: compruebe el "
                                           "archivo y la carpeta."),
                           archivo);
    return b;
}

// The table as the file holds it now; nothing when there is no file to read
// (then the window's own table is what is written).
std::optional<std::vector<Aeronave>> TablaDelArchivo(const std::string& ruta)
{
    try {
        std::vector<Aeronave> tabla;
        std::vector<AvisoCapacidad> avisos;
        LeerAeronavesArchivo(ruta, tabla, avisos);
        return tabla;
    } catch (const ErrorNavirox&) {
        return std::nullopt;
    }
}

void Escribir(const std::string& ruta, const std::vector<Aeronave>& tabla, const Disco& disco)
{
    disco.EscribirSeguro(ruta, [&](std::ostream& out) { EscribirAeronaves(out, tabla); });
}

}  // namespace

int32_t FilaAeronave(const Estado& e, int posicion)
{
    return posicion >= 0 && static_cast<size_t>(posicion) < e.Aeronaves.size() ? posicion + 1 : 0;
}

bool TablaAeronavesLlena(const Estado& e)
{
    return e.Aeronaves.size() >= static_cast<size_t>(kCapacidadAeronaves);
}

void AgregarAeronave(Estado& e, const Aeronave& a, const Disco& disco)
{
    const std::string ruta = RutaAeronaves(e);
    const Bloqueo bloqueo = BloquearAeronaves(ruta, disco);
    // Another window may have saved aircraft since this one read the file:
    // the new one goes after theirs.
    std::vector<Aeronave> tabla = TablaDelArchivo(ruta).value_or(e.Aeronaves);
    if (tabla.size() >= static_cast<size_t>(kCapacidadAeronaves))
        throw ErrorNavirox("Otra ventana ha llenado la tabla de aeronaves: no caben m\xE1s.");
    tabla.push_back(a);
    // A failed write leaves the table as it was, so trying again adds the
    // aircraft once only.
    Escribir(ruta, tabla, disco);
    e.Aeronaves = std::move(tabla);
}

void ModificarAeronave(Estado& e, int32_t fila, const Aeronave& a, const Disco& disco)
{
    const std::string ruta = RutaAeronaves(e);
    const Bloqueo bloqueo = BloquearAeronaves(ruta, disco);
    const size_t i = static_cast<size_t>(fila - 1);
    std::vector<Aeronave> tabla = e.Aeronaves;
    if (auto archivo = TablaDelArchivo(ruta); archivo && *archivo != e.Aeronaves) {
        // Another window saved since this one read the file. Its changes
        // stay; this one's edit goes in unless it changed the same aircraft.
        if (i >= archivo->size() || (*archivo)[i] != e.Aeronaves[i]) {
            e.Aeronaves = std::move(*archivo);
            throw ErrorNavirox("Otra ventana ha guardado cambios de esta aeronave en "
                               "aeronaves.pln; los suyos no se han guardado. Abra de nuevo "
                               "el di\xE1logo para ver los datos guardados.");
        }
        tabla = std::move(*archivo);
    }
    tabla[i] = a;
    Escribir(ruta, tabla, disco);
    e.Aeronaves = std::move(tabla);
}

bool EsCategoriaEstela(std::string_view s) { return s == "L" || s == "M" || s == "H" || s == "J"; }

std::string EstelaAeronave(const Aeronave& a)
{
    const std::string propia = MayusculasCp1252(Recortar(a.Estela));
    if (EsCategoriaEstela(propia)) return propia;
    const std::string tipo = MayusculasCp1252(Recortar(a.Tipo));
    const size_t barra = tipo.rfind('/');
    if (barra != std::string::npos && EsCategoriaEstela(std::string_view(tipo).substr(barra + 1)))
        return tipo.substr(barra + 1);
    if (const auto mtow = LeerEntero(a.Mtow)) {
        if (*mtow <= 15432) return "L";
        if (*mtow >= 299829) return "H";
    }
    return "M";
}

std::string EquipoAeronave(const Aeronave& a)
{
    const std::string propio = MayusculasCp1252(Recortar(a.Equipo));
    if (!propio.empty()) return propio;
    return EstelaAeronave(a) == "L" ? "S/C" : "SDFWY/S";
}
