#pragma once
// Sequential text files: reading line by line (CR LF or a lone LF ends a
// line) and writing a whole file so that a failure never leaves it half done.
#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

// Opens a file for reading; a missing or unreadable one throws ErrorArchivo
// with "File not found" (missing) or "I/O error <n>" style texts.
std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta);

// Reads the next line into `linea` without its end; false at the end of the
// stream. A final line without a line end is still a line.
bool LeerLinea(std::istream& in, std::string& linea);

// Writes a file through `escribir`: the text goes to a temporary file in the
// same folder, which replaces `ruta` only once it is complete and flushed.
// On any failure the old file stays as it was, the temporary one is removed
// and ErrorArchivo is thrown.
void EscribirArchivoSeguro(const std::string& ruta, const std::function<void(std::ostream&)>& escribir);

// Test seam: when set, every EscribirArchivoSeguro fails after writing this
// many bytes, as a full disk would.
struct FalloEscritura {
    long long bytesAntesDeFallar = -1;
};
void FijarFalloEscritura(FalloEscritura* fallo);
