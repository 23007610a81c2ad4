#include "cli/Comandos.h"
#include <iostream>
int ComandoMapa(const std::vector<std::string>&, const std::string&) { std::cerr << "sin hacer\n"; return 1; }
