#pragma once
// Every handler runs inside Protegido: a failure stops the handler and is
// shown in the error box with its own text (and the line under it that names
// what is wrong); nothing crosses the event loop.
#include "base/Errores.h"
#include "qt/Servicios.h"
#include "qt/Texto.h"

#include <QAbstractButton>
#include <QObject>

#include <exception>
#include <initializer_list>
#include <new>
#include <utility>

template <typename F>
bool Protegido(Servicios& servicios, QWidget* padre, F&& accion)
{
    try {
        std::forward<F>(accion)();
        return true;
    } catch (const std::bad_alloc&) {
        servicios.Error(padre, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        servicios.Error(padre, DeCp1252(TextoCompleto(e)));
    } catch (...) {
        servicios.Error(padre, QStringLiteral("Unexpected failure"));
    }
    return false;
}

// The one way a handler is connected to a signal: the connection lives as
// long as `contexto`, and the handler runs protected, its failure shown
// through `servicios` over `padre`.
template <typename Emisor, typename Senal, typename F>
QMetaObject::Connection ConectarProtegido(Emisor* emisor, Senal senal, QObject* contexto,
                                          Servicios& servicios, QWidget* padre, F manejador)
{
    return QObject::connect(emisor, senal, contexto, [&servicios, padre, manejador]() mutable {
        Protegido(servicios, padre, manejador);
    });
}

// A controller's buttons and the handler each click runs, written once as a
// table: {boton, &Controlador::Manejador}. The handlers run protected while
// `contexto` lives, their failures shown through `servicios` over `padre`.
template <typename Controlador>
struct BotonManejador {
    QAbstractButton* boton;
    void (Controlador::*manejador)();
};

template <typename Controlador>
void ConectarBotones(Controlador* controlador,
                     std::initializer_list<BotonManejador<Controlador>> botones, QObject* contexto,
                     Servicios& servicios, QWidget* padre)
{
    for (const BotonManejador<Controlador>& b : botones)
        ConectarProtegido(b.boton, &QAbstractButton::clicked, contexto, servicios, padre,
                          [controlador, m = b.manejador] { (controlador->*m)(); });
}
