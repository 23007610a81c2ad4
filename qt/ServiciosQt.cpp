#include "qt/Servicios.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

namespace {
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
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setDefaultSuffix(extension);
    d.selectFile(propuesto);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return ConExtension(d.selectedFiles().constFirst(), extension);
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

void ServiciosQt::Mensaje(QWidget* padre, const QString& texto)
{
    QMessageBox::information(padre, QStringLiteral("Navirox"), texto);
}

void ServiciosQt::Error(QWidget* padre, const QString& texto)
{
    QMessageBox::critical(padre, QStringLiteral("Error"), texto);
}

bool ServiciosQt::AbrirDocumento(const QString& ruta)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()));
}

void MostrarDocumento(Servicios& servicios, QWidget* padre, const QString& ruta)
{
    if (servicios.AbrirDocumento(ruta)) return;
    const QString donde = QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath());
    servicios.Mensaje(padre, QStringLiteral("No hay ning\u00fan programa del escritorio que "
                                            "pueda mostrar el archivo. Se ha guardado en:\n") +
                                 donde);
}

void ServiciosQt::GuardarCarpetaPrograma(const QString& carpeta)
{
    // On Windows this is HKCU\Software\Celestrovia\Navirox; elsewhere the
    // platform's own settings file for the same organisation and program.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Celestrovia"),
                QStringLiteral("Navirox"));
    s.setValue(QStringLiteral("Path"), carpeta);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw std::runtime_error("Cannot write the settings value \"Path\"");
}

int ServiciosQt::MostrarModal(QDialog& dialogo) { return dialogo.exec(); }
