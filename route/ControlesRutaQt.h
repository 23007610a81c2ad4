#pragma once
// The route buttons: add point, airway, by coordinates, move up and down,
// delete, automatic route. Each ends by showing the route anew and redrawing the map, whether
// or not it changed anything.
#include <QObject>

#include <memory>

#include <optional>

class QAbstractButton;
class Servicios;
class Ventana;
class BuscadorRutas;
struct OpcionesRutaAutomatica;
struct Estado;

class ControlesRuta {
public:
    // The buttons "Anadir Punto", "Aerovia", "Por Coordenadas", "Subir
    // Punto", "Bajar Punto", "Eliminar Punto" and "Ruta automatica...", in that
    // order.
    struct Botones {
        QAbstractButton *anadir, *aerovia, *coordenadas, *subir, *bajar, *eliminar, *automatica;
    };

    // `lista` is the route list: its context menu and Ctrl+V / Ctrl+C paste
    // and copy a route as text.
    ControlesRuta(Estado& estado, Servicios& servicios, Ventana& ventana, const Botones& botones,
                  QWidget* lista);
    ~ControlesRuta();

    void AnadirPunto();           // "Anadir Punto": town (VFR) or beacon / fix (IFR)
    void AnadirAerovia();         // "Aerovia": a stretch of an airway from the last row (IFR)
    void AnadirPorCoordenadas();  // "Por Coordenadas"
    void SubirPunto();            // "Subir Punto"
    void BajarPunto();            // "Bajar Punto"
    void EliminarPunto();         // "Eliminar Punto"
    // "Ruta automatica...": the dialog's route, between the header's airports,
    // put in the list's place (asked first when the list has rows).
    void BuscarRutaAutomatica();
    void PegarRuta();   // "Pegar ruta": the clipboard's route text appended
    void CopiarRuta();  // "Copiar ruta": the route as the flight plan message writes it
    // The navigation tables were replaced: the automatic route's networks
    // are made again at its next use.
    void DatosCambiados();

private:
    // The automatic route's options as the pilot last left them, and kept.
    OpcionesRutaAutomatica LeerOpcionesGuardadas();
    void GuardarOpciones(const OpcionesRutaAutomatica& o);

    // "Subir Punto" (-1) and "Bajar Punto" (+1) of the selected row.
    void MoverSeleccionado(int paso);

    // Shows the route anew, selects row `seleccion` (none when -1) if given,
    // and redraws the map.
    void Redibujar(std::optional<int> seleccion = std::nullopt);

    Estado& estado_;
    Servicios& servicios_;
    Ventana& ventana_;
    QObject vida_;  // the connections go with the controller
    // The networks of the automatic route, made at its first use.
    std::unique_ptr<BuscadorRutas> buscador_;
};
