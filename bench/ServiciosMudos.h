/*
 * Stands in for every desktop service with a fixed answer. Dialogs return empty names, questions
 * return false, modal dialogs report Rejected, and settings read back their defaults and are never
 * stored. Errors alone go anywhere, to standard error.
 */
#pragma once
// Desktop services for the benchmarks, which have no user: nothing is shown
// or asked, and an error is printed.
#include "qt/Servicios.h"

#include <QDialog>

#include <cstdio>

class ServiciosMudos : public Servicios {
public:
    QString NombreParaGuardar(QWidget*, const QString&, const QString&, const QString&,
                              const QString&) override
    {
        return {};
    }
    QString NombreParaGuardarTipo(QWidget*, const QString&, const QStringList&, const QStringList&,
                                  const QString&, int&) override
    {
        return {};
    }
    QString NombreParaAbrir(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString ElegirCarpeta(QWidget*, const QString&) override { return {}; }
    void Mensaje(QWidget*, const QString&) override {}
    // Every question counts as answered no.
    bool Preguntar(QWidget*, const QString&) override { return false; }
    void Error(QWidget*, const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    bool AbrirDocumento(const QString&) override { return false; }
    void GuardarCarpetaPrograma(const QString&) override {}
    // Each read returns the default it is given, since the matching Guardar calls store nothing.
    bool LeerAjuste(const QString&, bool porDefecto) override { return porDefecto; }
    void GuardarAjuste(const QString&, bool) override {}
    double LeerNumeroAjuste(const QString&, double porDefecto) override { return porDefecto; }
    void GuardarNumeroAjuste(const QString&, double) override {}
    // The dialog is never shown; its result is Rejected.
    int MostrarModal(QDialog&) override { return QDialog::Rejected; }
    const ::Disco& Disco() override { return DiscoLocal(); }
};
