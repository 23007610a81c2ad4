#pragma once
// "Ruta Autom\xE1tica": the cheapest routes between the header's airports, by
// airways (IFR) or from beacon to beacon (VFR), with the finder's options;
// up to three routes listed with their distance, cost and airways (or
// beacons), one chosen by a double-click, Enter or "Aceptar".
#include "route/RutaAutomatica.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class Servicios;

inline constexpr int kRutasOfrecidas = 3;  // most routes the dialog lists

class DialogoRutaAutomatica : public QDialog {
    Q_OBJECT
public:
    // Opens with `opciones` (rules and level from the header) and searches
    // at once; the tables behind `buscador` stay as they are while it lives.
    DialogoRutaAutomatica(BuscadorRutas& buscador, const RegistroAeropuerto& salida,
                          const RegistroAeropuerto& destino, const OpcionesRutaAutomatica& opciones,
                          Servicios& servicios, QWidget* padre);

    // Shows the dialog through `servicios` and answers the route chosen,
    // nothing when it was closed without one. `opciones` takes the options
    // as the pilot left them, chosen or not, to be remembered.
    static std::optional<RutaAutomatica> Elegir(BuscadorRutas& buscador,
                                                const RegistroAeropuerto& salida,
                                                const RegistroAeropuerto& destino,
                                                OpcionesRutaAutomatica& opciones,
                                                Servicios& servicios, QWidget* padre);

    QRadioButton* opcionIfr = nullptr;  // "IFR por aerov\xEDas"
    QRadioButton* opcionVfr = nullptr;  // "VFR de baliza en baliza"
    QLineEdit* campoNivel = nullptr;    // flight level, hundreds of feet
    QLineEdit* campoRadio = nullptr;    // NM from and to the airports
    QLineEdit* campoFactorDirecto = nullptr;
    QLineEdit* campoCambio = nullptr;       // NM a change of airway costs
    QLineEdit* campoTramoMaximo = nullptr;  // VFR: longest leg, NM
    QSpinBox* campoAlternativas = nullptr;  // routes listed, 1 to 3
    QPushButton* botonBuscar = nullptr;     // "Buscar"
    QListWidget* listaRutas = nullptr;      // one line per route found
    QLabel* rotuloResultado = nullptr;      // what the search gave, or why none
    QPushButton* botonAceptar = nullptr;    // "Aceptar"

    // "Buscar": reads the options (marking in yellow the ones that cannot be
    // read) and lists the routes, or says in the dialog why there is none.
    void Buscar();
    // Double-click, Enter in the list or "Aceptar": the selected route
    // chosen and the dialog closed; nothing happens when none is selected.
    void ElegirRuta();

    // The options as the fields hold them; the ones that cannot be read keep
    // their last good value.
    const OpcionesRutaAutomatica& Opciones() const { return opciones_; }
    const std::vector<RutaAutomatica>& Rutas() const { return rutas_; }
    const std::optional<RutaAutomatica>& Eleccion() const { return eleccion_; }

private:
    // Reads the fields into opciones_; false when one cannot be read.
    bool LeerOpciones();

    BuscadorRutas& buscador_;
    RegistroAeropuerto salida_, destino_;
    OpcionesRutaAutomatica opciones_;
    std::vector<RutaAutomatica> rutas_;  // line k of listaRutas
    std::optional<RutaAutomatica> eleccion_;
};
