/*
 * Sets up the edit and add buttons beside the aircraft list and handles their clicks. The
 * constructor gives each button a drawn glyph sized to the window's scale, along with a hint and
 * an accessible name, then connects each click to a member handler. The member handlers pass the
 * controller's state, services, list and owner widget to the static handlers. Each static handler
 * checks its precondition (an aircraft chosen, room in the table) and, only when it holds, builds
 * its dialog and shows it modally.
 */
#include "aircraft/ControlesAeronavesQt.h"

#include "aircraft/IconosAeronaveQt.h"
#include "aircraft/DialogoEditarAeronave.h"
#include "aircraft/DialogoNuevaAeronave.h"
#include "core/Aeronaves.h"
#include "qt/Protegido.h"
#include "qt/Ventana.h"

#include <QComboBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// A null button is skipped, so a control that is not a QToolButton (the cast yields null) keeps
// its own look.
void Preparar(QToolButton* boton, const QIcon& glifo, const QString& pista, double escala)
{
    if (!boton) return;
    boton->setIcon(glifo);
    // The 21 x 21 button of the 120 dpi layout keeps a frame around a glyph.
    const int lado = std::max(8, static_cast<int>(std::lround(16 * escala)));
    // The side is 16 pixels times the scale, rounded, with a floor of 8; a scale of 1.25 gives 20.
    boton->setIconSize(QSize(lado, lado));
    boton->setToolTip(pista);
    boton->setAccessibleName(pista);
}

}  // namespace

ControlesAeronaves::ControlesAeronaves(Estado& estado, Servicios& servicios, Ventana& ventana,
                                       const Controles& controles)
    : estado_(estado), servicios_(servicios), ventana_(ventana), controles_(controles)
{
    const double escala = ventana_.Escala();
    Preparar(qobject_cast<QToolButton*>(controles_.editar), IconoEditarAeronave(),
             QStringLiteral("Editar datos de aeronave"), escala);
    Preparar(qobject_cast<QToolButton*>(controles_.nueva), IconoNuevaAeronave(),
             QStringLiteral("A\u00f1adir nueva aeronave"), escala);
    ConectarBotones<ControlesAeronaves>(
        this,
        {
            {controles_.editar, &ControlesAeronaves::EditarAeronaveElegida},
            {controles_.nueva, &ControlesAeronaves::AnadirAeronave},
        },
        &vida_, servicios_, ventana_.Widget());
}

void ControlesAeronaves::EditarAeronaveElegida()
{
    EditarAeronave(estado_, servicios_, *controles_.lista, ventana_.Widget());
}

void ControlesAeronaves::AnadirAeronave()
{
    NuevaAeronave(estado_, servicios_, *controles_.lista, ventana_.Widget());
}

void ControlesAeronaves::EditarAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                                        QWidget* padre)
{
    // -1 is the unchosen state that refilling the list leaves.
    if (lista.currentIndex() == -1) {
        servicios.Mensaje(padre, TextoSinAeronave());
        return;
    }
    // Made for this use, owned by the window, gone when it closes.
    DialogoEditarAeronave dialogo(estado, servicios, lista, padre);
    servicios.MostrarModal(dialogo);
}

void ControlesAeronaves::NuevaAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                                       QWidget* padre)
{
    // A full table is refused here, before any dialog opens.
    if (TablaAeronavesLlena(estado)) {
        servicios.Mensaje(padre, TextoTablaLlena());
        return;
    }
    DialogoNuevaAeronave dialogo(estado, servicios, lista, padre);
    servicios.MostrarModal(dialogo);
}
