#include "core/Archivos.h"

#include "core/Errores.h"
#include "core/Plataforma.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// A stream buffer that gives up after a number of bytes, like a full disk.
class BufferLimitado : public std::streambuf {
public:
    BufferLimitado(std::streambuf* destino, long long limite) : destino_(destino), resto_(limite) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (resto_ <= 0) return traits_type::eof();
        --resto_;
        return destino_->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const std::streamsize k = std::min<std::streamsize>(n, std::max<long long>(resto_, 0));
        resto_ -= k;
        return destino_->sputn(s, k);
    }
    int sync() override { return destino_->pubsync(); }

private:
    std::streambuf* destino_;
    long long resto_;
};
}  // namespace

std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta)
{
    std::error_code ec;
    const fs::path nombre = RutaSistema(ruta);
    const auto estado = fs::status(nombre, ec);
    if (ec || !fs::exists(estado)) throw ErrorArchivo("File not found", ruta);
    if (fs::is_directory(estado)) throw ErrorArchivo("Access denied", ruta);
    auto f = std::make_unique<std::ifstream>(nombre, std::ios::binary);
    if (!*f) throw ErrorArchivo("Access denied", ruta);
    return f;
}

bool LeerLinea(std::istream& in, std::string& linea)
{
    if (!std::getline(in, linea)) {
        if (in.bad()) throw ErrorArchivo("Read error", "");
        return false;
    }
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return true;
}

const Disco& DiscoLocal()
{
    static const Disco local;
    return local;
}

void Disco::EscribirSeguro(const std::string& ruta,
                           const std::function<void(std::ostream&)>& escribir) const
{
    EscribirLimitado(ruta, escribir, -1);
}

void Disco::EscribirLimitado(const std::string& ruta,
                             const std::function<void(std::ostream&)>& escribir, long long limite)
{
    const fs::path destino = RutaSistema(ruta);
    fs::path temporal = destino;
    temporal += ".tmp~";
    auto quitarTemporal = [&] {
        std::error_code ec;
        fs::remove(temporal, ec);
    };
    std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
    if (!f) throw ErrorArchivo("Cannot create file \"" + ruta + "\"", ruta);
    bool ok = false;
    try {
        if (limite >= 0) {
            BufferLimitado limitado(f.rdbuf(), limite);
            std::ostream salida(&limitado);
            escribir(salida);
            salida.flush();
            ok = static_cast<bool>(salida);
        } else {
            escribir(f);
            f.flush();
            ok = static_cast<bool>(f);
        }
        f.close();
        ok = ok && !f.fail();
    } catch (...) {
        f.close();
        quitarTemporal();
        throw;
    }
    if (!ok) {
        quitarTemporal();
        throw ErrorArchivo("Disk full", ruta);
    }
    std::error_code ec;
    fs::rename(temporal, destino, ec);
    if (ec) {
        quitarTemporal();
        throw ErrorArchivo("Cannot create file \"" + ruta + "\"", ruta);
    }
}
