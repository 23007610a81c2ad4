/*
 * Builds the flight-plan report text and checks it against a stored fixture byte for byte, then
 * checks that writing it to a file either replaces the old file whole or leaves it untouched.
 * Variant tests derive their expected text either by patching that fixture or by searching the
 * output for single boxed lines. The write tests seed the target with "anterior". After a thrown
 * error they require that text unchanged and the folder to hold exactly one entry, so nothing else
 * is left beside the report.
 */
#include "plan/InformePlan.h"

#include "base/Errores.h"
#include "os/Archivos.h"
#include "tests/plan/PlanPrueba.h"

#include <gtest/gtest.h>

namespace {
const std::string kFixture = std::string(NAVIROX_FIXTURES) + "/plan_de_vuelo_ifr.txt";

// Only the first occurrence is replaced. A missing pattern records a fatal failure naming the
// pattern and returns from this helper without touching the text, while the calling test keeps
// running.
void Reemplazar(std::string& texto, const std::string& de, const std::string& a)
{
    const size_t p = texto.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    texto.replace(p, de.size(), a);
}
}  // namespace

TEST(InformePlan, EjemploIfrByteAByte)
{
    EXPECT_EQ(InformePlanDeVuelo(EstadoEjemplo(), CabeceraEjemplo()), LeerBytes(kFixture));
}

TEST(InformePlan, VfrLlevaUnaLineaVaciaEnLugarDelMensaje)
{
    Cabecera c = CabeceraEjemplo();
    c.VFR = true;
    std::string esperado = LeerBytes(kFixture);
    // In VFR the whole FPL message block, together with the blank line after it, is replaced by
    // one boxed line of 77 spaces.
    Reemplazar(esperado, "| VUELO: IFR |", "| VUELO: VFR |");
    Reemplazar(esperado,
               "-(FPL-ECABC-IG\r\n-B738/M\r\n-LEMD1000\r\n-N0450FL350 CJN UN725 MAMES\r\n"
               "-LEBL0102 LEMD\r\n- )\r\n\r\n",
               "|" + std::string(77, ' ') + "|\r\n");
    EXPECT_EQ(InformePlanDeVuelo(EstadoEjemplo(), c), esperado);
}

TEST(InformePlan, CamposLargosEmpujanYVaciosDejanBlancos)
{
    Estado e = EstadoEjemplo();
    e.Ruta.clear();
    // Forty characters overflow the aircraft field, so "| NIVEL" is pushed right with no padding
    // before it rather than being cut.
    e.Aeronaves[0].Identificacion = std::string(40, 'X');
    Cabecera c = CabeceraEjemplo();
    c.SSR.clear();
    const std::string t = InformePlanDeVuelo(e, c);
    EXPECT_NE(t.find("| AERONAVE: " + std::string(40, 'X') + "| NIVEL: FL350 |\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("| SSR:         |\r\n"), std::string::npos);
    EXPECT_NE(t.find("| PLAN DE VUELO: " + std::string(61, ' ') + "|\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n-N0450FL350 \r\n"), std::string::npos);
    // Negative cruise figures keep their sign, right-aligned.
    EXPECT_NE(t.find(" CRUCERO: -19 Min. -139 Nm   -1647 Lb  |"), std::string::npos);
}

TEST(InformePlan, FalloAntesDeEscribirDejaElInformeAnterior)
{
    CarpetaTemporal dir("informe_fallo");
    const std::string ruta = dir / "plan_de_vuelo.txt";
    struct Caso {
        const char* campo;
        std::string valor;
    };
    // Each case is a zero descent rate, a zero approach TAS or an empty Dow, and each must make
    // the report fail before any byte reaches the file.
    for (const Caso& k : {Caso{"Fpm_Descenso", "0"}, Caso{"Tas_App", "0"}, Caso{"Dow", ""}}) {
        EscribirBytes(ruta, "anterior");
        Estado e = EstadoEjemplo();
        Aeronave& a = e.Aeronaves[0];
        (std::string(k.campo) == "Dow"       ? a.Dow
         : std::string(k.campo) == "Tas_App" ? a.Tas_App
                                             : a.Fpm_Descenso) = k.valor;
        EXPECT_THROW(EscribirPlanDeVuelo(e, CabeceraEjemplo(), ruta), ErrorNavirox) << k.campo;
        EXPECT_EQ(LeerBytes(ruta), "anterior");
        // A count of one means no second file was left next to the report.
        EXPECT_EQ(dir.Cuenta(), 1u);
    }
}

TEST(InformePlan, EscrituraFallidaDejaElInformeAnterior)
{
    CarpetaTemporal dir("informe_disco");
    const std::string ruta = dir / "plan_de_vuelo.txt";
    EscribirBytes(ruta, "anterior");
    EXPECT_THROW(EscribirPlanDeVuelo(EstadoEjemplo(), CabeceraEjemplo(), ruta, DiscoLleno(100)),
                 ErrorArchivo);
    EXPECT_EQ(LeerBytes(ruta), "anterior");
    EXPECT_EQ(dir.Cuenta(), 1u);

    // A normal write to the same path afterwards must still yield the fixture exactly.
    EscribirPlanDeVuelo(EstadoEjemplo(), CabeceraEjemplo(), ruta);
    EXPECT_EQ(LeerBytes(ruta), LeerBytes(kFixture));
}
