#pragma once
// "Seleccionar Aerovia y punto de salida": lists the airways through the
// entry point, then the exit points of the airway selected; a double-click
// on an exit, or Enter in the exit list, hands back the stretch up to it.
#include "core/Estado.h"
#include "qt/AccesibleQt.h"
#include "route/InsercionAerovia.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QListWidget;
class Servicios;

class DialogoAerovia : public QDialog {
    Q_OBJECT
public:
    // Lists the airways offered for `entrada` at once, with the first one
    // selected and its exits listed. With the entry's latitude (as route rows
    // hold it) only the airways through that very point are offered, not
    // those of a namesake elsewhere. The tables stay as they are while the
    // dialog is open.
    DialogoAerovia(const Estado& estado, std::string entrada, std::string latitud,
                   Servicios& servicios, QWidget* padre);

    // Shows the dialog through `servicios` and answers the stretch chosen;
    // nothing when it was closed without a choice.
    static std::optional<TramoAerovia> Elegir(const Estado& estado, std::string entrada,
                                              std::string latitud, Servicios& servicios,
                                              QWidget* padre);

    PanelValor* puntoEntrada = nullptr;  // the entry point
    QListWidget* listaAerovias = nullptr;
    QListWidget* listaSalidas = nullptr;  // exit points of the selected airway

    // The selection of the airway list changed, by mouse or keyboard: the
    // exits of the selected airway are listed (none when no line is selected).
    void MostrarSalidas();
    // Double-click, or Enter in the exit list: the stretch up to the selected
    // exit chosen (no points when none is selected), dialog closed.
    void ElegirSalida();

    // The airway whose exits are listed, as the "ATS" column holds it; empty
    // when none is selected.
    const std::string& AeroviaSeleccionada() const { return aerovia_; }
    // The stretch chosen; nothing until an exit is.
    const std::optional<TramoAerovia>& Eleccion() const { return eleccion_; }

private:
    const Estado& estado_;
    Servicios& servicios_;
    std::string entrada_, latitud_;
    std::vector<std::string> aerovias_;   // line k of listaAerovias
    std::vector<SalidaAerovia> salidas_;  // line k of listaSalidas
    std::string aerovia_;
    std::optional<TramoAerovia> eleccion_;
};
