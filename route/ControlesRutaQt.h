#pragma once
// The route buttons: add point, airway, by coordinates, move up and down, delete.
class TfMain;

class ControlesRuta {
public:
    explicit ControlesRuta(TfMain& ventana);
    ~ControlesRuta();

private:
    TfMain& ventana_;
};
