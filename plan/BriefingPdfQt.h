#pragma once
// The briefing on paper: A4 pages laid out with QPainter, written as a PDF
// with Qt's PDF writer (fonts embedded) or painted on any paged device (a
// printer, the print preview). Only Qt's GUI module is needed, no widgets.
//
// The pages: the header, the route and the navigation log (the log goes on
// to the next page when it is long), then the profile, fuel and weights and
// the ICAO flight plan, then the map on a page of its own. Up to 30 legs
// fill at most two pages before the map's.
#include "os/Archivos.h"
#include "plan/Briefing.h"

#include <QByteArray>
#include <QImage>

#include <string>

class QPagedPaintDevice;

// Pages the briefing takes, the map's included when `mapa` is not null.
int PaginasBriefing(const Briefing& b, const QImage& mapa);

// Paints every page on `dispositivo`, starting on its current page and
// asking it for each new one. The A4 layout is scaled, whole, to the
// device's page and centred on it; the device's origin must be the paper's
// corner (no margins of its own, or a printer set to full page).
void PintarBriefing(const Briefing& b, const QImage& mapa, QPagedPaintDevice& dispositivo);

// The whole PDF document, A4.
QByteArray BriefingPdf(const Briefing& b, const QImage& mapa);

// Writes the PDF to `ruta` through the disk's safe write: on a failure
// (ErrorArchivo, as a full disk gives) no partial file is left and an older
// file of that name stays as it was.
void EscribirBriefingPdf(const Briefing& b, const QImage& mapa, const std::string& ruta,
                         const Disco& disco = DiscoLocal());
