#pragma once
// Loading the navigation database and the aircraft file into the state.
#include "core/Estado.h"

#include <istream>
#include <string>
#include <vector>

// A file that had more rows than its table holds: the first rows up to the
// capacity were kept, the rest skipped.
struct AvisoCapacidad {
    std::string Archivo;  // bare file name, e.g. "navaids.txt"
    int32_t Capacidad = 0;
};

// Readers of the five navigation files, each on an open stream. They add to
// the table (the caller empties it first) and report a cut at capacity.
void LeerAeropuertos(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos);
void LeerRadioayudas(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos);
void LeerFijos(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos);
void LeerPoblaciones(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos);
void LeerAerovias(std::istream& in, Estado& e, std::vector<AvisoCapacidad>& avisos);

// The start-up load, steps 2, 3, 5, 6 and 7: sets CarpetaDatos (given, with
// its trailing separator), TextoVersion and the map state, reads the five
// navigation files and aeronaves.pln from that folder. Throws ErrorArchivo or
// ErrorConversion and stops at the failing step, as the start-up does.
void CargarDatos(Estado& e, const std::string& carpetaDatos, std::vector<AvisoCapacidad>& avisos);

// The main window's title: version, program, organisation and AIRAC texts.
std::string TituloVentana(const Estado& e);

// The notice shown once after start-up when files were cut at capacity.
std::string TextoAvisosCapacidad(const std::vector<AvisoCapacidad>& avisos);
