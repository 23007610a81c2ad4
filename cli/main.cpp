#include <iostream>
int main() { std::cerr << "uso: navirox-cli datos|informe|exportar|mapa ...\n"; return 2; }
