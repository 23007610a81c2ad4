#include "plan/ImprimirBriefingQt.h"

#include "plan/BriefingPdfQt.h"
#include "qt/Servicios.h"
#include "qt/Texto.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

void ImprimirBriefing(const Briefing& b, const QImage& mapa, QPrinter& impresora)
{
    impresora.setFullPage(true);
    PintarBriefing(b, mapa, impresora);
}

namespace {

// The preview dialog's toolbar actions have no keys of their own. Its print
// action is the toolbar's last; its page actions are the one group of four
// (next, previous, first, last), made in that order.
void PonerTeclas(QPrintPreviewDialog& d)
{
    if (QToolBar* barra = d.findChild<QToolBar*>(); barra && !barra->actions().isEmpty())
        barra->actions().last()->setShortcut(QKeySequence::Print);
    for (QActionGroup* g : d.findChildren<QActionGroup*>()) {
        const QList<QAction*> a = g->actions();
        if (a.size() != 4) continue;
        a[0]->setShortcut(QKeySequence::MoveToNextPage);
        a[1]->setShortcut(QKeySequence::MoveToPreviousPage);
        a[2]->setShortcut(QKeySequence::MoveToStartOfDocument);
        a[3]->setShortcut(QKeySequence::MoveToEndOfDocument);
    }
}

}  // namespace

bool VistaPreviaBriefing(const Briefing& b, const QImage& mapa, QPrinter& impresora,
                         Servicios& servicios, QWidget* padre)
{
    // A4 unless the user picks another paper in the print dialog.
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(QPageLayout::Portrait);
    impresora.setDocName(QStringLiteral("Briefing ") + DeCp1252(b.Salida.Ident) +
                         QStringLiteral(" - ") + DeCp1252(b.Destino.Ident));
    QPrintPreviewDialog dialogo(&impresora, padre);
    dialogo.setWindowTitle(QStringLiteral("Vista previa del briefing"));
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [&](QPrinter* p) { ImprimirBriefing(b, mapa, *p); });
    PonerTeclas(dialogo);
    // The dialog is accepted once it has printed.
    return servicios.MostrarModal(dialogo) == QDialog::Accepted;
}
