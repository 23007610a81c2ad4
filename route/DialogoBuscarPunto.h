#pragma once
// "Seleccionar Punto de Ruta IFR" and "Seleccionar Punto de Ruta VFR": one
// dialog that finds beacons and fixes by their exact identifier (IFR) or
// towns by any part of their name (VFR), and hands back the point of the
// line double-clicked, or chosen with Enter.
#include "core/Estado.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLineEdit;
class QListView;
class ModeloLineas;
class Servicios;
struct TextosBusquedaPunto;  // the texts, sizes and table of each search

class DialogoBuscarPunto : public QDialog {
    Q_OBJECT
public:
    // What the dialog searches: beacons and fixes, or towns.
    enum class Busqueda { IFR, VFR };

    // Failures are shown through `servicios`. The tables stay as they are
    // while the dialog is open.
    DialogoBuscarPunto(const Estado& estado, Busqueda busqueda, Servicios& servicios,
                       QWidget* padre);

    // Shows the dialog through `servicios` and answers the point chosen;
    // nothing when it was closed without a choice.
    static std::optional<PuntoRuta> Elegir(const Estado& estado, Busqueda busqueda,
                                           Servicios& servicios, QWidget* padre);

    QLineEdit* campoBusqueda = nullptr;
    QListView* listaPuntos = nullptr;  // its lines are made as they are shown

    // As the field is left or Enter is pressed in it: the search, the list
    // refilled nearest first to the route's last point (else the departure).
    void Buscar();
    // Double-click, or Enter in the list: the point of the selected line
    // chosen and the dialog closed; nothing without a selected line.
    void ElegirLinea();

    // The point chosen; nothing until a line is.
    const std::optional<PuntoRuta>& Eleccion() const { return eleccion_; }

private:
    const TextosBusquedaPunto& textos_;
    const Estado& estado_;
    Servicios& servicios_;
    ModeloLineas* lineas_ = nullptr;
    std::vector<int32_t> filas_;  // line k shows table row filas_[k]
    std::optional<PuntoRuta> eleccion_;
};
