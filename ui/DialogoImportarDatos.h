#pragma once
// "Importar datos de navegaci\xF3n": the command line's import from the
// window. The pilot names the sources (X-Plane-style data, a simulator's
// Custom Data or FlightGear's data folder; OurAirports; a towns file), the
// zone and the smallest town; the import runs on a thread of its own with a
// progress bar per file and "Cancelar", writes the folder all at once and
// reads it back. The dialog hands the database read to its caller, which
// puts it in place.
#include "core/Estado.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <string>
#include <thread>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class Cancelacion;
class Servicios;

class DialogoImportarDatos : public QDialog {
    Q_OBJECT
public:
    // The import writes into `carpetaDestino` (created when missing); the
    // database read back keeps the aircraft file of `estado`.
    DialogoImportarDatos(const Estado& estado, const QString& carpetaDestino, Servicios& servicios,
                         QWidget* padre);
    // An import still running is cancelled and waited for.
    ~DialogoImportarDatos() override;

    QLineEdit* campoXPlane = nullptr;          // X-Plane-style, Custom Data or FlightGear folder
    QPushButton* botonElegirXPlane = nullptr;  // its folder picker
    QLabel* rotuloEncontrados = nullptr;       // the files found in that folder
    QLineEdit* campoOurAirports = nullptr;     // folder of airports.csv and navaids.csv
    QPushButton* botonElegirOurAirports = nullptr;
    QLineEdit* campoPueblos = nullptr;  // GeoNames file or poi.dat
    QPushButton* botonElegirPueblos = nullptr;
    QLineEdit* campoZona = nullptr;             // "south north west east" in degrees, or empty
    QLineEdit* campoPoblacionMinima = nullptr;  // smallest town kept
    QLabel* rotuloDestino = nullptr;            // where the database will be written
    QLabel* rotuloProgreso = nullptr;           // what the import is doing
    QPlainTextEdit* textoResumen = nullptr;     // the summary, or why it failed
    QPushButton* botonImportar = nullptr;       // "Importar"
    QPushButton* botonCancelar = nullptr;       // "Cancelar": stops the import
    QPushButton* botonCerrar = nullptr;         // "Cerrar"

    void ElegirXPlane();
    void ElegirOurAirports();
    void ElegirPueblos();
    // "Importar": reads the fields (a field that cannot be read is marked and
    // said, and nothing starts) and starts the import on its thread.
    void Importar();
    // "Cancelar": the import stops before writing; the folder stays as it was.
    void Cancelar();

    bool Importando() const { return importando_; }
    // One bar per source file, in the order they were read.
    const std::vector<QProgressBar*>& Barras() const { return barras_; }
    // The database read from the folder once an import has written it, and
    // the capacity notices of that read; empty before and after a failure.
    // Taken once.
    std::unique_ptr<Estado> TomarDatos() { return std::move(datos_); }
    const std::vector<AvisoCapacidad>& Avisos() const { return avisos_; }

    // Closing while the import runs cancels it and waits for it to stop.
    void reject() override;

signals:
    // The import has ended, well, failed or cancelled.
    void Terminada();

private:
    struct Fin;
    void MostrarProgreso(const QString& archivo, int porcentaje);
    void MostrarEscritura();
    void Terminar(const std::shared_ptr<Fin>& fin);
    void MostrarEncontrados();
    void Esperar();

    const Estado& estado_;
    QString carpetaDestino_;
    Servicios& servicios_;
    QVBoxLayout* filasProgreso_ = nullptr;
    std::vector<QProgressBar*> barras_;
    QString archivoEnCurso_;
    bool importando_ = false;
    std::shared_ptr<Cancelacion> cancelacion_;
    std::unique_ptr<Estado> datos_;
    std::vector<AvisoCapacidad> avisos_;
    std::thread hilo_;
};
