#pragma once
// Loading the navigation database and the aircraft file into the state.
#include "core/Estado.h"
#include "os/CarpetaDatos.h"

#include <istream>
#include <string>
#include <vector>

// Readers of the five navigation files, each on an open stream. They add
// every row of the file to the table (the caller empties it first); nothing
// is cut. LeerAerovias throws ErrorConversion for a leg count or a latitude
// that is not an integer.
void LeerAeropuertos(std::istream& in, Estado& e);
void LeerRadioayudas(std::istream& in, Estado& e);
void LeerFijos(std::istream& in, Estado& e);
void LeerPoblaciones(std::istream& in, Estado& e);
void LeerAerovias(std::istream& in, Estado& e);

// The start-up load without the window: sets CarpetaDatos (given; a missing
// trailing separator is added), TextoVersion and the map state, and reads the
// five navigation files and then the aircraft file, in that order. The
// aircraft file is `archivoAeronaves`, or aeronaves.pln of that folder when
// empty; ArchivoAeronaves keeps the name used.
// Throws ErrorArchivo or ErrorConversion and stops at the failing file; the
// tables keep the rows read before it. The files are mapped into memory
// where the system allows and read on two threads; the outcome, failures
// included, is that of reading them one after another.
// `poblaciones` No leaves the towns' table empty and their file unread, for
// work that never looks at towns (the automatic route): it is most of the
// reading of a world database.
enum class CargaPoblaciones { Si, No };
void CargarDatos(Estado& e, const std::string& carpetaDatos, std::vector<AvisoCapacidad>& avisos,
                 const std::string& archivoAeronaves = {},
                 CargaPoblaciones poblaciones = CargaPoblaciones::Si);

// The main window's title: version, program, organisation and AIRAC texts.
std::string TituloVentana(const Estado& e);

// The organisation the program is made for, as the title names it.
inline constexpr const char* kAvisoOrganizacion = "Celestrovia, L\xEDneas A\xE9reas Virtuales";

// The notice shown once after start-up when files were cut at capacity
// (Windows-1252, lines separated by LF); empty when nothing was cut.
std::string TextoAvisosCapacidad(const std::vector<AvisoCapacidad>& avisos);
