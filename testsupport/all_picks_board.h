#pragma once
// A board text that holds every pick one draw allows: each of the eight
// numbered cells takes each of the five numbers of its range, 5^8 = 390,625
// picks, in resus of ten picks under generated date lines. Used by the
// counting tests and the benchmarks.

#include <cstdio>
#include <string>

#include "testsupport/fixtures.h"

namespace testsupport {

inline constexpr int ALL_PICKS_COUNT = 390625;
inline constexpr int ALL_PICKS_PER_RESU = 10;

// Picks with 0 to 8 complete lines against DRAW.
inline constexpr int ALL_PICKS_BY_LINES[9] = {325632, 56832, 6656, 1248, 192, 48, 16, 0, 1};

// A date line of the board, e.g. "12 ：Taro ：2017/05/08(月) 21:05:33.12 ID:Ab000012".
inline std::string allPicksDateLine(int resu) {
    char line[96];
    std::snprintf(line, sizeof line,
                  "%d \x81\x46Taro \x81\x46"                         // ：, ：
                  "2017/05/08(\x8c\x8e) 21:%02d:%02d.12 ID:Ab%06d",  // 月
                  1 + resu % 9999, resu / 60 % 60, resu % 60, resu % 1000000);
    return line;
}

// The whole board text as it stands on disk (CR LF line ends).
inline std::string allPicksBoard() {
    std::string board;
    board.reserve(15u << 20);
    board += DRAW;
    board += "\r\n";
    char pick[] = "01 06 11 /16 21 /26 31 36 //";
    // The offset of each number's second digit, and the first number of its range.
    constexpr int digitAt[8] = {1, 4, 7, 11, 14, 18, 21, 24};
    constexpr int rangeStart[8] = {1, 6, 11, 16, 21, 26, 31, 36};
    for (int index = 0; index < ALL_PICKS_COUNT; ++index) {
        if (index % ALL_PICKS_PER_RESU == 0) {
            board += allPicksDateLine(index / ALL_PICKS_PER_RESU);
            board += "\r\n";
        }
        int rest = index;
        for (int cell = 0; cell < 8; ++cell) {
            const int number = rangeStart[cell] + rest % 5;
            rest /= 5;
            pick[digitAt[cell] - 1] = static_cast<char>('0' + number / 10);
            pick[digitAt[cell]] = static_cast<char>('0' + number % 10);
        }
        board += pick;
        board += "\r\n";
    }
    return board;
}

}  // namespace testsupport
