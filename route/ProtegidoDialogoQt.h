#pragma once
// Handlers of the route dialogs run protected like the main window's: the
// failure goes to the given services, or to the platform's error box when
// the dialog was made without them.
#include "qt/Protegido.h"

template <typename F>
bool ProtegidoDialogo(Servicios* servicios, QWidget* padre, F&& accion)
{
    if (servicios) return Protegido(*servicios, padre, std::forward<F>(accion));
    ServiciosQt plataforma;
    return Protegido(plataforma, padre, std::forward<F>(accion));
}
