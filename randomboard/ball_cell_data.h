#pragma once
// The numbers of a Bingo-5 card with their cells and two-digit labels.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Card cell of every number 0..40 (0 is a filler no pick uses; cell 5 is FREE
// and takes no number). The ranges rise with the cells, so numbers written in
// ascending order come out in the cell order 1, 2, 3, 4, 6, 7, 8, 9.
inline constexpr std::array<std::int32_t, 41> CELL_OF_NUMBER = {
    0,              //
    1, 1, 1, 1, 1,  // 1-5
    2, 2, 2, 2, 2,  // 6-10
    3, 3, 3, 3, 3,  // 11-15
    4, 4, 4, 4, 4,  // 16-20
    6, 6, 6, 6, 6,  // 21-25
    7, 7, 7, 7, 7,  // 26-30
    8, 8, 8, 8, 8,  // 31-35
    9, 9, 9, 9, 9,  // 36-40
};

struct KivurCode {
    std::int32_t number = 0;
    std::int32_t cell = 0;
    std::string label;
};

using KivurTable = std::array<KivurCode*, 41>;

// Owns the 41 entries; `labels` are "00" to "40" from construction.
struct BallCellData {
    BallCellData();

    std::array<std::unique_ptr<KivurCode>, 41> codes;
    std::array<std::string, 41> labels;
};

// Creates the 41 entries in `data` and lends their pointers to `table`.
void makeBallCellData(KivurTable& table, BallCellData& data);
