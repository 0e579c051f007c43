#pragma once
// The settings file "manage.txt": 18 positional lines, one setting each, in
// the order of MANAGE_DEFAULTS. Every reader and writer of the file goes
// through these functions.

#include <array>
#include <cstdint>
#include <string>

// Entry 0 is free for the file's name; entries 1 to 18 are the lines.
using ManageLines = std::array<std::string, 19>;

// Entry 0 empty, entries 1 to 18 the defaults.
ManageLines manageDefaults();

// Reads lines 1 to 18 into entries 1 to 18. Reading stops at the end of the
// file or at a line of 384 bytes or more, which is not taken; entries not
// read keep their values. False, with `lines` untouched, when the file cannot
// be opened (missing, or a folder).
bool readManageLines(const std::string& path, ManageLines& lines);
// The same; `whole` tells whether the reading ended at the file's end or
// after line 18 rather than at an over-long line or a read error.
bool readManageLines(const std::string& path, ManageLines& lines, bool& whole);

// Writes entries 1 to 18, each followed by a line end. The new file is
// written beside the old one and renamed into place, so a failed write leaves
// the old settings whole. False when it cannot be written.
bool writeManageLines(const std::string& path, const ManageLines& lines);

// A flag line is off only when it is exactly "0".
bool manageFlag(const std::string& line);

// A number line, read by toInt: 0 when it does not begin with a number.
std::int32_t manageNumber(const std::string& line);

// The path of "manage.txt" in `directory`: right after the root when the
// directory is a root ("/manage.txt"), else directory, separator and name.
// An empty directory gives the bare name.
std::string manageFilePath(const std::string& directory);
