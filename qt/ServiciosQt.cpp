/*
 * Provides the desktop services on Qt widgets: save and open dialogs that return a name with its
 * extension, a folder chooser, message and question boxes, opening a file in a desktop program,
 * and per-user settings. Every file dialog returns an empty string when cancelled. Settings go
 * through a native per-user QSettings store for one fixed organisation and program name. Writes
 * throw std::runtime_error when the store reports an error after syncing, and reads fall back to
 * the caller's default. Booleans are stored as 0 or 1 and numbers as C-locale text, so both read
 * back the same under any locale.
 */
#include "qt/Servicios.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QLocale>
#include <QSettings>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace {
// Adds the extension only when the name has no suffix at all: "plan" with "pln" becomes
// "plan.pln", while "plan.txt" is returned unchanged. An empty name stays empty, so a cancelled
// dialog's result passes through.
QString ConExtension(QString nombre, const QString& extension)
{
    if (!nombre.isEmpty() && QFileInfo(nombre).suffix().isEmpty()) nombre += '.' + extension;
    return nombre;
}
}  // namespace

QString ServiciosQt::NombreParaGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                                       const QString& extension, const QString& propuesto)
{
    QFileDialog d(padre, titulo, QString(), filtro);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog asks nothing about an existing file; the chosen name is returned as it is.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setDefaultSuffix(extension);
    d.selectFile(propuesto);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    // ConExtension makes sure of the extension whatever the dialog did with its default suffix.
    return ConExtension(d.selectedFiles().constFirst(), extension);
}

QString ServiciosQt::NombreParaGuardarTipo(QWidget* padre, const QString& titulo,
                                           const QStringList& filtros,
                                           const QStringList& extensiones, const QString& propuesto,
                                           int& tipo)
{
    QFileDialog d(padre, titulo);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setNameFilters(filtros);
    // An out-of-range type is pulled into the list. With three filters, 5 becomes 2 and -1 becomes
    // 0. With no filters it becomes 0, and value() then gives empty texts.
    tipo = std::clamp(tipo, 0, std::max(0, static_cast<int>(filtros.size()) - 1));
    d.selectNameFilter(filtros.value(tipo));
    d.setDefaultSuffix(extensiones.value(tipo));
    d.selectFile(propuesto);
    // Choosing another type changes the extension of the name typed so far.
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [&](const QString& filtro) {
        // The lambda captures by reference, and it can only fire while exec() below keeps d,
        // filtros and extensiones alive.
        const int i = static_cast<int>(filtros.indexOf(filtro));
        if (i < 0) return;
        d.setDefaultSuffix(extensiones.value(i));
        // When the dialog has no QLineEdit child, only the default suffix changes.
        if (auto* campo = d.findChild<QLineEdit*>()) {
            const QString nombre = campo->text();
            if (nombre.isEmpty()) return;
            const QFileInfo info(nombre);
            // completeBaseName drops only the last suffix: "ruta.v2.pln" switched to "gpx" becomes
            // "ruta.v2.gpx", and "ruta" becomes "ruta.gpx".
            campo->setText(info.completeBaseName() + '.' + extensiones.value(i));
        }
    });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    // tipo reports back the filter finally chosen; a filter not in the list (indexOf -1) becomes
    // 0.
    tipo = std::max(0, static_cast<int>(filtros.indexOf(d.selectedNameFilter())));
    return ConExtension(d.selectedFiles().constFirst(), extensiones.value(tipo));
}

QString ServiciosQt::NombreParaAbrir(QWidget* padre, const QString& titulo, const QString& filtro,
                                     const QString& extension)
{
    QFileDialog d(padre, titulo, QString(), filtro);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::AnyFile);  // the typed name need not exist
    d.setDefaultSuffix(extension);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return ConExtension(d.selectedFiles().constFirst(), extension);
}

QString ServiciosQt::ElegirCarpeta(QWidget* padre, const QString& titulo)
{
    return QFileDialog::getExistingDirectory(padre, titulo);
}

void ServiciosQt::Mensaje(QWidget* padre, const QString& texto)
{
    QMessageBox::information(padre, QStringLiteral("Navirox"), texto);
}

bool ServiciosQt::Preguntar(QWidget* padre, const QString& texto)
{
    // No is the default button, so Enter answers no, and any other way of closing the box also
    // gives false.
    return QMessageBox::question(padre, QStringLiteral("Navirox"), texto,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void ServiciosQt::Error(QWidget* padre, const QString& texto)
{
    QMessageBox::critical(padre, QStringLiteral("Error"), texto);
}

bool ServiciosQt::AbrirDocumento(const QString& ruta)
{
    // The path is made absolute first, so a name relative to the working folder opens the right
    // file; the result is whether the desktop accepted the URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()));
}

void MostrarDocumento(Servicios& servicios, QWidget* padre, const QString& ruta)
{
    // When no desktop program takes the file, the user is told where it is, with native
    // separators.
    if (servicios.AbrirDocumento(ruta)) return;
    const QString donde = QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath());
    servicios.Mensaje(padre, QStringLiteral("No hay ning\u00fan programa del escritorio que "
                                            "pueda mostrar el archivo. Se ha guardado en:\n") +
                                 donde);
}

namespace {
// On Windows this is HKCU\Software\Celestrovia\Navirox; elsewhere the
// platform's own settings file for the same organisation and program.
void Escribir(const QString& nombre, const QVariant& valor)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Celestrovia"),
                QStringLiteral("Navirox"));
    s.setValue(nombre, valor);
    // sync() writes at once, so status() reports this write before the function returns.
    s.sync();
    if (s.status() != QSettings::NoError)
        throw std::runtime_error("Cannot write the settings value \"" + nombre.toStdString() +
                                 "\"");
}
}  // namespace

void ServiciosQt::GuardarCarpetaPrograma(const QString& carpeta)
{
    Escribir(QStringLiteral("Path"), carpeta);
}

bool ServiciosQt::LeerAjuste(const QString& nombre, bool porDefecto)
{
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Celestrovia"),
                      QStringLiteral("Navirox"));
    const QVariant v = s.value(nombre);
    // Kept as 0 or 1 (a DWORD in the registry); anything else is no choice.
    bool ok = false;
    // "1" gives true and "0" gives false; "2", "yes" or a missing key give porDefecto.
    const int n = v.toInt(&ok);
    return ok && (n == 0 || n == 1) ? n == 1 : porDefecto;
}

void ServiciosQt::GuardarAjuste(const QString& nombre, bool valor)
{
    Escribir(nombre, valor ? 1 : 0);
}

double ServiciosQt::LeerNumeroAjuste(const QString& nombre, double porDefecto)
{
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Celestrovia"),
                      QStringLiteral("Navirox"));
    // Kept as text with a point, whatever the user's locale.
    bool ok = false;
    // The C locale parses "12.5" even where the user's locale writes a comma. A missing key gives
    // an empty string, which fails and yields porDefecto.
    const double d = QLocale::c().toDouble(s.value(nombre).toString(), &ok);
    return ok ? d : porDefecto;
}

void ServiciosQt::GuardarNumeroAjuste(const QString& nombre, double valor)
{
    // Written with 10 significant digits: 0.1 is stored as "0.1" and 250000 as "250000".
    Escribir(nombre, QLocale::c().toString(valor, 'g', 10));
}

int ServiciosQt::MostrarModal(QDialog& dialogo) { return dialogo.exec(); }
