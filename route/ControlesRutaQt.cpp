/*
 * Route-editing controller behind the main window's route buttons and route list. It adds points
 * from the search, airway and coordinate dialogs, moves and deletes the selected point, pastes and
 * copies the route as text, and runs the automatic route finder. Each action runs its work through
 * Protegido with the window as parent, and then Redibujar refreshes the list, the selection and
 * the map through Ventana. The finder is built on first use and dropped by DatosCambiados. Its
 * options are read from the settings before each search and saved after it.
 */
#include "route/ControlesRutaQt.h"

#include "base/Errores.h"
#include "qt/Protegido.h"
#include "qt/Ventana.h"
#include "route/DialogoAerovia.h"
#include "route/DialogoBuscarPunto.h"
#include "route/DialogoCoordenadas.h"
#include "route/DialogoRutaAutomatica.h"
#include "route/EdicionRuta.h"
#include "route/InsercionAerovia.h"
#include "route/TextoRuta.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <charconv>
#include <functional>

#include <utility>

namespace {
// Hands a widget's key presses to a function that says whether it took them.
class FiltroTeclas : public QObject {
public:
    FiltroTeclas(QObject* padre, std::function<bool(QKeyEvent&)> f)
        : QObject(padre), f_(std::move(f))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only key presses reach f_. Other events, and any key that f_ declines, go on to the
        // widget as usual.
        return e->type() == QEvent::KeyPress && f_(*static_cast<QKeyEvent*>(e));
    }

private:
    std::function<bool(QKeyEvent&)> f_;
};
}  // namespace

ControlesRuta::ControlesRuta(Estado& estado, Servicios& servicios, Ventana& ventana,
                             const Botones& botones, QWidget* lista)
    : estado_(estado), servicios_(servicios), ventana_(ventana)
{
    // vida_ is the context object of these connections, so they go away when it is destroyed.
    ConectarBotones<ControlesRuta>(this,
                                   {
                                       {botones.anadir, &ControlesRuta::AnadirPunto},
                                       {botones.aerovia, &ControlesRuta::AnadirAerovia},
                                       {botones.coordenadas, &ControlesRuta::AnadirPorCoordenadas},
                                       {botones.subir, &ControlesRuta::SubirPunto},
                                       {botones.bajar, &ControlesRuta::BajarPunto},
                                       {botones.eliminar, &ControlesRuta::EliminarPunto},
                                       {botones.automatica, &ControlesRuta::BuscarRutaAutomatica},
                                   },
                                   &vida_, servicios_, ventana_.Widget());

    // The list's own keys and context menu; the actions belong to the list.
    const std::pair<const char*, QKeySequence::StandardKey> acciones[] = {
        {"Pegar ruta", QKeySequence::Paste}, {"Copiar ruta", QKeySequence::Copy}};
    for (const auto& [texto, tecla] : acciones) {
        // Parented to the list, the action lives as long as the list; WidgetShortcut makes the key
        // work only while the list has focus.
        auto* accion = new QAction(QString::fromLatin1(texto), lista);
        accion->setShortcut(tecla);
        accion->setShortcutContext(Qt::WidgetShortcut);
        lista->addAction(accion);
        // The flag is taken from the key, so one lambda serves both actions.
        const bool pegar = tecla == QKeySequence::Paste;
        ConectarProtegido(accion, &QAction::triggered, &vida_, servicios_, ventana_.Widget(),
                          [this, pegar] { pegar ? PegarRuta() : CopiarRuta(); });
    }
    // ActionsContextMenu makes the two actions the list's right-click menu.
    lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The same keys reach the list when its window is not the active one
    // (then no shortcut fires).
    lista->installEventFilter(new FiltroTeclas(lista, [this](QKeyEvent& k) {
        const bool pegar = k.matches(QKeySequence::Paste);
        // Any other key returns false and reaches the list as usual.
        if (!pegar && !k.matches(QKeySequence::Copy)) return false;
        Protegido(servicios_, ventana_.Widget(), [&] { pegar ? PegarRuta() : CopiarRuta(); });
        return true;
    }));
}

