#pragma once
// The last step of the Awakening command: a new board text whose draw is the
// chosen pick and whose posts are generated, each a generated date line
// (continuing the template date line of "tarvik.txt") and the next lines of
// the pick file.

#include <cstdint>
#include <string>

#include "randomboard/consecutive.h"

// What the step reads from and writes back to the main window.
struct AwakeningWindow {
    std::string TARVIK_TEXT{TEMPLATE_FILE};
    std::string KIVUR_TEXT = KIVUR_FILE;
    std::string CLOSE_TEXT = ::CLOSE_TEXT;
    bool serialNames = false;  // the window's copy of the setting
    std::string resultFile;    // receives the new board text's name
    std::string lastError;     // receives a failure's message, or the final status text
};

// Writes the board text under a new time name: `line` (the draw), then for
// every `linesPerPost` pick lines an empty line, a generated date line and
// those lines; the last post may hold fewer, or none. True when it was written
// whole and the date-line generator's status stayed "No error"; else false with
// the message in window.lastError (the status text also goes to "error.txt").
bool makeAwakeningText(AwakeningWindow& window, std::string line, std::int32_t linesPerPost);
