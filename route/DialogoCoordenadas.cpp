/*
 * Lays out the coordinate dialog and turns its nine inputs into a route point. The constructor
 * builds an identification field, and for latitude and longitude a hemisphere box plus degree,
 * minute and second fields, each with a bold unit sign. event puts the focus on the identification
 * at the first activation only. Aceptar reads the nine texts in CampoCOR order, has
 * ComprobarCoordenadas check them, writes its rewritten numbers back into the six number fields
 * and marks every field. Only when a point comes out does it store that point and accept. Elegir
 * runs the dialog modally and answers that point.
 */
#include "route/DialogoCoordenadas.h"

#include "qt/AccesibleQt.h"
#include "qt/EstiloDialogosQt.h"
#include "route/PuntoCoordenadas.h"
#include "qt/Protegido.h"
#include "qt/Texto.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A number field named as what it holds, with its unit sign beside it as a
// bold label that is also its description.
QLineEdit* CampoNumero(QWidget* padre, const QString& diseno, const QString& nombre, int maximo,
                       int x, int y, int ancho, const QString& signo, int xSigno)
{
    QLineEdit* e = CrearCampo(padre, diseno, nombre, maximo, x, y, ancho);
    // The sign sits 2 below the field's top so it lines up with the typed text; the last argument
    // makes it bold.
    CrearEtiqueta(padre, signo, xSigno, y + 2, true);
    DescribirUnidad(e, signo);
    return e;
}

// The hemisphere box and the field inside it, where the letter is typed,
// carry the same name.
QComboBox* Hemisferio(QWidget* padre, const QString& diseno, const QString& nombre,
                      const QStringList& letras, int y)
{
    // Both boxes sit at x 110 with width 40, the same x as the identification field, so the three
    // start in one column.
    QComboBox* c = CrearDesplegable(padre, diseno, nombre, letras, 110, y, 40);
    // QComboBox has a line edit only when it is editable; the check keeps the naming to that case.
    if (c->lineEdit()) c->lineEdit()->setAccessibleName(nombre);
    return c;
}

}  // namespace

DialogoCoordenadas::DialogoCoordenadas(Servicios& servicios, QWidget* padre)
    : QDialog(padre), servicios_(servicios)
{
    PrepararDialogoRuta(*this, QStringLiteral("Nuevo Punto por Coordenadas"), 363, 177);
    // The group is 353 by 161 inside the 363 by 177 dialog, starting 5 in and 8 down.
    auto* g = CrearGrupo(this, QStringLiteral("Coordendas del nuevo Punto a a\u00f1adir:"), 5, 8,
                         353, 161);

    const QString ident = QStringLiteral("Identificaci\u00f3n:");
    CrearEtiqueta(g, ident, 12, 28);
    // The identification takes at most 5 characters.
    campoIdent = CrearCampo(g, QStringLiteral("campoIdent"), ident, 5, 110, 24, 60);

    const QString lat = QStringLiteral("Latitud:");
    CrearEtiqueta(g, lat, 12, 60);
    hemisferioLatitud =
        Hemisferio(g, QStringLiteral("hemisferioLatitud"), QStringLiteral("Hemisferio de latitud"),
                   {QStringLiteral("N"), QStringLiteral("S")}, 56);
    // Latitude degrees take 2 characters, in a field 28 wide.
    gradosLatitud =
        CampoNumero(g, QStringLiteral("gradosLatitud"), QStringLiteral("Grados de latitud"), 2, 158,
                    56, 28, QStringLiteral("\u00ba"), 188);
    minutosLatitud =
        CampoNumero(g, QStringLiteral("minutosLatitud"), QStringLiteral("Minutos de latitud"), 2,
                    200, 56, 28, QStringLiteral("'"), 230);
    segundosLatitud =
        CampoNumero(g, QStringLiteral("segundosLatitud"), QStringLiteral("Segundos de latitud"), 2,
                    242, 56, 28, QStringLiteral("''"), 272);

    const QString lon = QStringLiteral("Longitud:");
    CrearEtiqueta(g, lon, 12, 92);
    hemisferioLongitud = Hemisferio(g, QStringLiteral("hemisferioLongitud"),
                                    QStringLiteral("Hemisferio de longitud"),
                                    {QStringLiteral("E"), QStringLiteral("W")}, 88);
    // Longitude degrees take 3 characters in a field 34 wide, so the minutes and seconds shift 6
    // to the right: 206 and 248 against latitude's 200 and 242.
    gradosLongitud =
        CampoNumero(g, QStringLiteral("gradosLongitud"), QStringLiteral("Grados de longitud"), 3,
                    158, 88, 34, QStringLiteral("\u00ba"), 194);
    minutosLongitud =
        CampoNumero(g, QStringLiteral("minutosLongitud"), QStringLiteral("Minutos de longitud"), 2,
                    206, 88, 28, QStringLiteral("'"), 236);
    segundosLongitud =
        CampoNumero(g, QStringLiteral("segundosLongitud"), QStringLiteral("Segundos de longitud"),
                    2, 248, 88, 28, QStringLiteral("''"), 278);

    botonAceptar = new QPushButton(QStringLiteral("Aceptar"), g);
    botonAceptar->setObjectName(QStringLiteral("botonAceptar"));
    botonAceptar->setAccessibleName(QStringLiteral("Aceptar"));
    // Centred in the group: (353 - 65) / 2 = 144.
    botonAceptar->setGeometry(PxDialogo(botonAceptar, (353 - 65) / 2), PxDialogo(botonAceptar, 130),
                              PxDialogo(botonAceptar, 65), PxDialogo(botonAceptar, 17));
    botonAceptar->setCursor(Qt::PointingHandCursor);
    botonAceptar->setFocusPolicy(Qt::ClickFocus);  // the tab key passes it by
    AtajoDeTeclado(botonAceptar, this, QKeySequence(Qt::ALT | Qt::Key_A));  // but Alt+A reaches it
    // Kept from being an auto-default button, so reaching it does not turn Enter into a press of
    // "Aceptar".
    botonAceptar->setAutoDefault(false);
    // Failures raised by Aceptar are handled through servicios_ and do not leave the click
    // handler.
    ConectarProtegido(botonAceptar, &QPushButton::clicked, this, servicios_, this,
                      [this] { Aceptar(); });
    campoIdent->setFocus();
}

