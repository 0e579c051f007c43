#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A recogniser of the date lines of a board text (the header line of a post:
// Res-number, poster name, date with weekday, time and ID). One object holds
// one line, says whether it is a date line, takes it apart and renders it.
//
// The recognition itself lives here once, in scanDateLine and
// takeDateLineApart, for every recogniser: DateFollowed (board lines) and the
// generator of the random boards and of tarvik, which continues a template
// date line. Such a generator derives from this class, not from DateFollowed,
// and writes its dateLine from the two steps with its own rules:
//
//     std::int32_t dateLine() {
//         static constexpr DateLineRules RULES{.idKeepsBlank = true,
//                                              .idWithoutMark = "           "};
//         DateLineScan scan = scanDateLine(RULES);
//         if (!scan.takesApart()) return scan.value;   // 0, 9 or a negative position
//         DateLineParts parts;
//         takeDateLineApart(scan, RULES, parts);
//         // copy parts.posterName, dateText, weekdayText, timeText, idText and
//         // resNumber (the digits as written) into its own fields
//         recognised = true;
//         return scan.value;
//     }
//
// A variant that keeps the full-width texts elsewhere hands them in through
// DateLineRules::colonMark, postDateMark and weekdayChars; the results are the
// same as long as the texts are.
class Characterizable {
  public:
    // Texts that every date line is made of.
    static constexpr std::string_view FULL_WIDTH_COLON = "\x81\x46";  // ：
    static constexpr std::string_view COLON = ":";
    static constexpr std::string_view EMPTY_TEXT = "";
    static constexpr std::string_view BLANK = " ";
    static constexpr std::string_view ID_MARK = " ID:";
    static constexpr std::string_view MARKER_MARK = "^";
    static constexpr std::string_view DIGITS = "0123456789";
    static constexpr std::string_view POST_DATE_MARK = "\x93\x8a\x8d\x65\x93\xfa";  // 投稿日
    static constexpr std::string_view WEEKDAY_CHARS =
        "\x93\xfa\x8c\x8e\x89\xce\x90\x85\x96\xd8\x8b\xe0\x93\x79";  // 日月火水木金土

    // Where the parts of the line under test stand; scanDateLine copies nothing.
    struct DateLineScan {
        std::int32_t value = 0;      // what dateLine answers: 0, 9 or the date position
        bool complete = false;       // passed every test; value is then the date position
        std::size_t digitCount = 0;  // length of the Res-number
        std::size_t monthAt = 0;     // the month pattern; the two-digit year stands before it
        std::size_t nameBegin = 0;   // the poster name, already cut before its last blank
        std::size_t nameEnd = 0;
        std::size_t hourAt = 0;                     // the first hour digit
        std::size_t idAt = std::string_view::npos;  // " ID:", npos when only "：" was found

        // A line is taken apart only when it passed and its date stands inside it
        // (a one-digit Res-number right before the month gives position -1).
        bool takesApart() const { return complete && monthAt >= 2; }
    };

    // What a recogniser may do its own way. The defaults are those of board lines.
    struct DateLineRules {
        std::string_view colonMark = FULL_WIDTH_COLON;  // a line without " ID:" needs one
        std::string_view postDateMark = POST_DATE_MARK;
        std::string_view weekdayChars = WEEKDAY_CHARS;
        bool idKeepsBlank = false;                // the ID starts at the blank of " ID:"
        std::string_view idWithoutMark = "ID:?";  // the ID of a line with "：" but no " ID:"
    };

    // The texts taken out of a date line.
    struct DateLineParts {
        std::string posterName;   // after all three cuts
        std::string dateText;     // "20" and yy/mm/dd
        std::string weekdayText;  // "(Mon)", the parenthesised text as written, or empty
        std::string timeText;     // up to the first blank, at least 11 bytes
        std::string idText;       // at least 11 bytes, or idWithoutMark
    };

    // The sample "/05/ 08:" (a month pattern, then an hour pattern): a line
    // shorter than it is no date line.
    static constexpr std::string_view DATE_LINE_SAMPLE = "/05/ 08:";
    static constexpr std::int32_t MINIMUM_LENGTH = DATE_LINE_SAMPLE.size();
    static constexpr std::int32_t FIELD_WIDTH = 11;

    // The first tests of a date line, which most lines fail: at least 8 bytes,
    // and the marker form (sixth byte "^") or a leading digit. A pass can
    // skip making a recogniser for a line that fails them.
    static bool mayBeDateLine(std::string_view line) {
        return line.size() >= DATE_LINE_SAMPLE.size() &&
               (line[5] == '^' || ('0' <= line[0] && line[0] <= '9'));
    }

    // Each recogniser has its own dateLine (0: no date line; 9: a line in
    // marker form; otherwise the date position, callers taking 1 or more for
    // a date line) and the formatters it needs. Every caller holds the
    // recogniser it made, so none of them is virtual.

    // Appends 11 blanks to text (which keeps them) and returns its first 11
    // bytes; callers store the result back into text.
    std::string padRight(std::string& text);
    // The message list; "No error" while nothing has been added.
    std::string statusText();
    // Appends " | " and text to the message list and returns the list.
    std::string addMessage(const std::string& text);

    std::int32_t lineLength = 0;
    std::string messages;
    std::string resNumber;
    std::string lineText;
    std::string noErrorText;
    std::string messageSeparator;
    std::string remainder;
    std::string weekdays[7];

  protected:
    // Leaves every text empty.
    Characterizable() = default;
    // Holds line and fills noErrorText, messageSeparator and weekdays.
    explicit Characterizable(const std::string& line);

    // The tests of a date line on lineText, in order: its length, the marker
    // form (sixth byte "^"), a Res-number of 1 to 4 leading digits, exactly one
    // month pattern "/01/".."/12/" after it, the poster name before it, exactly
    // one hour pattern " 00:".." 23:", ")00:"..")23:" after the month, and
    // " ID:" (or at least rules.colonMark) anywhere. Sets lineLength and, once
    // the digits are counted, resNumber. Allocates nothing else.
    DateLineScan scanDateLine(const DateLineRules& rules);

    // Takes a line that scanDateLine passed apart into parts and leaves the
    // text from the hour digits on in remainder. False, and nothing touched,
    // when !scan.takesApart().
    bool takeDateLineApart(const DateLineScan& scan, const DateLineRules& rules,
                           DateLineParts& parts);
};
