#pragma once
// Two pieces of work at once where the system allows it.
#include <system_error>
#include <thread>

// Runs `aparte` on a thread of its own when `dosHilos` asks for it and a
// thread can be had, and `aqui` on the calling thread meanwhile; otherwise
// `aqui` and then `aparte`, both here. Returns when both have run; should
// `aqui` throw, the other thread is waited for first.
template <typename Aqui, typename Aparte>
void EnDosHilos(bool dosHilos, Aqui&& aqui, Aparte&& aparte)
{
    std::thread hilo;
    if (dosHilos) {
        try {
            hilo = std::thread([&aparte] { aparte(); });
        } catch (const std::system_error&) {
            // no thread to be had: all of it here
        }
    }
    const bool enHilo = hilo.joinable();
    {
        struct Esperar {
            std::thread& h;
            ~Esperar()
            {
                if (h.joinable()) h.join();
            }
        } esperar{hilo};
        aqui();
    }
    if (!enHilo) aparte();
}
