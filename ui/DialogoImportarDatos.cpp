/*
 * Runs a Qt dialog that collects the import sources (an X-Plane or FlightGear folder, an
 * OurAirports folder, a towns file), an optional zone and a minimum population, checks them, and
 * then imports on a worker thread. The thread writes the navigation folder and loads it into a new
 * Estado. It works only on copies of its inputs and reports back through queued calls on the
 * dialog: progress rows, a notice before writing, and finally a Fin handed to Terminar. A shared
 * Cancelacion lets Cancelar, reject and the destructor ask the thread to stop. Esperar joins the
 * thread before a new run, in Terminar and on destruction.
 */
#include "ui/DialogoImportarDatos.h"

#include "base/Errores.h"
#include "core/CargaDatos.h"
#include "core/Ubicacion.h"
#include "import/Importacion.h"
#include "import/TextoImportado.h"
#include "os/Plataforma.h"
#include "qt/AccesibleQt.h"
#include "qt/EstiloDialogosQt.h"
#include "qt/Protegido.h"
#include "qt/Servicios.h"
#include "qt/Texto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <system_error>

// What the import's thread hands back to the dialog.
struct DialogoImportarDatos::Fin {
    std::string Resumen;  // the summary and the folder written (Windows-1252)
    QString Error;        // why it stopped; empty when it ended well
    // Set only when ImportacionCancelada was caught; Error is filled as well, so Terminar's
    // failure branch runs and this flag only picks the message and suppresses the error box.
    bool Cancelada = false;
    // The freshly loaded state; the thread resets it whenever Error is non-empty, and Terminar
    // moves it into datos_ on success.
    std::unique_ptr<Estado> Datos;
    // Filled by CargarDatos while loading the written folder, moved into avisos_ on success.
    std::vector<AvisoCapacidad> Avisos;
};

namespace {

const QString kTitulo = QStringLiteral("Importar datos de navegaci\u00f3n");

// Copied by value into the worker lambda, so the thread never reads the dialog's fields.
struct Peticion {
    RutasImportacion Rutas;
    OpcionesImportacion Opciones;
};

// The navigation files the folder would still lack after the import: a
// database the window cannot read is not written.
void ComprobarCompleta(const ResultadoImportacion& r, const std::string& carpeta)
{
    std::string lista;
    // For each file the destination folder lacks, checks whether the import result brings an entry
    // with that name; e.g. if the folder lacks a and b and the result brings a, lista ends as "b".
    for (const std::string& f : ArchivosQueFaltan(carpeta)) {
        const bool trae = std::any_of(r.Archivos.begin(), r.Archivos.end(),
                                      [&](const auto& a) { return a.first == f; });
        if (!trae) lista += (lista.empty() ? "" : ", ") + f;
    }
    // Runs in the worker before EscribirCarpeta, so throwing here leaves the folder untouched. The
    // literal is split after \xF1 and \xED because a following "a" would otherwise be read as more
    // hex digits of the escape.
    if (!lista.empty())
        throw ErrorNavirox("Estas fuentes no dan " + lista + ", que la carpeta " + carpeta +
                           " tampoco tiene: a\xF1"
                           "ada la fuente que falta (datos de X-Plane "
                           "para los fijos y las aerov\xED"
                           "as, un archivo de poblaciones para los "
                           "pueblos). La carpeta no ha cambiado.");
}

// autoDefault is off so Enter only triggers the button explicitly made default (botonImportar).
QPushButton* Boton(const QString& texto, const QString& nombre, const QString& accesible,
                   QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAccessibleName(accesible);
    b->setAutoDefault(false);
    return b;
}

// Making the field the label's buddy lets the label's & mnemonic focus it; the accessible name
// drops the &, so "&Zona (opcional):" becomes "Zona (opcional):".
QLineEdit* Campo(const QString& nombre, QLabel* rotulo, QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    rotulo->setBuddy(e);
    QString accesible = rotulo->text();
    accesible.remove(QLatin1Char('&'));
    e->setAccessibleName(accesible);
    return e;
}

}  // namespace

