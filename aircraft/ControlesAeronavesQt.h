#pragma once
// The aircraft buttons beside the aircraft list: edit and add.
class QComboBox;
class QWidget;
class Servicios;
class TfMain;
struct Estado;

class ControlesAeronaves {
public:
    // Gives SpeedButton24 and SpeedButton25 their glyphs, hints and names
    // and connects their clicks.
    explicit ControlesAeronaves(TfMain& ventana);
    ~ControlesAeronaves();

    // "Editar datos de aeronave": the edit dialog for the chosen aircraft,
    // or a message when none is chosen.
    void SpeedButton24Click();
    // "Añadir nueva aeronave": the new-aircraft dialog, or a message when the
    // table is full (no dialog opens then).
    void SpeedButton25Click();

    // The same handlers on any list and owner, for windows and tests alike.
    static void EditarAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                               QWidget* padre);
    static void NuevaAeronave(Estado& estado, Servicios& servicios, QComboBox& lista,
                              QWidget* padre);

private:
    TfMain& ventana_;
};
