#pragma once
// Plans made by other programs: the simulators' XML plan (.pln), the FMS plan
// (.fms, versions 3 and 1100), the open planners' plan (.lnmpln), a flight
// planning service's OFP (.xml), the GPS units' plan (.fpl) and the old GPS
// plan (.PLN) this program writes. The format is told by the contents and the
// file handed to its reader (LectoresAjenos), which gives a PlanAjeno;
// AplicarPlanAjeno turns it into the header and route. "Cargar" and the
// command line read the program's own plans through here too.
#include "core/Estado.h"
#include "formats/PlanAjeno.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FormatoAjeno { PlanXML, FMS, Lnmpln, OFP, FPL, PLN };

// The format of a file by its contents (the name is not looked at): an XML
// document by its root element, the others by their first line. Nothing
// when it is none of them.
std::optional<FormatoAjeno> FormatoDePlanAjeno(std::string_view texto);

// Reads a plan of any of the formats; throws ErrorNavirox naming the
// formats when the text is none of them, saying so when it is UTF-16, and
// when its cruising altitude is above FL999.
PlanAjeno LeerPlanAjeno(std::string_view texto);
// The same from a stream, read whole (at most 64 MiB).
PlanAjeno LeerPlanAjeno(std::istream& in);
// The same from a file: ErrorArchivo when it cannot be opened, and every
// other failure names the file (LeyendoPlan).
PlanAjeno LeerPlanAjenoArchivo(const std::string& ruta);

// Puts the plan into the state and header, replacing the route: the
// airports found in the database, the cruising level (hundreds of feet) and
// flight rules when the file gives them, the procedures, and one row per
// point: a beacon or fix of the database with that identifier within 1 NM
// of the file's position (the nearest to the previous point when the file
// gives none), else a town of that route identifier within 1 NM, else a
// point by coordinates. An airway is kept when it lists both ends of its
// leg. Answers one Spanish message listing what could not be used, or
// nothing. Throws only ErrorConversion for a database coordinate that is
// not a number.
std::optional<std::string> AplicarPlanAjeno(const PlanAjeno& p, Estado& e, Cabecera& c);

// "Cargar" and the command line in one call: a plan of the program's own
// (.PLA) is read and applied as always; a plan of another program by its
// reader and AplicarPlanAjeno, whose message it answers. The format comes
// from the contents, whatever the name. Throws ErrorArchivo when the file
// cannot be read and ErrorNavirox as the readers do, naming the file
// (LeyendoPlan); the whole file is read before anything is applied.
std::optional<std::string> CargarPlanCualquiera(const std::string& ruta, Estado& e, Cabecera& c);

// File types of the open dialog: every plan it reads, then each kind alone.
std::vector<std::string> FiltrosPlanesCargar();