DialogoImportarDatos::DialogoImportarDatos(const Estado& estado, const QString& carpetaDestino,
                                           Servicios& servicios, QWidget* padre)
    : QDialog(padre), estado_(estado), carpetaDestino_(carpetaDestino), servicios_(servicios)
{
    setObjectName(QStringLiteral("dialogoImportarDatos"));
    setWindowTitle(kTitulo);
    setMinimumWidth(PxDialogo(this, 560));

    auto* rejilla = new QGridLayout;
    int fila = 0;
    // rotulo puts a label in column 0 of the current row without advancing; conBoton fills columns
    // 1 and 2 and then advances, so each row calls rotulo first.
    auto rotulo = [&](const QString& texto) {
        auto* l = new QLabel(texto, this);
        rejilla->addWidget(l, fila, 0);
        return l;
    };
    auto conBoton = [&](QLineEdit* campo, QPushButton* boton) {
        rejilla->addWidget(campo, fila, 1);
        rejilla->addWidget(boton, fila, 2);
        ++fila;
    };

    campoXPlane = Campo(QStringLiteral("campoXPlane"),
                        rotulo(QStringLiteral("Datos &X-Plane o FlightGear:")), this);
    campoXPlane->setToolTip(
        QStringLiteral("Carpeta con apt.dat, nav.dat, fix.dat y awy.dat (o .gz): la de X-Plane, su "
                       "Custom Data o la carpeta de datos de FlightGear"));
    botonElegirXPlane = Boton(QStringLiteral("Elegir\u2026"), QStringLiteral("botonElegirXPlane"),
                              QStringLiteral("Elegir carpeta de X-Plane o FlightGear"), this);
    conBoton(campoXPlane, botonElegirXPlane);
    rotuloEncontrados = new QLabel(this);
    rotuloEncontrados->setObjectName(QStringLiteral("rotuloEncontrados"));
    rotuloEncontrados->setTextFormat(Qt::PlainText);
    rotuloEncontrados->setWordWrap(true);
    // Gets a row of its own under the X-Plane field, spanning the field and button columns.
    rejilla->addWidget(rotuloEncontrados, fila++, 1, 1, 2);

    campoOurAirports = Campo(QStringLiteral("campoOurAirports"),
                             rotulo(QStringLiteral("Carpeta de &OurAirports:")), this);
    campoOurAirports->setToolTip(QStringLiteral("Carpeta con airports.csv y navaids.csv"));
    botonElegirOurAirports =
        Boton(QStringLiteral("Elegir\u2026"), QStringLiteral("botonElegirOurAirports"),
              QStringLiteral("Elegir carpeta de OurAirports"), this);
    conBoton(campoOurAirports, botonElegirOurAirports);

    campoPueblos = Campo(QStringLiteral("campoPueblos"),
                         rotulo(QStringLiteral("Archivo de &poblaciones:")), this);
    campoPueblos->setToolTip(
        QStringLiteral("Archivo de lugares de GeoNames (cities15000.txt...) o poi.dat"));
    botonElegirPueblos = Boton(QStringLiteral("Elegir\u2026"), QStringLiteral("botonElegirPueblos"),
                               QStringLiteral("Elegir archivo de poblaciones"), this);
    conBoton(campoPueblos, botonElegirPueblos);

    campoZona =
        Campo(QStringLiteral("campoZona"), rotulo(QStringLiteral("&Zona (opcional):")), this);
    campoZona->setPlaceholderText(QStringLiteral("sur norte oeste este, en grados: 35 44 -10 5"));
    // Rows without a button let the field span both columns and advance fila themselves.
    rejilla->addWidget(campoZona, fila++, 1, 1, 2);
    campoPoblacionMinima = Campo(QStringLiteral("campoPoblacionMinima"),
                                 rotulo(QStringLiteral("Poblaci\u00f3n &m\u00ednima:")), this);
    // Zero is also what Importar uses when the field is left blank.
    campoPoblacionMinima->setText(QStringLiteral("0"));
    rejilla->addWidget(campoPoblacionMinima, fila++, 1, 1, 2);
    // Only the field column stretches, so labels and buttons keep their natural width.
    rejilla->setColumnStretch(1, 1);

    rotuloDestino = new QLabel(
        QStringLiteral("Se escribir\u00e1 en: ") + QDir::toNativeSeparators(carpetaDestino_), this);
    rotuloDestino->setObjectName(QStringLiteral("rotuloDestino"));
    rotuloDestino->setTextFormat(Qt::PlainText);
    rotuloDestino->setWordWrap(true);
    rotuloDestino->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grupo = new QGroupBox(QStringLiteral("Progreso"), this);
    filasProgreso_ = new QVBoxLayout(grupo);
    rotuloProgreso = new QLabel(QStringLiteral("Elija las fuentes y pulse Importar."), grupo);
    rotuloProgreso->setObjectName(QStringLiteral("rotuloProgreso"));
    rotuloProgreso->setTextFormat(Qt::PlainText);
    filasProgreso_->addWidget(rotuloProgreso);

    textoResumen = new QPlainTextEdit(this);
    textoResumen->setObjectName(QStringLiteral("textoResumen"));
    textoResumen->setReadOnly(true);
    textoResumen->setAccessibleName(QStringLiteral("Resumen de la importaci\u00f3n"));
    textoResumen->setMinimumHeight(PxDialogo(this, 150));

    botonImportar = Boton(QStringLiteral("&Importar"), QStringLiteral("botonImportar"),
                          QStringLiteral("Importar"), this);
    botonCancelar = Boton(QStringLiteral("Cancelar"), QStringLiteral("botonCancelar"),
                          QStringLiteral("Cancelar"), this);
    // Enabled only while an import runs; Terminar and MostrarEscritura disable it again.
    botonCancelar->setEnabled(false);
    botonCerrar = Boton(QStringLiteral("Ce&rrar"), QStringLiteral("botonCerrar"),
                        QStringLiteral("Cerrar"), this);
    botonImportar->setDefault(true);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {botonImportar, botonCancelar, botonCerrar}) botones->addWidget(b);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addWidget(rotuloDestino);
    todo->addWidget(grupo);
    todo->addWidget(textoResumen, 1);
    todo->addLayout(botones);

    ConectarBotones<DialogoImportarDatos>(
        this,
        {
            {botonElegirXPlane, &DialogoImportarDatos::ElegirXPlane},
            {botonElegirOurAirports, &DialogoImportarDatos::ElegirOurAirports},
            {botonElegirPueblos, &DialogoImportarDatos::ElegirPueblos},
            {botonImportar, &DialogoImportarDatos::Importar},
            {botonCancelar, &DialogoImportarDatos::Cancelar},
        },
        this, servicios_, this);
    // Cerrar goes through the overridden reject, so during an import it cancels instead of
    // closing.
    connect(botonCerrar, &QPushButton::clicked, this, &DialogoImportarDatos::reject);
    // Typing a path updates the found-files line the same way picking a folder does.
    connect(campoXPlane, &QLineEdit::editingFinished, this,
            [this] { Protegido(servicios_, this, [this] { MostrarEncontrados(); }); });
}

