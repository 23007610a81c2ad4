/*
 * Lays out the automatic route dialog, searches with the options as typed, and hands back the
 * route picked. The constructor fills the controls from the options given and runs a first search
 * at once. Buscar first calls LeerOpciones, which copies the controls into opciones_ and marks the
 * fields it cannot read. It then checks ErrorOpcionesRuta and only after that asks the shared
 * BuscadorRutas. The routes found stay in rutas_, so line k of listaRutas is rutas_[k]. "Aceptar"
 * and a double-click both go to ElegirRuta. Elegir writes the last options read back to the
 * caller, so the pilot's entries are kept even when no route is chosen.
 */
#include "route/DialogoRutaAutomatica.h"

#include "base/Errores.h"
#include "qt/AccesibleQt.h"
#include "qt/EstiloDialogosQt.h"
#include "qt/Protegido.h"
#include "qt/Texto.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// A number as the pilot types it, with a point or a comma; nothing for
// anything else.
std::optional<double> LeerNumero(const QLineEdit* campo)
{
    // The comma becomes a point and the C locale reads the result, so "3,5" and "3.5" both give
    // 3.5. An empty field, or text such as "12 NM", does not parse and gives nothing.
    QString t = campo->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A value shown in a field, written with TextoNumero.
QString TextoCampo(double d) { return DeCp1252(TextoNumero(d)); }

QPushButton* Boton(QWidget* padre, QDialog* dialogo, const QString& texto, const QString& diseno,
                   int x, int y, int ancho, Qt::Key letra)
{
    // Every button is 19 high; its x, y and width go through PxDialogo like the other placements.
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(diseno);
    b->setAccessibleName(texto);
    b->setGeometry(PxDialogo(b, x), PxDialogo(b, y), PxDialogo(b, ancho), PxDialogo(b, 19));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::ClickFocus);  // the tab key passes it by
    b->setAutoDefault(false);
    AtajoDeTeclado(b, dialogo, QKeySequence(Qt::ALT | letra));  // but Alt and its letter reach it
    return b;
}

QRadioButton* Opcion(QWidget* padre, const QString& texto, const QString& diseno, int x, int y)
{
    // Every option is 150 wide and 18 high at the place given.
    auto* r = new QRadioButton(texto, padre);
    r->setObjectName(diseno);
    r->setAccessibleName(texto);
    r->setGeometry(PxDialogo(r, x), PxDialogo(r, y), PxDialogo(r, 150), PxDialogo(r, 18));
    return r;
}

}  // namespace

