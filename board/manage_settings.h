#pragma once
// The settings of "manage.txt" as one value: names as text, numbers by toInt,
// flags off only when the line is exactly "0". Every holder of the settings
// (the batch run, a run's configuration, an option line, the window) keeps one
// of these; the defaults are those of MANAGE_DEFAULTS.

#include <cstddef>
#include <cstdint>
#include <string>

#include "board/manage_file.h"
#include "board/settings.h"

namespace manage_defaults {

// The default of a flag line.
constexpr bool flag(std::size_t line) { return MANAGE_DEFAULTS[line] != OFF_TEXT; }

// The default of a number line; the defaults are plain decimal digits.
constexpr std::int32_t number(std::size_t line) {
    std::int32_t value = 0;
    for (const char c : MANAGE_DEFAULTS[line]) value = value * 10 + (c - '0');
    return value;
}

}  // namespace manage_defaults

struct ManageSettings {
    std::string whoFile{MANAGE_DEFAULTS[1]};                // line 1
    std::string excludeFile{MANAGE_DEFAULTS[2]};            // line 2
    std::int32_t countMode = manage_defaults::number(3);    // line 3
    bool freeAsStars = manage_defaults::flag(4);            // line 4
    bool keepDrawLine = manage_defaults::flag(5);           // line 5
    bool keepDateLines = manage_defaults::flag(6);          // line 6
    bool preedit = manage_defaults::flag(7);                // line 7
    std::int32_t csvRows = manage_defaults::number(8);      // line 8
    bool serialNames = manage_defaults::flag(9);            // line 9
    bool tripletPass = manage_defaults::flag(10);           // line 10
    bool overwrite = manage_defaults::flag(11);             // line 11
    bool autoEditWho = manage_defaults::flag(12);           // line 12
    std::int32_t cornerMode = manage_defaults::number(13);  // line 13
    std::int32_t csvLeft = manage_defaults::number(14);     // line 14
    std::int32_t csvTop = manage_defaults::number(15);      // line 15
    std::int32_t csvWidth = manage_defaults::number(16);    // line 16
    std::int32_t csvHeight = manage_defaults::number(17);   // line 17
    bool csvGeometryBox = manage_defaults::flag(18);        // line 18

    bool operator==(const ManageSettings&) const = default;
};

// Lines 1 to 18 as values.
ManageSettings manageSettings(const ManageLines& lines);

// The values as lines 1 to 18, for a writer of the file:
// numbers in decimal, flags "1" or "0".
ManageLines manageLines(const ManageSettings& settings);

// Who publishes: the two differ in a few lines (see the table in the source).
enum class SettingsSource {
    settingsFile,  // the batch run and a run's configuration
    optionLine,    // an option line
};

// Copies the settings into SharedSettings and sets `changed`. Which lines each
// source publishes is one table: line 12 (the automatic edit) only from an
// option line, lines 14 to 17 (the CSV dialog's geometry) only from the file.
void publishManageSettings(const ManageSettings& settings, SettingsSource source);
