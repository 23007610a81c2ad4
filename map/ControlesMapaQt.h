#pragma once
// The map buttons: layer switches, zoom, moves, reset and picture export,
// and the drawing of the map into the main window's picture.
#include "core/Estado.h"

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QAbstractButton;
class TfMain;

// Caption colours of a layer switch: never pressed, on, off after a press.
inline const QColor kTituloCapaInicial{128, 0, 0};
inline const QColor kTituloCapaEncendida{255, 0, 0};
inline const QColor kTituloCapaApagada{0, 0, 128};

void PonerColorTitulo(QAbstractButton* boton, const QColor& color);
QColor ColorTitulo(const QAbstractButton* boton);

inline constexpr const char* kArchivoImagenMapa = "plan_de_vuelo.bmp";

class ControlesMapa {
public:
    // Connects the map buttons of the window and gives the view buttons
    // their pictures; the window has created its controls.
    explicit ControlesMapa(TfMain& ventana);
    ~ControlesMapa();

    // Redraws the whole map from the shared state into Image1. A coordinate
    // that cannot be converted is reported in the error box; the picture
    // keeps what was drawn before it.
    void DibujarMapa();

    // The picture last drawn; null before the first drawing.
    const QImage& Imagen() const { return imagen_; }

    void SpeedButton1Click();   // APT
    void SpeedButton2Click();   // VOR
    void SpeedButton3Click();   // NDB
    void SpeedButton4Click();   // FIX
    void SpeedButton5Click();   // POB
    void SpeedButton15Click();  // zoom in
    void SpeedButton16Click();  // zoom out
    void SpeedButton17Click();  // look west
    void SpeedButton18Click();  // look north
    void SpeedButton19Click();  // look south
    void SpeedButton20Click();  // look east
    void SpeedButton21Click();  // default view, every layer off
    void SpeedButton6Click();   // save and show the picture

private:
    void CambiarCapa(bool Estado::*capa, int boton);
    void PasoVista(int32_t Estado::*valor, int32_t paso);
    void PrepararBotones();

    TfMain& ventana_;
    QImage imagen_;
    std::vector<QMetaObject::Connection> conexiones_;
};
