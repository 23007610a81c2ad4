// Qt's own texts in Spanish: standard buttons and the edit fields' menu.
#include "qt/TraduccionQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString TextoBoton(QDialogButtonBox::StandardButton b)
{
    QDialogButtonBox caja(b);
    return caja.button(b)->text();
}

// Takes out what CargarTraduccionQt installed, so that no other test depends
// on the order the tests run in.
void QuitarTraducciones()
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(TraduccionQt, SinTraduccionSigueEnIngles)
{
    EXPECT_FALSE(CargarTraduccionQt(*qApp, QStringLiteral(NAVIROX_FIXTURES "/no_existe")));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(TextoBoton(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

TEST(TraduccionQt, BotonesYMenusEnEspanol)
{
    ASSERT_TRUE(CargarTraduccionQt(*qApp));
    EXPECT_EQ(TextoBoton(QDialogButtonBox::Cancel), QStringLiteral("Cancelar"));
    EXPECT_EQ(TextoBoton(QDialogButtonBox::Ok), QStringLiteral("Aceptar"));
    EXPECT_EQ(TextoBoton(QDialogButtonBox::Save), QStringLiteral("Guardar"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Deshacer"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
    QuitarTraducciones();
    EXPECT_EQ(TextoBoton(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

}  // namespace
