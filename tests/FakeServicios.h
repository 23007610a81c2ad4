#pragma once
// Services for tests: scripted answers for pickers and dialogs, and a record
// of every message, error and document the program would have shown.
#include "qt/Servicios.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>

class FakeServicios : public Servicios {
public:
    std::deque<QString> nombresGuardar, nombresAbrir;  // next answers; empty = cancel
    QStringList mensajes, errores, documentos, carpetasGuardadas;
    QStringList titulosPedidos, filtrosPedidos, propuestos;
    // Plays the user's part in a modal dialog; the dialog is open and visible
    // while it runs. Without one the dialog is closed at once.
    std::function<void(QDialog&)> alMostrar;
    int modales = 0;

    QString NombreParaGuardar(QWidget*, const QString& t, const QString& f, const QString&,
                              const QString& p) override
    {
        titulosPedidos << t; filtrosPedidos << f; propuestos << p;
        if (nombresGuardar.empty()) return {};
        QString n = nombresGuardar.front(); nombresGuardar.pop_front(); return n;
    }
    QString NombreParaAbrir(QWidget*, const QString& t, const QString& f, const QString&) override
    {
        titulosPedidos << t; filtrosPedidos << f;
        if (nombresAbrir.empty()) return {};
        QString n = nombresAbrir.front(); nombresAbrir.pop_front(); return n;
    }
    void Mensaje(QWidget*, const QString& t) override { mensajes << t; }
    void Error(QWidget*, const QString& t) override { errores << t; }
    bool abreDocumentos = true;  // false: the desktop has no program for them
    bool AbrirDocumento(const QString& r) override
    {
        documentos << r;
        return abreDocumentos;
    }
    void GuardarCarpetaPrograma(const QString& c) override { carpetasGuardadas << c; }
    int MostrarModal(QDialog& d) override
    {
        ++modales;
        d.show();
        if (alMostrar) alMostrar(d);
        const int r = d.result();
        if (d.isVisible()) d.done(QDialog::Rejected);  // the close box
        return r;
    }
};
