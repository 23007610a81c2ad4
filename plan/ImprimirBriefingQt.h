#pragma once
// The briefing on a printer, through Qt's print preview: the pages are shown
// first and printed from there, after the print dialog.
#include "plan/Briefing.h"

#include <QImage>

class QPrinter;
class QWidget;
class Servicios;

// Prints every page on `impresora`, A4 scaled to its paper. The printer is
// set to full page, as the layout keeps margins of its own.
void ImprimirBriefing(const Briefing& b, const QImage& mapa, QPrinter& impresora);

// Shows the print preview of the briefing on `impresora` as a modal dialog
// (through the services). Ctrl+P prints from it through the print dialog,
// Esc closes it; the page keys move between the pages. True when printed.
bool VistaPreviaBriefing(const Briefing& b, const QImage& mapa, QPrinter& impresora,
                         Servicios& servicios, QWidget* padre);
