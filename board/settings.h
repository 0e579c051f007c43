#pragma once
// The settings record shared by every part of dorv, and the defaults of the
// settings file "manage.txt".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/texts.h"

// Settings and results of the batch run, of later readings of "manage.txt"
// and of the window's choices. Writers refill parts of it and set `changed`;
// the main window takes the whole record over while `changed` is set.
struct DORV_CODE {
    bool freeAsStars = false;        // settings line 4
    bool csvGeometryBox = false;     // settings line 18
    bool csvRun = false;             // option words "--csv", "-a"
    bool keepDrawLine = false;       // settings line 5
    bool keepDateLines = false;      // settings line 6
    bool twoLineWho = false;         // command-line word "-i"
    bool changed = false;            // refilled since the window last took it over
    bool preedit = false;            // settings line 7
    bool quitBeforeFinding = false;  // option word "-q"
    bool serialNames = false;        // settings line 9
    bool showCursor = false;         // command-line word "-w"
    bool csvNameToMemo = false;      // the CSV dialog's file-name label was clicked
    bool tripletPass = false;        // settings line 10
    bool autoEditWho = false;        // settings line 12 as an option line gives it
    bool overwrite = false;          // settings line 11
    std::int32_t csvHeight = 0;      // settings line 17
    std::int32_t csvWidth = 0;       // settings line 16
    std::int32_t csvLeft = 0;        // settings line 14
    std::int32_t csvTop = 0;         // settings line 15
    std::int32_t mainHeight = 0;
    std::int32_t mainWidth = 0;
    std::int32_t mainLeft = 0;
    std::int32_t mainTop = 0;
    std::int32_t countMode = 0;   // settings line 3
    std::int32_t csvRows = 0;     // settings line 8
    std::int32_t cornerMode = 0;  // settings line 13
    std::string whoFile;          // settings line 1
    std::string manageFile;       // full path of "manage.txt"
    std::string excludeFile;      // settings line 2
    std::string pickLine;         // line 2 of the board text
    std::string resultFile;       // the newest result file
    std::string drawLine;         // line 1 of the board text
    std::string pickCells[12];    // cells of the Matrix page's pick card
    std::string drawCells[12];    // cells of the Matrix page's draw card
};

// The one instance. Constant-initialised, so any unit may use it at any time.
extern constinit DORV_CODE SharedSettings;

// Lines 1 to 18 of "manage.txt" as written when the file is missing, entry k
// for line k; entry 0 is no line.
inline constexpr std::array<std::string_view, 19> MANAGE_DEFAULTS = {
    "",                    //
    WHO_FILE,              // 1 whoFile
    DEFAULT_EXCLUDE_FILE,  // 2 excludeFile
    "2",                   // 3 countMode
    "0",                   // 4 freeAsStars
    "1",                   // 5 keepDrawLine
    "0",                   // 6 keepDateLines
    "1",                   // 7 preedit
    "5000",                // 8 csvRows
    "1",                   // 9 serialNames
    "0",                   // 10 tripletPass
    "0",                   // 11 overwrite
    "1",                   // 12 autoEditWho
    "0",                   // 13 cornerMode
    "20",                  // 14 csvLeft
    "20",                  // 15 csvTop
    "800",                 // 16 csvWidth
    "600",                 // 17 csvHeight
    "1",                   // 18 csvGeometryBox
};
