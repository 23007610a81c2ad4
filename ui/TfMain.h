#pragma once
// The main window: flight header, route list and action buttons on the left,
// map buttons and map on the right. It owns the layout and hands each area's
// controller the controls it handles; the controllers ask the window for the
// rest through the Ventana interface. The public members below, named as on
// the design, are the window's controls.
#include "core/Estado.h"
#include "qt/Ventana.h"

#include <QString>
#include <QWidget>

#include <array>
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

class TfMain : public QWidget, public Ventana {
    Q_OBJECT
public:
    TfMain(Estado& estado, Servicios& servicios, QWidget* padre = nullptr);
    ~TfMain() override;

    // Design-time controls. SpeedButton[n] is SpeedButtonn (index 0 unused).
    QFrame* Panel22 = nullptr;
    QFrame* Panel11 = nullptr;
    QLabel* Image1 = nullptr;  // holds the 650 x 650 map picture at 96 dpi
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* Panel1 = nullptr;              // departure name, read-only
    QLabel* Panel2 = nullptr;              // destination name, read-only
    QRadioButton* RadioButton1 = nullptr;  // VFR
    QRadioButton* RadioButton2 = nullptr;  // IFR
    QComboBox* ComboBox1 = nullptr;        // aircraft list
    QTreeView* ListView1 = nullptr;        // route list, shows the rows of estado.Ruta
    std::array<QToolButton*, 26> SpeedButton{};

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
    // SpeedButton1 to SpeedButton22.
    void HabilitarAcciones(bool si = true) override;

    // Puts a header into the fields (no check runs).
    void PonerCabecera(const Cabecera& c);

    // First activation: starts loading the data, once; later activations do
    // nothing. The data are read on a thread of their own while the window
    // stays on screen, repainting but taking no input; when they are in, the
    // title and the aircraft list show them, the actions are off and the
    // program's folder is recorded (TerminarArranque), and ArranqueTerminado
    // is emitted. A failure is shown as the other handlers show theirs.
    void FormActivate();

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

    // A length from the 120 dpi layout in pixels of this screen.
    int E(int pixeles) const;

signals:
    void ArranqueTerminado();

protected:
    bool event(QEvent* e) override;

private:
    void TerminarArranque();
    void CrearControles();
    void CrearControladores();

    Estado& estado_;
    Servicios& servicios_;
    double escala_ = 1.0;
    int escalaNum_ = 16, escalaDen_ = 16;  // escala_ as the ratio of text heights
    int dpi_ = 120;                        // logical pixels per inch of the screen
    bool activada_ = false;
    QString carpetaDatos_;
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
