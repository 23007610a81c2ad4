#pragma once
// The main window: flight header, route list and action buttons on the left,
// map buttons and map on the right. It owns the layout and hands each area's
// controller the controls it handles; the controllers ask the window for the
// rest through the Ventana interface. The public members are the window's
// controls.
#include "core/Estado.h"
#include "qt/Ventana.h"

#include <QString>
#include <QWidget>

#include <vector>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QTreeView;
class Servicios;
class ModeloRuta;
class ControlesAeronaves;
class ControlesCabecera;
class ControlesMapa;
class ControlesPlan;
class ControlesRuta;
class CargaDatosAparte;

class VentanaPrincipal : public QWidget, public Ventana {
    Q_OBJECT
public:
    VentanaPrincipal(Estado& estado, Servicios& servicios, QWidget* padre = nullptr);
    ~VentanaPrincipal() override;

    // The window's controls; each object is named as its member.
    QFrame* panelVuelo =
        nullptr;                  // "Cabecera y ruta": the header fields, the route and its buttons
    QFrame* marcoMapa = nullptr;  // "Marco del mapa"
    QLabel* imagenMapa = nullptr;  // holds the 650 x 650 map picture at 96 dpi
    QLabel* rotuloSalida = nullptr;
    QLabel* rotuloDestino = nullptr;
    QLabel* rotuloNivel = nullptr;
    QLabel* rotuloAeronave = nullptr;
    QLabel* rotuloCarga = nullptr;
    QLabel* rotuloLibras = nullptr;  // the payload's unit
    QLabel* rotuloAltitudFix = nullptr;
    QLabel* rotuloPies = nullptr;  // the altitude's unit
    QLabel* rotuloSsr = nullptr;
    QLabel* rotuloSlot = nullptr;
    QLineEdit* campoSalida = nullptr;
    QLineEdit* campoDestino = nullptr;
    QLineEdit* campoNivel = nullptr;
    QLineEdit* campoCarga = nullptr;
    QLineEdit* campoAltitudFix = nullptr;
    QLineEdit* campoSsr = nullptr;
    QLineEdit* campoSlot = nullptr;
    QLabel* nombreSalida = nullptr;   // departure name, read-only
    QLabel* nombreDestino = nullptr;  // destination name, read-only
    QRadioButton* opcionVfr = nullptr;
    QRadioButton* opcionIfr = nullptr;
    QComboBox* listaAeronaves = nullptr;
    QTreeView* listaRuta = nullptr;  // shows the rows of estado.Ruta

    // Top row: the layer switches "APT", "VOR", "NDB", "FIX" and "POB", the
    // switch "MAPA" of the world under them, the map view's picture buttons
    // and "Enviar al visor de windows".
    QToolButton *botonCapaApt = nullptr, *botonCapaVor = nullptr, *botonCapaNdb = nullptr,
                *botonCapaFix = nullptr, *botonCapaPob = nullptr;
    QToolButton* botonCapaMapa = nullptr;
    QToolButton *botonAcercar = nullptr, *botonAlejar = nullptr, *botonOeste = nullptr,
                *botonNorte = nullptr, *botonSur = nullptr, *botonEste = nullptr,
                *botonVistaInicial = nullptr;
    QToolButton* botonEnviarAlVisor = nullptr;
    // Beside the aircraft list: "Editar datos de aeronave", "Anadir nueva aeronave".
    QToolButton *botonEditarAeronave = nullptr, *botonNuevaAeronave = nullptr;
    // Under the route: "Anadir Punto", "Aerovia", "Por Coordenadas", "Subir
    // Punto", "Bajar Punto", "Eliminar Punto".
    QToolButton *botonAnadirPunto = nullptr, *botonAerovia = nullptr,
                *botonPorCoordenadas = nullptr, *botonSubirPunto = nullptr,
                *botonBajarPunto = nullptr, *botonEliminarPunto = nullptr;
    // "Visualizar / Imprimir Plan de Vuelo", "Exportar Plan de Vuelo al GPS
    // de Flight Simulator", "Guardar", "Cargar".
    QToolButton *botonVisualizarPlan = nullptr, *botonExportarPlan = nullptr,
                *botonGuardar = nullptr, *botonCargar = nullptr;
    // Under them: "Ruta automatica...", then "Imprimir briefing..." and
    // "Guardar briefing PDF...".
    QToolButton* botonRutaAutomatica = nullptr;
    QToolButton *botonImprimirBriefing = nullptr, *botonGuardarBriefingPdf = nullptr;
    // Beside "Cargar": "Importar datos...", the import of navigation data.
    QToolButton* botonImportarDatos = nullptr;
    // Under the map: the message bar, which names the files the program writes.
    QLabel* barraMensajes = nullptr;

