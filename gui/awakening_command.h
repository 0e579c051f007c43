#pragma once
// The Awakening command: 300 random picks into the pick file "kivur.txt", one
// of them drawn as the draw, and a new board text of generated posts holding
// the picks. The main window's Awakening1Click (defined with these steps)
// hands its members over and shows the board text made.

#include <cstdint>
#include <string>

#include "randomboard/awakening_text.h"

// What the command uses besides the board-text step's members.
inline constexpr std::int32_t AWAKENING_PICKS = 300;   // lines of the pick file
inline constexpr std::int32_t AWAKENING_IDLING = 400;  // outputs dropped before a draw
inline constexpr std::int32_t AWAKENING_SIZE_KB = 32;  // the pick file's size cap
inline constexpr std::int32_t AWAKENING_LINES_PER_POST = 10;

// Writes the pick file beside the settings file `manageFile` (its folder is
// the text before "manage.txt"). False after message e44, which is then in
// window.lastError and "error.txt".
bool writePickFile(const std::string& manageFile, AwakeningWindow& window);

// The line number of the draw: 1 to 300 from one output of a fresh generator
// on the clock seed, after `idling` dropped outputs.
std::int32_t drawPickLineNumber(std::int32_t idling);

// Line `lineNumber` of the pick file in the working directory, without its
// line end. Empty when the file cannot be opened (e45), has fewer lines, the
// line is empty, or a line up to it is too long for the line buffer; the
// message is then in window.lastError.
std::string readPickLine(AwakeningWindow& window, std::int32_t lineNumber);

// drawPickLineNumber and readPickLine.
std::string pickRandomLine(AwakeningWindow& window, std::int32_t idling);

// The whole command. True when the board text was made: its name is then in
// window.resultFile, for the window to show. False with the message in
// window.lastError and "error.txt"; a pick file that cannot be written ends
// the command before any board text is made.
bool runAwakening(const std::string& manageFile, AwakeningWindow& window);
