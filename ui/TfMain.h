#pragma once
// The main window: flight header, route list and action buttons on the left,
// map buttons and map on the right. It owns the layout and wires each control
// to the handlers of its subsystem; the subsystems' controllers reach the
// controls through the public members below, named as on the design.
#include "core/Estado.h"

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
class ControlesMapa;
class ControlesPlan;
class ControlesAeronaves;
class ControlesRuta;

class TfMain : public QWidget {
    Q_OBJECT
public:
    TfMain(Estado& estado, Servicios& servicios, QWidget* padre = nullptr);
    ~TfMain() override;

    Estado& estado;
    Servicios& servicios;

    // Design-time controls. SpeedButton[n] is SpeedButtonn (index 0 unused).
    QFrame* Panel22 = nullptr;
    QFrame* Panel11 = nullptr;
    QLabel* Image1 = nullptr;  // holds the 650 x 650 map picture at 96 dpi
    QLabel* Label1 = nullptr; QLabel* Label2 = nullptr; QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr; QLabel* Label5 = nullptr; QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr; QLabel* Label8 = nullptr; QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Edit1 = nullptr; QLineEdit* Edit2 = nullptr; QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr; QLineEdit* Edit5 = nullptr; QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* Panel1 = nullptr;  // departure name, read-only
    QLabel* Panel2 = nullptr;  // destination name, read-only
    QRadioButton* RadioButton1 = nullptr;  // VFR
    QRadioButton* RadioButton2 = nullptr;  // IFR
    QComboBox* ComboBox1 = nullptr;        // aircraft list
    QTreeView* ListView1 = nullptr;        // route list, shows the rows of estado.Ruta
    std::array<QToolButton*, 26> SpeedButton{};

    // Scale from the 120 dpi layout to this screen (13/16 at 96 dpi).
    double Escala() const { return escala_; }

    // The header fields as typed, the flight rules and the aircraft position.
    Cabecera LeerCabecera() const;
    // Puts a loaded header into the fields (no exit check runs).
    void PonerCabecera(const Cabecera& c);

    // The route list shows estado.Ruta; call after changing it. Appending
    // rows or changing texts in place keeps the selected position, deleting
    // the selected row leaves none selected, any other change clears it.
    void RutaCambiada();
    int FilaSeleccionada() const;  // -1 when no row is selected
    void SeleccionarFila(int fila);

    // Redraws the map from the shared state.
    void DibujarMapa();

    // Enables SpeedButton1 to SpeedButton22 (or disables them).
    void HabilitarAcciones(bool si = true);

    // First activation: loads the data once, then disables the actions and
    // records the program's folder. Later activations do nothing.
    void FormActivate();

    // Folder the start-up reads the data files from, with its trailing
    // separator; the executable's folder unless set before the first activation.
    void FijarCarpetaDatos(const QString& carpeta);
    QString CarpetaDatos() const { return carpetaDatos_; }

    // The header checks, run when the focus leaves their control for another
    // control of this window (see alCambiarFoco).
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void ComboBox1Exit();

    // A length from the 120 dpi layout in pixels of this screen.
    int E(int pixeles) const;

protected:
    bool event(QEvent* e) override;

private:
    void CrearControles();
    void alCambiarFoco(QWidget* antes, QWidget* ahora);
    // Moves the focus without running the check of the control it comes from.
    void MoverFoco(QWidget* destino);
    void BuscarAeropuerto(QLineEdit& campo, QLabel& panel, RegistroAeropuerto& registro,
                          QWidget* siguiente, bool dibujar);

    double escala_ = 1.0;
    int escalaNum_ = 16, escalaDen_ = 16;  // escala_ as the ratio of text heights
    int dpi_ = 120;                        // logical pixels per inch of the screen
    bool activada_ = false;
    bool moviendoFoco_ = false;
    QString carpetaDatos_;
    ModeloRuta* modeloRuta_ = nullptr;
    std::unique_ptr<ControlesMapa> mapa_;
    std::unique_ptr<ControlesPlan> plan_;
    std::unique_ptr<ControlesAeronaves> aeronaves_;
    std::unique_ptr<ControlesRuta> ruta_;
};