DialogoImportarDatos::~DialogoImportarDatos()
{
    // Asks a running import to stop first, so the join below does not wait for a whole import.
    if (cancelacion_) cancelacion_->Pedir();
    Esperar();
}

void DialogoImportarDatos::Esperar()
{
    // Not joinable when no thread was started, when it was already joined, or when trabajo ran
    // inline.
    if (hilo_.joinable()) hilo_.join();
}

void DialogoImportarDatos::ElegirXPlane()
{
    const QString c = servicios_.ElegirCarpeta(
        this, QStringLiteral("Carpeta de datos de X-Plane, Custom Data o FlightGear"));
    // An empty result leaves the field and the found-files line as they were.
    if (c.isEmpty()) return;
    campoXPlane->setText(QDir::toNativeSeparators(c));
    MostrarEncontrados();
}

void DialogoImportarDatos::ElegirOurAirports()
{
    const QString c =
        servicios_.ElegirCarpeta(this, QStringLiteral("Carpeta de airports.csv y navaids.csv"));
    if (!c.isEmpty()) campoOurAirports->setText(QDir::toNativeSeparators(c));
}

void DialogoImportarDatos::ElegirPueblos()
{
    const QString n = servicios_.NombreParaAbrir(
        this, QStringLiteral("Archivo de poblaciones"),
        QStringLiteral("Poblaciones (*.txt *.dat *.gz);;Todos los archivos (*)"), QString());
    if (!n.isEmpty()) campoPueblos->setText(QDir::toNativeSeparators(n));
}

