/*
 * Splits a byte source into lines through one fixed buffer. Siguiente searches buf_ between ini_
 * and fin_ for a line feed, moves an unfinished line to the front, and asks the subclass's Leer
 * for more bytes until a line turns up or Leer returns 0. FuenteFlujo reads an istream; FuenteGzip
 * is made only by AbrirFuente after the path is checked, and reports progress by the file's own
 * offset. Failures become ErrorImportacion, whose text TextoLinea builds from the file name, the
 * line number and the reason.
 */
#include "import/Fuente.h"

#include "import/ErrorImportacion.h"

#include "base/Conversion.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <zlib.h>

namespace {
// clang-format off
constexpr const char* kCortado = "el archivo comprimido est\xE1 cortado";
constexpr const char* kDanado = "el archivo comprimido est\xE1 da\361ado";
// clang-format on

// The reason may quote the file's own bytes: they are shown escaped.
std::string TextoLinea(const std::string& archivo, int64_t linea, const std::string& motivo)
{
    std::string t = TextoVisible(archivo);
    // The number is added only when positive: FuenteFlujo::Leer passes 0 for a read error that
    // belongs to no line.
    if (linea > 0) t += ", l\xEDnea " + EnteroTexto(linea);
    return t + ": " + TextoVisible(motivo);
}
}  // namespace

ErrorImportacion::ErrorImportacion(const std::string& archivo, int64_t linea,
                                   const std::string& motivo)
    : ErrorNavirox(TextoLinea(archivo, linea, motivo)), archivo_(archivo), linea_(linea)
{
}

bool FuenteLineas::Siguiente(std::string_view& linea)
{
    // Where the search for a line feed resumes: after a refill it is the old fin_, so bytes
    // already searched are not searched again.
    size_t desde = ini_;
    for (;;) {
        const void* p = std::memchr(buf_.data() + desde, '\n', fin_ - desde);
        if (p) {
            const size_t fl = static_cast<size_t>(static_cast<const char*>(p) - buf_.data());
            linea = std::string_view(buf_.data() + ini_, fl - ini_);
            // The view points into buf_, so the next call's move or refill makes it invalid.
            ini_ = fl + 1;
            break;
        }
        if (final_) {
            // False only once every buffered byte was handed out, so an empty file gives no line
            // at all.
            if (ini_ == fin_) return false;
            linea = std::string_view(buf_.data() + ini_, fin_ - ini_);
            ini_ = fin_;
            ultimaSinFin_ = true;
            break;
        }
        // Move the unfinished line to the front. The buffer holds the
        // longest line allowed and more, so it never grows: memory stays
        // bounded whatever the file.
        if (ini_ > 0) {
            // Example: ini_ 1000 and fin_ 1500 move 500 bytes to the front, leaving ini_ 0 and
            // fin_ 500.
            std::memmove(buf_.data(), buf_.data() + ini_, fin_ - ini_);
            fin_ -= ini_;
            ini_ = 0;
        }
        desde = fin_;
        // After the move fin_ is the length of the unfinished line. The buffer holds four times
        // the limit, so past this check at least three quarters of it is free for Leer. The number
        // is that of the line being read, one past the last handed out.
        if (fin_ > kLargoMaximoLinea)
            throw ErrorImportacion(nombre_, numero_ + 1,
                                   "la l\xEDnea es demasiado larga (m\xE1s de " +
                                       EnteroTexto(kLargoMaximoLinea) + " caracteres)");
        const size_t n = Leer(buf_.data() + fin_, buf_.size() - fin_);
        // The loop runs once more, so that the tail without a line end is handed out by the branch
        // above.
        if (n == 0) final_ = true;
        fin_ += n;
    }
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    ++numero_;
    return true;
}

size_t FuenteFlujo::Leer(char* destino, size_t n)
{
    in_.read(destino, static_cast<std::streamsize>(n));
    // Only bad() throws: eof or fail after a short read is the normal end, and gcount gives the
    // bytes read.
    if (in_.bad()) throw ErrorImportacion(Nombre(), 0, "error de lectura");
    return static_cast<size_t>(in_.gcount());
}

namespace {

// A file read through zlib, which passes plain files through unchanged.
class FuenteGzip : public FuenteLineas {
public:
    FuenteGzip(const std::string& ruta, gzFile f, uint64_t bytes)
        : FuenteLineas(ruta), f_(f), bytes_(bytes)
    {
    }
    ~FuenteGzip() override { gzclose(f_); }

    int Porcentaje() const override
    {
        // bytes_ is 0 when the size could not be read, which also keeps the division below from
        // dividing by zero.
        if (bytes_ == 0) return -1;
        const z_off_t leidos = gzoffset(f_);  // bytes of the file itself, compressed or not
        if (leidos < 0) return -1;
        // Example: 30 of 120 bytes read gives 25; the cap keeps the value at 100 or below.
        return static_cast<int>(
            std::min<uint64_t>(100, static_cast<uint64_t>(leidos) * 100 / bytes_));
    }

protected:
    size_t Leer(char* destino, size_t n) override
    {
        // gzread takes an unsigned count and returns an int, so the request is capped well within
        // both.
        const unsigned pedido = static_cast<unsigned>(std::min<size_t>(n, 1u << 30));
        const int r = gzread(f_, destino, pedido);
        if (r < 0) {
            int codigo = 0;
            gzerror(f_, &codigo);
            // Z_BUF_ERROR marks input that ends too soon; any other code is reported as damaged
            // data.
            throw ErrorImportacion(Nombre(), NumeroLinea() + 1,
                                   codigo == Z_BUF_ERROR ? kCortado : kDanado);
        }
        // A gzip stream that ends before its trailer reads as a short file
        // without an error from gzread: gzerror tells it.
        if (r == 0) {
            int codigo = 0;
            gzerror(f_, &codigo);
            if (codigo == Z_BUF_ERROR)
                throw ErrorImportacion(Nombre(), NumeroLinea() + 1, kCortado);
        }
        return static_cast<size_t>(r);
    }

private:
    gzFile f_;
    uint64_t bytes_;
};

}  // namespace

std::unique_ptr<FuenteLineas> AbrirFuente(const std::string& ruta)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p = fs::path(ruta);
    const auto estado = fs::status(p, ec);
    if (ec || !fs::exists(estado)) throw ErrorArchivo("no se encuentra el archivo", ruta);
    if (fs::is_directory(estado)) throw ErrorArchivo("es una carpeta, no un archivo", ruta);
    // On failure ec stays set, and the source is then given size 0, so its progress is unknown.
    const uint64_t bytes = fs::file_size(p, ec);
#ifdef _WIN32
    gzFile f = gzopen_w(p.wstring().c_str(), "rb");
#else
    gzFile f = gzopen(p.c_str(), "rb");
#endif
    if (!f) throw ErrorArchivo("no se puede abrir el archivo", ruta);
    // The buffer size is set before the first read.
    gzbuffer(f, 1 << 17);
    // The handle now belongs to FuenteGzip, whose destructor closes it.
    return std::make_unique<FuenteGzip>(ruta, f, ec ? 0 : bytes);
}
