#pragma once
// Reads a CSV winner table for display: its greatest lines first, each cut
// into the seven cells of a winner row. Used by the main window's CSV page
// and the CSV dialog.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/winner_sections.h"
#include "platform/text_file.h"

using WinnerCells = std::array<std::string, WINNER_SECTION_COUNT>;

struct WinnerRowsRead {
    platform::LineLimit limit = platform::LineLimit::none;  // how a long line ends the reading
    std::size_t bufferSize = 0;                             // the line buffer with that limit
    std::int32_t maxRows = 0;                               // rows kept; 0 or below keeps none
};

// Reads every line of `path` (empty lines too; a line the limit refuses ends
// the reading) and keeps the `maxRows` greatest in byte order (bytes unsigned,
// a prefix before the longer line), greatest first; equal lines each count.
// Each is split by the CSV splitter, cells 0 to 6 its first seven fields.
// Memory stays within the rows kept, however long the file. False when the
// file cannot be opened; `rows` is then untouched.
bool readWinnerRows(const std::string& path, const WinnerRowsRead& how,
                    std::vector<WinnerCells>& rows);
