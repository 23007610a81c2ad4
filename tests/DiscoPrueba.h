#pragma once
// A disk for tests: writes through the local one, records every step in
// order, and can make the process "die" at a chosen step or fail from one on.
// A death is the exception Muerte, thrown before the step is made; from then
// on every step throws it without touching anything, as nothing more happens
// on the disk of a killed process.
#include "os/Archivos.h"

#include <functional>
#include <regex>
#include <string>
#include <vector>

struct Muerte {};

class DiscoPrueba : public Disco {
public:
    // Steps counted: creating a file or folder, flushing a file or folder,
    // renaming and removing. 1 is the first.
    int morirEn = 0;          // dies before this step; 0: never
    // Whether a step (its number and its record line) fails, the system
    // answering an error; none when empty.
    std::function<bool(int, const std::string&)> falla;
    bool sincronizar = false;  // flush for real (slow); a test of order need not
    // Run before each step with its number, to start another writer there.
    std::function<void(int)> antesDelPaso;
    // The system's answer to taking a lock (its file's path): empty takes it
    // for real; busy is resource_unavailable_try_again.
    std::function<std::error_code(const std::string&)> fallaBloqueo;

    mutable int pasos = 0;
    mutable bool muerto = false;
    mutable std::vector<std::string> registro;

    // The record with the random part of temporary names as "*".
    std::vector<std::string> Registro() const
    {
        static const std::regex azar("\\.[0-9a-f]{12}\\.tmp~");
        std::vector<std::string> r;
        for (const std::string& l : registro) r.push_back(std::regex_replace(l, azar, ".*.tmp~"));
        return r;
    }

    std::error_code CrearNuevo(const CarpetaAbierta& c, const std::string& n,
                               ArchivoAbierto& a) const override
    {
        if (auto ec = Paso("crear " + c.Dentro(n))) return ec;
        const std::error_code ec = Disco::CrearNuevo(c, n, a);
        if (!ec) abiertos_.push_back(a.Sistema);
        return ec;
    }
    std::error_code Escribir(ArchivoAbierto& a, const char* d, size_t n) const override
    {
        if (muerto) throw Muerte{};
        return Disco::Escribir(a, d, n);
    }
    std::error_code Sincronizar(ArchivoAbierto& a) const override
    {
        if (auto ec = Paso("sincronizar " + a.Ruta)) return ec;
        return sincronizar ? Disco::Sincronizar(a) : std::error_code();
    }
    std::error_code Cerrar(ArchivoAbierto& a) const override
    {
        if (muerto) throw Muerte{};  // its files were closed when it died
        std::erase(abiertos_, a.Sistema);
        return Disco::Cerrar(a);
    }
    std::error_code Renombrar(const CarpetaAbierta& c1, const std::string& n1,
                              const CarpetaAbierta& c2, const std::string& n2) const override
    {
        if (auto ec = Paso("renombrar " + c1.Dentro(n1) + " " + c2.Dentro(n2))) return ec;
        return Disco::Renombrar(c1, n1, c2, n2);
    }
    std::error_code SincronizarCarpeta(const CarpetaAbierta& c) const override
    {
        if (auto ec = Paso("sincronizar carpeta " + c.Ruta())) return ec;
        return sincronizar ? Disco::SincronizarCarpeta(c) : std::error_code();
    }
    std::error_code Quitar(const CarpetaAbierta& c, const std::string& n,
                           bool carpeta = false) const override
    {
        if (auto ec = Paso("quitar " + c.Dentro(n))) return ec;
        return Disco::Quitar(c, n, carpeta);
    }
    std::error_code CrearCarpeta(const CarpetaAbierta& c, const std::string& n) const override
    {
        if (auto ec = Paso("crear carpeta " + c.Dentro(n))) return ec;
        return Disco::CrearCarpeta(c, n);
    }
    Bloqueo Bloquear(const std::string& ruta, Bloqueo::Modo modo, bool esperar,
                     bool crear) const override
    {
        if (fallaBloqueo)
            if (const std::error_code ec = fallaBloqueo(ruta)) return Bloqueo::Fallido(ec);
        return Disco::Bloquear(ruta, modo, esperar, crear);
    }

private:
    mutable std::vector<intptr_t> abiertos_;  // the files it has open

    std::error_code Paso(const std::string& que) const
    {
        if (muerto) throw Muerte{};
        const int n = ++pasos;
        if (antesDelPaso) antesDelPaso(n);
        if (n == morirEn) {
            // The system closes a dead process's files, which no later step
            // of it does (Windows keeps an open file from being removed).
            muerto = true;
            for (const intptr_t h : abiertos_) {
                ArchivoAbierto a;
                a.Sistema = h;
                Disco::Cerrar(a);
            }
            abiertos_.clear();
            throw Muerte{};
        }
        registro.push_back(que);
        if (falla && falla(n, que)) return std::make_error_code(std::errc::io_error);
        return {};
    }
};
