#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/characterizable.h"

// The recogniser of the date lines copied from the board, such as
//   12 ：Taro ：2017/05/08(月) 21:05:33.12 ID:AbCd1234
// Every pass makes one for each line it reads and asks dateLine once:
// 1 or more means a date line. Without parseOnly a date line is also taken
// apart, and the renderers give it in the forms of the report and the CSV
// table; on any other line they give the line unchanged.
class DateFollowed : public Characterizable {
  public:
    explicit DateFollowed(const std::string& line, bool parseOnly = false);

    // 0: no date line; 9: marker form (sixth byte "^"), not taken apart;
    // otherwise the position of the two-digit year, which is below 1 for a
    // Res-number run straight into the date. A later call tests lineText
    // again but never takes it apart a second time.
    std::int32_t dateLine();

    // Each renderer of a recognised line stores its form as lineText and
    // returns it; otherwise it returns lineText. emptyLine is always "".
    std::string anchorLine();  // "\n>>12　"
    std::string csvTail();     // ",date(Wd) time,ID,  12,name,"
    std::string headerLine();  // "12 ：name ：date(Wd) time ID"
    std::string emptyLine();
    std::string posterLine();  // "　name ID"
    std::string nextHeader();  // the marker line "12   ^ date(Wd) time ID name"

    // text without its trailing ASCII blanks (a full-width blank stays).
    std::string trimRight(const std::string& text) const;

    static constexpr std::string_view ANCHOR_MARK = ">>";
    static constexpr std::string_view COMMA = ",";
    static constexpr std::string_view FOUR_BLANKS = "    ";
    static constexpr std::string_view UNKNOWN_ID = "ID:?";
    static constexpr std::string_view MARKER_TAIL = "     ^ ";
    static constexpr std::string_view FULL_WIDTH_BLANK = "\x81\x40";  // 　

    bool parseOnly;
    bool recognised = false;
    // Filled when dateLine takes the line apart; empty before.
    std::string alignedNumber;  // the Res-number right-aligned in 4 bytes
    std::string dateText;       // "2017/05/08"
    std::string weekdayText;    // "(Mon)", the parenthesised text as written, or empty
    std::string idText;         // "ID:" and the rest of the line, at least 11 bytes; or "ID:?"
    std::string posterName;
    std::string markerText;  // the Res-number left-aligned in 5 bytes, then "^ "
    std::string numberText;  // the Res-number digits
    std::string timeText;    // at least 11 bytes

  private:
    static constexpr DateLineRules RULES{};

    std::string render(std::string form);
};
