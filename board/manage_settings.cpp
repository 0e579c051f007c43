/*
 * Converts the numbered lines of "manage.txt" into a ManageSettings value and back, and copies
 * such a value into SharedSettings. Three tables, one for each member type, tie a line number to a
 * ManageSettings member and a DORV_CODE member through pointers to members, and carry one publish
 * flag for each source. All three functions walk the same tables, so a new line takes one table
 * entry, and the static_assert checks the entry count against MANAGE_LINE_COUNT. A value read from
 * lines and written back gives the same value again, though not always the same text.
 */
#include "board/manage_settings.h"

#include <array>

namespace {

// One settings line: its number, its member and its field of SharedSettings,
// and which sources publish it.
template <typename T>
struct Line {
    // The line number handed to ManageLines::line, the same index MANAGE_DEFAULTS uses for that
    // line's default.
    std::size_t number;
    // Applied as settings.*setting, so one loop body reaches a different member for each entry.
    T ManageSettings::*setting;
    T DORV_CODE::*shared;
    // Whether a settingsFile publish copies this line; fromOptionLine does the same for an option
    // line.
    bool fromSettingsFile;
    bool fromOptionLine;
};

// clang-format off
constexpr std::array TEXT_LINES = {
    Line<std::string>{1, &ManageSettings::whoFile, &DORV_CODE::whoFile, true, true},
    Line<std::string>{2, &ManageSettings::excludeFile, &DORV_CODE::excludeFile, true, true},
};
// The entries need not be in line order, because each line is addressed by its number and maps to
// its own fields.
constexpr std::array NUMBER_LINES = {
    Line<std::int32_t>{3, &ManageSettings::countMode, &DORV_CODE::countMode, true, true},
    Line<std::int32_t>{8, &ManageSettings::csvRows, &DORV_CODE::csvRows, true, true},
    Line<std::int32_t>{13, &ManageSettings::cornerMode, &DORV_CODE::cornerMode, true, true},
    Line<std::int32_t>{14, &ManageSettings::csvLeft, &DORV_CODE::csvLeft, true, false},
    Line<std::int32_t>{15, &ManageSettings::csvTop, &DORV_CODE::csvTop, true, false},
    Line<std::int32_t>{16, &ManageSettings::csvWidth, &DORV_CODE::csvWidth, true, false},
    Line<std::int32_t>{17, &ManageSettings::csvHeight, &DORV_CODE::csvHeight, true, false},
};
constexpr std::array FLAG_LINES = {
    Line<bool>{4, &ManageSettings::freeAsStars, &DORV_CODE::freeAsStars, true, true},
    Line<bool>{5, &ManageSettings::keepDrawLine, &DORV_CODE::keepDrawLine, true, true},
    Line<bool>{6, &ManageSettings::keepDateLines, &DORV_CODE::keepDateLines, true, true},
    Line<bool>{7, &ManageSettings::preedit, &DORV_CODE::preedit, true, true},
    Line<bool>{9, &ManageSettings::serialNames, &DORV_CODE::serialNames, true, true},
    Line<bool>{10, &ManageSettings::tripletPass, &DORV_CODE::tripletPass, true, true},
    Line<bool>{11, &ManageSettings::overwrite, &DORV_CODE::overwrite, true, true},
    Line<bool>{12, &ManageSettings::autoEditWho, &DORV_CODE::autoEditWho, false, true},
    Line<bool>{18, &ManageSettings::csvGeometryBox, &DORV_CODE::csvGeometryBox, true, true},
};
// clang-format on

static_assert(TEXT_LINES.size() + NUMBER_LINES.size() + FLAG_LINES.size() == MANAGE_LINE_COUNT);

}  // namespace

// Every member starts at its default and is then overwritten from its line, so a member left out
// of the tables would keep its default.
ManageSettings manageSettings(const ManageLines& lines) {
    ManageSettings settings;
    // Text lines are taken verbatim, with no trimming.
    for (const auto& line : TEXT_LINES) settings.*line.setting = lines.line(line.number);
    for (const auto& line : NUMBER_LINES)
        settings.*line.setting = manageNumber(lines.line(line.number));
    for (const auto& line : FLAG_LINES)
        settings.*line.setting = manageFlag(lines.line(line.number));
    return settings;
}

// A flag is written as "1" or OFF_TEXT, so a line that was read from "yes" is written back as "1".
ManageLines manageLines(const ManageSettings& settings) {
    ManageLines lines;
    for (const auto& line : TEXT_LINES) lines.line(line.number) = settings.*line.setting;
    for (const auto& line : NUMBER_LINES)
        lines.line(line.number) = std::to_string(settings.*line.setting);
    // Moved in whole: GCC 12 warns (-Wrestrict) wrongly on assigning a C string.
    for (const auto& line : FLAG_LINES)
        lines.line(line.number) = std::string(settings.*line.setting ? "1" : OFF_TEXT);
    return lines;
}

// The lambda is generic so that one body serves Line<std::string>, Line<std::int32_t> and
// Line<bool>.
void publishManageSettings(const ManageSettings& settings, SettingsSource source) {
    // A reference, so the copies go straight into the global record.
    DORV_CODE& shared = SharedSettings;
    const auto publish = [&](const auto& line) {
        const bool published =
            source == SettingsSource::settingsFile ? line.fromSettingsFile : line.fromOptionLine;
        // A field that is not published keeps what it held, so an option line leaves csvLeft to
        // csvHeight as they were.
        if (published) shared.*line.shared = settings.*line.setting;
    };
    for (const auto& line : TEXT_LINES) publish(line);
    for (const auto& line : NUMBER_LINES) publish(line);
    for (const auto& line : FLAG_LINES) publish(line);
    // Set after all copies and with no condition, even when no field changed value.
    shared.changed = true;
}
