#pragma once
// The result of one pick check: how many lines of the pick are complete,
// which ones, and the pick's card text with their names.

#include <cstdint>
#include <string>

class UnbrokenLine {
  public:
    explicit UnbrokenLine(std::int32_t lines) : lines(lines) {}

    std::int32_t lines;          // complete lines, 0 to 8
    std::int32_t kindCount = 0;  // entries used in kinds
    std::int32_t kinds[8] = {};  // the index of each complete line in mask order, ascending
    std::string cardText;        // the card text followed by the names of its complete lines
};
