#pragma once
// "Nuevo Punto por Coordenadas": a point typed as an identification and a
// latitude and longitude in degrees, minutes and seconds.
#include "core/Estado.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class Servicios;

class TfNuevoCOR : public QDialog {
    Q_OBJECT
public:
    TfNuevoCOR(Estado& estado, Servicios& servicios, QWidget* padre);

    QLineEdit* Edit10 = nullptr;     // identification
    QComboBox* ComboBox1 = nullptr;  // N / S
    QLineEdit* Edit1 = nullptr;      // latitude degrees, minutes, seconds
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox* ComboBox2 = nullptr;  // E / W
    QLineEdit* Edit4 = nullptr;      // longitude degrees, minutes, seconds
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* Button1 = nullptr;  // "Aceptar"

    void FormActivate();  // the focus goes to the identification
    // Rewrites the number fields, marks the bad ones in yellow, or hands the
    // point over and closes.
    void Button1Click();

protected:
    bool event(QEvent* e) override;

private:
    Estado& estado_;
    Servicios& servicios_;
    bool activado_ = false;
};
