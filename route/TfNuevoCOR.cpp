/*
 * Lets the user type a point's identification, hemispheres and degrees, minutes and seconds, and
 * hands the point to the flight state once the check accepts it. The constructor lays out the
 * fields and the Aceptar button, and the first window activation puts the focus on the
 * identification. Button1Click reads all nine fields by the CampoCOR indexes, writes the number
 * fields back as ComprobarCoordenadas returns them, marks each field good or bad, and closes only
 * when a point came out.
 */
#include "route/TfNuevoCOR.h"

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
    CrearEtiqueta(padre, signo, xSigno, y + 2, true);
    // The sign also serves as the field's description.
    DescribirUnidad(e, signo);
    return e;
}

// The hemisphere box and the field inside it, where the letter is typed,
// carry the same name.
QComboBox* Hemisferio(QWidget* padre, const QString& diseno, const QString& nombre,
                      const QStringList& letras, int y)
{
    QComboBox* c = CrearDesplegable(padre, diseno, nombre, letras, 110, y, 40);
    // An editable combo box has its own line edit, which is a separate widget for accessibility;
    // lineEdit() is null when the box is not editable, hence the check.
    if (c->lineEdit()) c->lineEdit()->setAccessibleName(nombre);
    return c;
}

}  // namespace

TfNuevoCOR::TfNuevoCOR(Estado& estado, Servicios& servicios, QWidget* padre)
    : QDialog(padre), estado_(estado), servicios_(servicios)
{
    PrepararDialogoRuta(*this, QStringLiteral("Nuevo Punto por Coordenadas"), 363, 177);
    auto* g = CrearGrupo(this, QStringLiteral("Coordendas del nuevo Punto a a\u00f1adir:"), 5, 8,
                         353, 161);

    const QString ident = QStringLiteral("Identificaci\u00f3n:");
    CrearEtiqueta(g, ident, 12, 28);
    Edit10 = CrearCampo(g, QStringLiteral("Edit10"), ident, 5, 110, 24, 60);

    const QString lat = QStringLiteral("Latitud:");
    CrearEtiqueta(g, lat, 12, 60);
    ComboBox1 = Hemisferio(g, QStringLiteral("ComboBox1"), QStringLiteral("Hemisferio de latitud"),
                           {QStringLiteral("N"), QStringLiteral("S")}, 56);
    Edit1 = CampoNumero(g, QStringLiteral("Edit1"), QStringLiteral("Grados de latitud"), 2, 158, 56,
                        28, QStringLiteral("\u00ba"), 188);
    Edit2 = CampoNumero(g, QStringLiteral("Edit2"), QStringLiteral("Minutos de latitud"), 2, 200,
                        56, 28, QStringLiteral("'"), 230);
    Edit3 = CampoNumero(g, QStringLiteral("Edit3"), QStringLiteral("Segundos de latitud"), 2, 242,
                        56, 28, QStringLiteral("''"), 272);

    const QString lon = QStringLiteral("Longitud:");
    CrearEtiqueta(g, lon, 12, 92);
    ComboBox2 = Hemisferio(g, QStringLiteral("ComboBox2"), QStringLiteral("Hemisferio de longitud"),
                           {QStringLiteral("E"), QStringLiteral("W")}, 88);
    Edit4 = CampoNumero(g, QStringLiteral("Edit4"), QStringLiteral("Grados de longitud"), 3, 158,
                        88, 34, QStringLiteral("\u00ba"), 194);
    Edit5 = CampoNumero(g, QStringLiteral("Edit5"), QStringLiteral("Minutos de longitud"), 2, 206,
                        88, 28, QStringLiteral("'"), 236);
    Edit6 = CampoNumero(g, QStringLiteral("Edit6"), QStringLiteral("Segundos de longitud"), 2, 248,
                        88, 28, QStringLiteral("''"), 278);

    Button1 = new QPushButton(QStringLiteral("Aceptar"), g);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(QStringLiteral("Aceptar"));
    // (353 - 65) / 2 = 144 centres the 65-wide button in the 353-wide group.
    Button1->setGeometry(PxDialogo(Button1, (353 - 65) / 2), PxDialogo(Button1, 130),
                         PxDialogo(Button1, 65), PxDialogo(Button1, 17));
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setFocusPolicy(Qt::ClickFocus);                           // the tab key passes it by
    AtajoDeTeclado(Button1, this, QKeySequence(Qt::ALT | Qt::Key_A));  // but Alt+A reaches it
    // Not an auto-default button, so pressing Enter in a field does not press Aceptar; only a
    // click or Alt+A does.
    Button1->setAutoDefault(false);
    // Connected through ConectarProtegido with servicios_, like the handlers of the other route
    // dialogs.
    ConectarProtegido(Button1, &QPushButton::clicked, this, servicios_, this,
                      [this] { Button1Click(); });
    Edit10->setFocus();
}

bool TfNuevoCOR::event(QEvent* e)
{
    // While the dialog is open no other window of the program can be
    // activated, so only its first activation puts the focus in place; coming
    // back from another program keeps the field the user was in.
    if (e->type() == QEvent::WindowActivate && !activado_) {
        activado_ = true;
        FormActivate();
    }
    return QDialog::event(e);
}

void TfNuevoCOR::FormActivate() { Edit10->setFocus(); }

void TfNuevoCOR::Button1Click()
{
    using namespace CampoCOR;
    // The nine widgets in the order of the CampoCOR indexes: campos[i], r.Campos[i] and r.Mal[i]
    // below must all refer to the same field.
    QWidget* const campos[Cuenta] = {Edit10,    ComboBox1, Edit1, Edit2, Edit3,
                                     ComboBox2, Edit4,     Edit5, Edit6};
    // Only combo boxes and line edits may be listed here, because anything that is not a QComboBox
    // is taken as a QLineEdit.
    auto texto = [](QWidget* w) {
        if (auto* c = qobject_cast<QComboBox*>(w)) return ACp1252(c->currentText());
        return ACp1252(static_cast<QLineEdit*>(w)->text());
    };
    CamposCoordenadas leidos;
    for (int i = 0; i < Cuenta; ++i) leidos[static_cast<size_t>(i)] = texto(campos[i]);

    const ComprobacionCoordenadas r = ComprobarCoordenadas(leidos);
    // Only the six number fields are rewritten with the text the check gives back; the
    // identification and the hemisphere boxes keep what was typed.
    for (int i : {GradLat, MinLat, SegLat, GradLon, MinLon, SegLon})
        static_cast<QLineEdit*>(campos[i])->setText(DeCp1252(r.Campos[static_cast<size_t>(i)]));
    // Every field is marked, good or bad, so a field corrected since the last click loses its
    // mark.
    for (int i = 0; i < Cuenta; ++i) MarcarCampo(*campos[i], r.Mal[static_cast<size_t>(i)]);
    // With no point, the dialog stays open with the marks showing.
    if (!r.Punto) return;

    estado_.PuntoElegido = *r.Punto;
    estado_.PuntoAceptado = true;
    accept();
}
