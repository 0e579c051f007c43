#pragma once
// The temporary files: the output files of earlier runs, found by name
// patterns in the current directory, listed one bare name a line in
// "remove_e.txt", and deleted from that list at the start of dorv and tarvik.

#include <string>
#include <vector>

#include "board/texts.h"

// What "error.txt" holds when the list cannot be written.
inline constexpr const char* REMOVE_LIST_ERROR =
    userMessage("ofstream remove_e(REMOVE_ERROR_TEXT)");

// dorv's table: "err*.txt", "who*.csv", "who*.txt", and "*.new~" for what a
// killed run left beside the files it replaces.
bool listTemporaryFiles();

// Any table: patterns in order, stopping at the first empty one and after
// at most 8; within a pattern, names in the order the listing gives them.
// A name holding a line break is left out, since one line is one name. False,
// with REMOVE_LIST_ERROR written to "error.txt", when the list cannot be
// written.
bool listTemporaryFiles(const std::vector<std::string>& patterns);

// Deletes every file named in "remove_e.txt" whose whole name has a shape the
// programs write (isTemporaryName), except the names in `keptNames`
// (compared exactly, whole line) and the file that `keptFile` names, however
// it is spelled (the board text a run is about to read). Only bare names are
// taken: a line holding "/" or "\" names no file of the current directory and
// is passed over, as is an empty line. The list is read through a 256-byte
// line buffer: a line that does not fit ends the reading. False when the list
// cannot be opened; a file that cannot be deleted is passed over silently.
bool removeListedFiles(const std::vector<std::string>& keptNames,
                       const std::string& keptFile = std::string());

// The start of a program: lists the files (dorv's table, or `patterns`),
// then deletes them but "who.txt", "tabulate.txt" and `keptFile`. A list that
// cannot be written deletes nothing: an old one names files of another time.
void removeTemporaryFiles(const std::string& keptFile);
void removeTemporaryFiles(const std::vector<std::string>& patterns, const std::string& keptFile);
