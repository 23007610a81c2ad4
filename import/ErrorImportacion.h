#pragma once
// A source that cannot be imported: a broken or cut file, an unknown format
// version. The message names the file and, where there is one, the line.
#include "base/Errores.h"

#include <cstdint>
#include <string>

class ErrorImportacion : public ErrorNavirox {
public:
    // "<archivo>, l\xEDnea <n>: <motivo>", or "<archivo>: <motivo>" when
    // linea is 0. Texts in Windows-1252.
    ErrorImportacion(const std::string& archivo, int64_t linea, const std::string& motivo);
    const std::string& Archivo() const { return archivo_; }
    int64_t Linea() const { return linea_; }

private:
    std::string archivo_;
    int64_t linea_;
};
