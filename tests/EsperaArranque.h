#pragma once
// The main window loads its data on a thread of its own and takes them in
// through the event loop: tests that show it run the loop until the start-up
// has ended, bounded by a count of rounds rather than by the clock.
#include "ui/VentanaPrincipal.h"

#include <QCoreApplication>
#include <QEventLoop>

inline bool EsperarArranque(VentanaPrincipal& ventana)
{
    for (int vuelta = 0; vuelta < 100000 && !ventana.Arrancada(); ++vuelta)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return ventana.Arrancada();
}
