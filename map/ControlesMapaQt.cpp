#include "map/ControlesMapaQt.h"

#include "ui/EstiloQt.h"

#include "core/Errores.h"
#include "map/GlifosMapaQt.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"
#include "ui/Protegido.h"
#include "ui/TfMain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

#include <cmath>
#include <new>

void PonerColorTitulo(QAbstractButton* boton, const QColor& color)
{
    if (boton) PonerColorTexto(*boton, QPalette::ButtonText, color);
}

QColor ColorTitulo(const QAbstractButton* boton)
{
    return boton ? boton->palette().color(QPalette::Active, QPalette::ButtonText) : QColor();
}

ControlesMapa::ControlesMapa(TfMain& ventana) : ventana_(ventana)
{
    PrepararBotones();
    using Manejador = void (ControlesMapa::*)();
    const std::pair<int, Manejador> botones[] = {
        {1, &ControlesMapa::SpeedButton1Click},   {2, &ControlesMapa::SpeedButton2Click},
        {3, &ControlesMapa::SpeedButton3Click},   {4, &ControlesMapa::SpeedButton4Click},
        {5, &ControlesMapa::SpeedButton5Click},   {15, &ControlesMapa::SpeedButton15Click},
        {16, &ControlesMapa::SpeedButton16Click}, {17, &ControlesMapa::SpeedButton17Click},
        {18, &ControlesMapa::SpeedButton18Click}, {19, &ControlesMapa::SpeedButton19Click},
        {20, &ControlesMapa::SpeedButton20Click}, {21, &ControlesMapa::SpeedButton21Click},
        {6, &ControlesMapa::SpeedButton6Click},
    };
    for (const auto& [n, manejador] : botones) {
        QToolButton* b = ventana_.SpeedButton[static_cast<size_t>(n)];
        if (!b) continue;
        conexiones_.push_back(QObject::connect(b, &QAbstractButton::clicked, b,
                                               [this, m = manejador] { (this->*m)(); }));
    }
}

ControlesMapa::~ControlesMapa()
{
    for (const auto& c : conexiones_)
        QObject::disconnect(c);
}

void ControlesMapa::PrepararBotones()
{
    for (int n = 1; n <= 5; ++n)
        PonerColorTitulo(ventana_.SpeedButton[static_cast<size_t>(n)], kTituloCapaInicial);

    const int ladoBoton = static_cast<int>(std::lround(21 * ventana_.Escala()));
    const int lado = std::max(8, ladoBoton - 4);
    const GlifoMapa glifos[] = {GlifoMapa::ZoomMas, GlifoMapa::ZoomMenos, GlifoMapa::Oeste,
                                GlifoMapa::Norte,   GlifoMapa::Sur,       GlifoMapa::Este,
                                GlifoMapa::Globo};
    for (int i = 0; i < 7; ++i) {
        QToolButton* b = ventana_.SpeedButton[static_cast<size_t>(15 + i)];
        if (!b) continue;
        b->setIcon(IconoMapa(glifos[i], lado));
        b->setIconSize(QSize(lado, lado));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAccessibleName(NombreGlifoMapa(glifos[i]));
    }
    // The picture sits at the label's top left and is never stretched.
    if (ventana_.Image1) ventana_.Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ControlesMapa::DibujarMapa()
{
    QLabel* imagen = ventana_.Image1;
    QSize tamano = imagen ? imagen->size() : QSize();
    if (tamano.isEmpty()) {
        const int lado = static_cast<int>(std::lround(800 * ventana_.Escala()));
        tamano = QSize(lado, lado);
    }
    QString error;
    imagen_ = PintarMapa(ventana_.estado, tamano, error);
    if (imagen) imagen->setPixmap(QPixmap::fromImage(imagen_));
    if (!error.isEmpty()) ventana_.servicios.Error(&ventana_, error);
}

void ControlesMapa::CambiarCapa(bool Estado::*capa, int boton)
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        bool& c = ventana_.estado.*capa;
        QToolButton* b = ventana_.SpeedButton[static_cast<size_t>(boton)];
        if (c) {
            c = false;
            PonerColorTitulo(b, kTituloCapaApagada);
        } else {
            c = true;
            PonerColorTitulo(b, kTituloCapaEncendida);
        }
        DibujarMapa();
    });
}

void ControlesMapa::PasoVista(int32_t Estado::*valor, int32_t paso)
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        int32_t& v = ventana_.estado.*valor;
        // No bounds, but a signed overflow after millions of presses must not wrap.
        const int64_t nuevo = static_cast<int64_t>(v) + paso;
        if (nuevo >= INT32_MIN && nuevo <= INT32_MAX) v = static_cast<int32_t>(nuevo);
        DibujarMapa();
    });
}

void ControlesMapa::SpeedButton1Click() { CambiarCapa(&Estado::CapaAPT, 1); }
void ControlesMapa::SpeedButton2Click() { CambiarCapa(&Estado::CapaVOR, 2); }
void ControlesMapa::SpeedButton3Click() { CambiarCapa(&Estado::CapaNDB, 3); }
void ControlesMapa::SpeedButton4Click() { CambiarCapa(&Estado::CapaFIX, 4); }
void ControlesMapa::SpeedButton5Click() { CambiarCapa(&Estado::CapaPOB, 5); }
void ControlesMapa::SpeedButton15Click() { PasoVista(&Estado::MapaZoom, -20); }
void ControlesMapa::SpeedButton16Click() { PasoVista(&Estado::MapaZoom, 20); }
void ControlesMapa::SpeedButton17Click() { PasoVista(&Estado::MapaDesplX, -20); }
void ControlesMapa::SpeedButton18Click() { PasoVista(&Estado::MapaDesplY, 20); }
void ControlesMapa::SpeedButton19Click() { PasoVista(&Estado::MapaDesplY, -20); }
void ControlesMapa::SpeedButton20Click() { PasoVista(&Estado::MapaDesplX, 20); }

void ControlesMapa::SpeedButton21Click()
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        Estado& e = ventana_.estado;
        bool* capas[] = {&e.CapaAPT, &e.CapaVOR, &e.CapaNDB, &e.CapaFIX, &e.CapaPOB};
        for (int i = 0; i < 5; ++i) {
            *capas[i] = false;
            PonerColorTitulo(ventana_.SpeedButton[static_cast<size_t>(1 + i)], kTituloCapaApagada);
        }
        e.MapaZoom = 0;
        e.MapaDesplY = 0;
        e.MapaDesplX = 0;
        DibujarMapa();
    });
}

void ControlesMapa::SpeedButton6Click()
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        // Before the first drawing there is no picture: nothing is written,
        // and the desktop still shows whatever earlier export is there.
        if (!imagen_.isNull()) GuardarImagenBmp(imagen_, QString::fromLatin1(kArchivoImagenMapa));
        ventana_.servicios.AbrirDocumento(QString::fromLatin1(kArchivoImagenMapa));
    });
}