    // The buttons by what they need. The map's and the route's, and the
    // outputs of a flight (report, export, save), need a complete header:
    // HabilitarAcciones turns them on and off. Loading a plan and the
    // aircraft buttons need nothing and are always enabled.
    std::vector<QToolButton*> BotonesCapa() const;
    std::vector<QToolButton*> BotonesVista() const;
    std::vector<QToolButton*> BotonesMapa() const;  // layers, MAPA, view, "Enviar al visor"
    std::vector<QToolButton*> BotonesRuta() const;
    std::vector<QToolButton*> BotonesSalidaVuelo() const;
    std::vector<QToolButton*> BotonesDeVuelo() const;  // map, route and outputs of a flight
    std::vector<QToolButton*> BotonesSiempreActivos() const;

    // Scale from the 120 dpi layout to this screen (13/16 at 96 dpi).
    double Escala() const override { return escala_; }

    QWidget* Widget() override { return this; }
    Cabecera LeerCabecera() const override;
    void MostrarPlan(const Cabecera& c) override;
    void MostrarCabecera(const Cabecera& c) override;
    void RutaCambiada() override;
    int FilaSeleccionada() const override;
    void SeleccionarFila(int fila) override;
    void DibujarMapa() override;
    QImage ImagenMapa() const override;
    // Turns BotonesDeVuelo on or off.
    void HabilitarAcciones(bool si = true) override;
    void ArchivoEscrito(const QString& ruta) override;

    // Puts a header into the fields (no check runs).
    void PonerCabecera(const Cabecera& c);

    // First activation: starts loading the data, once; later activations do
    // nothing. The data are read on a thread of their own while the window
    // stays on screen, repainting but taking no input; when they are in, the
    // title and the aircraft list show them, the actions are off and the
    // program's folder is recorded (TerminarArranque), and ArranqueTerminado
    // is emitted. A failure is shown as the other handlers show theirs.
    void Arrancar();

    // A load of the data folder already begun (the program starts it before
    // building the window, so that both go on at once); the first activation
    // takes its outcome instead of starting a load. Before the first activation.
    void AdelantarCarga(std::unique_ptr<CargaDatosAparte> carga);

    // The start-up has run to its end, well or not.
    bool Arrancada() const { return activada_ && !carga_; }

    // Folder the start-up reads the data files from, with its trailing
    // separator; the executable's folder unless set before the first activation.
    void FijarCarpetaDatos(const QString& carpeta);
    QString CarpetaDatos() const { return carpetaDatos_; }

    // Folder "Importar datos..." writes: the one the window reads unless
    // set (the program sets the user's data folder when it reads the
    // installed sample, which cannot be written).
    void FijarCarpetaImportacion(const QString& carpeta);
    QString CarpetaImportacion() const;

    // "Importar datos...": the import dialog; a database it wrote is put in
    // place of the one in use (TomarDatosImportados).
    void ImportarDatos();
    // The database an import read back, in place of the one in use: the
    // tables, AIRAC and folder change, the title, the route list and the map
    // show them; the flight and the aircraft stay. The points of the flight
    // the new data lack are told.
    void TomarDatosImportados(Estado& nuevos, const std::vector<AvisoCapacidad>& avisos);

    // The file of the world under the map (mundo.bin beside the executable,
    // or else the installed one, unless set here before the map first
    // draws it).
    void FijarArchivoFondoMapa(const QString& ruta);

    // A length from the 120 dpi layout in pixels of this screen.
    int E(int pixeles) const;

signals:
    void ArranqueTerminado();

protected:
    bool event(QEvent* e) override;

private:
    void TerminarArranque();
    // Shows `texto` in the message bar, where a screen reader reads it too.
    void MostrarEnBarra(const QString& texto);
    void CrearControles();
    void CrearControladores();

    Estado& estado_;
    Servicios& servicios_;
    double escala_ = 1.0;
    int escalaNum_ = 16, escalaDen_ = 16;  // escala_ as the ratio of text heights
    int dpi_ = 120;                        // logical pixels per inch of the screen
    bool activada_ = false;
    QString carpetaDatos_;
    QString carpetaImportacion_;
    ModeloRuta* modeloRuta_ = nullptr;
    // Destroyed before the controls, so no handler runs on a half-destroyed window.
    std::unique_ptr<ControlesCabecera> cabecera_;
    std::unique_ptr<ControlesMapa> mapa_;
    std::unique_ptr<ControlesPlan> plan_;
    std::unique_ptr<ControlesAeronaves> aeronaves_;
    std::unique_ptr<ControlesRuta> ruta_;
    // The start-up load while it runs; destroyed (its thread waited for)
    // before the window's events are dropped.
    std::unique_ptr<CargaDatosAparte> carga_;
};
