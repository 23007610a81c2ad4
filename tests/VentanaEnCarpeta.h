#pragma once
// A test of the main window on a temporary data folder that the test fills
// from the fixture files, with the window's state and scripted services.
#include "tests/EsperaArranque.h"
#include "tests/FakeServicios.h"
#include "ui/VentanaPrincipal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class VentanaEnCarpeta : public ::testing::Test {
protected:
    QTemporaryDir datos;
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<VentanaPrincipal> ventana;

    // Copies the fixture files `nombres` into the folder.
    void CopiarFixtures(std::initializer_list<const char*> nombres)
    {
        ASSERT_TRUE(datos.isValid());
        for (const char* f : nombres)
            ASSERT_TRUE(QFile::copy(QStringLiteral(NAVIROX_FIXTURES "/") + f,
                                    datos.filePath(QString::fromLatin1(f))));
    }
    // Shows the window on the folder and waits for its start-up.
    void Arrancar()
    {
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        ASSERT_TRUE(ArrancarEn(*ventana, datos.path() + '/'));
    }
};