void ControlesRuta::PegarRuta()
{
    const std::string texto = ACp1252(QGuiApplication::clipboard()->text());
    // Text made only of spaces, tabs and line breaks counts as empty and is refused with a
    // message.
    if (texto.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ErrorNavirox("El portapapeles no tiene ninguna ruta que pegar.");
    Cabecera c = ventana_.LeerCabecera();
    // The last row before pasting, used below to find the first row added.
    const int antes = estado_.UltimaFila();
    // c starts as the header as typed; after AplicarRutaLeida it is shown again with
    // MostrarCabecera.
    const RutaLeida leida = LeerTextoRuta(estado_, c, texto);
    // A route between other airports than the flight's is asked about first.
    if (const auto pregunta = PreguntaAeropuertosRuta(leida, c))
        if (!servicios_.Preguntar(ventana_.Widget(), DeCp1252(*pregunta))) return;
    if (!leida.Fallos.empty()) {
        const QString pregunta =
            DeCp1252(MensajeFallosRuta(leida.Fallos)) +
            QStringLiteral("\n\n\u00bfA\u00f1adir a la ruta lo que se ha entendido?");
        if (!servicios_.Preguntar(ventana_.Widget(), pregunta)) return;
        // When the first failure is Demasiados, nothing is added even after the user answers yes.
        if (leida.Fallos.front().Tipo == FalloRuta::Demasiados) return;
    }
    AplicarRutaLeida(leida, estado_, c);
    ventana_.MostrarCabecera(c);
    // The first point added is shown, so the pilot sees where the text joined.
    Redibujar(estado_.UltimaFila() > antes ? std::optional<int>(antes + 1) : std::nullopt);
}

void ControlesRuta::CopiarRuta()
{
    QGuiApplication::clipboard()->setText(DeCp1252(RutaParaCopiar(estado_)));
}

void ControlesRuta::Redibujar(std::optional<int> seleccion)
{
    // Called after each action's own Protegido block, so the list and map are redrawn whether or
    // not the change went through.
    Protegido(servicios_, ventana_.Widget(), [&] {
        ventana_.RutaCambiada();
        if (seleccion) ventana_.SeleccionarFila(*seleccion);
        ventana_.DibujarMapa();
    });
}

void ControlesRuta::AnadirPunto()
{
    Protegido(servicios_, ventana_.Widget(), [&] {
        // The kind of search follows the flight rules in the header.
        const auto busqueda = ventana_.LeerCabecera().VFR ? DialogoBuscarPunto::Busqueda::VFR
                                                          : DialogoBuscarPunto::Busqueda::IFR;
        if (const auto punto =
                DialogoBuscarPunto::Elegir(estado_, busqueda, servicios_, ventana_.Widget()))
            AgregarPunto(estado_, *punto);
    });
    Redibujar();
}

void ControlesRuta::AnadirAerovia()
{
    std::string aviso;
    Protegido(servicios_, ventana_.Widget(), [&] {
        // A VFR flight takes no airway. An airway starts at the route's last point, so an empty
        // route (UltimaFila -1) has none to join.
        if (ventana_.LeerCabecera().VFR || estado_.UltimaFila() == -1) return;
        const FilaRuta& entrada = estado_.Ruta.back();
        const auto tramo =
            DialogoAerovia::Elegir(estado_, entrada[ColRuta::Ident], entrada[ColRuta::Latitud],
                                   servicios_, ventana_.Widget());
        if (!tramo) return;
        // The names of points that InsertarTramo left out come back here and are reported after
        // the redraw.
        const std::vector<std::string> omitidos = InsertarTramo(estado_, *tramo);
        if (!omitidos.empty()) aviso = TextoPuntosOmitidos(omitidos);
    });
    Redibujar();
    // Told after the redraw, so the route the user reads about is on screen.
    if (!aviso.empty()) servicios_.Mensaje(ventana_.Widget(), DeCp1252(aviso));
}

void ControlesRuta::AnadirPorCoordenadas()
{
    Protegido(servicios_, ventana_.Widget(), [&] {
        if (const auto punto = DialogoCoordenadas::Elegir(servicios_, ventana_.Widget()))
            AgregarPunto(estado_, *punto);
    });
    Redibujar();
}

void ControlesRuta::SubirPunto() { MoverSeleccionado(-1); }

void ControlesRuta::BajarPunto() { MoverSeleccionado(+1); }

// The airways of the legs that changed are checked again, and the selection
// follows the point, so that it can be moved several places by key.
void ControlesRuta::MoverSeleccionado(int paso)
{
    // -1 when no row is selected; MoverPunto receives that as it is.
    const int i = ventana_.FilaSeleccionada();
    std::optional<int> nueva;
    Protegido(servicios_, ventana_.Widget(), [&] { nueva = MoverPunto(estado_, i, paso); });
    // When the move gives no new row but a row was selected, the selection is put back on that
    // same row.
    if (!nueva && i >= 0) nueva = i;
    Redibujar(nueva);
}

void ControlesRuta::EliminarPunto()
{
    const int i = ventana_.FilaSeleccionada();
    bool borrada = false;
    Protegido(servicios_, ventana_.Widget(), [&] { borrada = QuitarPunto(estado_, i); });
    // No row is selected after a deletion, so a second press deletes nothing
    // the user has not chosen.
    Redibujar(borrada ? std::optional<int>(-1) : std::nullopt);
}

ControlesRuta::~ControlesRuta() = default;

namespace {
// The finder's options kept in the settings, by name.
struct OpcionGuardada {
    const char* nombre;
    // A pointer to a double member, so one loop reads and writes all four options.
    double OpcionesRutaAutomatica::*valor;
};
constexpr OpcionGuardada kOpcionesGuardadas[] = {
    {"RutaAutomatica/Radio", &OpcionesRutaAutomatica::RadioNm},
    {"RutaAutomatica/FactorDirecto", &OpcionesRutaAutomatica::FactorDirecto},
    {"RutaAutomatica/Cambio", &OpcionesRutaAutomatica::CambioNm},
    {"RutaAutomatica/TramoMaximo", &OpcionesRutaAutomatica::TramoMaximoNm},
};
const QString kAlternativasGuardadas = QStringLiteral("RutaAutomatica/Alternativas");
}  // namespace

OpcionesRutaAutomatica ControlesRuta::LeerOpcionesGuardadas()
{
    OpcionesRutaAutomatica o;
    for (const OpcionGuardada& g : kOpcionesGuardadas)
        o.*g.valor = servicios_.LeerNumeroAjuste(QString::fromLatin1(g.nombre), o.*g.valor);
    // The count is read as a number too, clamped to 0 to 100 and cut to an int: 3.7 becomes 3 and
    // -2 becomes 0.
    o.Alternativas = static_cast<int>(
        std::clamp(servicios_.LeerNumeroAjuste(kAlternativasGuardadas, 1), 0.0, 100.0));
    // A value no search takes (a hand-edited registry) falls back to the default.
    if (ErrorOpcionesRuta(o)) o = OpcionesRutaAutomatica();
    return o;
}

void ControlesRuta::GuardarOpciones(const OpcionesRutaAutomatica& o)
{
    if (ErrorOpcionesRuta(o)) return;  // only options a search can take
    for (const OpcionGuardada& g : kOpcionesGuardadas)
        servicios_.GuardarNumeroAjuste(QString::fromLatin1(g.nombre), o.*g.valor);
    servicios_.GuardarNumeroAjuste(kAlternativasGuardadas, o.Alternativas);
}

void ControlesRuta::BuscarRutaAutomatica()
{
    std::optional<int> seleccion;
    Protegido(servicios_, ventana_.Widget(), [&] {
        const Cabecera c = ventana_.LeerCabecera();
        OpcionesRutaAutomatica o = LeerOpcionesGuardadas();
        o.VFR = c.VFR;
        // The level as typed; one that is not a number leaves the field empty.
        int32_t nivel = 0;
        // from_chars leaves nivel at 0 when the text does not start with a number, and it stops at
        // the first non-digit: "120abc" gives 120, while "abc" gives 0.
        std::from_chars(c.Nivel.data(), c.Nivel.data() + c.Nivel.size(), nivel);
        o.Nivel = nivel;
        // Built once and reused by later searches until DatosCambiados drops it.
        if (!buscador_) buscador_ = std::make_unique<BuscadorRutas>(estado_);
        const auto ruta = DialogoRutaAutomatica::Elegir(*buscador_, estado_.Salida,
                                                        estado_.Destino, o, servicios_,
                                                        ventana_.Widget());
        // Saved whether or not a route came back from the dialog.
        GuardarOpciones(o);
        if (!ruta) return;
        // Before a non-empty route is replaced, the user is asked, with the number of points it
        // has.
        if (!estado_.Ruta.empty() &&
            !servicios_.Preguntar(
                ventana_.Widget(),
                QStringLiteral("\u00bfSustituir los ") + QString::number(estado_.Ruta.size()) +
                    QStringLiteral(" puntos de la ruta por la ruta autom\u00e1tica?")))
            return;
        PonerRutaAutomatica(estado_, *ruta);
        // Row 0 is selected, so the new route is shown from its start.
        seleccion = 0;
    });
    Redibujar(seleccion);
}

// The next search builds a new finder from the changed state.
void ControlesRuta::DatosCambiados() { buscador_.reset(); }
