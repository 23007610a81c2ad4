// The route list's model: the eight texts of each row, and where the
// selection ends after each kind of change to the route.
#include "route/ModeloRutaQt.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Rows that differ only in identifier and ATS, so a test can tell rows apart by their first
// column.
FilaRuta Fila(const char* ident, const char* ats = "")
{
    return {ident, "VOR", "NOMBRE", "112.70", "N40* 29.61'", "W3* 34.01'", "LEM", ats};
}

// The members are built in the order they are declared: the state first, then the model reading
// it, then the tester watching the model.
class ModeloRutaPrueba : public ::testing::Test {
protected:
    Estado estado;
    ModeloRuta modelo{estado};
    // Checks every signal and answer of the model against Qt's rules while
    // the test changes it; a broken rule fails the test.
    QAbstractItemModelTester comprobador{&modelo,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QTreeView vista;

    // The model reflects the route only after Actualizar, so each change to estado.Ruta is
    // followed by that call.
    void SetUp() override
    {
        estado.Ruta = {Fila("A"), Fila("B", "UN725"), Fila("C")};
        modelo.Actualizar();
        vista.setModel(&modelo);
        // Whole-row selection, so selectedRows() reports the selected row.
        vista.setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    void Seleccionar(int fila)
    {
        vista.selectionModel()->select(
            modelo.index(fila, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // -1 when no row is selected.
    int Seleccionada() const
    {
        const auto filas = vista.selectionModel()->selectedRows();
        return filas.isEmpty() ? -1 : filas.constFirst().row();
    }
    QString Texto(int fila, int col) const { return modelo.index(fila, col).data().toString(); }
};

TEST_F(ModeloRutaPrueba, ColumnasYTextos)
{
    ASSERT_EQ(modelo.rowCount(), 3);
    ASSERT_EQ(modelo.columnCount(), 8);
    // Eight columns, one per text of a route row.
    const char* cabeceras[8] = {"Ident.",  "Tipo",     "Nombre", "Freq.",
                                "Latitud", "Longitud", "Reg",    "ATS"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(modelo.headerData(c, Qt::Horizontal).toString(),
                  QString::fromLatin1(cabeceras[c]));
    EXPECT_EQ(Texto(1, 0), QStringLiteral("B"));
    EXPECT_EQ(Texto(1, 4), QStringLiteral("N40* 29.61'"));
    EXPECT_EQ(Texto(1, 7), QStringLiteral("UN725"));
    // Cells are read-only.
    EXPECT_FALSE(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsEditable);

    estado.Ruta[0][ColRuta::Nombre] = "LA CA\321ADA";  // Windows-1252
    modelo.Actualizar();
    EXPECT_EQ(Texto(0, 2), QStringLiteral("LA CA\u00d1ADA"));
}

TEST_F(ModeloRutaPrueba, LaSeleccionTrasCadaCambio)
{
    struct Caso {
        const char* que;
        void (*cambio)(std::vector<FilaRuta>&);
        int esperada;
    };
    // Row 1 stays selected after an append and after a swap of the first column; deleting it or
    // replacing or emptying the route clears the selection; deleting the row above moves it to row
    // 0.
    const Caso casos[] = {
        {"append", [](std::vector<FilaRuta>& r) { r.push_back(Fila("D")); }, 1},
        {"swap", [](std::vector<FilaRuta>& r) { std::swap(r[0][0], r[1][0]); }, 1},
        {"delete selected", [](std::vector<FilaRuta>& r) { r.erase(r.begin() + 1); }, -1},
        {"delete above", [](std::vector<FilaRuta>& r) { r.erase(r.begin()); }, 0},
        {"replace all", [](std::vector<FilaRuta>& r) { r = {Fila("X")}; }, -1},
        {"empty", [](std::vector<FilaRuta>& r) { r.clear(); }, -1},
    };
    for (const Caso& c : casos) {
        estado.Ruta = {Fila("A"), Fila("B", "UN725"), Fila("C")};
        modelo.Actualizar();
        Seleccionar(1);
        c.cambio(estado.Ruta);
        modelo.Actualizar();
        // After each change the row count follows the route.
        EXPECT_EQ(modelo.rowCount(), static_cast<int>(estado.Ruta.size())) << c.que;
        EXPECT_EQ(Seleccionada(), c.esperada) << c.que;
        for (int f = 0; f < modelo.rowCount(); ++f)
            EXPECT_EQ(Texto(f, 0), QString::fromLatin1(estado.Ruta[f][0].c_str())) << c.que;
    }
}

}  // namespace