bool DialogoCoordenadas::event(QEvent* e)
{
    // While the dialog is open no other window of the program can be
    // activated, so only its first activation puts the focus in place; coming
    // back from another program keeps the field the user was in.
    if (e->type() == QEvent::WindowActivate && !activado_) {
        // The flag is set first, so later activations go straight to QDialog::event.
        activado_ = true;
        PonerFocoInicial();
    }
    return QDialog::event(e);
}

void DialogoCoordenadas::PonerFocoInicial() { campoIdent->setFocus(); }

void DialogoCoordenadas::Aceptar()
{
    using namespace CampoCOR;
    // Nine widgets in the order of CampoCOR's indices, so campos[i] and leidos[i] always name the
    // same field.
    QWidget* const campos[Cuenta] = {campoIdent,     hemisferioLatitud, gradosLatitud,
                                     minutosLatitud, segundosLatitud,   hemisferioLongitud,
                                     gradosLongitud, minutosLongitud,   segundosLongitud};
    // Only the two hemisphere entries are combo boxes, read by their current text; every other
    // entry is one of the seven line edits.
    auto texto = [](QWidget* w) {
        if (auto* c = qobject_cast<QComboBox*>(w)) return ACp1252(c->currentText());
        return ACp1252(static_cast<QLineEdit*>(w)->text());
    };
    CamposCoordenadas leidos;
    for (int i = 0; i < Cuenta; ++i) leidos[static_cast<size_t>(i)] = texto(campos[i]);

    const ComprobacionCoordenadas r = ComprobarCoordenadas(leidos);
    // Only the six number fields are rewritten with the checked texts; the identification and the
    // hemispheres keep what was typed.
    for (int i : {GradLat, MinLat, SegLat, GradLon, MinLon, SegLon})
        static_cast<QLineEdit*>(campos[i])->setText(DeCp1252(r.Campos[static_cast<size_t>(i)]));
    // Every field is marked, good or bad, so marks left from an earlier press are cleared.
    for (int i = 0; i < Cuenta; ++i) MarcarCampo(*campos[i], r.Mal[static_cast<size_t>(i)]);
    // With any bad field the dialog stays open and eleccion_ keeps its earlier value.
    if (!r.Punto) return;

    eleccion_ = r.Punto;
    accept();
}

std::optional<PuntoRuta> DialogoCoordenadas::Elegir(Servicios& servicios, QWidget* padre)
{
    // On the stack: the point is read through Eleccion after MostrarModal returns and before the
    // dialog is destroyed.
    DialogoCoordenadas d(servicios, padre);
    servicios.MostrarModal(d);
    return d.Eleccion();
}
