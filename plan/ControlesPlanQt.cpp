#include "plan/ControlesPlanQt.h"

#include "plan/ArchivoPlan.h"
#include "plan/ExportarFS.h"
#include "plan/InformePlan.h"
#include "qt/Protegido.h"
#include "ui/TfMain.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {
const QString kTituloDialogo = QStringLiteral("Seleccione Carpeta de Planes de Vuelo");
const QString kFiltroPLN = QStringLiteral("Planes de Vuelo MS Flight Simulator  (*.PLN)");
const QString kFiltroPLA = QStringLiteral("Planes de Vuelo Navirox  (*.PLA)");

std::string RutaLocal(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }
}  // namespace

ControlesPlan::ControlesPlan(TfMain& ventana) : ventana_(ventana)
{
    QObject::connect(ventana_.SpeedButton[13], &QToolButton::clicked, [this] { SpeedButton13Click(); });
    QObject::connect(ventana_.SpeedButton[14], &QToolButton::clicked, [this] { SpeedButton14Click(); });
    QObject::connect(ventana_.SpeedButton[22], &QToolButton::clicked, [this] { SpeedButton22Click(); });
    QObject::connect(ventana_.SpeedButton[23], &QToolButton::clicked, [this] { SpeedButton23Click(); });
}

ControlesPlan::~ControlesPlan() = default;

void ControlesPlan::SpeedButton13Click()
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        // The whole report is computed before the file is touched; a failure
        // leaves an earlier report as it was.
        EscribirPlanDeVuelo(ventana_.estado, ventana_.LeerCabecera(), kArchivoPlanDeVuelo);
        MostrarDocumento(ventana_.servicios, &ventana_, QString::fromLatin1(kArchivoPlanDeVuelo));
    });
}

// The export and the save share their checks, picker and proposed name;
// only the filter, the extension and the writer differ.
void ControlesPlan::GuardarComo(const QString& filtro, const char* extension,
                                void (*escribir)(const Estado&, const Cabecera&, const std::string&))
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        const Cabecera c = ventana_.LeerCabecera();
        if (auto fallo = ComprobarPlan(c, ventana_.estado)) {
            ventana_.servicios.Mensaje(&ventana_, DeCp1252(*fallo));
            return;
        }
        const QString nombre = ventana_.servicios.NombreParaGuardar(
            &ventana_, kTituloDialogo, filtro, QString::fromLatin1(extension),
            DeCp1252(NombrePropuesto(ventana_.estado, c, extension)));
        if (nombre.isEmpty()) return;
        escribir(ventana_.estado, c, RutaLocal(nombre));
    });
}

void ControlesPlan::SpeedButton14Click() { GuardarComo(kFiltroPLN, "PLN", EscribirPLN); }

void ControlesPlan::SpeedButton22Click() { GuardarComo(kFiltroPLA, "PLA", GuardarPlan); }

void ControlesPlan::SpeedButton23Click()
{
    Protegido(ventana_.servicios, &ventana_, [&] {
        const QString nombre = ventana_.servicios.NombreParaAbrir(&ventana_, kTituloDialogo, kFiltroPLA,
                                                                  QStringLiteral("PLA"));
        if (nombre.isEmpty()) return;
        // The whole file is read and checked first: a file that cannot be
        // loaded leaves the current plan as it was.
        const PlanArchivo plan = LeerPlanArchivo(RutaLocal(nombre));
        Cabecera c = ventana_.LeerCabecera();
        AplicarPlan(plan, ventana_.estado, c);
        ventana_.PonerCabecera(c);
        ventana_.Panel1->setText(DeCp1252(ventana_.estado.Salida.Nombre));
        ventana_.Panel2->setText(DeCp1252(ventana_.estado.Destino.Nombre));
        ventana_.RutaCambiada();
        // As any focus move, leaving a header field this way runs its check.
        ventana_.ComboBox1->setFocus(Qt::OtherFocusReason);
        ventana_.HabilitarAcciones();
        ventana_.DibujarMapa();
    });
}
