// The briefing's buttons of the main window, reached as a pilot does: a plan
// loaded with Alt+R, "Guardar briefing PDF..." with Alt+F and "Imprimir
// briefing..." with Alt+P, the pickers and the desktop answered by the test.
#include "tests/EsperaArranque.h"
#include "tests/FakeServicios.h"
#include "tests/Piloto.h"
#include "ui/VentanaPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kPlanes = QStringLiteral(NAVIROX_FIXTURES "/");

class BotonesBriefing : public ::testing::Test {
protected:
    QTemporaryDir carpeta;
    Estado estado;
    FakeServicios servicios;
    std::unique_ptr<VentanaPrincipal> ventana;
    QString pdf;

    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        pdf = carpeta.filePath(QStringLiteral("briefing.pdf"));
        ventana = std::make_unique<VentanaPrincipal>(estado, servicios);
        ventana->FijarCarpetaDatos(kPlanes + QStringLiteral("datos/"));
        ventana->show();
        ASSERT_TRUE(piloto::Activar(*ventana));
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        ASSERT_TRUE(EsperarArranque(*ventana));
        servicios.nombresAbrir.push_back(kPlanes + QStringLiteral("ejemplo_informe.PLA"));
        Alt(Qt::Key_R);  // "Cargar"
        ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    }

    // Alt and a letter in the main window, as the keyboard sends them.
    void Alt(Qt::Key k)
    {
        ASSERT_TRUE(piloto::Activar(*ventana));
        piloto::Tecla(QApplication::focusWidget(), k, Qt::AltModifier);
    }

    QString Texto(const QString& ruta)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
        return p.waitForFinished() ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    }
};

}  // namespace

TEST_F(BotonesBriefing, GuardarPdfProponeElNombreDelPlanYEscribeLaRuta)
{
    servicios.nombresGuardar.push_back(pdf);
    Alt(Qt::Key_F);  // "Guardar briefing PDF..."
    ASSERT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    ASSERT_EQ(servicios.propuestos.size(), 1);
    EXPECT_TRUE(servicios.propuestos.front().endsWith(QStringLiteral(".pdf")))
        << servicios.propuestos.front().toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = Texto(pdf);
    for (const char* esperado : {"LEMD", "LEBL", "CJN", "MAMES", "(FPL-", "N0450F350"})
        EXPECT_TRUE(texto.contains(QLatin1String(esperado))) << esperado;
}

TEST_F(BotonesBriefing, UnDiscoLlenoOUnPlanIncompletoNoDejanArchivo)
{
    // A full disk: the report's kind of message and no partial file.
    servicios.discoLleno.emplace(100);
    servicios.nombresGuardar.push_back(pdf);
    Alt(Qt::Key_F);
    EXPECT_EQ(servicios.errores.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    servicios.discoLleno.reset();

    // Without a level the report cannot be made: its message, before any
    // picker or preview is shown.
    QLineEdit* nivel = ventana->campoNivel;
    QTest::mouseClick(nivel, Qt::LeftButton);
    nivel->selectAll();
    piloto::Tecla(nivel, Qt::Key_Delete);
    servicios.errores.clear();
    Alt(Qt::Key_I);  // "Visualizar / Imprimir Plan de Vuelo"
    ASSERT_EQ(servicios.errores.size(), 1);
    const QString delInforme = servicios.errores.front();
    servicios.propuestos.clear();
    for (Qt::Key k : {Qt::Key_F, Qt::Key_P}) {
        servicios.errores.clear();
        Alt(k);
        EXPECT_EQ(servicios.errores, QStringList{delInforme}) << k;
    }
    EXPECT_TRUE(servicios.propuestos.isEmpty());
    EXPECT_EQ(servicios.modales, 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(BotonesBriefing, ImprimirMuestraLaVistaPreviaConLaPaginaDelMapa)
{
    int paginas = 0;
    servicios.alMostrar = [&](QDialog& d) {
        ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(&d), nullptr);
        paginas = d.findChild<QPrintPreviewWidget*>()->pageCount();
    };
    Alt(Qt::Key_P);  // "Imprimir briefing..."
    EXPECT_TRUE(servicios.errores.isEmpty()) << servicios.errores.join('\n').toStdString();
    EXPECT_EQ(servicios.modales, 1);
    EXPECT_EQ(paginas, 2);  // a short route: one page and the map's
}
