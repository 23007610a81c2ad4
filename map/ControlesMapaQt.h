#pragma once
// The map buttons: layer switches, zoom, moves, reset and picture export.
class TfMain;

class ControlesMapa {
public:
    explicit ControlesMapa(TfMain& ventana);
    ~ControlesMapa();
    // Redraws the whole map from the shared state.
    void DibujarMapa();
private:
    TfMain& ventana_;
};
