/*
 * Opens a shared library by path, with LoadLibraryA on Windows or dlopen elsewhere, keeps its
 * handle and the system's reason for a failed load, and looks exported symbols up in it by name.
 */
#include "cli/Modulo.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

Modulo::Modulo(const std::string& ruta)
{
#if defined(_WIN32)
    h_ = reinterpret_cast<void*>(LoadLibraryA(ruta.c_str()));
    if (!h_) error_ = "error " + std::to_string(GetLastError());
#else
    // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails here rather
    // than at the first call.
    h_ = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h_) {
        const char* e = dlerror();
        error_ = e ? e : "";
    }
#endif
}

void* Modulo::Simbolo(const char* nombre) const
{
    if (!h_) return nullptr;
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(h_), nombre));
#else
    return dlsym(h_, nombre);
#endif
}
