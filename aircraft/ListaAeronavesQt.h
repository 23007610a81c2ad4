#pragma once
// The main window's aircraft list, filled from the aircraft table.
#include "core/Estado.h"

class QComboBox;

// Empties the list and adds the name of every aircraft in row order, so that
// list position p is table row p + 1. No entry is chosen afterwards; a caller
// that wants one kept chooses it again.
void LlenarListaAeronaves(QComboBox& lista, const Estado& e);
