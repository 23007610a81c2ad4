/*
 * Builds the airway dialog, fills its airway list from the airways through the entry point, and
 * turns a chosen exit into a stretch. The constructor lays out three groups and stores the offered
 * airways in aerovias_, so that line k of listaAerovias is aerovias_[k]. It then makes row 0
 * current, so the selection hook lists that airway's exits. MostrarSalidas rebuilds salidas_ and
 * aerovia_ from the selected line. ElegirSalida hands the selected exit to ElegirTramo and
 * accepts. Elegir runs the dialog modally and answers whatever eleccion_ holds once it closes.
 */
#include "route/DialogoAerovia.h"

#include "qt/AccesibleQt.h"
#include "qt/EstiloDialogosQt.h"
#include "qt/Protegido.h"
#include "qt/Texto.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <utility>

DialogoAerovia::DialogoAerovia(const Estado& estado, std::string entrada, std::string latitud,
                               Servicios& servicios, QWidget* padre)
    : QDialog(padre)
    , estado_(estado)
    , servicios_(servicios)
    , entrada_(std::move(entrada))
    , latitud_(std::move(latitud))
{
    PrepararDialogoRuta(*this, QStringLiteral("Seleccionar Aerov\u00eda y punto de salida"), 327,
                        321);
    auto* grupo1 =
        CrearGrupo(this, QStringLiteral("Punto de Entrada a la Aerov\u00eda:"), 6, 4, 315, 49);
    puntoEntrada = new PanelValor(QStringLiteral("Punto de Entrada a la Aerov\u00eda"), grupo1);
    puntoEntrada->setObjectName(QStringLiteral("puntoEntrada"));
    puntoEntrada->setGeometry(PxDialogo(puntoEntrada, 10), PxDialogo(puntoEntrada, 19),
                              PxDialogo(puntoEntrada, 187), PxDialogo(puntoEntrada, 22));
    puntoEntrada->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    puntoEntrada->setAlignment(Qt::AlignCenter);
    // Without auto-fill the panel would not paint the white Window colour set just below.
    puntoEntrada->setAutoFillBackground(true);
    QPalette p = puntoEntrada->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    puntoEntrada->setPalette(p);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    puntoEntrada->setFont(f);

    auto* grupo2 = CrearGrupo(this, QStringLiteral("Seleccione Aerov\u00eda:"), 6, 60, 186, 249);
    listaAerovias =
        CrearLista(grupo2, QStringLiteral("listaAerovias"), grupo2->title(), 8, 16, 169, 225);
    auto* grupo3 = CrearGrupo(this, QStringLiteral("Seleccione Salida:"), 198, 60, 122, 249);
    listaSalidas =
        CrearLista(grupo3, QStringLiteral("listaSalidas"), grupo3->title(), 8, 16, 105, 225);

    // Read once here. The tables do not change while the dialog is open, so aerovias_ stays
    // aligned line by line with listaAerovias.
    aerovias_ = AeroviasDeEntrada(estado_.Aerovias, entrada_, latitud_);
    QStringList lineas;
    for (const auto& a : aerovias_) lineas << DeCp1252(a);
    listaAerovias->addItems(lineas);
    puntoEntrada->setText(DeCp1252(entrada_));

    // A click makes a line current before it selects it, the keyboard the
    // other way round: only the selection tells which airway is chosen.
    AlCambiarSeleccion(listaAerovias,
                       [this] { Protegido(servicios_, this, [this] { MostrarSalidas(); }); });
    AlDobleClic(listaSalidas, [this] { Protegido(servicios_, this, [this] { ElegirSalida(); }); });
    // The line the list opens on is selected too, with its exits listed, so
    // what is highlighted is always what the exit list belongs to.
    if (listaAerovias->count() > 0) listaAerovias->setCurrentRow(0);
}

void DialogoAerovia::MostrarSalidas()
{
    const int k = LineaSeleccionada(*listaAerovias);
    // All three are emptied before the range check, so an early return leaves no exits and an
    // empty AeroviaSeleccionada.
    listaSalidas->clear();
    salidas_.clear();
    aerovia_.clear();
    // No airway selected (Ctrl+Space took the mark away): no exits either.
    if (k < 0 || k >= static_cast<int>(aerovias_.size())) return;
    // k was checked against aerovias_, so the cast and the index stay inside the vector.
    const std::string& linea = aerovias_[static_cast<size_t>(k)];
    aerovia_ = NombreAerovia(linea);
    // The exits are worked out from this line together with the entry and its latitude, so each
    // one ends a stretch that starts at the entry.
    salidas_ = SalidasDeAerovia(estado_.Aerovias, linea, entrada_, latitud_);
    QStringList lineas;
    for (const auto& s : salidas_) lineas << DeCp1252(s.Punto);
    listaSalidas->addItems(lineas);
}

void DialogoAerovia::ElegirSalida()
{
    // eleccion_ is set whatever index LineaSeleccionada gives, so once this runs Elegir answers a
    // value and not nothing.
    eleccion_ = ElegirTramo(aerovia_, salidas_, LineaSeleccionada(*listaSalidas));
    accept();
}

std::optional<TramoAerovia> DialogoAerovia::Elegir(const Estado& estado, std::string entrada,
                                                   std::string latitud, Servicios& servicios,
                                                   QWidget* padre)
{
    // The dialog lives on the stack; its choice is read through Eleccion after MostrarModal
    // returns and before the dialog is destroyed.
    DialogoAerovia d(estado, std::move(entrada), std::move(latitud), servicios, padre);
    servicios.MostrarModal(d);
    return d.Eleccion();
}
