#pragma once
// The map buttons: layer switches, zoom, moves, reset and picture export,
// and the drawing of the map into the main window's picture.
#include "core/Estado.h"
#include "map/FondoMapa.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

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

// The settings value that keeps the "MAPA" switch between runs (on when none).
inline constexpr const char* kAjusteMapaMundo = "MapaMundo";

class ControlesMapa {
public:
    struct Controles {
        std::array<QAbstractButton*, 5> capas;  // APT, VOR, NDB, FIX, POB
        QAbstractButton* mundo;                 // MAPA: the world under the layers
        std::array<QAbstractButton*, 7> vista;  // zoom in, out, west, north, south, east, reset
        QAbstractButton* imagen;                // "Enviar al visor de windows"
        QLabel* mapa;                           // holds the picture
    };

    // Connects the map buttons and gives the view buttons their pictures.
    // The "MAPA" switch takes the choice kept in the settings; the world's
    // file `archivoFondo` is read the first time the map draws it.
    ControlesMapa(Estado& estado, Servicios& servicios, Ventana& ventana,
                  const Controles& controles, std::string archivoFondo);

    // Another file for the world under the map, read at its next drawing.
    void FijarArchivoFondo(std::string archivoFondo);

    // Redraws the whole map from the shared state into the map label, with the
    // world under it when the "MAPA" switch is on. A coordinate that cannot
    // be converted is reported in the error box; the picture keeps what was
    // drawn before it. A world file that cannot be read is told once in a
    // message, and the map is drawn without it.
    void DibujarMapa();

    // The picture last drawn; null before the first drawing.
    const QImage& Imagen() const { return imagen_; }

    void CapaApt();        // APT
    void CapaVor();        // VOR
    void CapaNdb();        // NDB
    void CapaFix();        // FIX
    void CapaPob();        // POB
    void CapaMundo();      // MAPA: the world under the layers, kept in the settings
    void AcercarMapa();    // zoom in
    void AlejarMapa();     // zoom out
    void MirarAlOeste();   // look west
    void MirarAlNorte();   // look north
    void MirarAlSur();     // look south
    void MirarAlEste();    // look east
    void VistaInicial();   // default view, every layer off (the world stays as it is)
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
    FuenteFondoMapa fondo_;
    QImage imagen_;
    QObject vida_;  // the connections go with the controller
};
