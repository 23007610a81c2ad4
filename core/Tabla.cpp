#include "core/Tabla.h"

#include <algorithm>
#include <new>
#include <stdexcept>

void TablaTexto::Vaciar()
{
    cuenta_ = 0;
    texto_.clear();
    fin_.clear();
}

void TablaTexto::Reservar(int32_t filas, size_t bytes)
{
    if (filas > capacidad_ - cuenta_) filas = capacidad_ - cuenta_;
    if (filas <= 0) return;
    // Only a hint: the texts never pass 4 GB, and without the room the rows
    // still go in, the buffers growing as they need.
    bytes = std::min<size_t>(bytes, UINT32_MAX - texto_.size());
    try {
        fin_.reserve(fin_.size() + static_cast<size_t>(filas) * columnas_);
        texto_.reserve(texto_.size() + bytes);
    } catch (const std::bad_alloc&) {
    }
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
