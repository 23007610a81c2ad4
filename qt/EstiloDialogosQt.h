#pragma once
// The look shared by the route dialogs: small fixed tool windows on the
// caption-gradient background, money-green group boxes with "Verdana" 11 px
// captions, navy labels, capital-letter edit fields, hand-cursor list boxes
// with 13-pixel lines, and yellow marks on fields that fail their check.
// Places and sizes are pixels at 96 dpi.
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAbstractItemModel;
class QAbstractItemView;
class QListView;
class QListWidget;
class QObject;
class QWidget;

// A length of the 96 dpi layout in pixels of the widget's screen.
int PxDialogo(const QWidget* w, int pixeles);

// Tool window of the given client size with its caption, centred on the screen.
void PrepararDialogoRuta(QDialog& d, const QString& titulo, int ancho, int alto);

QGroupBox* CrearGrupo(QWidget* padre, const QString& titulo, int x, int y, int ancho, int alto);
QLabel* CrearEtiqueta(QWidget* padre, const QString& texto, int x, int y, bool negrita = false);
// An edit field that turns what is typed into capitals, with its length
// limit; `diseno` is its design name, `accesible` what a screen reader says.
QLineEdit* CrearCampo(QWidget* padre, const QString& diseno, const QString& accesible, int maximo,
                      int x, int y, int ancho);
// A drop-down box that also takes typed text, in capitals; it starts empty.
QComboBox* CrearDesplegable(QWidget* padre, const QString& diseno, const QString& accesible,
                            const QStringList& elementos, int x, int y, int ancho);
// A list box; `accesible` is what a screen reader says, the caption the
// sighted user reads above it.
QListWidget* CrearLista(QWidget* padre, const QString& diseno, const QString& accesible, int x,
                        int y, int ancho, int alto);
// The same list box showing the lines of `modelo`, for lists too long to
// hold as items.
QListView* CrearListaDeModelo(QWidget* padre, QAbstractItemModel* modelo, const QString& diseno,
                              const QString& accesible, int x, int y, int ancho, int alto);

// Yellow base for a field that failed its check, the normal colour otherwise;
// a screen reader hears the mark in the field's description. A drop-down box
// is marked in its edit field only, never in its list.
void MarcarCampo(QWidget& campo, bool mal);
bool CampoMarcado(const QWidget& campo);

// Calls `alSalir` when the focus moves from `campo` to another control of
// the same window; pressing return, or the window losing the focus, does not.
void AlSalirDe(QWidget* campo, QObject* contexto, std::function<void()> alSalir);

// Calls `alElegir` on every double-click in the list, on a line or not, and
// when Enter or Return is pressed in it: the keyboard chooses the highlighted
// line as the mouse does.
void AlDobleClic(QAbstractItemView* lista, std::function<void()> alElegir);

// Position of the selected line, -1 when none is selected. Read from the
// selection itself: a click makes the line current before it selects it.
int LineaSeleccionada(const QAbstractItemView& lista);

// Calls `alSeleccionar` after any change of the list's selection (click,
// arrows, Space, Home, End or the program), once the new line is selected.
void AlCambiarSeleccion(QListWidget* lista, std::function<void()> alSeleccionar);
