#pragma once
// The text winner report: resu by resu, the picks of a board text whose
// number of complete lines equals the count mode. Also the Matrix page's
// check of one pick against the draw.

#include <cstdint>
#include <string>

#include "passes/unbroken_line.h"
#include "passes/winner_finder.h"

class DorvMask : public WinnerFinder {
  public:
    // A count mode outside 1 to 8 counts as 2.
    DorvMask(std::int32_t requiredLines, const PassOptions& options);

    // Writes the report of whoFile; outputFile names it. False with the
    // message in errorText.
    bool findWinners(const std::string& whoFile);
    // Compares pick with draw, stores both cards' cells in SharedSettings
    // and leaves the result in unbrokenLine.
    void checkPick(const std::string& pick, const std::string& draw);
    // Appends the entry of the resu being collected (or the head entry) to
    // outputText.
    void flushPost() override;
    void takeDateLine(DateFollowed& date, const std::string& line) override;
    void takePick() override;

    bool keepDateLines;
    bool compactOpen = false;  // a compact report line has no line end yet
    std::int32_t requiredLines;
    std::string posterText;
    std::string anchorText;
    std::string currentDateLine;
    UnbrokenLine unbrokenLine{0};  // the result of the last checkPick

    static constexpr const char* QP_TEXT = "QP";
    static constexpr const char* ANCHOR_MARK = ">>";
    static constexpr const char* FULL_WIDTH_BLANK = "\x81\x40";  // 　
};
