/*
 * Tests ComponerBriefing, which turns an Estado, a Cabecera and DatosPlanOaci into a briefing:
 * navigation rows with times, fuel and phase per point, the header fields, the plan calculation
 * itself, and an ICAO flight-plan message with its numbered boxes. Every test starts from the
 * fixtures in BriefingPrueba.h. The navigation rows are checked against the CalcularPlan figures
 * and the report's legs. The message is checked line by line, case by case and for its
 * 69-character wrap. Errors must carry the text InformePlanDeVuelo throws, plus a few of
 * ComponerBriefing's own for values the message has no room for.
 */
#include "plan/Briefing.h"

#include "base/Errores.h"
#include "plan/InformePlan.h"
#include "tests/plan/BriefingPrueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

// Puts a newline after every line, so a whole message compares as one string and a searched line
// can be pinned by its trailing newline; an empty vector gives an empty string.
std::string Unidas(const std::vector<std::string>& lineas)
{
    std::string r;
    for (const std::string& l : lineas) r += l + "\n";
    return r;
}

}  // namespace

TEST(Briefing, NavegacionDelEjemplo)
{
    // Climb 79 NM / 17 min / 1983 Lb, cruise 46 / 6 / 520, descent 60 / 12 /
    // 400, approach 80 / 27 / 1350; the points lie at 55, 185 and 265 NM.
    const Briefing b = ComponerBriefing(EstadoEjemplo(), CabeceraEjemplo(), DatosEjemplo());
    // One expected navigation row; the remaining fuel is written as the total load minus what has
    // been burnt, so the arithmetic stays visible.
    struct Fila {
        const char *ident, *tipo, *freq, *via, *rumbo, *distancia;
        int64_t tramo, acumulado, restante;
        FaseVuelo fase;
    };
    const Fila esperado[] = {
        // 55 / 79 of the climb: 11.8 min and 1380.6 Lb
        {"CJN", "VOR", "115.60", "DCT", "048\xBA", "55NM", 12, 12, 10253 - 1381,
         FaseVuelo::Ascenso},
        // the last fix ends the descent: 17 + 6 + 12 min, 2903 Lb
        {"MAMES", "FIX", "", "UN725", "073\xBA", "130NM", 23, 35, 10253 - 2903,
         FaseVuelo::Descenso},
        {"LEBL", "APT", "", "DCT", "101\xBA", "80NM", 27, 62, 6000, FaseVuelo::Aproximacion},
    };
    // One row per route point plus the destination: CJN, MAMES and LEBL.
    ASSERT_EQ(b.Navegacion.size(), std::size(esperado));
    for (size_t i = 0; i < std::size(esperado); ++i) {
        const LineaNavegacion& l = b.Navegacion[i];
        const Fila& f = esperado[i];
        EXPECT_EQ(l.Ident, f.ident);
        EXPECT_EQ(l.Tipo, f.tipo);
        EXPECT_EQ(l.Freq, f.freq);
        EXPECT_EQ(l.Via, f.via);
        EXPECT_EQ(l.Rumbo, f.rumbo);
        EXPECT_EQ(l.Distancia, f.distancia);
        EXPECT_EQ(l.MinTramo, f.tramo) << f.ident;
        EXPECT_EQ(l.MinAcumulados, f.acumulado) << f.ident;
        // For LEBL, 6000 is what is left after the whole trip, 10253 - 4253.
        EXPECT_EQ(l.LbRestantes, f.restante) << f.ident;
        EXPECT_EQ(l.Fase, f.fase) << f.ident;
        // Each of the three rows falls in a different phase from the row before it (climb,
        // descent, approach), so every one carries the phase mark.
        EXPECT_TRUE(l.CambioDeFase) << f.ident;
    }
    EXPECT_EQ(b.Navegacion[0].Nombre, "CASTEJON");
    EXPECT_EQ(b.Navegacion[2].Nombre, "BARCELONA EL PRAT");
    EXPECT_EQ(b.Vuelo, "ECABC");
    EXPECT_EQ(b.Nivel, "FL350");
    EXPECT_EQ(b.Fecha, "15/01/2008");
    EXPECT_EQ(b.Eobt, "1030");
    EXPECT_EQ(b.Ruta, "CJN UN725 MAMES");
    // The briefing must hold the same calculation the report makes on its own from the same
    // inputs.
    EXPECT_EQ(b.Plan, CalcularPlan(EstadoEjemplo(), CabeceraEjemplo()));
}

