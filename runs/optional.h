#pragma once
// Option lines: short command lines typed into the Count box or prepared in
// "optional.txt", applied on top of the settings file for the next run.

#include <array>
#include <cstdint>
#include <string>

#include "board/manage_file.h"
#include "board/manage_settings.h"

// The prepared option lines of "optional.txt", in file order.
struct OPTIONAL_CODE {
    static constexpr std::size_t LINE_COUNT = 36;
    std::array<std::string, LINE_COUNT> optional;
};

class Optional {
  public:
    // For parseOptionLine.
    explicit Optional(const std::string& manageFile);
    // For readOptionalLines.
    Optional(const std::string& manageFile, const std::string& optionalFile);

    // Lines 1 to 18 of the settings file into manageLines. False, with
    // "ifstream in( path )" written to "error.txt", when it cannot be opened.
    bool readManageFile();
    // Up to 36 lines of the option file; entries without a line stay empty.
    // When the file cannot be opened its message goes to "error.txt".
    OPTIONAL_CODE readOptionalLines();
    // Applies the words of `line` (word 0 is the program's place and is not
    // looked at) to the settings file's values and writes the result into
    // SharedSettings with `changed` set. A missing settings file is first
    // created with the defaults.
    void parseOptionLine(const std::string& line);

    // The settings file's values as the last option line left them.
    ManageSettings settings;
    bool csvRun = false;
    bool quitBeforeFinding = false;
    OPTIONAL_CODE optionLines;
    std::string errorText;
    std::string manageFile;
    std::string optionalFile;
    ManageLines manageLines;
};
