// navirox-manual: writes navirox-cli.1 and navirox.1 into the folder given,
// from the commands' declarations. Run by the build, never installed.
#include "cli/Manual.h"
#include "cli/Ordenes.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "uso: navirox-manual CARPETA VERSI\xC3\x93N\n";
        return 2;
    }
    const std::string carpeta = argv[1], version = argv[2];
    const std::pair<const char*, std::string> paginas[] = {
        {"navirox-cli.1", ManualCli(Ordenes(), version)},
        {"navirox.1", ManualVentana(Ordenes(), version)},
    };
    for (const auto& [nombre, texto] : paginas) {
        std::ofstream out(carpeta + "/" + nombre, std::ios::binary);
        out << texto;
        if (!out.flush()) {
            std::cerr << "no se puede escribir " << carpeta << "/" << nombre << '\n';
            return 1;
        }
    }
    return 0;
}
