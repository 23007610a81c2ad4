#pragma once
// What a navigation database folder holds, as the change of its files and
// its loading both name them.

// The five navigation files of a database folder, in the order they are
// loaded (and listed wherever they are listed).
inline constexpr const char* kArchivoAeropuertos = "airports.txt";
inline constexpr const char* kArchivoRadioayudas = "navaids.txt";
inline constexpr const char* kArchivoFijos = "waypoints.txt";
inline constexpr const char* kArchivoPoblaciones = "pueblos.txt";
inline constexpr const char* kArchivoAerovias = "ats.txt";
inline constexpr const char* kArchivosNavegacion[] = {
    kArchivoAeropuertos, kArchivoRadioayudas, kArchivoFijos, kArchivoPoblaciones, kArchivoAerovias};

// The notice of the sources and licences beside them, replaced with them.
inline constexpr const char* kArchivoAviso = "NOTICE.txt";
