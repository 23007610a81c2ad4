#pragma once
// The aircraft buttons beside the aircraft list: edit and add.
class TfMain;

class ControlesAeronaves {
public:
    explicit ControlesAeronaves(TfMain& ventana);
    ~ControlesAeronaves();

private:
    TfMain& ventana_;
};
