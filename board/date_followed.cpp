/*
 * Recognises a board date line once, keeps its parts and renders them in the report and CSV forms.
 * dateLine runs the shared scan with the board-line rules. On the first passing call without
 * parseOnly, it takes the line apart and derives the number texts from the Res-number. Each
 * renderer builds its form from those parts with joined, then stores it as lineText through render
 * and returns it. As a result, a later dateLine tests the rendered form rather than the line first
 * given.
 */
#include "board/date_followed.h"

#include <string_view>
#include <utility>

#include "board/texts.h"

DateFollowed::DateFollowed(const std::string& line, bool parseOnly)
    : Characterizable(line), parseOnly(parseOnly) {}

std::int32_t DateFollowed::dateLine() {
    const DateLineScan scan = scanDateLine(RULES);
    // The rendered texts are made once: a later call on a line already taken
    // apart (or on one of its rendered forms) must not change them.
    if (!scan.takesApart() || recognised || parseOnly) return scan.value;

    DateLineParts parts;
    if (!takeDateLineApart(scan, RULES, parts)) return scan.value;
    posterName = std::move(parts.posterName);
    dateText = std::move(parts.dateText);
    weekdayText = std::move(parts.weekdayText);
    timeText = std::move(parts.timeText);
    idText = std::move(parts.idText);

    // The scan only passes a Res-number of 1 to 4 digits, so both substr offsets stay in range.
    // For "12", markerText is "12" plus the last 5 bytes of the tail, "12   ^ "; numberText is
    // "12"; and alignedNumber is two blanks then "12".
    const std::size_t n = scan.digitCount;
    markerText = resNumber;
    markerText.append(MARKER_TAIL.substr(n));
    numberText = markerText.substr(0, markerText.find(' '));
    alignedNumber.assign(FOUR_BLANKS.substr(0, 4 - n));
    alignedNumber += resNumber;

    recognised = true;
    return scan.value;
}

namespace {

// The texts one after another, in one allocation.
template <typename... Texts>
std::string joined(const Texts&... texts) {
    std::string result;
    // The fold sums every size, so one reserve covers all the appends that follow.
    result.reserve((std::string_view(texts).size() + ...));
    (result.append(std::string_view(texts)), ...);
    return result;
}

}  // namespace

std::string DateFollowed::render(std::string form) {
    // The form replaces the held line. A later dateLine therefore tests the form, while the parts
    // kept from the first take-apart stay as they were.
    lineText = std::move(form);
    return lineText;
}

std::string DateFollowed::anchorLine() {
    if (!recognised) return lineText;
    return render(joined(LINE_END, ANCHOR_MARK, numberText, FULL_WIDTH_BLANK));
}

std::string DateFollowed::csvTail() {
    if (!recognised) return lineText;
    // Only the CSV form trims the name's trailing blanks, so a name made of blanks gives an empty
    // field.
    return render(joined(COMMA, dateText, weekdayText, BLANK, timeText, COMMA, idText, COMMA,
                         alignedNumber, COMMA, trimRight(posterName), COMMA));
}

std::string DateFollowed::headerLine() {
    if (!recognised) return lineText;
    return render(joined(numberText, BLANK, FULL_WIDTH_COLON, posterName, BLANK, FULL_WIDTH_COLON,
                         dateText, weekdayText, BLANK, timeText, BLANK, idText));
}

// Unlike the other renderers, this one touches neither lineText nor the parts.
std::string DateFollowed::emptyLine() { return std::string(EMPTY_TEXT); }

std::string DateFollowed::posterLine() {
    if (!recognised) return lineText;
    return render(joined(FULL_WIDTH_BLANK, posterName, BLANK, idText));
}

std::string DateFollowed::nextHeader() {
    if (!recognised) return lineText;
    return render(joined(markerText, dateText, weekdayText, BLANK, timeText, BLANK, idText, BLANK,
                         posterName));
}

std::string DateFollowed::trimRight(const std::string& text) const {
    // Only ASCII blanks are dropped. An empty or all-blank text has no other byte, so npos leads
    // to an empty result.
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}