TEST(Briefing, TiemposYCombustibleSumanLosDelInforme)
{
    // Each case from CasosBriefing gets its own trace name, so a failure names the case.
    for (const CasoBriefing& k : CasosBriefing()) {
        SCOPED_TRACE(k.nombre);
        const Briefing b = ComponerBriefing(k.estado, k.cabecera, DatosEjemplo());
        const CalculoPlan& p = b.Plan;
        // One row per route entry plus the destination row.
        ASSERT_EQ(b.Navegacion.size(), k.estado.Ruta.size() + 1);
        // antes starts at the full load so the first row's fuel is compared with the fuel on board
        // at departure.
        int64_t minutos = 0, millas = 0, antes = p.LbTotal;
        for (const LineaNavegacion& l : b.Navegacion) {
            minutos += l.MinTramo;
            millas += l.Millas;
            EXPECT_EQ(l.MinAcumulados, minutos) << l.Ident;
            // fuel only goes down, the clock only forward, when no phase is negative
            if (p.MinCrucero >= 0) {
                EXPECT_GE(l.MinTramo, 0) << l.Ident;
                EXPECT_LE(l.LbRestantes, antes) << l.Ident;
            }
            // Updated even when the check is skipped, so that after a negative cruise each row is
            // still compared with its own predecessor.
            antes = l.LbRestantes;
        }
        // Rounding each leg must not drift: the leg minutes and miles add up exactly to the plan
        // totals (62 min and 265 NM in the example).
        EXPECT_EQ(minutos, p.MinTotal);
        EXPECT_EQ(millas, p.NmTotal);
        // The last row is left with exactly the reserve, which is also the total load minus the
        // trip fuel.
        EXPECT_EQ(b.Navegacion.back().LbRestantes, TextoAEntero(k.estado.Aeronaves[0].Reserva));
        EXPECT_EQ(b.Navegacion.back().LbRestantes, p.LbTotal - p.LbViaje);
        // Every leg as the report lists it.
        for (size_t i = 0; i < p.TramosPlan.size(); ++i) {
            EXPECT_EQ(b.Navegacion[i].Ident, p.TramosPlan[i].Ident);
            EXPECT_EQ(b.Navegacion[i].Rumbo, p.TramosPlan[i].Rumbo);
            // The report pads the distance (" 55NM"); the briefing holds it trimmed by Recortar.
            EXPECT_EQ(b.Navegacion[i].Distancia, std::string(Recortar(p.TramosPlan[i].Distancia)));
        }
        EXPECT_TRUE(b.Navegacion.front().CambioDeFase);
        EXPECT_EQ(b.Navegacion.back().Fase, FaseVuelo::Aproximacion);
    }
}

TEST(Briefing, MarcaDeFaseSoloDondeCambia)
{
    // Thirty legs make a route long enough for every phase to span several rows.
    const Briefing b = ComponerBriefing(EstadoTreintaTramos(), CabeceraEjemplo(), DatosEjemplo());
    std::vector<FaseVuelo> marcadas;
    for (size_t i = 0; i < b.Navegacion.size(); ++i) {
        const LineaNavegacion& l = b.Navegacion[i];
        // A row is marked only when it is the first or its phase differs from the row above.
        EXPECT_EQ(l.CambioDeFase, i == 0 || l.Fase != b.Navegacion[i - 1].Fase) << l.Ident;
        if (l.CambioDeFase) marcadas.push_back(l.Fase);
    }
    // Each phase is marked once and in flight order, so no phase reappears after the next one
    // starts.
    EXPECT_EQ(marcadas, (std::vector<FaseVuelo>{FaseVuelo::Ascenso, FaseVuelo::Crucero,
                                                FaseVuelo::Descenso, FaseVuelo::Aproximacion}));
    // The airway is named on the legs that follow it, from the row after
    // the first on it to the row after the last.
    EXPECT_EQ(b.Navegacion[5].Via, "DCT");
    // Row 6 is the first row after the first point on UN725, and row 21 the first row after its
    // last.
    EXPECT_EQ(b.Navegacion[6].Via, "UN725");
    EXPECT_EQ(b.Navegacion[20].Via, "UN725");
    EXPECT_EQ(b.Navegacion[21].Via, "DCT");
    // A navaid's frequency is carried into its row.
    EXPECT_EQ(b.Navegacion[3].Freq, "113.40");
}

