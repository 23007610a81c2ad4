#include "aircraft/ListaAeronavesQt.h"

#include "qt/Texto.h"

#include <QComboBox>

void LlenarListaAeronaves(QComboBox& lista, const Estado& e)
{
    lista.clear();
    for (const Aeronave& a : e.Aeronaves) lista.addItem(DeCp1252(a.Identificacion));
    // Adding to an empty list chooses its first entry; the list starts unchosen.
    lista.setCurrentIndex(-1);
}
