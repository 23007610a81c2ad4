// Finding the source files, reading them in turn, and putting the result in
// the data folder all at once.
#include "import/Importacion.h"

#include "import/AvisoFuentes.h"
#include "import/DatosImportados.h"
#include "import/ErrorImportacion.h"

#include "base/Conversion.h"
#include "base/Errores.h"
#include "core/CargaDatos.h"
#include "core/Ubicacion.h"
#include "os/Archivos.h"
#include "os/CambioCarpeta.h"
#include "os/Plataforma.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

Importacion::Importacion(OpcionesImportacion opciones)
    : opciones_(std::move(opciones)), d_(std::make_unique<Datos>())
{
}

Importacion::~Importacion() = default;

bool Importacion::TieneAeropuertosCsv() const { return d_->AeropuertosCsv.Hay; }

void Importacion::Avanzar(FuenteLineas& f, int64_t& contador)
{
    // Asking the file where it is costs a little: once every few thousand lines.
    if (!Progreso || ++contador % 4096 != 0) return;
    const int p = f.Porcentaje();
    if (p >= 0) Progreso(f.Nombre(), p);
}

namespace {

// The first of the names found in the folders, plain or compressed.
std::string Buscar(const std::vector<fs::path>& carpetas,
                   std::initializer_list<const char*> nombres)
{
    for (const fs::path& c : carpetas)
        for (const char* n : nombres)
            for (const char* ext : {"", ".gz"}) {
                const fs::path p = c / (std::string(n) + ext);
                std::error_code ec;
                if (fs::is_regular_file(p, ec)) return p.string();
            }
    return {};
}

void Leer(Importacion& imp, const std::string& ruta, void (Importacion::*lector)(FuenteLineas&),
          const AvisoProgreso& progreso)
{
    const auto f = AbrirFuente(ruta);
    if (progreso) progreso(ruta, 0);
    (imp.*lector)(*f);
    if (progreso) progreso(ruta, 100);
}

void ComprobarCarpeta(const std::string& carpeta)
{
    std::error_code ec;
    if (!fs::is_directory(fs::path(carpeta), ec))
        throw ErrorArchivo("no se encuentra la carpeta", carpeta);
}

}  // namespace

ImportacionCancelada::ImportacionCancelada()
    : ErrorNavirox("Importaci\xF3n cancelada: la carpeta de datos no ha cambiado.")
{
}

void Cancelacion::Comprobar() const
{
    if (pedida_) throw ImportacionCancelada();
}

ArchivosXPlane BuscarArchivosXPlane(const std::vector<std::string>& carpetas)
{
    std::vector<fs::path> c;
    for (const std::string& carpeta : carpetas) {
        const fs::path raiz(carpeta);
        for (const char* sub : {"", "Airports", "Navaids", "Earth nav data"})
            c.push_back(*sub ? raiz / sub : raiz);
    }
    ArchivosXPlane a;
    a.Apt = Buscar(c, {"apt.dat"});
    a.Nav = Buscar(c, {"earth_nav.dat", "nav.dat"});
    a.Fix = Buscar(c, {"earth_fix.dat", "fix.dat"});
    a.Awy = Buscar(c, {"earth_awy.dat", "awy.dat"});
    a.Poi = Buscar(c, {"poi.dat"});
    return a;
}

std::vector<std::string> CarpetasXPlane(const std::string& carpeta)
{
    std::vector<std::string> r{carpeta};
    const fs::path raiz = RutaSistema(carpeta);
    for (const char* sub :
         {"Custom Data", "Resources/default data", "Global Scenery/Global Airports",
          "Resources/default scenery/default apt dat"}) {
        const fs::path p = raiz / fs::path(sub).make_preferred();
        std::error_code ec;
        if (fs::is_directory(p, ec)) r.push_back(TextoRuta(p));
    }
    return r;
}

ResultadoImportacion Importar(const RutasImportacion& rutas, const OpcionesImportacion& opciones,
                              const AvisoProgreso& progreso, const Cancelacion* cancelacion)
{
    // A cancellation is looked at with every progress report, which the
    // readers make every few thousand lines, and between the files.
    auto mirar = [cancelacion] {
        if (cancelacion) cancelacion->Comprobar();
    };
    AvisoProgreso aviso = progreso;
    if (cancelacion)
        aviso = [&progreso, &mirar](const std::string& archivo, int porcentaje) {
            mirar();
            if (progreso) progreso(archivo, porcentaje);
        };
    Importacion imp(opciones);
    imp.Progreso = aviso;
    auto leer = [&](const std::string& ruta, void (Importacion::*lector)(FuenteLineas&)) {
        mirar();
        Leer(imp, ruta, lector, aviso);
    };
    if (!rutas.OurAirports.empty()) {
        ComprobarCarpeta(rutas.OurAirports);
        const std::vector<fs::path> c{fs::path(rutas.OurAirports)};
        const std::string aeropuertos = Buscar(c, {"airports.csv"});
        const std::string radioayudas = Buscar(c, {"navaids.csv"});
        if (aeropuertos.empty() && radioayudas.empty())
            throw ErrorArchivo("no hay airports.csv ni navaids.csv", rutas.OurAirports);
        if (!aeropuertos.empty()) leer(aeropuertos, &Importacion::LeerAeropuertosCsv);
        if (!radioayudas.empty()) leer(radioayudas, &Importacion::LeerRadioayudasCsv);
    }
    if (!rutas.XPlane.empty()) {
        std::string nombres;
        for (const std::string& carpeta : rutas.XPlane) {
            ComprobarCarpeta(carpeta);
            nombres += (nombres.empty() ? "" : ", ") + carpeta;
        }
        const ArchivosXPlane a = BuscarArchivosXPlane(rutas.XPlane);
        if (a.Vacio()) throw ErrorArchivo("no hay apt.dat, nav.dat, fix.dat ni awy.dat", nombres);
        // The airway files name their points by the fixes and beacons, so
        // those are read first. OurAirports' airports make apt.dat needless.
        if (!a.Fix.empty()) leer(a.Fix, &Importacion::LeerFixDat);
        if (!a.Nav.empty()) leer(a.Nav, &Importacion::LeerNavDat);
        if (!a.Awy.empty()) leer(a.Awy, &Importacion::LeerAwyDat);
        if (!a.Apt.empty() && !imp.TieneAeropuertosCsv()) leer(a.Apt, &Importacion::LeerAptDat);
    }
    if (!rutas.Pueblos.empty()) leer(rutas.Pueblos, &Importacion::LeerPueblos);
    mirar();
    return imp.Componer();
}

