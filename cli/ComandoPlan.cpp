#include "cli/Comandos.h"
#include <iostream>
int ComandoInforme(const std::vector<std::string>&, const std::string&) { std::cerr << "sin hacer\n"; return 1; }
int ComandoExportar(const std::vector<std::string>&, const std::string&) { std::cerr << "sin hacer\n"; return 1; }