DialogoRutaAutomatica::DialogoRutaAutomatica(BuscadorRutas& buscador,
                                             const RegistroAeropuerto& salida,
                                             const RegistroAeropuerto& destino,
                                             const OpcionesRutaAutomatica& opciones,
                                             Servicios& servicios, QWidget* padre)
    : QDialog(padre), buscador_(buscador), salida_(salida), destino_(destino), opciones_(opciones)
{
    PrepararDialogoRuta(*this, QStringLiteral("Ruta Autom\u00e1tica"), 540, 330);
    auto* g = CrearGrupo(this,
                         QStringLiteral("Ruta autom\u00e1tica de ") + DeCp1252(salida.Ident) +
                             QStringLiteral(" a ") + DeCp1252(destino.Ident) + QStringLiteral(":"),
                         5, 8, 530, 134);

    opcionIfr = Opcion(g, QStringLiteral("IFR por aerov\u00edas"), QStringLiteral("opcionIfr"), 12,
                       22);
    opcionVfr = Opcion(g, QStringLiteral("VFR de baliza en baliza"), QStringLiteral("opcionVfr"),
                       270, 22);
    (opciones_.VFR ? opcionVfr : opcionIfr)->setChecked(true);

    // campo is a reference to the dialog's own pointer member, so the loop below stores each new
    // field straight into campoNivel, campoRadio and the rest.
    struct Campo {
        QLineEdit*& campo;
        const char* diseno;
        QString rotulo;
        int x, y;
    };
    const Campo campos[] = {
        {campoNivel, "campoNivel", QStringLiteral("Nivel de vuelo (FL):"), 12, 48},
        {campoRadio, "campoRadio", QStringLiteral("Radio de salida y llegada (NM):"), 12, 74},
        {campoFactorDirecto, "campoFactorDirecto", QStringLiteral("Factor de los tramos directos:"),
         12, 100},
        {campoCambio, "campoCambio", QStringLiteral("Cambio de aerov\u00eda (NM):"),
         270, 74},
        {campoTramoMaximo, "campoTramoMaximo", QStringLiteral("Tramo VFR m\u00e1s largo (NM):"),
         270, 100},
    };
    for (const Campo& c : campos) {
        // The label is placed 3 below the field's y so its text lines up with the field's text.
        CrearEtiqueta(g, c.rotulo, c.x, c.y + 3);
        // chopped(1) drops the closing colon for the accessible name, so "Nivel de vuelo (FL):"
        // gives "Nivel de vuelo (FL)". Each field takes up to 6 characters, 44 wide, at 195 right
        // of its label.
        c.campo = CrearCampo(g, QString::fromLatin1(c.diseno), c.rotulo.chopped(1), 6, c.x + 195,
                             c.y, 44);
        // Enter in any of the five fields searches again, with failures shown through servicios.
        connect(c.campo, &QLineEdit::returnPressed, this,
                [this, &servicios] { Protegido(servicios, this, [this] { Buscar(); }); });
    }
    // A stored level of 0 or less is shown as an empty field, not as a number.
    campoNivel->setText(opciones_.Nivel > 0 ? QString::number(opciones_.Nivel) : QString());
    campoRadio->setText(TextoCampo(opciones_.RadioNm));
    campoFactorDirecto->setText(TextoCampo(opciones_.FactorDirecto));
    campoCambio->setText(TextoCampo(opciones_.CambioNm));
    campoTramoMaximo->setText(TextoCampo(opciones_.TramoMaximoNm));

    const QString rutas = QStringLiteral("Rutas que se ofrecen:");
    CrearEtiqueta(g, rutas, 270, 51);
    campoAlternativas = new QSpinBox(g);
    campoAlternativas->setObjectName(QStringLiteral("campoAlternativas"));
    campoAlternativas->setAccessibleName(rutas.chopped(1));
    // The count is limited to 1..kRutasOfrecidas, and a stored value outside that range is clamped
    // into it, so a saved 0 shows as 1.
    campoAlternativas->setRange(1, kRutasOfrecidas);
    campoAlternativas->setValue(std::clamp(opciones_.Alternativas, 1, kRutasOfrecidas));
    campoAlternativas->setGeometry(PxDialogo(g, 465), PxDialogo(g, 48), PxDialogo(g, 50),
                                   PxDialogo(g, 20));

    rotuloResultado = CrearEtiqueta(this, QString(), 10, 152);
    // The label is created at y 152 and then given its final place at y 150, 440 wide, which
    // leaves room for "Buscar" at x 460.
    rotuloResultado->setGeometry(PxDialogo(this, 10), PxDialogo(this, 150), PxDialogo(this, 440),
                                 PxDialogo(this, 18));
    botonBuscar = Boton(this, this, QStringLiteral("Buscar"), QStringLiteral("botonBuscar"), 460,
                        148, 75, Qt::Key_B);
    listaRutas = CrearLista(this, QStringLiteral("listaRutas"), QStringLiteral("Rutas encontradas"),
                            5, 172, 530, 120);
    botonAceptar = Boton(this, this, QStringLiteral("Aceptar"), QStringLiteral("botonAceptar"),
                         (540 - 75) / 2, 302, 75, Qt::Key_A);

    ConectarProtegido(botonBuscar, &QPushButton::clicked, this, servicios, this,
                      [this] { Buscar(); });
    ConectarProtegido(botonAceptar, &QPushButton::clicked, this, servicios, this,
                      [this] { ElegirRuta(); });
    AlDobleClic(listaRutas, [this, &servicios] { Protegido(servicios, this, [this] { ElegirRuta(); }); });

    // The tab key runs from the IFR option through the six fields to the list. The buttons stay
    // out of this order because they take focus only by click.
    setTabOrder(opcionIfr, campoNivel);
    setTabOrder(campoNivel, campoAlternativas);
    setTabOrder(campoAlternativas, campoRadio);
    setTabOrder(campoRadio, campoCambio);
    setTabOrder(campoCambio, campoFactorDirecto);
    setTabOrder(campoFactorDirecto, campoTramoMaximo);
    setTabOrder(campoTramoMaximo, listaRutas);
    // The first search runs at once, so the dialog opens with routes for the stored options.
    Buscar();
}

