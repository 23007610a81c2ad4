#pragma once
// NOTICE.txt of a data folder: the source and licence of every navigation
// file in it. An import that brings only some of the files keeps what the
// folder's notice said of the others.
#include <string>
#include <vector>

// The notice of the folder after an import: `nuevo` is the import's own
// notice (of the files in `importados`), `viejo` the folder's notice before
// it (empty when there was none) and `quedan` the navigation files of the
// folder that the import leaves as they were. Each of those keeps its
// entries of an earlier import's notice; a notice of another form is kept
// whole at the end for them; a file nothing tells of is listed as of an
// unknown source. `nuevo` and the result are UTF-8; `viejo` may be
// Windows-1252 (notices written before they were UTF-8).
std::string MezclarAviso(const std::string& nuevo, const std::string& viejo,
                         const std::vector<std::string>& importados,
                         const std::vector<std::string>& quedan);
