#pragma once
// What the new-aircraft and edit-aircraft dialogs share: the four green group
// boxes with a row per field (label, field, unit), a fifth below them with the
// flight plan's equipment and wake category, the "Aceptar" button, the
// scaling to the screen, and the moving of texts between fields and a row.
#include "core/Estado.h"

#include <QDialog>
#include <QLineEdit>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;
class QValidator;
class Servicios;

// Editing with no aircraft chosen in the list.
inline QString TextoSinAeronave()
{
    return QStringLiteral("No hay ning\u00fana aeronave seleccionada");
}
// Adding when the table already holds kCapacidadAeronaves rows.
inline QString TextoTablaLlena()
{
    return QStringLiteral(
               "No se pueden a\u00f1adir m\u00e1s aeronaves: la tabla admite %1 como m\u00e1ximo.")
        .arg(kCapacidadAeronaves);
}

// An edit field whose length limit only restrains typing: a longer text put
// in by the program is shown whole, and typing can then shorten it but never
// lengthen it.
class CampoAeronave : public QLineEdit {
    Q_OBJECT
public:
    CampoAeronave(int limite, bool mayusculas, QWidget* padre);
    // Shows `texto` whole, whatever its length, without changing its case.
    void PonerTexto(const QString& texto);

private:
    void Editado();
    int limite_;
    QValidator* mayusculas_ = nullptr;  // turns typed letters into capitals
};

// Places and sizes of one dialog, in pixels of its layout density.
struct DisenoFicha {
    QString titulo;
    int dpiDiseno;  // 96 or 120
    int letraPx;    // "Verdana" pixel height in the layout
    QSize cliente;
    // "Datos de Aeronave:", "Velocidades:", "Consumos:", "Ratios:", "Plan de vuelo OACI:"
    std::array<QRect, 5> grupos;
    QRect boton;       // "Aceptar"
    bool conMlw;       // the MLW field exists
    int largoReserva;  // characters of the reserve field
};

class FichaAeronave : public QDialog {
    Q_OBJECT
public:
    // "Datos de Aeronave:"
    CampoAeronave *campoIdentificacion = nullptr, *campoMatricula = nullptr, *campoTipo = nullptr,
                  *campoMtow = nullptr, *campoDow = nullptr, *campoMlw = nullptr,
                  *campoReserva = nullptr;  // campoMlw only in the edit dialog
    // "Velocidades:"
    CampoAeronave *campoTasAscenso = nullptr, *campoTasCrucero = nullptr,
                  *campoTasDescenso = nullptr, *campoTasAproximacion = nullptr;
    // "Consumos:"
    CampoAeronave *campoFlwAscenso = nullptr, *campoFlwCrucero = nullptr,
                  *campoFlwDescenso = nullptr, *campoFlwAproximacion = nullptr;
    // "Ratios:"
    CampoAeronave *campoFpmAscenso = nullptr, *campoFpmDescenso = nullptr;
    // "Plan de vuelo OACI:": items 10 and 9 of the ICAO flight plan. Left
    // empty, the equipment field shows the default the plan files; the wake
    // category list shows the row's own category, else the plan's default.
    CampoAeronave* campoEquipo = nullptr;
    QComboBox* listaEstela = nullptr;  // L, M, H, J
    // "Datos de Aeronave:", "Velocidades:", "Consumos:", "Ratios:", "Plan de vuelo OACI:"
    std::array<QGroupBox*, 5> grupos{};
    QPushButton* botonAceptar = nullptr;

    // The fields the dialog has, in the keyboard's order.
    std::vector<CampoAeronave*> Campos() const;

    double Escala() const { return escala_; }

    // "Aceptar", which the button runs.
    virtual void Aceptar() = 0;

protected:
    FichaAeronave(const DisenoFicha& diseno, Estado& estado, Servicios& servicios, QComboBox& lista,
                  QWidget* padre);

    // The fields' texts as a row; Mlw stays empty without its field. The wake
    // category is the one picked in the list, else the row's own text, so
    // an empty one keeps the plan's default.
    Aeronave LeerCampos() const;
    // Shows a row's texts whole, as they are held.
    void PonerCampos(const Aeronave& a);
    // Runs `cambio` (which stores the table), refills the aircraft list with
    // its row `posicion` chosen and closes the dialog. A failure is shown and
    // the dialog stays open with what was typed.
    void GuardarYCerrar(int posicion, const std::function<void()>& cambio);

    Estado& estado_;
    Servicios& servicios_;
    QComboBox& lista_;  // the main window's aircraft list

private:
    void Construir(const DisenoFicha& d);
    // The flight plan's defaults for what the row leaves empty: the wake
    // category in the list until one is picked, the equipment as the empty
    // field's placeholder.
    void MostrarDefectos();
    double escala_ = 1.0;
    bool estelaPropia_ = false;  // the list shows the row's or the pilot's category
    std::string estelaFila_;     // the row's own text, kept while none is picked
};
