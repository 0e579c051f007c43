#pragma once
// The list of temporary files: the names of the output files of earlier runs,
// found by name patterns in the current directory, one bare name a line in
// "remove_e.txt". Deleting them is the caller's next step.

#include <string>
#include <vector>

inline constexpr const char* REMOVE_LIST_FILE = "remove_e.txt";
// What "error.txt" holds when the list cannot be written.
inline constexpr const char* REMOVE_LIST_ERROR = "ofstream remove_e(REMOVE_ERROR_TEXT)";

// dorv's table: "err*.txt", "who*.csv", "who*.txt", and "*.new~" for what a
// killed run left beside the files it replaces.
bool listTemporaryFiles();

// Any table: patterns in order, stopping at the first empty one and after
// at most 8; within a pattern, names in the order the listing gives them.
// A name holding a line break is left out, since one line is one name. False,
// with REMOVE_LIST_ERROR written to "error.txt", when the list cannot be
// written.
bool listTemporaryFiles(const std::vector<std::string>& patterns);
