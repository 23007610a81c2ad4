/*
 * Connects the map's buttons to actions that change the shared Estado and then redraw the whole
 * map. Each layer switch flips one flag in Estado and recolours its caption, each view button
 * steps zoom or offset by 20, and the reset clears layers and view together. DibujarMapa paints
 * Estado into imagen_, puts it in the label with a spoken description, and passes errors and the
 * world-file notice to Servicios. The world file is asked of fondo_ only while the MAPA switch is
 * on, and EnviarAlVisor writes the last picture before opening it.
 */
#include "map/ControlesMapaQt.h"

#include "qt/AccesibleQt.h"
#include "qt/EstiloQt.h"

#include "base/Errores.h"
#include "map/DescripcionMapa.h"
#include "map/GlifosMapaQt.h"
#include "map/Mapa.h"
#include "map/PintorMapaQt.h"
#include "qt/Protegido.h"
#include "qt/Ventana.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

#include <cmath>
#include <utility>
#include <new>

// The caption colour doubles as the layer's state: only the "on" colour marks the button checked
// for assistive tools, so the initial and off colours both read as unchecked. A null button is
// ignored.
void PonerColorTitulo(QAbstractButton* boton, const QColor& color)
{
    if (!boton) return;
    PonerColorTexto(*boton, QPalette::ButtonText, color);
    PonerInterruptor(boton, color == kTituloCapaEncendida);  // heard as its checked state
}

// Reads the same palette role that PonerColorTitulo writes; a null button gives an invalid QColor.
QColor ColorTitulo(const QAbstractButton* boton)
{
    return boton ? boton->palette().color(QPalette::Active, QPalette::ButtonText) : QColor();
}

ControlesMapa::ControlesMapa(Estado& estado, Servicios& servicios, Ventana& ventana,
                             const Controles& controles, std::string archivoFondo)
    : estado_(estado)
    , servicios_(servicios)
    , ventana_(ventana)
    , controles_(controles)
    , fondo_(std::move(archivoFondo))
{
    // Read before PrepararBotones, which colours the MAPA caption from estado_.CapaMapa; true when
    // no value was kept.
    estado_.CapaMapa = servicios_.LeerAjuste(QString::fromLatin1(kAjusteMapaMundo), true);
    PrepararBotones();
    // Each control is paired with the member it runs; vida_ is handed over so that the connections
    // end with this controller.
    ConectarBotones<ControlesMapa>(this,
                                   {
                                       {controles_.capas[0], &ControlesMapa::CapaApt},
                                       {controles_.capas[1], &ControlesMapa::CapaVor},
                                       {controles_.capas[2], &ControlesMapa::CapaNdb},
                                       {controles_.capas[3], &ControlesMapa::CapaFix},
                                       {controles_.capas[4], &ControlesMapa::CapaPob},
                                       {controles_.mundo, &ControlesMapa::CapaMundo},
                                       {controles_.vista[0], &ControlesMapa::AcercarMapa},
                                       {controles_.vista[1], &ControlesMapa::AlejarMapa},
                                       {controles_.vista[2], &ControlesMapa::MirarAlOeste},
                                       {controles_.vista[3], &ControlesMapa::MirarAlNorte},
                                       {controles_.vista[4], &ControlesMapa::MirarAlSur},
                                       {controles_.vista[5], &ControlesMapa::MirarAlEste},
                                       {controles_.vista[6], &ControlesMapa::VistaInicial},
                                       {controles_.imagen, &ControlesMapa::EnviarAlVisor},
                                   },
                                   &vida_, servicios_, ventana_.Widget());
}

