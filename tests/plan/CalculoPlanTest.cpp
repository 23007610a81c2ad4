#include "plan/CalculoPlan.h"

#include "core/Errores.h"
#include "tests/plan/PlanPrueba.h"

#include <gtest/gtest.h>

#include <functional>

TEST(CalculoPlan, ValoresDelEjemplo)
{
    const CalculoPlan p = CalcularPlan(EstadoEjemplo(), CabeceraEjemplo());
    EXPECT_EQ(p.TipoVuelo, "IFR");
    EXPECT_EQ(p.RutaFPL, "CJN UN725 MAMES");
    EXPECT_EQ(p.PlanLinea1, "CJN.UN725.MAMES");
    EXPECT_EQ(p.PlanLinea2, "");
    const std::vector<TramoPlan> tramos = {{"CJN", "115.60", "048\xBA", " 55NM"},
                                           {"MAMES", "", "073\xBA", "130NM"},
                                           {"LEBL", "", "101\xBA", " 80NM"}};
    EXPECT_EQ(p.TramosPlan, tramos);
    const std::vector<int64_t> obtenido = {p.MinAscenso, p.NmAscenso,  p.LbAscenso, p.MinDescenso,
                                           p.NmDescenso, p.LbDescenso, p.NmTotal,   p.NmApp,
                                           p.NmCrucero,  p.MinCrucero, p.LbCrucero, p.MinApp,
                                           p.LbApp,      p.MinTotal,   p.LbViaje,   p.LbTotal,
                                           p.Zfw,        p.Tow,        p.Lw};
    const std::vector<int64_t> esperado = {17,  79, 1983, 12, 60,   400,   265,    80,     46,    6,
                                           520, 27, 1350, 62, 4253, 10253, 121300, 131553, 127300};
    EXPECT_EQ(obtenido, esperado);
    EXPECT_EQ(p.Eet, "0102");
    Cabecera vfr = CabeceraEjemplo();
    vfr.VFR = true;
    EXPECT_EQ(CalcularPlan(EstadoEjemplo(), vfr).TipoVuelo, "VFR");
}

// Climb rounding: halves go to the even neighbour, and the single-precision
// rate per minute decides products that are halves in exact arithmetic.
TEST(CalculoPlan, RedondeoDelAscenso)
{
    struct Caso {
        const char* nivel;
        const char* elevacion;
        const char* fpm;
        const char* tas;
        int64_t min, nm;
    };
    const Caso casos[] = {
        {"25", "0", "1000", "300", 2, 10},      // 2500 ft: 2.5 min -> 2
        {"35", "0", "1000", "300", 4, 20},      // 3500 ft: 3.5 min -> 4
        {"9", "0", "100", "250", 9, 37},        // 9 x 4.1666665 = 37.4999...
        {"9", "0", "100", "350", 9, 53},        // 9 x 5.8333335 = 52.5000...
        {"0", "2500", "1000", "300", -2, -10},  // -2.5 -> -2, kept negative
        {"10", "0", "1000", "0", 1, 0},         // a zero speed is no error
    };
    for (const Caso& k : casos) {
        Estado e = EstadoEjemplo();
        e.Salida.Elevacion = k.elevacion;
        e.Aeronaves[0].Fpm_Ascenso = k.fpm;
        e.Aeronaves[0].Tas_Ascenso = k.tas;
        Cabecera c = CabeceraEjemplo();
        c.Nivel = k.nivel;
        c.AltitudFix = "0";
        const CalculoPlan p = CalcularPlan(e, c);
        EXPECT_EQ(p.MinAscenso, k.min) << k.nivel << " " << k.tas;
        EXPECT_EQ(p.NmAscenso, k.nm) << k.nivel << " " << k.tas;
    }
    EXPECT_EQ(TasaPorMinuto(250), 4.166666507720947f);
    EXPECT_EQ(static_cast<double>(TasaPorMinuto(350)), 5.833333492279053);
}

