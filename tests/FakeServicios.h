#pragma once
// Services for tests: scripted answers for pickers and dialogs, and a record
// of every message, error and document the program would have shown.
#include "qt/Servicios.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class FakeServicios : public Servicios {
public:
    std::deque<QString> nombresGuardar, nombresAbrir;  // next answers; empty = cancel
    std::deque<QString> carpetasElegir;                // next folders chosen; empty = cancel
    QStringList mensajes, errores, documentos, carpetasGuardadas;
    QStringList titulosPedidos, filtrosPedidos, propuestos;
    // Plays the user's part in a modal dialog; the dialog is open and visible
    // while it runs. Without one the dialog is closed at once.
    std::function<void(QDialog&)> alMostrar;
    int modales = 0;
    // When set, every file written fails part-way, as on a full disk.
    std::optional<DiscoLleno> discoLleno;

    QString NombreParaGuardar(QWidget*, const QString& t, const QString& f, const QString&,
                              const QString& p) override
    {
        titulosPedidos << t;
        filtrosPedidos << f;
        propuestos << p;
        return Siguiente(nombresGuardar);
    }
    // File type chosen with each name; the one preselected when none.
    std::deque<int> tiposGuardar;
    std::vector<int> tiposPreseleccionados;  // the type each save picker opened on
    QString NombreParaGuardarTipo(QWidget* w, const QString& t, const QStringList& f,
                                  const QStringList& x, const QString& p, int& tipo) override
    {
        tiposPreseleccionados.push_back(tipo);
        if (!tiposGuardar.empty() && !nombresGuardar.empty()) {
            tipo = tiposGuardar.front();
            tiposGuardar.pop_front();
        }
        return NombreParaGuardar(w, t, f.join(QStringLiteral(";;")), x.value(tipo), p);
    }
    QString NombreParaAbrir(QWidget*, const QString& t, const QString& f, const QString&) override
    {
        titulosPedidos << t;
        filtrosPedidos << f;
        return Siguiente(nombresAbrir);
    }
    QString ElegirCarpeta(QWidget*, const QString& t) override
    {
        titulosPedidos << t;
        return Siguiente(carpetasElegir);
    }
    void Mensaje(QWidget*, const QString& t) override { mensajes << t; }
    QStringList preguntas;
    std::deque<bool> respuestas;  // next answers; "no" when none is left
    bool Preguntar(QWidget*, const QString& t) override
    {
        preguntas << t;
        return Siguiente(respuestas);
    }
    void Error(QWidget*, const QString& t) override { errores << t; }
    bool abreDocumentos = true;  // false: the desktop has no program for them
    bool AbrirDocumento(const QString& r) override
    {
        documentos << r;
        return abreDocumentos;
    }
    void GuardarCarpetaPrograma(const QString& c) override { carpetasGuardadas << c; }
    // The settings kept; empty: a first run. When ajustesFallan, keeping one
    // fails as a read-only registry would.
    std::map<QString, bool> ajustes;
    std::map<QString, double> numerosAjustes;
    bool ajustesFallan = false;
    bool LeerAjuste(const QString& n, bool porDefecto) override
    {
        return LeerDe(ajustes, n, porDefecto);
    }
    void GuardarAjuste(const QString& n, bool v) override { GuardarEn(ajustes, n, v); }
    double LeerNumeroAjuste(const QString& n, double porDefecto) override
    {
        return LeerDe(numerosAjustes, n, porDefecto);
    }
    void GuardarNumeroAjuste(const QString& n, double v) override
    {
        GuardarEn(numerosAjustes, n, v);
    }
    int MostrarModal(QDialog& d) override
    {
        ++modales;
        d.show();
        if (alMostrar) alMostrar(d);
        const int r = d.result();
        if (d.isVisible()) d.done(QDialog::Rejected);  // the close box
        return r;
    }
    const ::Disco& Disco() override
    {
        if (discoLleno) return *discoLleno;
        return DiscoLocal();
    }

private:
    // The next scripted answer, taken off the queue; an empty one (a cancel,
    // a "no") when none is left.
    template <class T>
    static T Siguiente(std::deque<T>& cola)
    {
        if (cola.empty()) return T{};
        T r = std::move(cola.front());
        cola.pop_front();
        return r;
    }
    template <class T>
    static T LeerDe(const std::map<QString, T>& guardados, const QString& n, T porDefecto)
    {
        const auto i = guardados.find(n);
        return i == guardados.end() ? porDefecto : i->second;
    }
    template <class T>
    void GuardarEn(std::map<QString, T>& guardados, const QString& n, T v)
    {
        if (ajustesFallan)
            throw std::runtime_error("Cannot write the settings value \"" + n.toStdString() + "\"");
        guardados[n] = v;
    }
};
