#include "plan/CalculoPlan.h"

#include "base/Errores.h"
#include "tests/plan/PlanPrueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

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
    // B737-800 (tests/AeronavePrueba.h), FL350 from LEMD (1998 ft) to a last
    // fix at 5000 ft, 30000 lb of payload. Rates per minute are the hourly
    // figures over 60; every result is rounded to the nearest whole number.
    struct Valor {
        const char* que;
        int64_t obtenido, esperado;
    };
    const Valor valores[] = {
        // Climb: (35000 - 1998) ft / 2000 ft/min = 16.5 -> 17 min;
        // 17 min * 280/60 NM/min = 79.3 NM; 17 min * 7000/60 lb/min = 1983.3 lb.
        {"MinAscenso", p.MinAscenso, 17},
        {"NmAscenso", p.NmAscenso, 79},
        {"LbAscenso", p.LbAscenso, 1983},
        // Descent: (35000 - 5000) ft / 2500 ft/min = 12 min;
        // 12 * 300/60 = 60 NM; 12 * 2000/60 = 400 lb.
        {"MinDescenso", p.MinDescenso, 12},
        {"NmDescenso", p.NmDescenso, 60},
        {"LbDescenso", p.LbDescenso, 400},
        // Legs: 55 + 130 + 80 NM; the approach is the last leg, 80 NM.
        {"NmTotal", p.NmTotal, 55 + 130 + 80},
        {"NmApp", p.NmApp, 80},
        // Cruise: what is left, 265 - 79 - 60 - 80 = 46 NM; 46 / (450/60) = 6.1
        // -> 6 min; 6 * 5200/60 = 520 lb.
        {"NmCrucero", p.NmCrucero, 265 - 79 - 60 - 80},
        {"MinCrucero", p.MinCrucero, 6},
        {"LbCrucero", p.LbCrucero, 520},
        // Approach: 80 / (180/60) = 26.7 -> 27 min; 27 * 3000/60 = 1350 lb.
        {"MinApp", p.MinApp, 27},
        {"LbApp", p.LbApp, 1350},
        // Totals: the four phases; the trip fuel plus the 6000 lb reserve.
        {"MinTotal", p.MinTotal, 17 + 6 + 12 + 27},
        {"LbViaje", p.LbViaje, 1983 + 520 + 400 + 1350},
        {"LbTotal", p.LbTotal, 6000 + 4253},
        // Weights: DOW 91300 + payload; + all the fuel; - the trip fuel.
        {"Zfw", p.Zfw, 91300 + 30000},
        {"Tow", p.Tow, 121300 + 10253},
        {"Lw", p.Lw, 131553 - 4253},
    };
    for (const Valor& v : valores) EXPECT_EQ(v.obtenido, v.esperado) << v.que;
    EXPECT_EQ(p.Eet, "0102");  // 62 min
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
    // A negative total keeps its sign in front of its hours and minutes.
    const std::pair<int64_t, const char*> casos[] = {
        {62, "0102"},
        {59, "0059"},
        {0, "0000"},
        {5, "0005"},
        {600, "1000"},
        {6000, "10000"},
        {-1, "-0001"},
        {-5, "-0005"},
        {-62, "-0102"},
        {-600, "-1000"},
        // 9223372036854775808 = 153722867280912930 * 60 + 8: no overflow.
        {std::numeric_limits<int64_t>::min(), "-15372286728091293008"},
    };
    for (const auto& [min, texto] : casos) EXPECT_EQ(TextoEet(min), texto) << min;

    // A flight level below the departure and far below the last fix: climb
    // (0 - 1998) / 2000 = -1 min and descent (0 - 900000) / 2500 = -360 min;
    // they lengthen the cruise to 265 - (-5) - (-1800) - 80 = 1990 NM, which
    // at 450/60 NM/min is 265 min; with 27 min of approach the whole flight
    // takes -1 + 265 - 360 + 27 = -69 min.
    Cabecera bajo = CabeceraEjemplo();
    bajo.Nivel = "0";
    bajo.AltitudFix = "900000";
    const CalculoPlan p = CalcularPlan(EstadoEjemplo(), bajo);
    EXPECT_EQ(p.MinTotal, -69);
    EXPECT_EQ(p.Eet, "-0109");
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
