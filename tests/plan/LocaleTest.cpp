// Under Qt the process takes the user's regional settings; the outputs must
// not change with them. A global locale with a comma as decimal point and
// "." grouping stands for a Spanish desktop.
#include "core/Coordenadas.h"
#include "core/DistanciaRumbo.h"
#include "formats/ArchivoPlan.h"
#include "formats/ExportarFS.h"
#include "plan/InformePlan.h"
#include "tests/LocaleComa.h"
#include "tests/plan/PlanPrueba.h"

#include <gtest/gtest.h>

namespace {

class ConLocaleDeComa : public ::testing::Test {
protected:
    LocaleComa coma;
};

TEST_F(ConLocaleDeComa, LasSalidasNoCambian)
{
    EXPECT_EQ(InformePlanDeVuelo(EstadoEjemplo(), CabeceraEjemplo()),
              LeerBytes(std::string(NAVIROX_FIXTURES) + "/plan_de_vuelo_ifr.txt"));
    EXPECT_EQ(LatitudTexto("40493556"), "N40* 29.61'");
    EXPECT_EQ(LatitudGrados("N40* 29.61'"), 40.4934998f);
    EXPECT_EQ(DistanciaNM("N40* 29.61'", "N41* 17.82'", "W3* 34.01'", "E2* 04.71'"), "261NM");
    const std::string pla = TextoPLA(EstadoEjemplo(), CabeceraEjemplo());
    EXPECT_NE(pla.find("\r\n1\r\n"), std::string::npos);
    EXPECT_NE(TextoPLN(EstadoEjemplo(), CabeceraEjemplo()).find("cruising_altitude=35000\r\n"),
              std::string::npos);
}

}  // namespace
