#pragma once
// The manual pages of navirox-cli and navirox, written from the commands'
// declarations (the same ones the usage and the help come from), in the
// roff of man(7), UTF-8. The build writes them with navirox-manual.
#include "cli/Opciones.h"

#include <string>
#include <string_view>
#include <vector>

// Text as roff reads it: backslashes and dashes escaped, a line that would
// start with a dot or an apostrophe guarded; Windows-1252 in, UTF-8 out.
std::string TextoRoff(std::string_view texto);

// navirox-cli(1): the synopsis of every command, each command with its
// arguments and options, the general options, exit codes, files.
std::string ManualCli(const std::vector<Orden>& ordenes, std::string_view version);

// navirox(1): the window program, its files, and the commands of
// navirox-cli by name.
std::string ManualVentana(const std::vector<Orden>& ordenes, std::string_view version);
