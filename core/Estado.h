#pragma once
// The state shared by the main window, its dialogs and the data routines.
// One object lives for the whole run; whoever needs it gets it by reference.
#include "core/Tabla.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Departure or destination airport: identifier, name, latitude and longitude
// in display form, elevation in feet as text.
struct RegistroAeropuerto {
    std::string Ident, Nombre, Latitud, Longitud, Elevacion;
    bool operator==(const RegistroAeropuerto&) const = default;
};

// One route row: eight texts in the column order of the route list.
namespace ColRuta {
enum { Ident = 0, Tipo, Nombre, Freq, Latitud, Longitud, Reg, ATS };
}
using FilaRuta = std::array<std::string, 8>;
// A point handed over by a dialog: the first seven texts of a row.
using PuntoRuta = std::array<std::string, 7>;

// Runways and published procedures named for the flight by a route text or
// a plan from another planner. There is no procedure data: the names are
// only carried into the simulator plans, which know them. Runways as "27R".
struct ProcedimientosVuelo {
    std::string PistaSalida, Sid, Star, PistaDestino;
    bool Vacio() const
    {
        return PistaSalida.empty() && Sid.empty() && Star.empty() && PistaDestino.empty();
    }
    bool operator==(const ProcedimientosVuelo&) const = default;
};

// One aircraft of the performance file; every value is the text read or typed.
struct Aeronave {
    std::string Identificacion, Tas_Ascenso, Tas_Crucero, Tas_Descenso, Tas_App, Flw_Ascenso,
        Flw_Crucero, Flw_Descenso, Flw_App, Fpm_Ascenso, Fpm_Descenso, Matricula, Tipo, Mtow, Dow,
        Mlw, Reserva;
    // Items 10 and 9 of the ICAO flight plan: equipment ("SDFGW/S") and wake
    // turbulence category (L, M, H or J). Written to the file only when set;
    // empty, the flight plan takes a default (plan/PlanOaci.h).
    std::string Equipo, Estela;
    bool operator==(const Aeronave&) const = default;
};
constexpr int32_t kCapacidadAeronaves = 500;

// The flight header as typed in the main window's fields.
struct Cabecera {
    std::string ApSalida;    // "Apt. Salida"
    std::string ApDestino;   // "Apt. Destino"
    std::string Nivel;       // "Nivel de vuelo", in hundreds of feet
    std::string Carga;       // "Carga de Pago", in pounds
    std::string AltitudFix;  // "Altitud ultimo Fix", in feet
    std::string SSR;         // "SSR"
    std::string Slot;        // "Slot"
    bool VFR = false;        // "VFR" chosen; otherwise IFR
    int Aeronave = -1;       // position in the aircraft list, -1 when none is chosen
    bool operator==(const Cabecera&) const = default;
};

struct Estado {
    std::string TextoVersion;
    std::string Airac, AiracDetalle;
    std::string CarpetaDatos;  // ends with the path separator
    // aeronaves.pln: in CarpetaDatos, or the user's own copy when installed.
    std::string ArchivoAeronaves;
    // Installed, the window title names CarpetaDatos, which is then not the
    // executable's folder.
    bool TituloConCarpeta = false;

    TablaTexto Aeropuertos{5};
    TablaTexto Radioayudas{7};
    TablaTexto Poblaciones{3};
    TablaTexto Aerovias{4};
    std::vector<Aeronave> Aeronaves;  // row r of the table is Aeronaves[r - 1]

    RegistroAeropuerto Salida, Destino;

    // The route, in display order. The last row's position is UltimaFila().
    std::vector<FilaRuta> Ruta;
    int32_t UltimaFila() const { return static_cast<int32_t>(Ruta.size()) - 1; }
    // Level changes along the route (hundreds of feet): entry i is the level
    // flown from row i on, empty where the level does not change. It may be
    // shorter than Ruta (rows without an entry change nothing); the moves and
    // deletions of the route keep it beside its rows. The header's level
    // stays the cruise level of the flight; these only give the simulator
    // plans their altitudes.
    std::vector<std::string> NivelesRuta;
    ProcedimientosVuelo Procedimientos;

    // Map layers and view, in hundredths of a degree. CapaMapa is the world
    // (land, water, coasts, borders) under the other layers.
    bool CapaAPT = false, CapaVOR = false, CapaNDB = false, CapaFIX = false, CapaPOB = false;
    bool CapaMapa = false;
    int32_t MapaZoom = 0, MapaDesplX = 0, MapaDesplY = 0;
};
