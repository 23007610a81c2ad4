// The briefing's PDF read back with the PDF tools: its text holds what the
// report has, the file is sound, the pages are as many as they should be
// and the fonts travel inside it.
#include "plan/BriefingPdfQt.h"

#include "base/Errores.h"
#include "map/PintorMapaQt.h"
#include "plan/InformePlan.h"
#include "qt/Texto.h"
#include "tests/plan/BriefingPrueba.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Salida {
    int codigo = -1;
    QString texto;
};

// Runs one of the PDF tools; a missing one fails the test with the package
// to install.
Salida Herramienta(const QString& programa, const QStringList& argumentos)
{
    Salida s;
    if (QStandardPaths::findExecutable(programa).isEmpty()) {
        ADD_FAILURE() << programa.toStdString()
                      << " no est\xC3\xA1 instalado: ./setup-deps.sh instala poppler-utils y qpdf";
        return s;
    }
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    s.codigo = p.exitCode();
    s.texto = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return s;
}

// The text of the PDF, blanks of every run made one so that columns do not
// matter.
QString TextoPdf(const QString& pdf)
{
    QString t = Herramienta(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                    .texto;
    return t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

int PaginasPdf(const QString& pdf)
{
    const QString info = Herramienta(QStringLiteral("pdfinfo"), {pdf}).texto;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QImage MapaDe(const Estado& e)
{
    QString error;
    QImage mapa = PintarMapa(e, QSize(kLadoMapa, kLadoMapa), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return mapa;
}

class BriefingPdf : public ::testing::Test {
protected:
    CarpetaTemporal carpeta{"briefing_pdf"};
};

}  // namespace

TEST_F(BriefingPdf, TextoPaginasYArchivoSano)
{
    for (const CasoBriefing& k : CasosBriefing()) {
        SCOPED_TRACE(k.nombre);
        DatosPlanOaci datos = DatosEjemplo();
        datos.Alternativo = "LEVC";
        const Briefing b = ComponerBriefing(k.estado, k.cabecera, datos);
        const QString ruta = QString::fromStdString(carpeta / (std::string(k.nombre) + ".pdf"));
        EscribirBriefingPdf(b, MapaDe(k.estado), RutaCore(ruta));

        const QString texto = TextoPdf(ruta);
        auto contiene = [&texto](const QString& s) {
            EXPECT_TRUE(texto.contains(s)) << s.toStdString();
        };
        // Every leg with its course and distance as the text report has them.
        const std::string informe = InformePlanDeVuelo(b.Plan, k.estado, k.cabecera);
        for (const TramoPlan& t : b.Plan.TramosPlan) {
            EXPECT_NE(informe.find(t.Rumbo), std::string::npos);
            const QString fila = DeCp1252(t.Ident) + QStringLiteral(".* ") + DeCp1252(t.Rumbo) +
                                 QStringLiteral(" ") + DeCp1252(std::string(Recortar(t.Distancia)));
            EXPECT_TRUE(texto.contains(QRegularExpression(fila))) << fila.toStdString();
        }
        // The totals, the fuel and the weights.
        const CalculoPlan& p = b.Plan;
        contiene(QStringLiteral("Total %1 Min %2 Nm %3 Lb")
                     .arg(p.MinTotal)
                     .arg(p.NmTotal)
                     .arg(p.LbViaje));
        contiene(QStringLiteral("%1NM %2").arg(p.NmTotal).arg(DeCp1252(HorasMinutos(p.MinTotal))));
        contiene(QStringLiteral("Reservas ") + DeCp1252(k.estado.Aeronaves[0].Reserva) +
                 QStringLiteral(" Lb"));
        for (const int64_t peso : {p.Zfw, p.Tow, p.Lw, p.LbTotal})
            contiene(QStringLiteral("%1 Lb").arg(peso));
        contiene(QStringLiteral("EOC: %1 Nm de la salida").arg(p.NmAscenso));
        // The flight plan, line by line.
        for (const std::string& l : b.Oaci.Mensaje) contiene(DeCp1252(l));
        contiene(QStringLiteral("-") + DeCp1252(k.estado.Destino.Ident + p.Eet) +
                 QStringLiteral(" LEVC"));
        // Accents and the course sign come through.
        contiene(QStringLiteral("REGISTRO DE NAVEGACI\u00D3N"));
        contiene(QStringLiteral("solo en simulaci\u00F3n"));

        // Header, route and log fit in two pages up to 30 legs; the map has its own.
        const int paginas = PaginasPdf(ruta);
        EXPECT_EQ(paginas, PaginasBriefing(b, MapaDe(k.estado)));
        EXPECT_LE(paginas, 3);
        EXPECT_EQ(PaginasBriefing(b, QImage()), paginas - 1);
        contiene(QStringLiteral("P\u00E1gina %1 de %1").arg(paginas));

        const Salida check = Herramienta(QStringLiteral("qpdf"), {QStringLiteral("--check"), ruta});
        EXPECT_EQ(check.codigo, 0) << check.texto.toStdString();
        EXPECT_TRUE(check.texto.contains(QStringLiteral("No syntax or stream encoding errors")))
            << check.texto.toStdString();

        // pdffonts: every font embedded ("emb" column yes).
        const QStringList fuentes =
            Herramienta(QStringLiteral("pdffonts"), {ruta}).texto.split(QLatin1Char('\n'));
        int filas = 0;
        for (const QString& f : fuentes.mid(2)) {
            if (f.trimmed().isEmpty()) continue;
            ++filas;
            const QStringList c = f.split(QRegularExpression(QStringLiteral("\\s+")));
            EXPECT_TRUE(c.contains(QStringLiteral("yes"))) << f.toStdString();
        }
        EXPECT_GT(filas, 0);
    }
}

TEST_F(BriefingPdf, TreintaTramosEnDosPaginasMasElMapa)
{
    Estado e = EstadoTreintaTramos();
    ASSERT_EQ(e.Ruta.size() + 1, 30u);
    const Briefing b = ComponerBriefing(e, CabeceraEjemplo(), DatosEjemplo());
    EXPECT_EQ(PaginasBriefing(b, MapaDe(e)), 3);
    // A long route goes on to more pages, the log's head repeated.
    const FilaRuta ultima = e.Ruta.back();
    for (int i = 0; i < 40; ++i) e.Ruta.push_back(ultima);
    const Briefing largo = ComponerBriefing(e, CabeceraEjemplo(), DatosEjemplo());
    const std::string ruta = carpeta / "largo.pdf";
    EscribirBriefingPdf(largo, QImage(), ruta);
    const QString texto = TextoPdf(QString::fromStdString(ruta));
    EXPECT_TRUE(texto.contains(QStringLiteral("REGISTRO DE NAVEGACI\u00D3N (CONTIN\u00DAA)")));
    EXPECT_EQ(PaginasPdf(QString::fromStdString(ruta)), PaginasBriefing(largo, QImage()));
}

TEST_F(BriefingPdf, ElMapaEntraSinSusMargenesBlancos)
{
    // Only the drawn part of the picture goes into the file; white is the page's.
    QImage mapa(kLadoMapa, kLadoMapa, QImage::Format_RGB32);
    mapa.fill(Qt::white);
    for (int y = 200; y < 220; ++y)
        for (int x = 100; x < 110; ++x) mapa.setPixel(x, y, qRgb(255, 0, 0));
    const Briefing b = ComponerBriefing(EstadoEjemplo(), CabeceraEjemplo(), DatosEjemplo());
    const std::string ruta = carpeta / "mapa.pdf";
    EscribirBriefingPdf(b, mapa, ruta);
    const QStringList lineas = Herramienta(QStringLiteral("pdfimages"),
                                           {QStringLiteral("-list"), QString::fromStdString(ruta)})
                                   .texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 3);  // two heading lines, one image
    const QStringList c = lineas[2].split(QRegularExpression(QStringLiteral("\\s+")),
                                          Qt::SkipEmptyParts);
    ASSERT_GE(c.size(), 5);
    EXPECT_EQ(c[3], QStringLiteral("10"));  // width
    EXPECT_EQ(c[4], QStringLiteral("20"));  // height
    // A white picture puts no image at all.
    mapa.fill(Qt::white);
    EscribirBriefingPdf(b, mapa, ruta);
    EXPECT_EQ(Herramienta(QStringLiteral("pdfimages"),
                          {QStringLiteral("-list"), QString::fromStdString(ruta)})
                  .texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                  .size(),
              2);
}

TEST_F(BriefingPdf, FallosSinArchivoAMedias)
{
    const std::string ruta = carpeta / "briefing.pdf";
    EscribirBytes(ruta, "anterior");
    const Briefing b = ComponerBriefing(EstadoEjemplo(), CabeceraEjemplo(), DatosEjemplo());
    // A full disk: the old file stays whole and no temporary is left.
    EXPECT_THROW(EscribirBriefingPdf(b, QImage(), ruta, DiscoLleno(1000)), ErrorArchivo);
    EXPECT_EQ(LeerBytes(ruta), "anterior");
    EXPECT_EQ(carpeta.Cuenta(), 1u);
    // A folder that is not there.
    EXPECT_THROW(EscribirBriefingPdf(b, QImage(), carpeta / "no/hay/briefing.pdf"), ErrorArchivo);
    EXPECT_EQ(carpeta.Cuenta(), 1u);
    // Written, it replaces the old file with a PDF.
    EscribirBriefingPdf(b, QImage(), ruta);
    EXPECT_EQ(LeerBytes(ruta).substr(0, 5), "%PDF-");
    EXPECT_EQ(carpeta.Cuenta(), 1u);
}
