#pragma once
// Removal of the temporary files of earlier runs, as listed one bare name a
// line in "remove_e.txt" by listTemporaryFiles.

#include <string>
#include <vector>

// The names that dorv never deletes, whatever the list holds.
inline constexpr const char* KEPT_BOARD_TEXT = "who.txt";
inline constexpr const char* KEPT_TABULATE_TEXT = "tabulate.txt";

// Deletes every file named in "remove_e.txt" whose whole name has a shape the
// programs write (isTemporaryName), except the names in `keptNames`
// (compared exactly, whole line) and the file that `keptFile` names, however
// it is spelled (the board text a run is about to read). Only bare names are taken: a line holding
// "/" or "\" names no file of the current directory and is passed over, as is
// an empty line. The list is read through a 256-byte line buffer: a line that
// does not fit ends the reading. False when the list cannot be opened; a file
// that cannot be deleted is passed over silently.
bool removeListedFiles(const std::vector<std::string>& keptNames,
                       const std::string& keptFile = std::string());

// dorv's form: keeps "who.txt" and "tabulate.txt".
bool removeListedFiles();