// The files the folder gives, so that the pilot sees at once whether it is
// the right one; a FlightGear folder's poi.dat fills the towns file.
void DialogoImportarDatos::MostrarEncontrados()
{
    const QString carpeta = campoXPlane->text().trimmed();
    if (carpeta.isEmpty()) {
        rotuloEncontrados->clear();
        return;
    }
    const ArchivosXPlane a = BuscarArchivosXPlane(CarpetasXPlane(RutaCore(carpeta)));
    QStringList nombres;
    // An empty path means that file was not found; the rest are shown by file name only.
    for (const std::string* r : {&a.Apt, &a.Nav, &a.Fix, &a.Awy, &a.Poi})
        if (!r->empty()) nombres << QFileInfo(RutaQt(*r)).fileName();
    rotuloEncontrados->setText(
        nombres.isEmpty()
            ? QStringLiteral("No hay apt.dat, nav.dat, fix.dat ni awy.dat en esta carpeta.")
            : QStringLiteral("Encontrados: ") + nombres.join(QStringLiteral(", ")));
    // Fills the towns field only when it is blank, so a file the pilot chose is never replaced.
    if (!a.Poi.empty() && campoPueblos->text().trimmed().isEmpty())
        campoPueblos->setText(QDir::toNativeSeparators(RutaQt(a.Poi)));
}

