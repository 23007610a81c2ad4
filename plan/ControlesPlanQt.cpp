#include "plan/ControlesPlanQt.h"

#include "formats/ArchivoPlan.h"
#include "formats/CargaPlan.h"
#include "formats/Exportacion.h"
#include "formats/FormatoExportacion.h"
#include "plan/Briefing.h"
#include "plan/BriefingPdfQt.h"
#include "plan/ImprimirBriefingQt.h"
#include "plan/InformePlan.h"
#include "qt/Protegido.h"
#include "qt/Ventana.h"

#include <QAbstractButton>
#include <QFile>
#include <QPrinter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const QString kTituloDialogo = QStringLiteral("Seleccione Carpeta de Planes de Vuelo");
const QString kFiltroPLA = QStringLiteral("Planes de Vuelo Navirox  (*.PLA)");
const QString kFiltroBriefing = QStringLiteral("Briefing en PDF  (*.pdf)");
// The position of the export type used last, among FormatosExportacion().
const QString kAjusteFormato = QStringLiteral("Exportar/Formato");

std::string RutaLocal(const QString& ruta) { return RutaCore(ruta); }
}  // namespace

ControlesPlan::ControlesPlan(Estado& estado, Servicios& servicios, Ventana& ventana,
                             const Botones& botones)
    : estado_(estado), servicios_(servicios), ventana_(ventana)
{
    ConectarBotones<ControlesPlan>(
        this,
        {
            {botones.informe, &ControlesPlan::VisualizarPlan},
            {botones.exportar, &ControlesPlan::ExportarPlan},
            {botones.guardar, &ControlesPlan::GuardarPlan},
            {botones.cargar, &ControlesPlan::CargarPlan},
            {botones.imprimirBriefing, &ControlesPlan::ImprimirBriefing},
            {botones.guardarBriefingPdf, &ControlesPlan::GuardarBriefingPdf},
        },
        &vida_, servicios_, ventana_.Widget());
}

void ControlesPlan::VisualizarPlan()
{
    // The whole report is computed before the file is touched; a failure
    // leaves an earlier report as it was.
    EscribirPlanDeVuelo(estado_, ventana_.LeerCabecera(), kArchivoPlanDeVuelo, servicios_.Disco());
    ventana_.ArchivoEscrito(QString::fromLatin1(kArchivoPlanDeVuelo));
    MostrarDocumento(servicios_, ventana_.Widget(), QString::fromLatin1(kArchivoPlanDeVuelo));
}

// The export and the save share their checks, picker and proposed name;
// only the filter, the extension and the writer differ.
void ControlesPlan::GuardarComo(const QString& filtro, const char* extension, Escritor escribir)
{
    const Cabecera c = ventana_.LeerCabecera();
    if (auto fallo = ComprobarPlan(c, estado_)) {
        servicios_.Mensaje(ventana_.Widget(), DeCp1252(*fallo));
        return;
    }
    const QString nombre = servicios_.NombreParaGuardar(
        ventana_.Widget(), kTituloDialogo, filtro, QString::fromLatin1(extension),
        DeCp1252(NombrePropuesto(estado_, c, extension)));
    if (nombre.isEmpty()) return;
    escribir(estado_, c, RutaLocal(nombre), servicios_.Disco());
    ventana_.ArchivoEscrito(nombre);
}

// The old GPS plan or the plans of today's simulators; the dialog opens on
// the type the pilot used last (the XML plan the first time).
void ControlesPlan::ExportarPlan()
{
    const Cabecera c = ventana_.LeerCabecera();
    if (auto fallo = ComprobarPlan(c, estado_)) {
        servicios_.Mensaje(ventana_.Widget(), DeCp1252(*fallo));
        return;
    }
    const std::vector<FormatoExportacion> formatos = FormatosExportacion();
    QStringList filtros, extensiones;
    for (const FormatoExportacion f : formatos) {
        filtros << DeCp1252(FiltroExportacion(f));
        extensiones << QString::fromLatin1(ExtensionExportacion(f));
    }
    const int ultimo = static_cast<int>(formatos.size()) - 1;
    const auto porOmision =
        std::find(formatos.begin(), formatos.end(), FormatoExportacionPorOmision()) -
        formatos.begin();
    int tipo = static_cast<int>(
        std::clamp(servicios_.LeerNumeroAjuste(kAjusteFormato, static_cast<double>(porOmision)),
                   0.0, static_cast<double>(ultimo)));
    const QString nombre = servicios_.NombreParaGuardarTipo(
        ventana_.Widget(), kTituloDialogo, filtros, extensiones,
        DeCp1252(NombrePropuestoExportacion(estado_, c, formatos.at(static_cast<size_t>(tipo)))),
        tipo);
    if (nombre.isEmpty()) return;
    tipo = std::clamp(tipo, 0, ultimo);
    EscribirExportacion(estado_, c, formatos.at(static_cast<size_t>(tipo)), RutaLocal(nombre),
                        servicios_.Disco());
    ventana_.ArchivoEscrito(nombre);
    servicios_.GuardarNumeroAjuste(kAjusteFormato, tipo);
}

void ControlesPlan::GuardarPlan() { GuardarComo(kFiltroPLA, "PLA", ::GuardarPlan); }

// The program's own plans and those of other programs, told apart by their
// contents; what a foreign plan held that could not be used is said in one
// message after the plan is shown.
void ControlesPlan::CargarPlan()
{
    QStringList filtros;
    for (const std::string& f : FiltrosPlanesCargar()) filtros << DeCp1252(f);
    const QString nombre =
        servicios_.NombreParaAbrir(ventana_.Widget(), kTituloDialogo,
                                   filtros.join(QStringLiteral(";;")), QStringLiteral("PLA"));
    if (nombre.isEmpty()) return;
    // The whole file is read and checked first: a file that cannot be
    // loaded leaves the current plan as it was.
    Cabecera c = ventana_.LeerCabecera();
    const std::optional<std::string> noUsado = CargarPlanCualquiera(RutaLocal(nombre), estado_, c);
    ventana_.MostrarPlan(c);
    if (noUsado) servicios_.Mensaje(ventana_.Widget(), DeCp1252(*noUsado));
}

void ControlesPlan::ImprimirBriefing()
{
    const Briefing b = ComponerBriefing(estado_, ventana_.LeerCabecera());
    QPrinter impresora(QPrinter::HighResolution);
    VistaPreviaBriefing(b, ventana_.ImagenMapa(), impresora, servicios_, ventana_.Widget());
}

void ControlesPlan::GuardarBriefingPdf()
{
    const Cabecera c = ventana_.LeerCabecera();
    const Briefing b = ComponerBriefing(estado_, c);
    const QString nombre = servicios_.NombreParaGuardar(
        ventana_.Widget(), QStringLiteral("Guardar briefing PDF"), kFiltroBriefing,
        QStringLiteral("pdf"), DeCp1252(NombrePropuesto(estado_, c, "pdf")));
    if (nombre.isEmpty()) return;
    EscribirBriefingPdf(b, ventana_.ImagenMapa(), RutaLocal(nombre), servicios_.Disco());
    ventana_.ArchivoEscrito(nombre);
}
