#pragma once
// A set of files of a folder replaced all at once, as an import replaces the
// navigation database: whenever the process dies, the folder holds wholly
// the old files or, once the change is resolved, wholly the new ones.
//
// How: the new files are written into a change folder inside the folder
// itself (so that every move into place is a rename on one disk), each
// flushed to the disk. Then a list of their names is put beside them in one
// rename: from that moment the change is decided. Each old file steps aside
// into the change folder and its new one takes its name. Only when every
// new file is in place are the old ones and the change folder removed. A
// change cut short before its list is undone by removing the change folder;
// one with its list is carried to its end; a change being undone (a move
// failed) carries an undo mark and is undone to its end. Whoever opens the
// folder next, to read or to write, resolves it first.
#include "os/Archivos.h"
#include "os/Bloqueo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one writer of a folder's files at a time.
class EscrituraCarpeta {
public:
    // Takes the folder's lock without waiting: when another process holds
    // it, or it cannot be taken for any other reason (the lock file cannot
    // be made, the disk has no locks), throws ErrorArchivo saying so and
    // naming the lock file. Then resolves a change that a dead process left;
    // a change folder, list or name that no change of ours leaves (a link,
    // a name outside the database's files, a list too large or not a file,
    // a file whose only copy would be lost) is refused, untouched, with the
    // entry named. The folder must exist.
    EscrituraCarpeta(const std::string& carpeta, const Disco& disco = DiscoLocal());

    // Puts the files (bare name, whole text; only the database's five files
    // and NOTICE.txt) into the folder at once; other files of the folder stay. On a failure the folder is left as it was
    // and ErrorArchivo is thrown; should the undo itself fail, the next one
    // to open the folder finishes it.
    void Reemplazar(const std::vector<std::pair<std::string, std::string>>& archivos);

    // The folder with its trailing separator.
    const std::string& Carpeta() const { return carpeta_; }

private:
    std::string carpeta_;
    const Disco& disco_;
    Bloqueo bloqueo_;
};

// Held by a reader of a folder's database while it reads: a writer at work
// is waited for, a change a dead one left is resolved first, and no change
// starts until the reader is done. The lock file is created when missing; a
// folder where it cannot be (read-only) is read without the lock, and the
// reader then checks the files' identity around its load (IdentidadBase). A
// change that cannot be resolved, or that holds anything a change of ours
// does not leave, throws ErrorArchivo and is not touched.
class LecturaCarpeta {
public:
    explicit LecturaCarpeta(const std::string& carpeta, const Disco& disco = DiscoLocal());
    // Whether the lock is held: no writer can change the files meanwhile.
    bool Bloqueada() const { return bloqueo_.Tomado(); }

private:
    Bloqueo bloqueo_;
};

// Resolves a change that a dead process left in `carpeta`, waiting for a
// writer at work there; true when the folder is left without one.
bool ResolverCarpeta(const std::string& carpeta, const Disco& disco = DiscoLocal());

// A line of a change's list: a file of the database, and whether the folder
// had a file of that name before.
struct EntradaListaCambio {
    std::string Nombre;
    bool Habia = false;
};
// The list's text ("1 airports.txt" a line, CR LF), read as a change reads
// it: a name that is not one of the database's files (a path, another file,
// a name twice), a line of another form or a list over 4 KiB throws
// ErrorNavirox saying what is wrong.
std::vector<EntradaListaCambio> LeerListaCambio(std::string_view texto);

// What tells whether a database's files were replaced during a load made
// without the lock: each file's identity, size and time of change.
std::vector<long long> IdentidadBase(const std::string& carpeta);

