#pragma once
// Routes pasted as text from a dispatcher, a network's flight plan or a
// chart, such as "LEMD/36L N0450F350 DCT CJN UL150 ASTRO DCT LEBL", read into
// route rows and header changes.
//
// Elements, separated by blanks, capitals ignored:
// - the first and the last element are the departure and destination when
//   they name an airport; a time of 4 or 6 digits (glued on, or as the next
//   element) is ignored, a runway after "/" (27R, RW27R) is kept;
// - "DCT", "SID" and "STAR" are ignored;
// - the first speed and level group (N0450F350, M082F330, K0800S1260,
//   N0120A045, N0450FL350 as the report's message writes it) gives the
//   cruising level in hundreds of feet; an altitude (A045, metric M0150) or
//   VFR there makes the flight VFR; metric levels are turned into hundreds of
//   feet. Later groups are level changes along the route;
// - POINT/N0450F350 is the point, then the group;
// - a point by identifier among the beacons and fixes (in a VFR flight the
//   towns first, by whole name or route identifier, blanks written as "_");
//   of several candidates the one nearest the previous point is taken;
// - AIRWAY EXIT: the airway's points from the previous point to the exit, in
//   either direction, with the airway's name in "ATS" as the airway button
//   writes it;
// - coordinates 40N003W, 4030N00340W or 403012N0034018W: a point by
//   coordinates whose identifier and name are that text, so that copying the
//   route gives it back as other programs read it;
// - the first and the last element of the route proper may name a published
//   departure or arrival (MID1G, CJN2T, BIBA9W: two to six letters, a digit,
//   perhaps a letter) when they are no point or airway of the database.
#include "core/Estado.h"
#include "route/BuscaPuntos.h"
#include "route/InsercionAerovia.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// More elements than any real route has are refused whole, so that a huge
// paste cannot keep the program searching the tables for long.
inline constexpr size_t kMaxElementosRuta = 400;

struct FalloRuta {
    enum Motivo { Desconocido, AeroviaNoEnlaza, Demasiados } Tipo = Desconocido;
    std::string Elemento;      // the element as written, or the airway
    std::string Desde, Hasta;  // airway: previous point and exit
    bool operator==(const FalloRuta&) const = default;
};

struct RutaLeida {
    std::vector<FilaRuta> Filas;                        // rows to append, in order
    std::optional<RegistroAeropuerto> Salida, Destino;  // airports named by the text
    std::optional<std::string> Nivel;  // level of the first group, hundreds of feet
    bool VFR = false;                  // the first group is an altitude or VFR
    // Level changes of the later groups, by position in Filas, as
    // Estado::NivelesRuta keeps them.
    std::vector<std::string> Niveles;
    ProcedimientosVuelo Procedimientos;  // runways after the airports, SID and STAR
    std::vector<FalloRuta> Fallos;
};

// Reads the text against the database. The flight is VFR for the point
// search when the header says so or an altitude came before. Changes
// nothing; throws only ErrorConversion for a database coordinate that is not
// a number.
RutaLeida LeerTextoRuta(const Estado& e, const Cabecera& c, std::string_view texto);

// One Spanish message that lists every unknown element and every airway that
// does not join the previous point; empty when nothing failed.
std::string MensajeFallosRuta(const std::vector<FalloRuta>& fallos);

// Whether a name is well formed as a published procedure's (MID1G, BIBA9W).
bool EsNombreProcedimiento(std::string_view nombre);
// A runway as written after an airport (27R, 9, RW27R) in the form "27R" or
// "09"; nothing when it is no runway.
std::optional<std::string> PistaDeTexto(std::string_view texto);

// The question to ask before a text whose airports are not the flight's is
// added, naming both pairs; nothing when every airport the text names is the
// header's or the header's field is empty.
std::optional<std::string> PreguntaAeropuertosRuta(const RutaLeida& r, const Cabecera& c);

// Appends the rows; the departure and destination go into the header only
// when its field is empty. The first group's level (and VFR) applies only
// to a header without a level; the later groups' changes are kept with the
// rows. Runways and procedures are kept when their airport is the flight's
// (a departure procedure without a departure in the text only at the start
// of an empty route).
void AplicarRutaLeida(const RutaLeida& r, Estado& e, Cabecera& c);

// The route written back as text. The three texts of the rows as the flight
// plan report writes them: item 15 of the ICAO message ("CJN UN725 MAMES")
// and the dotted route, split after 49 characters.
struct TextosRuta {
    std::string RutaFPL, PlanLinea1, PlanLinea2;
};
TextosRuta TextosDeRuta(const std::vector<FilaRuta>& ruta);

// The route as item 15 of the ICAO message writes it ("CJN UN725 MAMES"),
// for "Copiar ruta": a pilot files it on a network, and the route import
// reads it back.
std::string RutaParaCopiar(const Estado& e);

// The stretch "AIRWAY EXIT" after point `desde` on one airway row's points,
// as the reader takes it: the first point named `desde`, then the first
// point named `salida` after it, else the nearest one before it. The
// positions of both; nothing when the row does not hold them.
std::optional<std::pair<size_t, size_t>> TramoDeTexto(const std::vector<PuntoAerovia>& pts,
                                                      std::string_view desde,
                                                      std::string_view salida);
