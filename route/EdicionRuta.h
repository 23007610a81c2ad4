#pragma once
// Changes to the route rows: append a chosen point, move a point up or down,
// delete a row. Positions count from 0; a position without a row, or a move
// past either end, changes nothing and answers false.
#include "core/Estado.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// New last row: the seven texts of the point and an empty "ATS".
void AgregarPunto(Estado& e, const PuntoRuta& p);

// Exchange the first seven texts of rows i-1 and i (or i and i+1), and their
// level changes; each "ATS" text stays at its position, since it names the
// leg leaving it.
bool SubirPunto(Estado& e, int i);
bool BajarPunto(Estado& e, int i);

// Deletes row i and its level change.
bool EliminarPunto(Estado& e, int i);

// Whether the leg from `desde` to `hasta` can be flown on the airway that
// `desde` names in "ATS": some airway row of that name (its first five
// characters, blanks trimmed) lists both points, each by identifier and
// latitude, in either order, since airways are stored once and flown both
// ways. An empty "ATS" never is.
bool TramoEnAerovia(const TablaTexto& aerovias, const FilaRuta& desde, const FilaRuta& hasta);

// The airway rows by their name as "ATS" holds it (the first five
// characters, blanks trimmed), made once for a whole route, so that each leg
// looks at the rows of its own airway and not at the whole table.
class AeroviasPorNombre {
public:
    explicit AeroviasPorNombre(const TablaTexto& aerovias);
    // The rows of that name, in table order.
    std::span<const int32_t> Filas(std::string_view nombre) const;

private:
    std::vector<std::pair<std::string, int32_t>> filas_;  // sorted by name, then row
    std::vector<int32_t> soloFilas_;                      // the rows in that order
};

// TramoEnAerovia through the index of the same table.
bool TramoEnAerovia(const TablaTexto& aerovias, const AeroviasPorNombre& indice,
                    const FilaRuta& desde, const FilaRuta& hasta);

// Clears the "ATS" of row i when its leg to the next row is not on that
// airway (the last row has no leg). Rows out of range are left alone.
void RevisarAerovia(Estado& e, int i);

// Moves the point of row i one place up (paso -1) or down (paso +1): the two
// rows exchange their first seven texts and their level changes, the "ATS"
// texts stay at their positions, and every row whose leg changed keeps its
// airway only when the leg is still on it. Answers the point's new position,
// for the selection to follow it; nothing when it cannot move.
std::optional<int> MoverPunto(Estado& e, int i, int paso);

// Deletes row i with its level change; the row before keeps its airway only
// when its new leg is still on it. False when there is no row i.
bool QuitarPunto(Estado& e, int i);
