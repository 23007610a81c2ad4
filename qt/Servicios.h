#pragma once
// Everything the windows ask of the desktop, behind one interface so that
// tests can answer dialogs and see what would have been shown or opened.
#include "os/Archivos.h"

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

class Servicios {
public:
    virtual ~Servicios() = default;

    // Save and open pickers; an empty result means the user cancelled.
    // `extension` is added when the chosen name has none.
    virtual QString NombreParaGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                                      const QString& extension, const QString& propuesto) = 0;
    // A save picker offering several file types; the proposed name takes the
    // extension of the type chosen. `tipo` gives the position of the type
    // preselected and answers that of the type chosen.
    virtual QString NombreParaGuardarTipo(QWidget* padre, const QString& titulo,
                                          const QStringList& filtros,
                                          const QStringList& extensiones, const QString& propuesto,
                                          int& tipo) = 0;
    virtual QString NombreParaAbrir(QWidget* padre, const QString& titulo, const QString& filtro,
                                    const QString& extension) = 0;
    // A folder picker; an empty result means the user cancelled.
    virtual QString ElegirCarpeta(QWidget* padre, const QString& titulo) = 0;

    // A plain message box with an OK button.
    virtual void Mensaje(QWidget* padre, const QString& texto) = 0;
    // A question answered yes or no; true for yes.
    virtual bool Preguntar(QWidget* padre, const QString& texto) = 0;
    // The error box for a failure that stopped a handler.
    virtual void Error(QWidget* padre, const QString& texto) = 0;

    // Asks the desktop to open a document in its associated program; does not
    // wait. False when the desktop could not hand it to any program.
    virtual bool AbrirDocumento(const QString& ruta) = 0;

    // Records the program's folder as the settings value "Path".
    virtual void GuardarCarpetaPrograma(const QString& carpeta) = 0;

    // A yes-or-no choice of the user kept between runs in the program's
    // settings; `porDefecto` when none was kept.
    virtual bool LeerAjuste(const QString& nombre, bool porDefecto) = 0;
    // Keeps it; throws when the settings cannot be written.
    virtual void GuardarAjuste(const QString& nombre, bool valor) = 0;
    // A number the user chose, kept the same way.
    virtual double LeerNumeroAjuste(const QString& nombre, double porDefecto) = 0;
    virtual void GuardarNumeroAjuste(const QString& nombre, double valor) = 0;

    // Shows a dialog modally and returns when it has closed.
    virtual int MostrarModal(QDialog& dialogo) = 0;

    // Where the program's files are written.
    virtual const ::Disco& Disco() = 0;
};

// Asks the desktop to show a document the program has just written; when no
// program takes it, tells the user where the file is instead of nothing.
void MostrarDocumento(Servicios& servicios, QWidget* padre, const QString& ruta);

// The desktop's own services.
class ServiciosQt : public Servicios {
public:
    QString NombreParaGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                              const QString& extension, const QString& propuesto) override;
    QString NombreParaGuardarTipo(QWidget* padre, const QString& titulo, const QStringList& filtros,
                                  const QStringList& extensiones, const QString& propuesto,
                                  int& tipo) override;
    QString NombreParaAbrir(QWidget* padre, const QString& titulo, const QString& filtro,
                            const QString& extension) override;
    QString ElegirCarpeta(QWidget* padre, const QString& titulo) override;
    void Mensaje(QWidget* padre, const QString& texto) override;
    bool Preguntar(QWidget* padre, const QString& texto) override;
    void Error(QWidget* padre, const QString& texto) override;
    bool AbrirDocumento(const QString& ruta) override;
    void GuardarCarpetaPrograma(const QString& carpeta) override;
    bool LeerAjuste(const QString& nombre, bool porDefecto) override;
    void GuardarAjuste(const QString& nombre, bool valor) override;
    double LeerNumeroAjuste(const QString& nombre, double porDefecto) override;
    void GuardarNumeroAjuste(const QString& nombre, double valor) override;
    int MostrarModal(QDialog& dialogo) override;
    const ::Disco& Disco() override { return DiscoLocal(); }
};
