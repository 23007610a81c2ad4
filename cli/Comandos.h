#pragma once
// The commands of navirox-cli; each returns the process exit code.
#include <string>
#include <vector>

int ComandoDatos(const std::vector<std::string>& args, const std::string& carpetaExe);
int ComandoInforme(const std::vector<std::string>& args, const std::string& carpetaExe);
int ComandoExportar(const std::vector<std::string>& args, const std::string& carpetaExe);
int ComandoMapa(const std::vector<std::string>& args, const std::string& carpetaExe);
int ComandoRuta(const std::vector<std::string>& args, const std::string& carpetaExe);
int ComandoImportar(const std::vector<std::string>& args);