void ControlesMapa::PrepararBotones()
{
    for (QAbstractButton* b : controles_.capas) PonerColorTitulo(b, kTituloCapaInicial);
    // On from the start unless the user turned it off in an earlier run.
    PonerColorTitulo(controles_.mundo,
                     estado_.CapaMapa ? kTituloCapaEncendida : kTituloCapaInicial);

    // The icon side follows the window scale and is kept at least 8 pixels: scale 1.5 gives
    // lround(31.5) = 32, so 28; scale 0.25 gives 5 - 4 = 1, raised to 8.
    const int ladoBoton = static_cast<int>(std::lround(21 * ventana_.Escala()));
    const int lado = std::max(8, ladoBoton - 4);
    // Same order as controles_.vista (zoom in, out, west, north, south, east, reset); both hold
    // seven entries, so glifos[i] is always in range.
    const GlifoMapa glifos[] = {GlifoMapa::ZoomMas, GlifoMapa::ZoomMenos, GlifoMapa::Oeste,
                                GlifoMapa::Norte,   GlifoMapa::Sur,       GlifoMapa::Este,
                                GlifoMapa::Globo};
    for (size_t i = 0; i < controles_.vista.size(); ++i) {
        // A view control that is not a QToolButton keeps its own look and name.
        auto* b = qobject_cast<QToolButton*>(controles_.vista[i]);
        if (!b) continue;
        b->setIcon(IconoMapa(glifos[i], lado));
        b->setIconSize(QSize(lado, lado));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAccessibleName(NombreGlifoMapa(glifos[i]));
    }
    // The picture sits at the label's top left and is never stretched.
    if (controles_.mapa) controles_.mapa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ControlesMapa::DibujarMapa()
{
    QLabel* imagen = controles_.mapa;
    // A missing or zero-sized label falls back to a square of 800 times the scale, so scale 1.25
    // draws 1000 x 1000.
    QSize tamano = imagen ? imagen->size() : QSize();
    if (tamano.isEmpty()) {
        const int lado = static_cast<int>(std::lround(800 * ventana_.Escala()));
        tamano = QSize(lado, lado);
    }
    // The world's file is read the first time it is drawn, not before.
    const FondoMapa* fondo = estado_.CapaMapa ? fondo_.Obtener() : nullptr;
    QString error;
    imagen_ = PintarMapa(estado_, tamano, error, fondo);
    if (imagen) {
        imagen->setPixmap(QPixmap::fromImage(imagen_));
        // The description is rebuilt at every redraw, so a screen reader hears each layer change.
        imagen->setAccessibleDescription(DeCp1252(DescripcionMapa(estado_)));
    }
    if (!error.isEmpty()) servicios_.Error(ventana_.Widget(), error);
    // TomarAviso empties the notice, so a world file that fails is reported in one message only.
    const std::string aviso = fondo_.TomarAviso();
    if (!aviso.empty()) servicios_.Mensaje(ventana_.Widget(), DeCp1252(aviso));
}

void ControlesMapa::FijarArchivoFondo(std::string archivoFondo)
{
    // A new source replaces the old one along with anything it had read; nothing is redrawn until
    // the next DibujarMapa.
    fondo_ = FuenteFondoMapa(std::move(archivoFondo));
}

void ControlesMapa::CambiarCapa(bool Estado::*valor, int capa)
{
    // The member pointer lets one routine serve all five switches; `capa` must match the switch
    // for that flag in controles_.capas.
    bool& c = estado_.*valor;
    c = !c;
    PonerColorTitulo(controles_.capas[static_cast<size_t>(capa)],
                     c ? kTituloCapaEncendida : kTituloCapaApagada);
    DibujarMapa();
}

void ControlesMapa::PasoVista(int32_t Estado::*valor, int32_t paso)
{
    int32_t& v = estado_.*valor;
    // No bounds, but a signed overflow after millions of presses must not wrap.
    const int64_t nuevo = static_cast<int64_t>(v) + paso;
    if (nuevo >= INT32_MIN && nuevo <= INT32_MAX) v = static_cast<int32_t>(nuevo);
    DibujarMapa();
}

void ControlesMapa::CapaApt() { CambiarCapa(&Estado::CapaAPT, 0); }
void ControlesMapa::CapaVor() { CambiarCapa(&Estado::CapaVOR, 1); }
void ControlesMapa::CapaNdb() { CambiarCapa(&Estado::CapaNDB, 2); }
void ControlesMapa::CapaFix() { CambiarCapa(&Estado::CapaFIX, 3); }
void ControlesMapa::CapaPob() { CambiarCapa(&Estado::CapaPOB, 4); }

void ControlesMapa::CapaMundo()
{
    // Kept first: when the settings cannot be written nothing changes.
    const bool encendida = !estado_.CapaMapa;
    servicios_.GuardarAjuste(QString::fromLatin1(kAjusteMapaMundo), encendida);
    estado_.CapaMapa = encendida;
    PonerColorTitulo(controles_.mundo, encendida ? kTituloCapaEncendida : kTituloCapaApagada);
    DibujarMapa();
}
void ControlesMapa::AcercarMapa() { PasoVista(&Estado::MapaZoom, -20); }
void ControlesMapa::AlejarMapa() { PasoVista(&Estado::MapaZoom, 20); }
void ControlesMapa::MirarAlOeste() { PasoVista(&Estado::MapaDesplX, -20); }
// North raises MapaDesplY and south lowers it; east raises MapaDesplX and west lowers it.
void ControlesMapa::MirarAlNorte() { PasoVista(&Estado::MapaDesplY, 20); }
void ControlesMapa::MirarAlSur() { PasoVista(&Estado::MapaDesplY, -20); }
void ControlesMapa::MirarAlEste() { PasoVista(&Estado::MapaDesplX, 20); }

void ControlesMapa::VistaInicial()
{
    // The five layer flags in the order of controles_.capas; CapaMapa is not among them, so the
    // world stays as it was.
    bool* capas[] = {&estado_.CapaAPT, &estado_.CapaVOR, &estado_.CapaNDB, &estado_.CapaFIX,
                     &estado_.CapaPOB};
    for (size_t i = 0; i < 5; ++i) {
        *capas[i] = false;
        // After a reset every switch shows the "off" colour, not the never-pressed one.
        PonerColorTitulo(controles_.capas[i], kTituloCapaApagada);
    }
    estado_.MapaZoom = 0;
    estado_.MapaDesplY = 0;
    estado_.MapaDesplX = 0;
    DibujarMapa();
}

void ControlesMapa::EnviarAlVisor()
{
    // Before the first drawing there is no picture: nothing is written,
    // and the desktop still shows whatever earlier export is there.
    if (!imagen_.isNull()) {
        // Written through servicios_.Disco() under the fixed name; the window is told of the file
        // only after it is written.
        GuardarImagenBmp(imagen_, QString::fromLatin1(kArchivoImagenMapa), servicios_.Disco());
        ventana_.ArchivoEscrito(QString::fromLatin1(kArchivoImagenMapa));
    }
    MostrarDocumento(servicios_, ventana_.Widget(), QString::fromLatin1(kArchivoImagenMapa));
}
