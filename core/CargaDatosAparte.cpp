/*
 * Runs the start-up load on a worker thread into a private Estado and hands the outcome to the
 * caller's state later, on the caller's thread. The constructor copies into aparte_ the fields the
 * load touches and then starts Cargar. Cargar keeps any exception, marks the end under the mutex
 * and takes the pending callback. AlTerminar either stores its callback or runs it at once if the
 * end is already marked. Entregar joins, moves the result out and rethrows the failure.
 */
#include "core/CargaDatosAparte.h"

#include "core/CargaDatos.h"

#include <system_error>
#include <utility>

namespace {

// Everything CargarDatos sets or reads from the state, from `o` into `d`.
template <typename E>
void Llevar(E&& o, Estado& d)
{
    // Forwarding moves the strings and tables out of a temporary source and copies them from a
    // const one; the flags and integers below are plain copies either way.
    d.CarpetaDatos = std::forward<E>(o).CarpetaDatos;
    d.TextoVersion = std::forward<E>(o).TextoVersion;
    d.Airac = std::forward<E>(o).Airac;
    d.AiracDetalle = std::forward<E>(o).AiracDetalle;
    d.ArchivoAeronaves = std::forward<E>(o).ArchivoAeronaves;
    d.Aeropuertos = std::forward<E>(o).Aeropuertos;
    d.Radioayudas = std::forward<E>(o).Radioayudas;
    d.Poblaciones = std::forward<E>(o).Poblaciones;
    d.Aerovias = std::forward<E>(o).Aerovias;
    d.Aeronaves = std::forward<E>(o).Aeronaves;
    d.CapaAPT = o.CapaAPT;
    d.CapaVOR = o.CapaVOR;
    d.CapaNDB = o.CapaNDB;
    d.CapaFIX = o.CapaFIX;
    d.CapaPOB = o.CapaPOB;
    d.MapaZoom = o.MapaZoom;
    d.MapaDesplX = o.MapaDesplX;
    d.MapaDesplY = o.MapaDesplY;
}

}  // namespace

CargaDatosAparte::CargaDatosAparte(const Estado& estado, std::string carpetaDatos,
                                   std::string archivoAeronaves)
    : carpeta_(std::move(carpetaDatos)), archivoAeronaves_(std::move(archivoAeronaves))
{
    // aparte_ is filled before the thread exists, so the loading thread never reads the caller's
    // estado.
    Llevar(estado, aparte_);
    try {
        // hilo_ is the last member declared, so every member the thread uses is already built when
        // it starts.
        hilo_ = std::thread([this] { Cargar(); });
    } catch (const std::system_error&) {
        Cargar();  // no thread to be had: the load runs here
    }
}

CargaDatosAparte::~CargaDatosAparte()
{
    if (hilo_.joinable()) hilo_.join();
}

void CargaDatosAparte::Cargar()
{
    try {
        CargarDatos(aparte_, carpeta_, avisos_, archivoAeronaves_);
    } catch (...) {
        // The failure is kept rather than lost, so Entregar can rethrow it on the caller's thread.
        error_ = std::current_exception();
    }
    std::function<void()> aviso;
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        // Marking the end and taking the callback under the same lock means a callback given
        // through AlTerminar runs exactly once, here or there; it runs after the lock is released.
        terminada_ = true;
        aviso = std::move(alTerminar_);
    }
    if (aviso) aviso();
}

void CargaDatosAparte::AlTerminar(std::function<void()> aviso)
{
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        if (!terminada_) {
            alTerminar_ = std::move(aviso);
            return;
        }
    }
    if (aviso) aviso();
}

void CargaDatosAparte::Entregar(Estado& estado, std::vector<AvisoCapacidad>& avisos)
{
    // The join makes everything the thread wrote to aparte_, avisos_ and error_ visible here.
    if (hilo_.joinable()) hilo_.join();
    Llevar(std::move(aparte_), estado);
    avisos.insert(avisos.end(), avisos_.begin(), avisos_.end());
    // std::exchange clears error_, so the failure is thrown once only.
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}
