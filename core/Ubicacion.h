#pragma once
// Where the program finds its database and its aircraft file. Run from a
// folder it can write to that holds the database (the build folder, an
// unpacked archive), everything lives beside the executable. Installed, the
// executable's folder is not the place: the database comes from the per-user
// data folder when that holds one (an imported world database), else from
// the installed share folder; the aircraft file is the user's own copy.
#include <string>
#include <vector>

struct CarpetasPrograma {
    std::string Ejecutable;             // the executable's folder
    bool EjecutableEscribible = false;  // a file can be created there
    std::string DatosUsuario;           // per-user data folder; may not exist yet, may be empty
    std::string Instalada;              // the installed share folder with the sample database
};

struct UbicacionDatos {
    std::string CarpetaDatos;        // navigation database folder, ending with a separator
    std::string ArchivoAeronaves;    // full name of aeronaves.pln, read at start and rewritten
    bool Portable = false;           // everything beside the executable
    bool AeronavesCopiadas = false;  // this start made the user's copy of aeronaves.pln
    // For the user, when not empty: a folder that holds part of a database
    // and was passed over for lack of the rest (Windows-1252).
    std::string Aviso;
};

// The five navigation files are all in `carpeta`.
bool TieneBaseDatos(const std::string& carpeta);

// The navigation files `carpeta` lacks, in loading order.
std::vector<std::string> ArchivosQueFaltan(const std::string& carpeta);

// Chooses the folders and, installed, copies the installed aeronaves.pln to
// the per-user folder (created when missing) when that has none yet. A file
// already there is never replaced, so an upgrade keeps the user's aircraft.
// When the copy cannot be made the installed file is read instead; the
// aircraft dialogs then report that it cannot be written. An import a crash
// cut short in the folder beside the executable or the user's one is
// resolved first; one of them that holds only some of the files is passed
// over and named in Aviso.
UbicacionDatos ResolverUbicacion(const CarpetasPrograma& c);

// The installed share folder of an executable in the installed bin folder.
std::string CarpetaInstalada(const std::string& carpetaEjecutable);

// ResolverUbicacion for this process: the executable's folder as given, its
// writability tried, the per-user folder of CarpetaDatosUsuario() and the
// installed folder of CarpetaInstalada().
UbicacionDatos UbicacionPrograma(const std::string& carpetaEjecutable);
