#pragma once
// The start-up load on a thread of its own, so that the window stays on
// screen and answers while the database is read. The load fills a state of
// its own; the one shared state is only touched when the outcome is handed
// over, on the caller's thread, so no thread ever reads a table that another
// is writing.
#include "core/Estado.h"

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CargaDatosAparte {
public:
    // Starts CargarDatos(carpetaDatos, archivoAeronaves) at once on a thread
    // of its own (here, before returning, when no thread can be had), into a
    // state that begins as a copy of what the load changes in `estado`. (The
    // beacons' index by identifier is not made here: on the full-size set it
    // made the window ready about a quarter later; the first search makes it.)
    CargaDatosAparte(const Estado& estado, std::string carpetaDatos, std::string archivoAeronaves);
    // Waits for the loading thread.
    ~CargaDatosAparte();
    CargaDatosAparte(const CargaDatosAparte&) = delete;
    CargaDatosAparte& operator=(const CargaDatosAparte&) = delete;

    // `aviso` runs once the load has ended, well or not: on the loading
    // thread, or here at once when it has already ended. It must only pass
    // the news on (post an event to the window, say), never touch the state.
    void AlTerminar(std::function<void()> aviso);

    // Waits for the load, then leaves in `estado` exactly what CargarDatos
    // on it would have left, the tables of a failed load included, adds the
    // load's capacity notices to `avisos` and throws the load's failure, if
    // any. Once only.
    void Entregar(Estado& estado, std::vector<AvisoCapacidad>& avisos);

private:
    void Cargar();

    Estado aparte_;  // written by the loading thread only, until it has ended
    std::string carpeta_, archivoAeronaves_;
    std::vector<AvisoCapacidad> avisos_;
    std::exception_ptr error_;
    std::mutex mutex_;  // guards the two below
    bool terminada_ = false;
    std::function<void()> alTerminar_;
    std::thread hilo_;
};
