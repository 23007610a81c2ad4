#pragma once
// Changes to the route rows: append a chosen point, move a point up or down,
// delete a row. Positions count from 0; a position without a row, or a move
// past either end, changes nothing and answers false.
#include "core/Estado.h"

// New last row: the seven texts of the point and an empty "ATS".
void AgregarPunto(Estado& e, const PuntoRuta& p);

// Exchange the first seven texts of rows i-1 and i (or i and i+1); each
// "ATS" text stays at its position, since it names the leg leaving it.
bool SubirPunto(Estado& e, int i);
bool BajarPunto(Estado& e, int i);

bool EliminarPunto(Estado& e, int i);
