#include "route/TfBuscaATS.h"

#include "qt/AccesibleQt.h"
#include "qt/EstiloDialogosQt.h"
#include "qt/Protegido.h"
#include "qt/Texto.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

TfBuscaATS::TfBuscaATS(Estado& estado, Servicios& servicios, QWidget* padre)
    : QDialog(padre), estado_(estado), servicios_(servicios)
{
    PrepararDialogoRuta(*this, QStringLiteral("Seleccionar Aerov\u00eda y punto de salida"), 327,
                        321);
    auto* grupo1 =
        CrearGrupo(this, QStringLiteral("Punto de Entrada a la Aerov\u00eda:"), 6, 4, 315, 49);
    Panel1 = new PanelValor(QStringLiteral("Punto de Entrada a la Aerov\u00eda"), grupo1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(PxDialogo(Panel1, 10), PxDialogo(Panel1, 19), PxDialogo(Panel1, 187),
                        PxDialogo(Panel1, 22));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Panel1->setPalette(p);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    Panel1->setFont(f);

    auto* grupo2 = CrearGrupo(this, QStringLiteral("Seleccione Aerov\u00eda:"), 6, 60, 186, 249);
    ListBox1 = CrearLista(grupo2, QStringLiteral("ListBox1"), grupo2->title(), 8, 16, 169, 225);
    auto* grupo3 = CrearGrupo(this, QStringLiteral("Seleccione Salida:"), 198, 60, 122, 249);
    ListBox2 = CrearLista(grupo3, QStringLiteral("ListBox2"), grupo3->title(), 8, 16, 105, 225);

    aerovias_ = AeroviasDeEntrada(estado_.Aerovias, estado_.EntradaAerovia);
    QStringList lineas;
    for (const auto& a : aerovias_) lineas << DeCp1252(a);
    ListBox1->addItems(lineas);
    Panel1->setText(DeCp1252(estado_.EntradaAerovia));

    // A click makes a line current before it selects it, the keyboard the
    // other way round: only the selection tells which airway is chosen.
    AlCambiarSeleccion(ListBox1,
                       [this] { Protegido(servicios_, this, [this] { ListBox1Click(); }); });
    AlDobleClic(ListBox2, [this] { Protegido(servicios_, this, [this] { ListBox2DblClick(); }); });
    // The line the list opens on is selected too, with its exits listed, so
    // what is highlighted is always what the exit list belongs to.
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

void TfBuscaATS::ListBox1Click()
{
    const int k = LineaSeleccionada(*ListBox1);
    ListBox2->clear();
    salidas_.clear();
    // No airway selected (Ctrl+Space took the mark away): no exits either.
    if (k < 0 || k >= static_cast<int>(aerovias_.size())) return;
    const std::string& linea = aerovias_[static_cast<size_t>(k)];
    estado_.AeroviaElegida = NombreAerovia(linea);
    salidas_ = SalidasDeAerovia(estado_.Aerovias, linea, estado_.EntradaAerovia);
    QStringList lineas;
    for (const auto& s : salidas_) lineas << DeCp1252(s.Punto);
    ListBox2->addItems(lineas);
}

void TfBuscaATS::ListBox2DblClick()
{
    ElegirTramo(estado_, salidas_, LineaSeleccionada(*ListBox2));
    estado_.PuntoAceptado = true;
    accept();
}
