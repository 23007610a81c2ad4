#pragma once
// The main window loads its data on a thread of its own and takes them in
// through the event loop: tests that show it run the loop until the start-up
// has ended, bounded by a count of rounds rather than by the clock.
#include "ui/VentanaPrincipal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>

inline bool EsperarArranque(VentanaPrincipal& ventana)
{
    for (int vuelta = 0; vuelta < 100000 && !ventana.Arrancada(); ++vuelta)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return ventana.Arrancada();
}

// Shows the window on the database of `carpeta` (with its trailing
// separator), makes it the active one and waits for its start-up.
inline bool ArrancarEn(VentanaPrincipal& ventana, const QString& carpeta)
{
    ventana.FijarCarpetaDatos(carpeta);
    ventana.show();
    ventana.activateWindow();
    return QTest::qWaitForWindowActive(&ventana) && EsperarArranque(ventana);
}
