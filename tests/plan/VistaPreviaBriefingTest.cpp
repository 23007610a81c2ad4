// The briefing's print preview, driven by the keyboard: the page keys move
// through the pages, Ctrl+P opens the print dialog, Enter there prints on a
// printer that writes a PDF file, Esc leaves without printing.
#include "plan/ImprimirBriefingQt.h"

#include "map/PintorMapaQt.h"
#include "tests/FakeServicios.h"
#include "tests/Piloto.h"
#include "tests/plan/BriefingPrueba.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Members are initialised in declaration order, so estado must stay above briefing, which is
// composed from it. The printer writes a PDF inside the temporary folder, so a printed run is seen
// as the existence of that file.
class VistaPrevia : public ::testing::Test {
protected:
    QTemporaryDir carpeta;
    FakeServicios servicios;
    QPrinter impresora{QPrinter::HighResolution};
    Estado estado = EstadoTreintaTramos();
    Briefing briefing = ComponerBriefing(estado, CabeceraEjemplo(), DatosEjemplo());
    QImage mapa;
    QString salida;

    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        salida = carpeta.filePath(QStringLiteral("impreso.pdf"));
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(salida);
        QString error;
        // The painting error text is not checked; only the image is handed to the preview.
        mapa = PintarMapa(estado, QSize(kLadoMapa, kLadoMapa), error);
    }
};

// The page shown by the preview.
int Pagina(QDialog& d) { return d.findChild<QPrintPreviewWidget*>()->currentPage(); }

}  // namespace

TEST_F(VistaPrevia, TeclasDePaginaEImprimirEnArchivo)
{
    bool dialogoImpresion = false;
    // Runs while the preview dialog is shown and drives it with keys. The page checks rely on the
    // thirty-leg state filling three pages.
    servicios.alMostrar = [&](QDialog& d) {
        ASSERT_TRUE(piloto::Activar(d));
        QPrintPreviewWidget* vista = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->pageCount(), 3);
        EXPECT_EQ(Pagina(d), 1);
        piloto::Tecla(&d, Qt::Key_PageDown);
        EXPECT_EQ(Pagina(d), 2);
        piloto::Tecla(&d, Qt::Key_PageDown);
        EXPECT_EQ(Pagina(d), 3);
        piloto::Tecla(&d, Qt::Key_PageUp);
        EXPECT_EQ(Pagina(d), 2);
        EXPECT_FALSE(QFile::exists(salida));  // previewing prints nothing
        // The print dialog runs its own loop: it is answered from there.
        QTimer::singleShot(0, &d, [&] {
            auto* pd = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            dialogoImpresion = pd != nullptr;
            if (pd) piloto::Tecla(pd, Qt::Key_Return);
        });
        piloto::Tecla(&d, Qt::Key_P, Qt::ControlModifier);
    };
    // True means the preview ended by printing. Only the preview is counted as a modal by
    // servicios, since the print dialog is not opened through it.
    EXPECT_TRUE(VistaPreviaBriefing(briefing, mapa, impresora, servicios, nullptr));
    EXPECT_TRUE(dialogoImpresion);
    EXPECT_EQ(servicios.modales, 1);
    ASSERT_TRUE(QFile::exists(salida));

    QProcess texto;
    // Needs pdftotext on the PATH. With -layout each navigation identifier and the page-3 footer
    // must be readable in the PDF, with a wait of up to 60 s.
    texto.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), salida, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString t = QString::fromUtf8(texto.readAllStandardOutput());
    for (const LineaNavegacion& l : briefing.Navegacion)
        EXPECT_TRUE(t.contains(QString::fromLatin1(l.Ident))) << l.Ident;
    EXPECT_TRUE(t.contains(QStringLiteral("P\u00E1gina 3 de 3")));
}

TEST_F(VistaPrevia, EscSaleSinImprimir)
{
    servicios.alMostrar = [&](QDialog& d) {
        ASSERT_TRUE(piloto::Activar(d));
        piloto::Tecla(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    };
    // Esc closes the preview without printing, so the result is false and no PDF is written.
    EXPECT_FALSE(VistaPreviaBriefing(briefing, mapa, impresora, servicios, nullptr));
    EXPECT_FALSE(QFile::exists(salida));
}
