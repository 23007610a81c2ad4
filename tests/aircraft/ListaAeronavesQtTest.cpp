/*
 * Checks that filling the aircraft list replaces whatever items it held with one item per
 * aircraft, in table order, and leaves no item chosen, even when the table is empty.
 */
#include "aircraft/ListaAeronavesQt.h"

#include <gtest/gtest.h>

#include <QComboBox>

TEST(ListaAeronaves, SeLlenaSinElegir)
{
    QComboBox lista;
    lista.addItems({"VIEJA 1", "VIEJA 2"});
    lista.setCurrentIndex(1);
    Estado e;
    e.Aeronaves.resize(3);
    e.Aeronaves[0].Identificacion = "B737-800";
    // A Latin-1 name must reach the list as the same Unicode letter.
    e.Aeronaves[1].Identificacion = "Cessna 172 \xC1guila";
    LlenarListaAeronaves(lista, e);
    ASSERT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.itemText(0), QStringLiteral("B737-800"));
    EXPECT_EQ(lista.itemText(1), QStringLiteral("Cessna 172 \u00c1guila"));
    EXPECT_EQ(lista.itemText(2), QString());
    EXPECT_EQ(lista.currentIndex(), -1);

    e.Aeronaves.clear();
    LlenarListaAeronaves(lista, e);
    EXPECT_EQ(lista.count(), 0);
    EXPECT_EQ(lista.currentIndex(), -1);
}