bool DialogoRutaAutomatica::LeerOpciones()
{
    // The work starts from a copy of opciones_, so any option that has no control here keeps its
    // value.
    OpcionesRutaAutomatica o = opciones_;
    o.VFR = opcionVfr->isChecked();
    o.Alternativas = campoAlternativas->value();
    bool bien = true;
    // A field that does not read keeps its previous value. It is marked, and fails the read, only
    // when it is obligatory; any other field has its mark cleared.
    auto leer = [&](QLineEdit* campo, double& valor, bool obligatorio) {
        const std::optional<double> d = LeerNumero(campo);
        const bool mal = obligatorio && !d;
        MarcarCampo(*campo, mal);
        if (d) valor = *d;
        bien = bien && !mal;
    };
    double nivel = o.Nivel;
    // The level is obligatory for IFR only. A VFR search with the level field empty keeps the
    // previous level.
    leer(campoNivel, nivel, !o.VFR);
    // The level is clamped to -1..1e6 and then cast, which truncates: 350.7 gives 350, and -5
    // gives -1.
    o.Nivel = static_cast<int32_t>(std::clamp(nivel, -1.0, 1e6));
    leer(campoRadio, o.RadioNm, true);
    leer(campoFactorDirecto, o.FactorDirecto, true);
    leer(campoCambio, o.CambioNm, true);
    leer(campoTramoMaximo, o.TramoMaximoNm, true);
    // opciones_ is written even when some field failed, so Elegir hands back what could be read.
    opciones_ = o;
    return bien;
}

void DialogoRutaAutomatica::Buscar()
{
    // The list, rutas_ and "Aceptar" are reset first, so each early return below leaves no earlier
    // route that can be taken.
    listaRutas->clear();
    rutas_.clear();
    botonAceptar->setEnabled(false);
    if (!LeerOpciones()) {
        rotuloResultado->setText(QStringLiteral("Corrija los campos marcados."));
        return;
    }
    if (const auto error = ErrorOpcionesRuta(opciones_)) {
        rotuloResultado->setText(DeCp1252(*error));
        return;
    }
    // The wait cursor is restored on both paths: in the handler before its return, and after a
    // search that succeeds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        rutas_ = buscador_.Buscar(salida_, destino_, opciones_);
    } catch (const ErrorNavirox& e) {
        QApplication::restoreOverrideCursor();
        rotuloResultado->setText(DeCp1252(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    for (size_t k = 0; k < rutas_.size(); ++k) {
        // Lines are numbered from 1, and each tooltip holds that route's full text.
        auto* linea = new QListWidgetItem(
            DeCp1252(LineaRutaAutomatica(static_cast<int>(k) + 1, rutas_[k])), listaRutas);
        linea->setToolTip(DeCp1252(rutas_[k].Texto));
    }
    // The text is singular only for exactly one route; zero routes give "0 rutas encontradas.".
    rotuloResultado->setText(rutas_.size() == 1
                                 ? QStringLiteral("1 ruta encontrada.")
                                 : QString::number(rutas_.size()) +
                                       QStringLiteral(" rutas encontradas."));
    listaRutas->setCurrentRow(0);
    // With no routes "Aceptar" is still enabled, but ElegirRuta's range check then does nothing
    // and the dialog stays open.
    botonAceptar->setEnabled(true);
    // Enter now takes the route marked, and the arrows choose another.
    listaRutas->setFocus();
}

void DialogoRutaAutomatica::ElegirRuta()
{
    const int k = LineaSeleccionada(*listaRutas);
    // No selected line, or one past rutas_: nothing is chosen.
    if (k < 0 || k >= static_cast<int>(rutas_.size())) return;
    eleccion_ = rutas_[static_cast<size_t>(k)];
    accept();
}

std::optional<RutaAutomatica> DialogoRutaAutomatica::Elegir(BuscadorRutas& buscador,
                                                            const RegistroAeropuerto& salida,
                                                            const RegistroAeropuerto& destino,
                                                            OpcionesRutaAutomatica& opciones,
                                                            Servicios& servicios, QWidget* padre)
{
    DialogoRutaAutomatica d(buscador, salida, destino, opciones, servicios, padre);
    servicios.MostrarModal(d);
    // The options read by the last search are copied back whether the dialog was accepted or
    // closed.
    opciones = d.Opciones();
    return d.Eleccion();
}
