#pragma once
// The output buttons: report, simulator export, save and load of plan files.
class TfMain;

class ControlesPlan {
public:
    explicit ControlesPlan(TfMain& ventana);
    ~ControlesPlan();

private:
    TfMain& ventana_;
};
