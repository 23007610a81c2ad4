#include "aircraft/FichaAeronaveQt.h"

#include "qt/AccesibleQt.h"

#include "qt/EstiloQt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <algorithm>
#include <cmath>

#include "qt/Texto.h"

namespace {

// One row of a group box. Widths are in pixels of a 96 dpi layout.
struct DefCampo {
    int numero;            // Editn
    int grupo;             // 1 to 4
    const char* etiqueta;  // UTF-8
    int largo;             // characters typed at most (Edit6 depends on the dialog)
    const char* unidad;
    int ancho;
    std::string Aeronave::*columna;
};

// Top to bottom as drawn; Edit17 (MLW) sits above the reserve row.
const DefCampo kCampos[] = {
    {1, 1, "Identificaci\u00f3n:", 30, "", 190, &Aeronave::Identificacion},
    {2, 1, "Matr\u00edcula:", 5, "", 60, &Aeronave::Matricula},
    {3, 1, "Tipo:", 20, "", 150, &Aeronave::Tipo},
    {4, 1, "MTOW:", 6, "Lb.", 60, &Aeronave::Mtow},
    {5, 1, "DOW:", 6, "Lb.", 60, &Aeronave::Dow},
    {17, 1, "MLW:", 6, "Lb.", 60, &Aeronave::Mlw},
    {6, 1, "Reservas:", 0, "Lb.", 60, &Aeronave::Reserva},
    {7, 2, "TAS en Ascenso:", 4, "Nm.", 60, &Aeronave::Tas_Ascenso},
    {8, 2, "TAS en Crucero:", 4, "Nm.", 60, &Aeronave::Tas_Crucero},
    {9, 2, "TAS en Descenso:", 4, "Nm.", 60, &Aeronave::Tas_Descenso},
    {10, 2, "TAS en Aproximaci\u00f3n:", 4, "Nm.", 60, &Aeronave::Tas_App},
    {11, 3, "FLW en Ascenso:", 4, "Lb./h.", 60, &Aeronave::Flw_Ascenso},
    {12, 3, "FLW en Crucero:", 4, "Lb./h.", 60, &Aeronave::Flw_Crucero},
    {13, 3, "FLW en Descenso:", 4, "Lb./h.", 60, &Aeronave::Flw_Descenso},
    {14, 3, "FLW en Aproximaci\u00f3n:", 4, "Lb./h.", 60, &Aeronave::Flw_App},
    {15, 4, "Ascensos", 4, "Pies/Min.", 60, &Aeronave::Fpm_Ascenso},
    {16, 4, "Descensos", 4, "Pies/Min.", 60, &Aeronave::Fpm_Descenso},
};

const char* const kTitulosGrupo[] = {"",
                                     "Datos de Aeronave:", "Velocidades:", "Consumos:", "Ratios:"};

}  // namespace

CampoAeronave::CampoAeronave(int limite, bool mayusculas, QWidget* padre)
    : QLineEdit(padre), limite_(limite)
{
    setMaxLength(limite_);
    if (mayusculas) {
        mayusculas_ = new ValidadorMayusculas(this);
        setValidator(mayusculas_);
    }
    connect(this, &QLineEdit::textEdited, this, &CampoAeronave::Editado);
}

void CampoAeronave::PonerTexto(const QString& texto)
{
    // QLineEdit cuts a text to its maximum and the validator would change its
    // case: both are set aside while the program puts the text in.
    setValidator(nullptr);
    setMaxLength(std::max(limite_, static_cast<int>(texto.size())));
    setText(texto);
    setValidator(mayusculas_);
}

void CampoAeronave::Editado()
{
    // A text longer than the limit may be shortened; the room freed is not
    // given back to typing until the text is within the limit.
    if (maxLength() > limite_ && text().size() < maxLength()) {
        const int cursor = cursorPosition();
        setMaxLength(std::max(limite_, static_cast<int>(text().size())));
        setCursorPosition(cursor);
    }
}

