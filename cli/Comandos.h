#pragma once
// The commands of navirox-cli, each on its command line as read against its
// declaration (cli/Ordenes.cpp); each returns the process exit code and
// throws ErrorUso for a value it cannot take. The map command lives in the
// drawing module (ComandoMapa.cpp) and is reached through it, as is the
// briefing of "informe --pdf" (ComandoBriefing.cpp).
#include "cli/Opciones.h"

#include <string>

int ComandoDatos(const LineaOrden& linea, const std::string& carpetaExe);
int ComandoInforme(const LineaOrden& linea, const std::string& carpetaExe);
int ComandoExportar(const LineaOrden& linea, const std::string& carpetaExe);
int ComandoRuta(const LineaOrden& linea, const std::string& carpetaExe);
int ComandoImportar(const LineaOrden& linea, const std::string& carpetaExe);