TEST(Briefing, PlanOaciDelEjemplo)
{
    const Briefing b = ComponerBriefing(EstadoEjemplo(), CabeceraEjemplo(), DatosEjemplo());
    // Endurance: 10253 Lb at 5200 Lb/h, 118 min.
    EXPECT_EQ(Unidas(b.Oaci.Mensaje),
              "(FPL-ECABC-IG\n"
              "-B738/M-SDFWY/S\n"
              "-LEMD1030\n"
              "-N0450F350 CJN UN725 MAMES\n"
              "-LEBL0102\n"
              "-DOF/080115 REG/ECABC\n"
              "-E/0158 P/TBN)\n");
    // Each box is written as number=value; so the whole list, in order, compares as one string.
    std::string casillas;
    for (const CasillaOaci& c : b.Oaci.Casillas) casillas += c.Numero + "=" + c.Valor + ";";
    // Boxes hold the same values as the message: the date 15/01/2008 becomes DOF/080115 (year,
    // month and day, two digits each), the slot 1030 follows LEMD, and the 62-minute EET follows
    // LEBL as 0102.
    EXPECT_EQ(casillas,
              "7=ECABC;8=IG;9=B738/M;10=SDFWY/S;13=LEMD1030;"
              "15=N0450F350 CJN UN725 MAMES;16=LEBL0102;18=DOF/080115 REG/ECABC;"
              "19=E/0158 P/TBN;");
}

TEST(Briefing, PlanOaciSegunAeronaveYCabecera)
{
    using Cambio = std::function<void(Estado&, Cabecera&, DatosPlanOaci&)>;
    // A change to fresh copies of the fixtures and one whole line the resulting message must
    // contain.
    struct Caso {
        Cambio cambio;
        const char* linea;  // a line the message must hold
    };
    const Caso casos[] = {
        {[](Estado&, Cabecera&, DatosPlanOaci& d) { d.Alternativo = " LEVC "; }, "-LEBL0102 LEVC"},
        // never the departure unless it is the alternate given
        {[](Estado&, Cabecera&, DatosPlanOaci&) {}, "-LEBL0102"},
        {[](Estado&, Cabecera& c, DatosPlanOaci&) { c.Slot = ""; }, "-LEMD1000"},
        {[](Estado&, Cabecera& c, DatosPlanOaci&) { c.Slot = "2359"; }, "-LEMD2359"},
        {[](Estado&, Cabecera& c, DatosPlanOaci&) { c.Nivel = "95"; },
         "-N0450F095 CJN UN725 MAMES"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) { e.Aeronaves[0].Tas_Crucero = "95"; },
         "-N0095F350 CJN UN725 MAMES"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) { e.Ruta.clear(); }, "-N0450F350 DCT"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) {
             // Lower-case equipment and wake letter come out in upper case in boxes 9 and 10.
             e.Aeronaves[0].Equipo = "sdfgrwy/lb1";
             e.Aeronaves[0].Estela = "h";
         },
         "-B738/H-SDFGRWY/LB1"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) {
             // With MTOW 2450 the expected type box ends in /L and the equipment box reads S/C.
             e.Aeronaves[0].Tipo = "C172";
             e.Aeronaves[0].Mtow = "2450";
         },
         "-C172/L-S/C"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) {
             // With MTOW 875000 the expected wake letter is H.
             e.Aeronaves[0].Tipo = "B744";
             e.Aeronaves[0].Mtow = "875000";
         },
         "-B744/H-SDFWY/S"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) {
             // An empty MTOW still gives the M the expected line holds.
             e.Aeronaves[0].Tipo = "A320";
             e.Aeronaves[0].Mtow = "";
         },
         "-A320/M-SDFWY/S"},
        {[](Estado& e, Cabecera& c, DatosPlanOaci&) {
             // VFR turns the flight-rules letter into V, and the lower-case registration appears
             // without its dash and in upper case.
             c.VFR = true;
             e.Aeronaves[0].Matricula = "ec-abc";
         },
         "(FPL-ECABC-VG"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) { e.Aeronaves[0].Flw_Crucero = "0"; }, "-P/TBN)"},
        {[](Estado& e, Cabecera&, DatosPlanOaci&) { e.Aeronaves[0].Matricula = ""; },
         "-DOF/080115"},
    };
    // Every case starts from new fixtures so one case's change cannot leak into the next.
    for (const Caso& k : casos) {
        Estado e = EstadoEjemplo();
        Cabecera c = CabeceraEjemplo();
        DatosPlanOaci d = DatosEjemplo();
        k.cambio(e, c, d);
        const Briefing b = ComponerBriefing(e, c, d);
        // The trailing newline makes the match a whole line: "-LEBL0102" fails if an alternate
        // follows it, and "-DOF/080115" fails if REG/ follows it.
        EXPECT_NE(Unidas(b.Oaci.Mensaje).find(std::string(k.linea) + "\n"), std::string::npos)
            << k.linea << "\n"
            << Unidas(b.Oaci.Mensaje);
    }
}

