#pragma once
// What the controllers of each area ask of the main window: the header as
// typed, the route list, the map and the action buttons. The window
// implements it; a controller never reaches into the window's widgets.
#include "core/Estado.h"

#include <QImage>
#include <QString>

class QWidget;

class Ventana {
public:
    virtual ~Ventana() = default;

    // The window itself, as the parent of dialogs and message boxes.
    virtual QWidget* Widget() = 0;
    // Scale from the window's layout to this screen.
    virtual double Escala() const = 0;

    // The header fields as typed, the flight rules and the aircraft position.
    virtual Cabecera LeerCabecera() const = 0;
    // Shows a loaded plan: its header in the fields (no check runs while they
    // are filled), the airports' names, the route and the map; the focus
    // goes to the aircraft list and the actions are enabled.
    virtual void MostrarPlan(const Cabecera& c) = 0;
    // Shows a header changed by the program and the airports' names; no
    // check runs and the focus stays where it is.
    virtual void MostrarCabecera(const Cabecera& c) = 0;

    // The route list shows estado.Ruta; call after changing it. Appending
    // rows or changing texts in place keeps the selected position, deleting
    // the selected row leaves none selected, any other change clears it.
    virtual void RutaCambiada() = 0;
    virtual int FilaSeleccionada() const = 0;  // -1 when no row is selected
    // Selects row `fila` (none when out of range) and scrolls it into view.
    virtual void SeleccionarFila(int fila) = 0;

    // Redraws the map from the shared state.
    virtual void DibujarMapa() = 0;
    // The map's picture as the window shows it.
    virtual QImage ImagenMapa() const = 0;
    // Enables the action buttons (or disables them).
    virtual void HabilitarAcciones(bool si = true) = 0;
    // The program has just written the file `ruta` (relative to the working
    // folder or absolute): the window's message bar names it in full, so
    // that the pilot knows where it is.
    virtual void ArchivoEscrito(const QString& ruta) = 0;
};
