#pragma once
// Glyphs of the two aircraft buttons beside the aircraft list, drawn in code.
#include <QIcon>

// A sheet being written on, with a pencil across it ("Editar datos de aeronave").
QIcon IconoEditarAeronave();
// A new blank sheet with its corner folded ("Anadir nueva aeronave").
QIcon IconoNuevaAeronave();
