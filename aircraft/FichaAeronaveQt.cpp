#include "aircraft/FichaAeronaveQt.h"

#include "qt/AccesibleQt.h"

#include "base/Conversion.h"
#include "core/Aeronaves.h"

#include "aircraft/ListaAeronavesQt.h"
#include "qt/EstiloQt.h"
#include "qt/Protegido.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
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
    CampoAeronave* FichaAeronave::*campo;
    const char* nombre;    // the field's object name
    int grupo;             // 0 to 4
    const char* etiqueta;  // UTF-8
    int largo;             // characters typed at most; the reserve's depends on the dialog
    const char* unidad;
    int ancho;
    std::string Aeronave::*columna;
};

using F = FichaAeronave;

// Top to bottom as drawn; MLW sits above the reserve row.
const DefCampo kCampos[] = {
    {&F::campoIdentificacion, "campoIdentificacion", 0, "Identificaci\u00f3n:", 30, "", 190,
     &Aeronave::Identificacion},
    {&F::campoMatricula, "campoMatricula", 0, "Matr\u00edcula:", 5, "", 60, &Aeronave::Matricula},
    {&F::campoTipo, "campoTipo", 0, "Tipo:", 20, "", 150, &Aeronave::Tipo},
    {&F::campoMtow, "campoMtow", 0, "MTOW:", 6, "Lb.", 60, &Aeronave::Mtow},
    {&F::campoDow, "campoDow", 0, "DOW:", 6, "Lb.", 60, &Aeronave::Dow},
    {&F::campoMlw, "campoMlw", 0, "MLW:", 6, "Lb.", 60, &Aeronave::Mlw},
    {&F::campoReserva, "campoReserva", 0, "Reservas:", 0, "Lb.", 60, &Aeronave::Reserva},
    {&F::campoTasAscenso, "campoTasAscenso", 1, "TAS en Ascenso:", 4, "Nm.", 60,
     &Aeronave::Tas_Ascenso},
    {&F::campoTasCrucero, "campoTasCrucero", 1, "TAS en Crucero:", 4, "Nm.", 60,
     &Aeronave::Tas_Crucero},
    {&F::campoTasDescenso, "campoTasDescenso", 1, "TAS en Descenso:", 4, "Nm.", 60,
     &Aeronave::Tas_Descenso},
    {&F::campoTasAproximacion, "campoTasAproximacion", 1, "TAS en Aproximaci\u00f3n:", 4, "Nm.", 60,
     &Aeronave::Tas_App},
    {&F::campoFlwAscenso, "campoFlwAscenso", 2, "FLW en Ascenso:", 4, "Lb./h.", 60,
     &Aeronave::Flw_Ascenso},
    {&F::campoFlwCrucero, "campoFlwCrucero", 2, "FLW en Crucero:", 4, "Lb./h.", 60,
     &Aeronave::Flw_Crucero},
    {&F::campoFlwDescenso, "campoFlwDescenso", 2, "FLW en Descenso:", 4, "Lb./h.", 60,
     &Aeronave::Flw_Descenso},
    {&F::campoFlwAproximacion, "campoFlwAproximacion", 2, "FLW en Aproximaci\u00f3n:", 4, "Lb./h.",
     60, &Aeronave::Flw_App},
    {&F::campoFpmAscenso, "campoFpmAscenso", 3, "Ascensos", 4, "Pies/Min.", 60,
     &Aeronave::Fpm_Ascenso},
    {&F::campoFpmDescenso, "campoFpmDescenso", 3, "Descensos", 4, "Pies/Min.", 60,
     &Aeronave::Fpm_Descenso},
    // Empty, the flight plan files the default its placeholder shows.
    {&F::campoEquipo, "campoEquipo", 4, "Equipo (casilla 10):", 50, "", 190, &Aeronave::Equipo},
};

// The flight plan's box: the equipment's row, then the wake category's list.
constexpr int kGrupoPlan = 4;
const char* const kEtiquetaEstela = "Estela turbulenta:";
const char* const kCategoriasEstela[] = {"L", "M", "H", "J"};