void DialogoImportarDatos::Importar()
{
    // A second start while a thread is running is ignored.
    if (importando_) return;
    Peticion p;
    // Only the X-Plane path is left empty for a blank field, so the check below can test each
    // route with empty().
    if (const QString x = campoXPlane->text().trimmed(); !x.isEmpty())
        p.Rutas.XPlane = CarpetasXPlane(RutaCore(x));
    p.Rutas.OurAirports = RutaCore(campoOurAirports->text().trimmed());
    p.Rutas.Pueblos = RutaCore(campoPueblos->text().trimmed());

    QString zona = campoZona->text().trimmed();
    // Accepts a decimal comma, e.g. "35,5" is read as "35.5".
    zona.replace(QLatin1Char(','), QLatin1Char('.'));
    // Runs of spaces give no empty parts, so "35  44 -10 5" yields four parts.
    const QStringList partes = zona.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool zonaMal = false;
    if (!partes.isEmpty()) {
        std::vector<std::string> textos;
        for (const QString& parte : partes) textos.push_back(ACp1252(parte));
        p.Opciones.Caja = ZonaDeTextos(textos);
        // ZonaDeTextos gives an empty result for text it rejects, which marks the field.
        zonaMal = !p.Opciones.Caja;
    }
    bool ok = false;
    const QString poblacion = campoPoblacionMinima->text().trimmed();
    // Blank means 0; "abc" leaves ok false and "-3" is negative, and both are reported as errors.
    const qlonglong minima = poblacion.isEmpty() ? 0 : poblacion.toLongLong(&ok);
    const bool poblacionMal = !poblacion.isEmpty() && (!ok || minima < 0);
    // Both fields are marked or unmarked on every try, so a corrected field loses its mark.
    MarcarCampo(*campoZona, zonaMal);
    MarcarCampo(*campoPoblacionMinima, poblacionMal);
    // Every check throws before anything is reset, so the previous results and bars stay visible.
    if (zonaMal) {
        campoZona->setFocus();
        throw ErrorNavirox(
            "La zona son cuatro n\xFAmeros en grados: sur, norte, oeste y este "
            "(sur no mayor que norte), o nada para todo el mundo.");
    }
    if (poblacionMal) {
        campoPoblacionMinima->setFocus();
        throw ErrorNavirox("La poblaci\xF3n m\xEDnima es un n\xFAmero entero, 0 o mayor.");
    }
    p.Opciones.PoblacionMinima = minima;
    if (p.Rutas.XPlane.empty() && p.Rutas.OurAirports.empty() && p.Rutas.Pueblos.empty()) {
        campoXPlane->setFocus();
        throw ErrorNavirox(
            "Elija al menos una fuente: datos de X-Plane o FlightGear, "
            "OurAirports o un archivo de poblaciones.");
    }

    // A new import starts afresh.
    Esperar();
    for (QProgressBar* b : barras_) {
        filasProgreso_->removeWidget(b);
        delete b;
    }
    barras_.clear();
    archivoEnCurso_.clear();
    textoResumen->clear();
    datos_.reset();
    avisos_.clear();
    rotuloProgreso->setText(QStringLiteral("Buscando las fuentes\u2026"));
    importando_ = true;
    botonImportar->setEnabled(false);
    botonCancelar->setEnabled(true);
    // A fresh token for each run; the lambda keeps its own shared_ptr, so the token outlives
    // Terminar's reset.
    cancelacion_ = std::make_shared<Cancelacion>();

    // Everything the thread needs is copied here: it never touches the
    // widgets or the state, and only posts its news to the dialog.
    const std::string carpeta = RutaCore(carpetaDestino_);
    const std::string aeronaves = estado_.ArchivoAeronaves;
    const std::string programa = RutaCore(QCoreApplication::applicationDirPath());
    const Disco* disco = &servicios_.Disco();
    auto trabajo = [this, p, carpeta, aeronaves, programa, disco, c = cancelacion_] {
        auto fin = std::make_shared<Fin>();
        try {
            // Drops repeats of the same file and percentage, so only changes are posted; a second
            // report of (f, 40) posts nothing.
            AvisoProgreso progreso = [this, ultimo = std::string(), pct = -1](
                                         const std::string& archivo, int porcentaje) mutable {
                if (archivo == ultimo && porcentaje == pct) return;
                ultimo = archivo;
                pct = porcentaje;
                const QString a = RutaQt(archivo);
                // Queued so that MostrarProgreso runs on the dialog's thread, not in the worker.
                QMetaObject::invokeMethod(
                    this,
                    [this, a, porcentaje] {
                        Protegido(servicios_, this, [&] { MostrarProgreso(a, porcentaje); });
                    },
                    Qt::QueuedConnection);
            };
            // The :: prefix reaches the free Importar rather than this member.
            const ResultadoImportacion r = ::Importar(p.Rutas, p.Opciones, progreso, c.get());
            ComprobarCompleta(r, carpeta);
            c->Comprobar();  // the last moment a cancellation can stop it
            // Posted before writing so the dialog can disable Cancelar; after this point the
            // thread makes no further cancellation check.
            QMetaObject::invokeMethod(
                this, [this] { Protegido(servicios_, this, [this] { MostrarEscritura(); }); },
                Qt::QueuedConnection);
            EscribirCarpeta(carpeta, r, *disco);
            fin->Resumen =
                TextoResumen(r) + TextoCarpetaEscrita(carpeta, CarpetaDatosUsuario(), programa);
            // The folder is loaded into a new Estado rather than the dialog's estado_, which the
            // thread never touches.
            fin->Datos = std::make_unique<Estado>();
            CargarDatos(*fin->Datos, carpeta, fin->Avisos, aeronaves);
        } catch (const ImportacionCancelada& e) {
            fin->Cancelada = true;
            fin->Error = DeCp1252(e.what());
        } catch (const ErrorArchivo& e) {
            // The file or folder the message is about goes in front of it,
            // unless the message or its second line names it already.
            fin->Error = (NombraSuRuta(e) ? QString() : RutaQt(e.Ruta()) + QStringLiteral(": ")) +
                         DeCp1252(TextoCompleto(e));
        } catch (const std::bad_alloc&) {
            fin->Error = QStringLiteral("Out of memory");
        } catch (const std::exception& e) {
            fin->Error = DeCp1252(e.what());
        } catch (...) {
            fin->Error = QStringLiteral("Unexpected failure");
        }
        // A failure after writing, e.g. while loading, still hands back no data.
        if (!fin->Error.isEmpty()) fin->Datos.reset();
        QMetaObject::invokeMethod(
            this, [this, fin] { Protegido(servicios_, this, [&] { Terminar(fin); }); },
            Qt::QueuedConnection);
    };
    try {
        // The std::thread constructor throws std::system_error when no thread can be started.
        hilo_ = std::thread(trabajo);
    } catch (const std::system_error&) {
        // Running inline, the queued Terminar still arrives through the event loop, where Esperar
        // finds nothing to join.
        trabajo();  // no thread to be had: the import runs here
    }
}