TEST(CalculoPlan, RutaVaciaVaDirectaAlDestino)
{
    Estado e = EstadoEjemplo();
    e.Ruta.clear();
    const CalculoPlan p = CalcularPlan(e, CabeceraEjemplo());
    ASSERT_EQ(p.TramosPlan.size(), 1u);
    EXPECT_EQ(p.TramosPlan[0].Ident, "LEBL");
    EXPECT_EQ(p.NmApp, p.NmTotal);
    EXPECT_EQ(p.NmCrucero, -(p.NmAscenso + p.NmDescenso));
    EXPECT_LT(p.MinCrucero, 0);
    EXPECT_LT(p.LbCrucero, 0);
    EXPECT_EQ(p.MinTotal, p.MinAscenso + p.MinCrucero + p.MinDescenso + p.MinApp);
    EXPECT_EQ(p.RutaFPL + p.PlanLinea1 + p.PlanLinea2, "");
}

TEST(CalculoPlan, Eet)
{
    const std::pair<int64_t, const char*> casos[] = {{62, "0102"}, {59, "0059"},  {0, "0000"},
                                                     {5, "0005"},  {600, "1000"}, {6000, "10000"},
                                                     {-5, "00-5"}};
    for (const auto& [min, texto] : casos) EXPECT_EQ(TextoEet(min), texto) << min;
}

TEST(CalculoPlan, Fallos)
{
    using Cambio = std::function<void(Estado&, Cabecera&)>;
    struct Caso {
        Cambio cambio;
        std::string mensaje;
    };
    const std::string noEntero = " is not a valid integer value";
    const std::string division = "Floating point division by zero";
    const Caso casos[] = {
        {[](Estado& e, Cabecera&) { e.Aeronaves[0].Fpm_Ascenso = "0"; }, division},
        {[](Estado& e, Cabecera&) { e.Aeronaves[0].Fpm_Descenso = "0"; }, division},
        {[](Estado& e, Cabecera&) { e.Aeronaves[0].Tas_Crucero = "0"; }, division},
        {[](Estado& e, Cabecera&) { e.Aeronaves[0].Tas_App = "0"; }, division},
        {[](Estado&, Cabecera& c) { c.Carga = ""; }, "''" + noEntero},
        {[](Estado&, Cabecera& c) { c.AltitudFix = ""; }, "''" + noEntero},
        {[](Estado&, Cabecera& c) { c.Nivel = "A50"; }, "'A50'" + noEntero},
        {[](Estado&, Cabecera& c) { c.Nivel = ""; }, " No se introdujo nivel de vuelo"},
        {[](Estado& e, Cabecera&) { e.Salida.Elevacion = ""; }, "''" + noEntero},
        {[](Estado& e, Cabecera&) { e.Aeronaves[0].Dow = "91300 "; }, "'91300 '" + noEntero},
        {[](Estado&, Cabecera& c) { c.Aeronave = -1; }, " No se eligi\xF3 ninguna aeronave"},
        // Absurd rates: the sums leave the 64-bit range instead of wrapping.
        {[](Estado& e, Cabecera& c) {
             c.Nivel = "2147483647";
             e.Aeronaves[0].Fpm_Ascenso = e.Aeronaves[0].Fpm_Descenso = "1";
             e.Aeronaves[0].Tas_Ascenso = e.Aeronaves[0].Tas_Descenso = "2147483647";
         },
         "Integer overflow"},
    };
    for (const Caso& k : casos) {
        Estado e = EstadoEjemplo();
        Cabecera c = CabeceraEjemplo();
        k.cambio(e, c);
        try {
            CalcularPlan(e, c);
            ADD_FAILURE() << "sin fallo: " << k.mensaje;
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(x.what(), k.mensaje);
        }
    }
    // Zero fuel flows and a zero descent speed only give zeros.
    Estado e = EstadoEjemplo();
    e.Aeronaves[0].Flw_Crucero = "0";
    e.Aeronaves[0].Tas_Descenso = "0";
    const CalculoPlan p = CalcularPlan(e, CabeceraEjemplo());
    EXPECT_EQ(p.LbCrucero, 0);
    EXPECT_EQ(p.NmDescenso, 0);
}
