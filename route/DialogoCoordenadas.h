#pragma once
// "Nuevo Punto por Coordenadas": a point typed as an identification and a
// latitude and longitude in degrees, minutes and seconds.
#include "core/Estado.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class Servicios;

class DialogoCoordenadas : public QDialog {
    Q_OBJECT
public:
    DialogoCoordenadas(Servicios& servicios, QWidget* padre);

    // Shows the dialog through `servicios` and answers the point typed;
    // nothing when it was closed without one.
    static std::optional<PuntoRuta> Elegir(Servicios& servicios, QWidget* padre);

    QLineEdit* campoIdent = nullptr;
    QComboBox* hemisferioLatitud = nullptr;  // N / S
    QLineEdit* gradosLatitud = nullptr;
    QLineEdit* minutosLatitud = nullptr;
    QLineEdit* segundosLatitud = nullptr;
    QComboBox* hemisferioLongitud = nullptr;  // E / W
    QLineEdit* gradosLongitud = nullptr;
    QLineEdit* minutosLongitud = nullptr;
    QLineEdit* segundosLongitud = nullptr;
    QPushButton* botonAceptar = nullptr;  // "Aceptar"

    // On the first activation: the focus goes to the identification.
    void PonerFocoInicial();
    // "Aceptar": rewrites the number fields, marks the bad ones in yellow, or
    // takes the point and closes.
    void Aceptar();

    // The point typed; nothing until "Aceptar" finds every field good.
    const std::optional<PuntoRuta>& Eleccion() const { return eleccion_; }

protected:
    bool event(QEvent* e) override;

private:
    Servicios& servicios_;
    bool activado_ = false;
    std::optional<PuntoRuta> eleccion_;
};
