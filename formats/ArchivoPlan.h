#pragma once
// The program's own plan files (.PLA): header, airports and route rows as
// the texts shown, each field followed by "#". Line 1 "[version]", lines 2
// and 3 the airports, line 4 the header, line 5 the number of rows minus one,
// then one line per row. Windows-1252 bytes, CR LF line ends.
//
// After the rows, and only when the flight has them, lines that readers of
// the five-part layout never reach, since they stop after the announced rows:
//   PROCEDIMIENTOS#departure runway#SID#STAR#destination runway#
//   NIVEL#row#level#      (one per level change along the route, rows from 0)
// A plan without them is byte for byte what it always was.
#include "core/Estado.h"
#include "os/Archivos.h"

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Most route rows a plan file may announce; a larger count is refused
// before anything is allocated.
inline constexpr int32_t kMaxFilasPlan = 10000;

// The text of a plan file for the current header, airports and route.
// The aircraft name is that of the chosen aircraft, empty when none is.
std::string TextoPLA(const Estado& e, const Cabecera& c);

// Writes TextoPLA to `ruta` through EscribirArchivoSeguro (old file kept on
// failure). The caller runs ComprobarPlan first.
void GuardarPlan(const Estado& e, const Cabecera& c, const std::string& ruta,
                 const Disco& disco = DiscoLocal());

// A plan file as read, not yet applied to the state.
struct PlanArchivo {
    RegistroAeropuerto Salida, Destino;
    std::string Nivel;           // flight level as typed
    std::string TipoVuelo;       // "VFR", "IFR" or whatever the file holds
    std::string NombreAeronave;  // Identificacion of the aircraft
    std::string Carga, AltitudFix, SSR, Slot;
    std::vector<FilaRuta> Ruta;
    ProcedimientosVuelo Procedimientos;
    std::vector<std::string> Niveles;  // as Estado::NivelesRuta
    bool operator==(const PlanArchivo&) const = default;
};

// Reads a whole plan file. Throws ErrorConversion when line 5 is not a whole
// number and ErrorArchivo when it announces more than kMaxFilasPlan rows;
// lines missing at the end give empty fields and empty rows. Of the lines
// after the rows, those it does not know and level changes of rows the plan
// does not have are passed over. A coordinate of an airport or a row that
// reads as degrees beyond 90 of latitude or 180 of longitude throws
// ErrorNavirox naming the point; one that does not read at all is left to
// the calculation, which names it when it is used.
PlanArchivo LeerPlan(std::istream& in);
// The same from a file; throws ErrorArchivo ("File not found") when it
// cannot be opened, and names the file in every other failure (LeyendoPlan).
PlanArchivo LeerPlanArchivo(const std::string& ruta);

// The refusal of a coordinate beyond 90 degrees of latitude or 180 of
// longitude that a plan file gives: `quien` names the point ("El punto 3 de
// la ruta (CJN)"), `valor` is the coordinate as the message quotes it.
ErrorNavirox CoordenadaFueraDeRango(const std::string& quien, bool latitud, std::string_view valor);

// A text a plan file gives (an identifier, a coordinate) as a message quotes
// it: without blanks around it or control bytes, cut after 16 characters.
std::string IdentEnMensaje(std::string_view ident);

// Gives a failure to read the plan file at `ruta` a second line that names
// the file, unless its text names it already.
void NombrarPlan(ErrorNavirox& error, const std::string& ruta);

// Runs `leer`, which reads the plan file at `ruta`, so that every failure
// of the reading says which plan was not loaded (NombrarPlan, after
// LeyendoArchivo); the exception keeps its type.
template <class F>
decltype(auto) LeyendoPlan(const std::string& ruta, F&& leer)
{
    try {
        return LeyendoArchivo(ruta, std::forward<F>(leer));
    } catch (ErrorNavirox& x) {
        NombrarPlan(x, ruta);
        throw;
    }
}

// Position in the aircraft list of the last aircraft named `nombre`, else 0;
// -1 when the list is empty.
int ElegirAeronave(const std::vector<Aeronave>& aeronaves, const std::string& nombre);

// Puts a plan that was read completely into the state and header: airports,
// route with its level changes and procedures, header fields, the flight
// rules only for exactly "VFR" or "IFR", and the aircraft by ElegirAeronave.
// Cannot fail.
void AplicarPlan(const PlanArchivo& plan, Estado& e, Cabecera& c);
