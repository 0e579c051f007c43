#pragma once
// The settings file "manage.txt": 18 positional lines, one setting each, in
// the order of MANAGE_DEFAULTS. Every reader and writer of the file goes
// through these functions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr std::size_t MANAGE_LINE_COUNT = 18;

// Lines 1 to 18 of the file as text, each reached by its line number.
class ManageLines {
  public:
    std::string& line(std::size_t number) { return lines_[number - 1]; }
    const std::string& line(std::size_t number) const { return lines_[number - 1]; }

    bool operator==(const ManageLines&) const = default;

  private:
    std::array<std::string, MANAGE_LINE_COUNT> lines_;
};

// Lines 1 to 18 as the defaults.
ManageLines manageDefaults();

// One reading of the settings file.
struct ManageFile {
    std::string path;  // the file read
    ManageLines lines;
    // False when the file cannot be opened (missing, or a folder); `lines`
    // are then the lines given.
    bool opened = false;
    // The reading ended at the file's end or after line 18 rather than at an
    // over-long line or a read error.
    bool whole = false;
};

// Reads lines 1 to 18 of the file at `path` over `earlier`. Reading stops at
// the end of the file or at a line of 384 bytes or more, which is not taken;
// lines not read keep their values in `earlier`.
ManageFile readManageLines(const std::string& path, const ManageLines& earlier);

// Writes lines 1 to 18, each followed by a line end. The new file is written
// beside the old one and renamed into place, so a failed write leaves the old
// settings whole. False when it cannot be written.
bool writeManageLines(const std::string& path, const ManageLines& lines);

// A flag line is off only when it is exactly "0".
bool manageFlag(const std::string& line);

// A number line, read by toInt: 0 when it does not begin with a number.
std::int32_t manageNumber(const std::string& line);

// The path of "manage.txt" in `directory`: right after the root when the
// directory is a root ("/manage.txt"), else directory, separator and name.
// An empty directory gives the bare name.
std::string manageFilePath(const std::string& directory);
