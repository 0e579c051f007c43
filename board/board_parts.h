#pragma once
// A board text cut into parts that can be read at once on several cores:
// every part after the first starts at a date line, where a reading starts
// afresh, so the parts read one after another give what one reading gives.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BoardPart {
    std::uint64_t begin = 0;         // file offset of the part's first line
    std::uint64_t end = UINT64_MAX;  // of the next part's first line; the last reads to the end
    std::string nextLine;            // the next part's first line (empty for the last)
    std::uint64_t size = 0;          // its bytes when it was cut
};

// How finely a board text is cut.
struct BoardSplit {
    std::uint64_t partSize =
        1 << 20;       // no part smaller: below it a thread costs more than it saves
    int maxParts = 0;  // at most this many parts; 0: one for each core
};

// How many parts `bytes` are cut into.
int boardPartCount(std::uint64_t bytes, const BoardSplit& split);

// Cuts the bytes of `path` from `begin` (a line start) to its end into
// boardPartCount parts or fewer. A cut is made at the first line after an
// even share of the bytes for which `startsPart` is true; where none starts
// before the next share, there is no cut. One part from `begin` when the file
// cannot be read.
std::vector<BoardPart> splitBoard(const std::string& path, std::uint64_t begin,
                                  const BoardSplit& split,
                                  const std::function<bool(const std::string&)>& startsPart);
