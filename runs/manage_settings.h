#pragma once
// The settings lines of "manage.txt" turned into values: names as text,
// numbers by toInt, flags off only when the line is exactly "0". Every
// holder of the settings takes its values from here.

#include <cstdint>
#include <string>

#include "board/manage_file.h"

struct ManageSettings {
    std::string whoFile;          // line 1
    std::string excludeFile;      // line 2
    std::int32_t countMode = 0;   // line 3
    bool freeAsStars = false;     // line 4
    bool keepDrawLine = false;    // line 5
    bool keepDateLines = false;   // line 6
    bool preedit = false;         // line 7
    std::int32_t csvRows = 0;     // line 8
    bool serialNames = false;     // line 9
    bool tripletPass = false;     // line 10
    bool overwrite = false;       // line 11
    bool autoEditWho = false;     // line 12
    std::int32_t cornerMode = 0;  // line 13
    std::int32_t csvLeft = 0;     // line 14
    std::int32_t csvTop = 0;      // line 15
    std::int32_t csvWidth = 0;    // line 16
    std::int32_t csvHeight = 0;   // line 17
    bool csvGeometryBox = false;  // line 18
};

ManageSettings manageSettings(const ManageLines& lines);

// Copies the settings into SharedSettings, all but line 12 (the automatic
// edit), which only an option line publishes.
void publishManageSettings(const ManageSettings& settings);