FichaAeronave::FichaAeronave(const DisenoFicha& diseno, Estado& estado, Servicios& servicios,
                             QComboBox& lista, QWidget* padre)
    : QDialog(padre,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , estado_(estado)
    , servicios_(servicios)
    , lista_(lista)
{
    Construir(diseno);
}

void FichaAeronave::Construir(const DisenoFicha& d)
{
    setWindowTitle(d.titulo);

    const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    const double dpi = pantalla ? pantalla->logicalDotsPerInch() : 96.0;
    escala_ = EscalaDiseno(dpi, d.dpiDiseno);

    // Fonts follow the screen's pixels per inch; places and sizes follow the
    // text height ratio, each rounded to whole pixels.
    QFont letra(QStringLiteral("Verdana"));
    letra.setPixelSize(std::max(1, static_cast<int>(std::lround(d.letraPx * dpi / d.dpiDiseno))));
    setFont(letra);
    const auto px = [this](double v) { return static_cast<int>(std::lround(v * escala_)); };
    const auto rect = [&](const QRect& r) {
        return QRect(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
    };

    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColoresVentana::kFondoVentana);
    setPalette(fondo);
    setAutoFillBackground(true);

    for (int g = 1; g <= 4; ++g) {
        auto* caja = new QGroupBox(QString::fromUtf8(kTitulosGrupo[g]), this);
        caja->setObjectName(QStringLiteral("GroupBox%1").arg(g));
        QPalette verde = caja->palette();
        verde.setColor(QPalette::Window, ColoresVentana::kVerdeDinero);
        verde.setColor(QPalette::WindowText, ColoresVentana::kMarino);
        caja->setPalette(verde);
        caja->setAutoFillBackground(true);
        caja->setGeometry(rect(d.grupos[g - 1]));
        GroupBox[g] = caja;
    }

    // Rows share each box's height evenly below its title. Inner places are
    // those of a 96 dpi layout, grown by the layout's density first.
    const double f = d.dpiDiseno / 96.0;
    const double arriba = 18 * f, abajo = 6 * f, altoCampo = 20 * f;
    const double xEtiqueta = 12 * f, xCampo = 148 * f, hueco = 6 * f;
    for (int g = 1; g <= 4; ++g) {
        int filas = 0;
        for (const DefCampo& c : kCampos)
            if (c.grupo == g && (c.numero != 17 || d.conMlw)) ++filas;
        const double alto = d.grupos[g - 1].height();
        const double ancho = d.grupos[g - 1].width();
        const double paso = (alto - arriba - abajo) / filas;
        int fila = 0;
        for (const DefCampo& c : kCampos) {
            if (c.grupo != g || (c.numero == 17 && !d.conMlw)) continue;
            const double y = arriba + fila * paso + (paso - altoCampo) / 2;
            ++fila;
            const int largo = c.numero == 6 ? d.largoReserva : c.largo;
            auto* campo = new CampoAeronave(largo, c.numero != 1, GroupBox[g]);
            campo->setObjectName(QStringLiteral("Edit%1").arg(c.numero));
            campo->setGeometry(px(xCampo), px(y), px(c.ancho * f), px(altoCampo));
            auto* etiqueta = new QLabel(QString::fromUtf8(c.etiqueta), GroupBox[g]);
            etiqueta->setGeometry(px(xEtiqueta), px(y), px(xCampo - xEtiqueta - hueco / 2),
                                  px(altoCampo));
            etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            etiqueta->setBuddy(campo);
            campo->setAccessibleName(etiqueta->text());
            if (*c.unidad) {
                const double xUnidad = xCampo + c.ancho * f + hueco;
                auto* unidad = new QLabel(QString::fromUtf8(c.unidad), GroupBox[g]);
                unidad->setGeometry(px(xUnidad), px(y), px(ancho - xUnidad - hueco), px(altoCampo));
                unidad->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                DescribirUnidad(campo, unidad->text());  // heard with the value
            }
            Edit[c.numero] = campo;
        }
    }

    // Down each box in field order; the reserve field comes before MLW.
    QWidget* anterior = nullptr;
    for (int n : {1, 2, 3, 4, 5, 6, 17, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        if (!Edit[n]) continue;
        if (anterior) QWidget::setTabOrder(anterior, Edit[n]);
        anterior = Edit[n];
    }

    Button1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(rect(d.boton));
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setFocusPolicy(Qt::NoFocus);  // not in the tab order
    Button1->setAutoDefault(false);        // Enter in a field does not accept
    Button1->setDefault(false);

    setFixedSize(px(d.cliente.width()), px(d.cliente.height()));
    if (pantalla) {
        const QRect zona = pantalla->availableGeometry();
        move(zona.center() - QPoint(width() / 2, height() / 2));
    }
    Edit[1]->setFocus();
}

Aeronave FichaAeronave::LeerCampos() const
{
    Aeronave a;
    for (const DefCampo& c : kCampos)
        if (Edit[c.numero]) a.*c.columna = ACp1252(Edit[c.numero]->text());
    return a;
}

void FichaAeronave::PonerCampos(const Aeronave& a)
{
    for (const DefCampo& c : kCampos)
        if (Edit[c.numero]) Edit[c.numero]->PonerTexto(DeCp1252(a.*c.columna));
}
