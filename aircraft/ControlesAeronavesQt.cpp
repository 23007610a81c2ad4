#include "aircraft/ControlesAeronavesQt.h"

#include "aircraft/IconosAeronaveQt.h"
#include "aircraft/TfEditaAvion.h"
#include "aircraft/TfNuevoAvion.h"
#include "qt/Servicios.h"
#include "ui/TfMain.h"

#include <QComboBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

void Preparar(QToolButton* boton, const QIcon& glifo, const QString& pista, double escala)
{
    if (!boton) return;
    boton->setIcon(glifo);
    // The 21 x 21 button of the 120 dpi layout keeps a frame around a glyph.
    const int lado = std::max(8, static_cast<int>(std::lround(16 * escala)));
    boton->setIconSize(QSize(lado, lado));
    boton->setToolTip(pista);
    boton->setAccessibleName(pista);
}

}  // namespace

ControlesAeronaves::ControlesAeronaves(TfMain& ventana) : ventana_(ventana)
{
    const double escala = ventana.Escala();
    Preparar(ventana.SpeedButton[24], IconoEditarAeronave(),
             QStringLiteral("Editar datos de aeronave"), escala);
    Preparar(ventana.SpeedButton[25], IconoNuevaAeronave(),
             QStringLiteral("Añadir nueva aeronave"), escala);
    if (ventana.SpeedButton[24])
        QObject::connect(ventana.SpeedButton[24], &QToolButton::clicked, &ventana,
                         [this] { SpeedButton24Click(); });
    if (ventana.SpeedButton[25])
        QObject::connect(ventana.SpeedButton[25], &QToolButton::clicked, &ventana,
                         [this] { SpeedButton25Click(); });
}

ControlesAeronaves::~ControlesAeronaves() = default;

void ControlesAeronaves::SpeedButton24Click()
{
    if (ventana_.ComboBox1)
        EditarAeronave(ventana_.estado, ventana_.servicios, *ventana_.ComboBox1, &ventana_);
}

void ControlesAeronaves::SpeedButton25Click()
{
    if (ventana_.ComboBox1)
        NuevaAeronave(ventana_.estado, ventana_.servicios, *ventana_.ComboBox1, &ventana_);
}

void ControlesAeronaves::EditarAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                                        QWidget* padre)
{
    if (lista.currentIndex() == -1) {
        servicios.Mensaje(padre, TextoSinAeronave());
        return;
    }
    // Made for this use, owned by the window, gone when it closes.
    TfEditaAvion dialogo(estado, servicios, lista, padre);
    servicios.MostrarModal(dialogo);
}

void ControlesAeronaves::NuevaAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                                       QWidget* padre)
{
    // A full table is refused here, before any dialog opens.
    if (static_cast<int>(estado.Aeronaves.size()) >= kCapacidadAeronaves) {
        servicios.Mensaje(padre, TextoTablaLlena());
        return;
    }
    TfNuevoAvion dialogo(estado, servicios, lista, padre);
    servicios.MostrarModal(dialogo);
}
