#pragma once
// What the new-aircraft and edit-aircraft dialogs share: the four green group
// boxes with a row per field (label, field, unit), the "Aceptar" button, the
// scaling to the screen, and the moving of texts between fields and a row.
#include "core/Estado.h"

#include <QDialog>
#include <QLineEdit>

#include <array>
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
    std::array<QRect, 4> grupos;  // "Datos de Aeronave:", "Velocidades:", "Consumos:", "Ratios:"
    QRect boton;                  // "Aceptar"
    bool conMlw;                  // the MLW field exists
    int largoReserva;             // characters of the reserve field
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
    // "Datos de Aeronave:", "Velocidades:", "Consumos:", "Ratios:"
    std::array<QGroupBox*, 4> grupos{};
    QPushButton* botonAceptar = nullptr;

    // The fields the dialog has, in the keyboard's order.
    std::vector<CampoAeronave*> Campos() const;

    double Escala() const { return escala_; }

protected:
    FichaAeronave(const DisenoFicha& diseno, Estado& estado, Servicios& servicios, QComboBox& lista,
                  QWidget* padre);

    // The fields' texts as a row; Mlw stays empty without its field.
    Aeronave LeerCampos() const;
    // Shows a row's texts whole, as they are held.
    void PonerCampos(const Aeronave& a);

    Estado& estado_;
    Servicios& servicios_;
    QComboBox& lista_;  // the main window's aircraft list

private:
    void Construir(const DisenoFicha& d);
    double escala_ = 1.0;
};
