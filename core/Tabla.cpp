#include "core/Tabla.h"

#include <stdexcept>

void TablaTexto::Vaciar()
{
    cuenta_ = 0;
    texto_.clear();
    fin_.clear();
}

bool TablaTexto::Agregar(std::initializer_list<std::string_view> campos)
{
    if (Llena()) return false;
    int n = 0;
    for (std::string_view c : campos) {
        if (n == columnas_) break;
        if (texto_.size() + c.size() > UINT32_MAX) throw std::length_error("tabla demasiado grande");
        texto_.append(c);
        fin_.push_back(static_cast<uint32_t>(texto_.size()));
        ++n;
    }
    for (; n < columnas_; ++n) fin_.push_back(static_cast<uint32_t>(texto_.size()));
    ++cuenta_;
    return true;
}
