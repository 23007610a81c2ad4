#pragma once
// The aircraft performance file aeronaves.pln and its table: one section per
// aircraft, "[name]", "Key=value" lines and ";" to close it.
#include "core/CargaDatos.h"
#include "core/Estado.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Reads every section of the stream into `tabla`, which is emptied first.
// Keys are matched on their first characters, case and all; the value starts
// two characters after the key and keeps at most 100 characters. A section
// that the file ends before its ";" is kept. Sections past `capacidad` are
// read but not stored, and reported once in `avisos` as "aeronaves.pln".
void LeerAeronaves(std::istream& in, std::vector<Aeronave>& tabla,
                   std::vector<AvisoCapacidad>& avisos,
                   int32_t capacidad = kCapacidadAeronaves);
// The same without a report of the cut.
void LeerAeronaves(std::istream& in, std::vector<Aeronave>& tabla);

// Opens `ruta` (ErrorArchivo "File not found" when missing) and reads it.
void LeerAeronavesArchivo(const std::string& ruta, std::vector<Aeronave>& tabla,
                          std::vector<AvisoCapacidad>& avisos);

// The 18 lines of each aircraft's section, in table order, with CR LF ends.
void EscribirAeronaves(std::ostream& out, const std::vector<Aeronave>& tabla);

// Rewrites ArchivoAeronaves (CarpetaDatos + "aeronaves.pln" while that is
// empty) from the table. The file is written aside and replaces the old one
// only when complete, so a failed write (ErrorArchivo) leaves the old file whole.
void GuardarAeronaves(const Estado& e);
