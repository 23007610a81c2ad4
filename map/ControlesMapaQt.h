#pragma once
// The map buttons: layer switches, zoom, moves, reset and picture export,
// and the drawing of the map into the main window's picture.
#include "core/Estado.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class QAbstractButton;
class QLabel;
class Servicios;
class Ventana;

// Caption colours of a layer switch: never pressed, on, off after a press.
inline const QColor kTituloCapaInicial{128, 0, 0};
inline const QColor kTituloCapaEncendida{255, 0, 0};
inline const QColor kTituloCapaApagada{0, 0, 128};

void PonerColorTitulo(QAbstractButton* boton, const QColor& color);
QColor ColorTitulo(const QAbstractButton* boton);

inline constexpr const char* kArchivoImagenMapa = "plan_de_vuelo.bmp";

class ControlesMapa {
public:
    struct Controles {
        std::array<QAbstractButton*, 5> capas;  // APT, VOR, NDB, FIX, POB
        std::array<QAbstractButton*, 7> vista;  // zoom in, out, west, north, south, east, reset
        QAbstractButton* imagen;                // "Enviar al visor de windows"
        QLabel* mapa;                           // holds the picture
    };

    // Connects the map buttons and gives the view buttons their pictures.
    ControlesMapa(Estado& estado, Servicios& servicios, Ventana& ventana,
                  const Controles& controles);

    // Redraws the whole map from the shared state into Image1. A coordinate
    // that cannot be converted is reported in the error box; the picture
    // keeps what was drawn before it.
    void DibujarMapa();

    // The picture last drawn; null before the first drawing.
    const QImage& Imagen() const { return imagen_; }

    void CapaApt();        // APT
    void CapaVor();        // VOR
    void CapaNdb();        // NDB
    void CapaFix();        // FIX
    void CapaPob();        // POB
    void AcercarMapa();    // zoom in
    void AlejarMapa();     // zoom out
    void MirarAlOeste();   // look west
    void MirarAlNorte();   // look north
    void MirarAlSur();     // look south
    void MirarAlEste();    // look east
    void VistaInicial();   // default view, every layer off
    void EnviarAlVisor();  // save and show the picture

private:
    // `capa` is the switch's position in controles_.capas.
    void CambiarCapa(bool Estado::*valor, int capa);
    void PasoVista(int32_t Estado::*valor, int32_t paso);
    void PrepararBotones();

    Estado& estado_;
    Servicios& servicios_;
    Ventana& ventana_;
    Controles controles_;
    QImage imagen_;
    QObject vida_;  // the connections go with the controller
};