// Down each box in field order; the reserve field comes before MLW.
CampoAeronave* FichaAeronave::*const kOrdenTeclado[] = {
    &F::campoIdentificacion,
    &F::campoMatricula,
    &F::campoTipo,
    &F::campoMtow,
    &F::campoDow,
    &F::campoReserva,
    &F::campoMlw,
    &F::campoTasAscenso,
    &F::campoTasCrucero,
    &F::campoTasDescenso,
    &F::campoTasAproximacion,
    &F::campoFlwAscenso,
    &F::campoFlwCrucero,
    &F::campoFlwDescenso,
    &F::campoFlwAproximacion,
    &F::campoFpmAscenso,
    &F::campoFpmDescenso,
    &F::campoEquipo,
};

struct DefGrupo {
    const char *titulo, *nombre;
};
const DefGrupo kGrupos[] = {{"Datos de Aeronave:", "grupoDatos"},
                            {"Velocidades:", "grupoVelocidades"},
                            {"Consumos:", "grupoConsumos"},
                            {"Ratios:", "grupoRatios"},
                            {"Plan de vuelo OACI:", "grupoPlanOaci"}};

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
    connect(botonAceptar, &QPushButton::clicked, this, &FichaAeronave::Aceptar);
    // Out of the tab order, and Enter in a field does not accept: Alt+A does.
    AtajoDeTeclado(botonAceptar, this, QKeySequence(Qt::ALT | Qt::Key_A));
}

void FichaAeronave::GuardarYCerrar(int posicion, const std::function<void()>& cambio)
{
    const bool hecho = Protegido(servicios_, this, [&] {
        cambio();
        LlenarListaAeronaves(lista_, estado_);
        lista_.setCurrentIndex(posicion);
    });
    if (hecho) accept();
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

    for (size_t g = 0; g < grupos.size(); ++g) {
        auto* caja = new QGroupBox(QString::fromUtf8(kGrupos[g].titulo), this);
        caja->setObjectName(QString::fromLatin1(kGrupos[g].nombre));
        QPalette verde = caja->palette();
        verde.setColor(QPalette::Window, ColoresVentana::kVerdeDinero);
        verde.setColor(QPalette::WindowText, ColoresVentana::kMarino);
        caja->setPalette(verde);
        caja->setAutoFillBackground(true);
        caja->setGeometry(rect(d.grupos[g]));
        grupos[g] = caja;
    }

    // Rows share each box's height evenly below its title. Inner places are
    // those of a 96 dpi layout, grown by the layout's density first.
    const double f = d.dpiDiseno / 96.0;
    const double arriba = 18 * f, abajo = 6 * f, altoCampo = 20 * f;
    const double xEtiqueta = 12 * f, xCampo = 148 * f, hueco = 6 * f;
    const auto existe = [&](const DefCampo& c) { return d.conMlw || c.campo != &F::campoMlw; };
    // The label of a row, which names its control for the screen reader too.
    const auto etiquetar = [&](QWidget* control, const char* texto, double y) {
        auto* etiqueta = new QLabel(QString::fromUtf8(texto), control->parentWidget());
        etiqueta->setGeometry(px(xEtiqueta), px(y), px(xCampo - xEtiqueta - hueco / 2),
                              px(altoCampo));
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        etiqueta->setBuddy(control);
        control->setAccessibleName(etiqueta->text());
    };
    for (int g = 0; g < static_cast<int>(grupos.size()); ++g) {
        QGroupBox* caja = grupos[static_cast<size_t>(g)];
        int filas = g == kGrupoPlan ? 1 : 0;  // the wake category's list
        for (const DefCampo& c : kCampos)
            if (c.grupo == g && existe(c)) ++filas;
        const double alto = d.grupos[static_cast<size_t>(g)].height();
        const double ancho = d.grupos[static_cast<size_t>(g)].width();
        const double paso = (alto - arriba - abajo) / filas;
        int fila = 0;
        for (const DefCampo& c : kCampos) {
            if (c.grupo != g || !existe(c)) continue;
            const double y = arriba + fila * paso + (paso - altoCampo) / 2;
            ++fila;
            const int largo = c.campo == &F::campoReserva ? d.largoReserva : c.largo;
            // Letters typed become capitals, except in the aircraft's name.
            auto* campo = new CampoAeronave(largo, c.campo != &F::campoIdentificacion, caja);
            campo->setObjectName(QString::fromLatin1(c.nombre));
            campo->setGeometry(px(xCampo), px(y), px(c.ancho * f), px(altoCampo));
            etiquetar(campo, c.etiqueta, y);
            if (*c.unidad) {
                const double xUnidad = xCampo + c.ancho * f + hueco;
                auto* unidad = new QLabel(QString::fromUtf8(c.unidad), caja);
                unidad->setGeometry(px(xUnidad), px(y), px(ancho - xUnidad - hueco), px(altoCampo));
                unidad->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                DescribirUnidad(campo, unidad->text());  // heard with the value
            }
            this->*c.campo = campo;
        }
        if (g == kGrupoPlan) {
            const double y = arriba + fila * paso + (paso - altoCampo) / 2;
            listaEstela = new QComboBox(caja);
            listaEstela->setObjectName(QStringLiteral("listaEstela"));
            for (const char* categoria : kCategoriasEstela)
                listaEstela->addItem(QString::fromLatin1(categoria));
            listaEstela->setGeometry(px(xCampo), px(y), px(60 * f), px(altoCampo));
            etiquetar(listaEstela, kEtiquetaEstela, y);
        }
    }

    QWidget* anterior = nullptr;
    for (CampoAeronave* campo : Campos()) {
        if (anterior) QWidget::setTabOrder(anterior, campo);
        anterior = campo;
    }
    QWidget::setTabOrder(anterior, listaEstela);

    // Until the pilot picks a category, the list shows the one the flight
    // plan would take, which follows the type and MTOW as they are typed.
    connect(listaEstela, &QComboBox::activated, this, [this] {
        estelaPropia_ = true;
        MostrarDefectos();
    });
    for (CampoAeronave* campo : {campoTipo, campoMtow})
        connect(campo, &QLineEdit::textChanged, this, &FichaAeronave::MostrarDefectos);

    botonAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    botonAceptar->setObjectName(QStringLiteral("botonAceptar"));
    botonAceptar->setGeometry(rect(d.boton));
    botonAceptar->setCursor(Qt::PointingHandCursor);
    botonAceptar->setFocusPolicy(Qt::NoFocus);  // not in the tab order
    botonAceptar->setAutoDefault(false);        // Enter in a field does not accept
    botonAceptar->setDefault(false);

    setFixedSize(px(d.cliente.width()), px(d.cliente.height()));
    if (pantalla) {
        const QRect zona = pantalla->availableGeometry();
        move(zona.center() - QPoint(width() / 2, height() / 2));
    }
    campoIdentificacion->setFocus();
    MostrarDefectos();
}