// The notice is a page of text; the old one is read whole up to this.
constexpr size_t kMaxAvisoViejo = 4u << 20;

void EscribirCarpeta(const std::string& carpeta, const ResultadoImportacion& r, const Disco& disco)
{
    std::error_code ec;
    fs::path destino = fs::absolute(RutaSistema(carpeta), ec).lexically_normal();
    if (!destino.has_filename()) destino = destino.parent_path();  // "dir/" and "." name the folder
    fs::create_directories(destino, ec);
    if (ec || !fs::is_directory(destino, ec))
        throw ErrorArchivo("no se puede crear la carpeta", carpeta);
    // The change is made inside the folder's real path (a link may lead to
    // another disk), so that every file is moved in by a rename.
    const fs::path real = fs::canonical(destino, ec);
    if (!ec) destino = real;
    EscrituraCarpeta escritura(TextoRuta(destino), disco);

    // The notice keeps what it said of the files this import leaves alone.
    std::vector<std::string> importados, quedan;
    for (const auto& a : r.Archivos) importados.push_back(a.first);
    for (const char* n : kArchivosNavegacion) {
        std::error_code e2;
        if (std::find(importados.begin(), importados.end(), n) == importados.end() &&
            fs::exists(destino / n, e2))
            quedan.emplace_back(n);
    }
    // Only a file of its own is read, never through a link (whose target
    // could be anybody's file): a folder of that name is refused, whole, by
    // the change below, and a link or a pipe here.
    std::string viejo;
    {
        CarpetaAbierta c;
        if (CarpetaAbierta::Abrir(TextoRuta(destino), c))
            throw ErrorArchivo("no se puede abrir la carpeta", TextoRuta(destino));
        if (MirarEntrada(c, "NOTICE.txt").Tipo != EntradaCarpeta::Clase::Carpeta) {
            try {
                viejo = LeerArchivoPropio(c, "NOTICE.txt", kMaxAvisoViejo).value_or("");
            } catch (ErrorArchivo& x) {
                x.Detallar("Borre " + RutaEnTexto(c.Dentro("NOTICE.txt")) +
                           " o c\xE1mbielo por el aviso mismo, y vuelva a importar.");
                throw;
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> archivos = r.Archivos;
    for (auto& [nombre, texto] : archivos)
        if (nombre == "NOTICE.txt") texto = MezclarAviso(texto, viejo, importados, quedan);
    escritura.Reemplazar(archivos);
}

namespace {
fs::path Absoluta(const std::string& carpeta)
{
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(RutaSistema(carpeta), ec), ec);
    if (!p.has_filename()) p = p.parent_path();  // "dir/" names the folder
    return p;
}
}  // namespace

std::string TextoCarpetaEscrita(const std::string& carpeta, const std::string& carpetaUsuario,
                                const std::string& carpetaPrograma)
{
    const fs::path escrita = Absoluta(carpeta);
    std::string t = "Carpeta escrita: " + TextoRuta(escrita) + '\n';
    const bool usuario = !carpetaUsuario.empty() && escrita == Absoluta(carpetaUsuario);
    const bool programa = !carpetaPrograma.empty() && escrita == Absoluta(carpetaPrograma);
    if (!usuario && !programa)
        return t +
               "La ventana no lee esta carpeta: d\xE9sela con --datos a las \xF3rdenes de "
               "navirox-cli, o importe sin --salida para que la lea la ventana.\n";
    const std::vector<std::string> faltan = ArchivosQueFaltan(TextoRuta(escrita));
    if (faltan.empty()) return t + "La ventana leer\xE1 esta carpeta al arrancar.\n";
    std::string lista;
    for (const std::string& f : faltan) lista += (lista.empty() ? "" : ", ") + f;
    return t + "La ventana leer\xE1 esta carpeta al arrancar cuando tenga los cinco archivos; " +
           (faltan.size() == 1 ? "le falta " : "le faltan ") + lista + ".\n";
}

std::string TextoResumen(const ResultadoImportacion& r)
{
    std::string t;
    for (const CuentaArchivo& c : r.Cuentas) {
        // clang-format off
        const char* unidad = c.Archivo == kArchivoAerovias ? " aerov\355as" : " filas";
        // clang-format on
        t += c.Archivo + ": " + EnteroTexto(c.Escritas) + unidad;
        if (!c.Nota.empty()) t += " (" + c.Nota + ")";
        t += '\n';
        for (const auto& [motivo, n] : c.Omitidas)
            t += "    omitidos " + motivo + ": " + EnteroTexto(n) + '\n';
    }
    return t;
}
