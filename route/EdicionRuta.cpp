#include "route/EdicionRuta.h"

#include <utility>

namespace {

void Intercambiar(FilaRuta& a, FilaRuta& b)
{
    for (int c = ColRuta::Ident; c < ColRuta::ATS; ++c) std::swap(a[c], b[c]);
}

}  // namespace

void AgregarPunto(Estado& e, const PuntoRuta& p)
{
    FilaRuta f;
    for (size_t c = 0; c < p.size(); ++c) f[c] = p[c];
    e.Ruta.push_back(std::move(f));
}

bool SubirPunto(Estado& e, int i)
{
    if (i <= 0 || i > e.UltimaFila()) return false;
    Intercambiar(e.Ruta[static_cast<size_t>(i) - 1], e.Ruta[static_cast<size_t>(i)]);
    return true;
}

bool BajarPunto(Estado& e, int i)
{
    if (i < 0 || i >= e.UltimaFila()) return false;
    Intercambiar(e.Ruta[static_cast<size_t>(i)], e.Ruta[static_cast<size_t>(i) + 1]);
    return true;
}

bool EliminarPunto(Estado& e, int i)
{
    if (i < 0 || i > e.UltimaFila()) return false;
    e.Ruta.erase(e.Ruta.begin() + i);
    return true;
}