void DialogoImportarDatos::Cancelar()
{
    // Only a running import with a live token can be cancelled.
    if (!importando_ || !cancelacion_) return;
    // Only asks; the thread stops at its next check and Terminar reports the outcome.
    cancelacion_->Pedir();
    botonCancelar->setEnabled(false);
    rotuloProgreso->setText(QStringLiteral("Cancelando\u2026"));
}

void DialogoImportarDatos::reject()
{
    // Escape or closing during an import cancels it; once Terminar has run, the next reject closes
    // the dialog.
    if (importando_) {
        Cancelar();
        return;
    }
    QDialog::reject();
}

void DialogoImportarDatos::MostrarProgreso(const QString& archivo, int porcentaje)
{
    // Progress that arrives after Terminar is ignored.
    if (!importando_) return;
    // A new file, or the first report of a run, gets its own bar, named barraProgreso1,
    // barraProgreso2 and so on.
    if (archivo != archivoEnCurso_ || barras_.empty()) {
        archivoEnCurso_ = archivo;
        auto* b = new QProgressBar(this);
        b->setObjectName(QStringLiteral("barraProgreso%1").arg(barras_.size() + 1));
        b->setRange(0, 100);
        const QString nombre = QFileInfo(archivo).fileName();
        // Qt replaces %p with the bar's percentage.
        b->setFormat(nombre + QStringLiteral(": %p %"));
        b->setAccessibleName(nombre);
        filasProgreso_->addWidget(b);
        barras_.push_back(b);
    }
    barras_.back()->setValue(porcentaje);
    rotuloProgreso->setText(QStringLiteral("Leyendo ") + QDir::toNativeSeparators(archivo));
}

void DialogoImportarDatos::MostrarEscritura()
{
    // Skipped if Terminar has already run.
    if (!importando_) return;
    // The files are about to go in: from here on the import is not stopped.
    botonCancelar->setEnabled(false);
    rotuloProgreso->setText(QStringLiteral("Escribiendo ") +
                            QDir::toNativeSeparators(carpetaDestino_));
}

void DialogoImportarDatos::Terminar(const std::shared_ptr<Fin>& fin)
{
    // The thread has posted its Fin as its last step, so this join only waits for the lambda to
    // return.
    Esperar();
    importando_ = false;
    cancelacion_.reset();
    botonImportar->setEnabled(true);
    botonCancelar->setEnabled(false);
    if (fin->Error.isEmpty()) {
        rotuloProgreso->setText(QStringLiteral("Importaci\u00f3n terminada."));
        textoResumen->setPlainText(DeCp1252(fin->Resumen));
        // datos_ and avisos_ hold the loaded results for whoever handles Terminada.
        datos_ = std::move(fin->Datos);
        avisos_ = std::move(fin->Avisos);
        botonCerrar->setFocus();
    } else {
        rotuloProgreso->setText(fin->Cancelada ? QStringLiteral("Importaci\u00f3n cancelada.")
                                               : QStringLiteral("La importaci\u00f3n ha fallado."));
        textoResumen->setPlainText(fin->Error);
        // A cancellation is reported in the summary and the progress line only, with no error box.
        if (!fin->Cancelada) servicios_.Error(this, fin->Error);
    }
    // Emitted after success, failure and cancellation alike.
    emit Terminada();
}