void FichaAeronave::MostrarDefectos()
{
    Aeronave a = LeerCampos();
    if (!estelaPropia_) {
        a.Estela.clear();
        listaEstela->setCurrentText(QString::fromLatin1(EstelaAeronave(a)));
    }
    a.Estela = listaEstela->currentText().toStdString();
    a.Equipo.clear();
    campoEquipo->setPlaceholderText(DeCp1252(EquipoAeronave(a)));
}

std::vector<CampoAeronave*> FichaAeronave::Campos() const
{
    std::vector<CampoAeronave*> r;
    for (CampoAeronave* FichaAeronave::*campo : kOrdenTeclado)
        if (this->*campo) r.push_back(this->*campo);
    return r;
}

Aeronave FichaAeronave::LeerCampos() const
{
    Aeronave a;
    for (const DefCampo& c : kCampos)
        if (this->*c.campo) a.*c.columna = ACp1252((this->*c.campo)->text());
    // A category the list cannot show stays as the row held it.
    a.Estela = estelaPropia_ ? listaEstela->currentText().toStdString() : estelaFila_;
    return a;
}

void FichaAeronave::PonerCampos(const Aeronave& a)
{
    for (const DefCampo& c : kCampos)
        if (this->*c.campo) (this->*c.campo)->PonerTexto(DeCp1252(a.*c.columna));
    estelaFila_ = a.Estela;
    const std::string propia = MayusculasCp1252(Recortar(a.Estela));
    estelaPropia_ = EsCategoriaEstela(propia);
    if (estelaPropia_) listaEstela->setCurrentText(QString::fromLatin1(propia));
    MostrarDefectos();
}