TEST(Briefing, MensajeLargoPartidoEnLineasDe69)
{
    // Thirty legs give a route group longer than one 69-character line.
    const Briefing b = ComponerBriefing(EstadoTreintaTramos(), CabeceraEjemplo(), DatosEjemplo());
    std::string ruta;
    int lineasRuta = 0;
    bool enRuta = false;
    for (const std::string& l : b.Oaci.Mensaje) {
        EXPECT_LE(l.size(), 69u) << l;
        // The route group begins with the speed and level; its continuation lines have no leading
        // dash, and the next line that starts with one ends it.
        if (l.rfind("-N0450F350 ", 0) == 0) enRuta = true;
        else if (l.rfind("-", 0) == 0) enRuta = false;
        if (!enRuta) continue;
        // Joining with one space rebuilds the route, since the lines are split where spaces were.
        ruta += (ruta.empty() ? "" : " ") + l;
        ++lineasRuta;
    }
    EXPECT_EQ(ruta, "-N0450F350 " + b.Plan.RutaFPL);
    EXPECT_GE(lineasRuta, 2);
    // Besides the route lines the message has six others, as in the example: seven lines, one of
    // them the route.
    EXPECT_EQ(b.Oaci.Mensaje.size(), 6u + static_cast<size_t>(lineasRuta));
}

TEST(Briefing, FallosConLosMensajesDelInforme)
{
    using Cambio = std::function<void(Estado&, Cabecera&)>;
    // Changes that make the report itself fail.
    const Cambio casos[] = {
        [](Estado&, Cabecera& c) { c.Nivel = ""; },
        [](Estado&, Cabecera& c) { c.Aeronave = -1; },
        [](Estado& e, Cabecera&) { e.Aeronaves[0].Tas_App = "0"; },
        [](Estado&, Cabecera& c) { c.Carga = "mucha"; },
    };
    for (const Cambio& cambio : casos) {
        Estado e = EstadoEjemplo();
        Cabecera c = CabeceraEjemplo();
        cambio(e, c);
        std::string delInforme;
        try {
            InformePlanDeVuelo(e, c);
        } catch (const ErrorNavirox& x) {
            delInforme = x.what();
        }
        // Makes sure each change really breaks the report, so the comparison below is not between
        // two empty texts.
        ASSERT_FALSE(delInforme.empty());
        try {
            ComponerBriefing(e, c, DatosEjemplo());
            // Reached only if ComponerBriefing did not throw.
            ADD_FAILURE() << delInforme;
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(x.what(), delInforme);
        }
    }
    // What the message cannot hold.
    const std::pair<Cambio, const char*> propios[] = {
        {[](Estado&, Cabecera& c) { c.Slot = "2460"; },
         " El slot debe ser una hora HHMM (por ejemplo 1030)"},
        {[](Estado&, Cabecera& c) { c.Slot = "10:3"; },
         " El slot debe ser una hora HHMM (por ejemplo 1030)"},
        {[](Estado&, Cabecera& c) { c.Nivel = "1000"; },
         " El nivel de vuelo no cabe en el plan OACI (FL000 a FL999)"},
        {[](Estado&, Cabecera& c) { c.Nivel = "-10"; },
         " El nivel de vuelo no cabe en el plan OACI (FL000 a FL999)"},
        {[](Estado& e, Cabecera&) { e.Aeronaves[0].Tas_Crucero = "10000"; },
         " La velocidad de crucero no cabe en el plan OACI (0 a 9999 nudos)"},
    };
    for (const auto& [cambio, mensaje] : propios) {
        Estado e = EstadoEjemplo();
        Cabecera c = CabeceraEjemplo();
        cambio(e, c);
        try {
            ComponerBriefing(e, c, DatosEjemplo());
            ADD_FAILURE() << mensaje;
        } catch (const ErrorNavirox& x) {
            EXPECT_EQ(x.what(), std::string(mensaje));
        }
    }
}

TEST(Briefing, HorasMinutosYFecha)
{
    // Negative minutes keep the sign in front of hours and minutes: -75 is 1 h 15 min, so "-1:15".
    const std::pair<int64_t, const char*> casos[] = {
        {62, "1:02"}, {5, "0:05"}, {0, "0:00"}, {600, "10:00"}, {-19, "-0:19"}, {-75, "-1:15"}};
    for (const auto& [min, texto] : casos) EXPECT_EQ(HorasMinutos(min), texto) << min;
    // Today's date depends on the clock, so only its ranges are checked.
    const FechaVuelo hoy = FechaHoyUtc();
    EXPECT_GE(hoy.Anio, 2024);
    EXPECT_GE(hoy.Mes, 1);
    EXPECT_LE(hoy.Mes, 12);
    EXPECT_GE(hoy.Dia, 1);
    EXPECT_LE(hoy.Dia, 31);
}
