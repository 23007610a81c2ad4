#pragma once
// The aircraft performance file aeronaves.pln and its table: one section per
// aircraft, "[name]", "Key=value" lines and ";" to close it.
#include "core/Estado.h"
#include "os/Archivos.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Reads every section of the stream into `tabla`, which is emptied first.
// Keys are matched on their first characters, case and all; the value starts
// two characters after the key and keeps at most 100 characters. A section
// that the file ends before its ";" is kept. Sections past `capacidad` are
// read but not stored, and reported once in `avisos` as "aeronaves.pln".
void LeerAeronaves(std::istream& in, std::vector<Aeronave>& tabla,
                   std::vector<AvisoCapacidad>& avisos, int32_t capacidad = kCapacidadAeronaves);
// The same without a report of the cut.
void LeerAeronaves(std::istream& in, std::vector<Aeronave>& tabla);

// Opens `ruta` (ErrorArchivo "File not found" when missing) and reads it.
void LeerAeronavesArchivo(const std::string& ruta, std::vector<Aeronave>& tabla,
                          std::vector<AvisoCapacidad>& avisos);

// The 18 lines of each aircraft's section, in table order, with CR LF ends.
void EscribirAeronaves(std::ostream& out, const std::vector<Aeronave>& tabla);

// Row of the aircraft at position `posicion` of the aircraft list (the
// header's Aeronave), 0 when the position holds none.
int32_t FilaAeronave(const Estado& e, int posicion);

// The table holds kCapacidadAeronaves rows: no aircraft can be added.
bool TablaAeronavesLlena(const Estado& e);

// Appends an aircraft and rewrites the file. The file is read again first,
// under the lock of its folder: aircraft another window (another process)
// saved since this one read it stay, and the table becomes the file's with
// the new one at the end. A failed write (ErrorArchivo) leaves the table as
// it was, so the table keeps agreeing with the file. The caller has refused
// a full table (TablaAeronavesLlena). Another window saving at the same
// moment makes it give up with ErrorArchivo.
void AgregarAeronave(Estado& e, const Aeronave& a, const Disco& disco = DiscoLocal());

// Replaces aircraft row `fila` and rewrites the file, read again first as
// above: other windows' changes stay. When another window has changed that
// same aircraft, nothing is written, the table becomes the file's and
// ErrorNavirox says so. A failed write leaves the old row.
void ModificarAeronave(Estado& e, int32_t fila, const Aeronave& a,
                       const Disco& disco = DiscoLocal());

// What the ICAO flight plan files for an aircraft when its row leaves the
// wake category or the equipment empty; the aircraft dialogs show the same.

// Wake turbulence category: the aircraft's own when it is L, M, H or J;
// else the letter after the "/" of a type written "B738/M"; else from the
// maximum take-off weight in pounds (up to 15 432 Lb L, under 299 829 Lb M,
// H above: 7 000 and 136 000 kg); M when none of these can be read.
std::string EstelaAeronave(const Aeronave& a);

// "L", "M", "H" or "J".
bool EsCategoriaEstela(std::string_view s);

// Item 10: the aircraft's own equipment, or "S/C" (standard radios, mode C
// transponder) for a light aircraft and "SDFWY/S" (DME, ADF, RVSM, 8.33 kHz,
// mode S) for the others.
std::string EquipoAeronave(const Aeronave& a);
