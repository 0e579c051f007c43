#pragma once
// Board texts and settings files the tests build on.

#include <map>
#include <string>
#include <vector>

#include "board/settings.h"
#include "platform/files.h"
#include "testsupport/temp_dir.h"

namespace testsupport {

inline const std::string DRAW = "01 06 11 /16 21 /26 31 36 //";
inline const std::string WINNER = "01 06 11 /16 21 /26 31 36 //";  // 8 lines
inline const std::string RUNNER = "02 06 11 /16 21 /26 31 36 //";  // 5 lines
inline const std::string LOSER = "05 10 15 /20 25 /30 35 40 //";   // none

// "12 ：Taro ：2017/05/08(月) 21:05:33.12 ID:AbCd1234"
inline std::string dateLine(int number, const std::string& name = "Taro") {
    return std::to_string(number) + " \x81\x46" + name +    // ：
           " \x81\x46"                                      // ：
           "2017/05/08(\x8c\x8e) 21:05:33.12 ID:AbCd1234";  // 月
}

// In-memory text of `lines`, each with a line end.
inline std::string text(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Writes `lines` as a text file (CR LF).
inline void writeLines(const std::string& name, const std::vector<std::string>& lines) {
    testsupport::writeBytes(name, testsupport::crlf(text(lines)));
}

// A board whose picks are triplet lines: no matrix to edit.
inline std::vector<std::string> tripletBoard() {
    return {DRAW, dateLine(1), WINNER, RUNNER, dateLine(2), LOSER};
}

// A board whose one pick is a 3 x 3 matrix (the winner).
inline std::vector<std::string> matrixBoard() {
    return {DRAW, dateLine(1), "01 06 11", "16 FREE 21", "26 31 36"};
}

// The settings file with the defaults, changed where `changes` says.
inline void writeManage(const std::map<int, std::string>& changes = {}) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 18; ++k) {
        const auto change = changes.find(k);
        lines.push_back(change != changes.end() ? change->second : std::string(MANAGE_DEFAULTS[k]));
    }
    writeLines("manage.txt", lines);
}

// The on-disk form of the settings file with the 18 defaults.
inline std::string defaultManageBytes() {
    std::string all;
    for (int k = 1; k <= 18; ++k) all += std::string(MANAGE_DEFAULTS[k]) + "\r\n";
    return all;
}

// Names in the current directory that match `pattern`.
inline std::vector<std::string> files(const std::string& pattern) {
    return platform::listMatchingFiles(pattern);
}

}  // namespace testsupport
