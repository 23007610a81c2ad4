#pragma once
// Making the five navigation files from public sources: X-Plane-style data
// (apt.dat, nav.dat, fix.dat, awy.dat), OurAirports CSV files and town lists
// (GeoNames place files or poi.dat). The readers work on FuenteLineas, so
// that they are fed from memory in tests; Componer turns what was read into
// the texts of the files, and EscribirCarpeta puts them in place all at once.
#include "import/Fuente.h"
#include "import/TextoImportado.h"
#include "os/Archivos.h"

#include "base/Errores.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A box of latitudes and longitudes in millionths of a degree; a west edge
// east of the east edge is a box across the 180th meridian.
struct Zona {
    int32_t Sur = 0, Norte = 0, Oeste = 0, Este = 0;
    bool Contiene(int32_t lat, int32_t lon) const;
};
// The box of four texts in degrees, as the user gives it: south, north,
// west, east. Nothing unless there are four numbers within their limits and
// south is not north of north.
std::optional<Zona> ZonaDeTextos(const std::vector<std::string>& textos);

struct OpcionesImportacion {
    std::optional<Zona> Caja;
    int64_t PoblacionMinima = 0;
    std::string Airac;  // cycle text given by the user; empty: from the sources
};

// Rows written to one file and rows left out, by reason, in the order the
// reasons first came up.
struct CuentaArchivo {
    std::string Archivo;
    int64_t Escritas = 0;
    std::vector<std::pair<std::string, int64_t>> Omitidas;
    std::string Nota;  // extra detail for the summary, may be empty
};

struct ResultadoImportacion {
    // Bare file name and its whole text (Windows-1252, CR LF), NOTICE.txt
    // last (UTF-8, CR LF: it is for people, not for the program). Files
    // without a source are absent.
    std::vector<std::pair<std::string, std::string>> Archivos;
    std::vector<CuentaArchivo> Cuentas;
};

// Progress of one source file: its name and the share read, 0 to 100.
using AvisoProgreso = std::function<void(const std::string& archivo, int porcentaje)>;

class Importacion {
public:
    explicit Importacion(OpcionesImportacion opciones);
    ~Importacion();

    AvisoProgreso Progreso;

    // X-Plane-style files; the version on their second line picks the layout
    // and an unknown one throws ErrorImportacion, as does a file without its
    // closing "99" line or a line with missing fields.
    void LeerAptDat(FuenteLineas& f);
    void LeerNavDat(FuenteLineas& f);
    void LeerFixDat(FuenteLineas& f);
    void LeerAwyDat(FuenteLineas& f);

    // OurAirports airports.csv and navaids.csv.
    void LeerAeropuertosCsv(FuenteLineas& f);
    void LeerRadioayudasCsv(FuenteLineas& f);

    // A GeoNames place file (tab-separated) or FlightGear's poi.dat, told
    // apart by their first line.
    void LeerPueblos(FuenteLineas& f);

    // The texts of the files from what was read. OurAirports gives the
    // airports and beacons where both kinds of source were read.
    ResultadoImportacion Componer();

    // Whether airports.csv was read: apt.dat then need not be.
    bool TieneAeropuertosCsv() const;

    struct Datos;

private:
    void Avanzar(FuenteLineas& f, int64_t& contador);

    OpcionesImportacion opciones_;
    ConversorNombres nombres_;
    std::unique_ptr<Datos> d_;
};

// Where the sources are: folders and a file as the user gave them.
struct RutasImportacion {
    // X-Plane-style data may be spread over several folders (an X-Plane
    // installation keeps apt.dat apart from the other files).
    std::vector<std::string> XPlane;
    std::string OurAirports, Pueblos;  // empty when not given
};

// The X-Plane-style files found under the folders of RutasImportacion::XPlane
// (each folder itself and its Airports/, Navaids/ and "Earth nav data/"
// subfolders, the first folder given first; each file plain or with ".gz"),
// full paths, empty where none was found. A FlightGear data folder also
// holds its towns as poi.dat. Folders that do not exist are passed over.
struct ArchivosXPlane {
    std::string Apt, Nav, Fix, Awy, Poi;
    bool Vacio() const { return Apt.empty() && Nav.empty() && Fix.empty() && Awy.empty(); }
};
ArchivosXPlane BuscarArchivosXPlane(const std::vector<std::string>& carpetas);

// The folders of X-Plane-style data under one folder the user chose: the
// folder itself, and when it is an X-Plane installation its "Custom Data"
// (updated data, first), "Resources/default data" and the airports of
// "Global Scenery/Global Airports" (X-Plane 12) or "Resources/default
// scenery/default apt dat" (X-Plane 11), those that exist.
std::vector<std::string> CarpetasXPlane(const std::string& carpeta);

// A request to stop an import, made from any thread: the import stops at its
// next look (at every progress report and between files) by throwing
// ImportacionCancelada, before anything is written.
class Cancelacion {
public:
    void Pedir() { pedida_ = true; }
    // Throws ImportacionCancelada when it was asked for.
    void Comprobar() const;

private:
    std::atomic<bool> pedida_{false};
};

class ImportacionCancelada : public ErrorNavirox {
public:
    ImportacionCancelada();
};

// Finds the source files (for X-Plane-style data as BuscarArchivosXPlane),
// reads them all and composes the result. `cancelacion`, when given, can
// stop it.
// Throws ErrorImportacion (its message names the file and line), ErrorArchivo
// (the file or folder is its Ruta()) or ImportacionCancelada.
ResultadoImportacion Importar(const RutasImportacion& rutas, const OpcionesImportacion& opciones,
                              const AvisoProgreso& progreso,
                              const Cancelacion* cancelacion = nullptr);

// Writes the files of the result into `carpeta` all at once (see
// core/CambioCarpeta.h): whenever the process dies the folder holds wholly
// the old files or wholly the new ones, and the next one to open it resolves
// what was left. Other files there (aeronaves.pln) stay; NOTICE.txt keeps
// what it said of the navigation files the result has not (an older notice
// in Windows-1252 is read as such; the new one is UTF-8). Another process
// writing the folder at the same time is refused with ErrorArchivo; on a
// failure the folder is left as it was and ErrorArchivo is thrown.
void EscribirCarpeta(const std::string& carpeta, const ResultadoImportacion& r,
                     const Disco& disco = DiscoLocal());

// The summary shown after an import, in Windows-1252, lines ended by LF.
std::string TextoResumen(const ResultadoImportacion& r);

// The lines that end the summary: the folder written (absolute) and whether
// the window reads it at its start: it does when it is the user's data
// folder `carpetaUsuario` or the program's own folder `carpetaPrograma` and
// holds the five files; any other folder must be given with --datos.
// Windows-1252, lines ended by LF.
std::string TextoCarpetaEscrita(const std::string& carpeta, const std::string& carpetaUsuario,
                                const std::string& carpetaPrograma);

// The AIRAC fields of a cycle text: "1310" -> "SEP 2013" (Spanish month of
// the cycle's effective date); empty for a text that is not a cycle.
std::string DetalleAirac(std::string_view ciclo);
