/*
 * Parses a line held by Characterizable as a post's date line. scanDateLine finds the Res-number,
 * the single month pattern, the poster name, the single hour pattern and the ID mark, and records
 * their offsets. takeDateLineApart then cuts the line at those offsets into time, date, weekday,
 * name and ID texts, padding short fields to FIELD_WIDTH. It re-checks the offsets against its own
 * line first, since the scan may come from another text. Status messages accumulate in `messages`.
 */
#include "board/characterizable.h"

#include <limits>

#include "board/texts.h"
#include "board/to_int.h"

namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

// Clamps to INT32_MAX, so a huge length never wraps negative when stored as int32.
std::int32_t saturated(std::size_t value) {
    constexpr std::size_t INT32_MOST = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < INT32_MOST ? value : INT32_MOST);
}

// Position of the month pattern ("/01/".."/12/") when exactly one distinct
// pattern occurs in text: its first occurrence. NOT_FOUND otherwise. One pass over
// the slashes gives what a search for each of the twelve patterns would.
std::size_t onlyMonthPattern(std::string_view text) {
    // A slash that closes one pattern can open the next: "/05/06/" sees "/05/" and then "/06/",
    // and returns NOT_FOUND. "a/05/b/05/" returns 1.
    std::size_t first = NOT_FOUND;
    char tens = 0;
    char units = 0;
    for (std::size_t i = text.find('/'); i != NOT_FOUND && i + 4 <= text.size();
         i = text.find('/', i + 1)) {
        if (text[i + 3] != '/') continue;
        const char a = text[i + 1];
        const char b = text[i + 2];
        // Only 01–09 and 10–12 count; "/00/" and "/13/" are skipped.
        const bool month = (a == '0' && '1' <= b && b <= '9') || (a == '1' && '0' <= b && b <= '2');
        if (!month) continue;
        if (first == NOT_FOUND) {
            first = i;
            tens = a;
            units = b;
        } else if (a != tens || b != units) {
            return NOT_FOUND;
        }
    }
    return first;
}

// The same rule for the 48 hour patterns " 00:".." 23:" and ")00:"..")23:";
// " 05:" and ")05:" are different patterns.
std::size_t onlyHourPattern(std::string_view text) {
    std::size_t first = NOT_FOUND;
    char lead = 0;
    char tens = 0;
    char units = 0;
    // Searching from 3 keeps j - 3 in range. The returned position is that of the lead character,
    // not of the digits.
    for (std::size_t j = text.find(':', 3); j != NOT_FOUND; j = text.find(':', j + 1)) {
        const char c = text[j - 3];
        const char a = text[j - 2];
        const char b = text[j - 1];
        if (c != ' ' && c != ')') continue;
        // Accepts 00–19 and 20–23.
        const bool hour =
            ((a == '0' || a == '1') && isDigit(b)) || (a == '2' && '0' <= b && b <= '3');
        if (!hour) continue;
        if (first == NOT_FOUND) {
            first = j - 3;
            lead = c;
            tens = a;
            units = b;
        } else if (c != lead || a != tens || b != units) {
            return NOT_FOUND;
        }
    }
    return first;
}

}  // namespace

Characterizable::Characterizable(const std::string& line)
    : lineText(line),
      noErrorText(userMessage("No error")),
      messageSeparator(" | "),
      weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"} {}

// Changes its argument as well as returning: FIELD_WIDTH blanks are appended, and the first
// FIELD_WIDTH characters are returned. A longer text would be truncated, so callers call it only
// for shorter ones.
std::string Characterizable::padRight(std::string& text) {
    text.append(FIELD_WIDTH, ' ');
    return text.substr(0, FIELD_WIDTH);
}

// The no-error text is stored on the first call with no messages, so a later addMessage appends
// after it.
std::string Characterizable::statusText() {
    if (messages.empty()) messages = noErrorText;
    return messages;
}

// The separator goes before every message, so a first message added to empty text leaves
// `messages` starting with " | ".
std::string Characterizable::addMessage(const std::string& text) {
    messages += messageSeparator;
    messages += text;
    return messages;
}

Characterizable::DateLineScan Characterizable::scanDateLine(const DateLineRules& rules) {
    DateLineScan scan;
    const std::string_view line = lineText;
    // Set before any rejection, so lineLength holds even for lines that are not date lines.
    lineLength = saturated(line.size());
    if (!mayBeDateLine(line)) return scan;
    if (line[5] == '^') {
        scan.value = 9;
        return scan;
    }

    // The Res-number is 1 to 4 leading digits; "12345…" is rejected.
    std::size_t n = 0;
    while (n < line.size() && isDigit(line[n])) ++n;
    if (n == 0 || n > 4) return scan;
    resNumber.assign(line.substr(0, n));
    const std::string_view rest = line.substr(n);

    const std::size_t m = onlyMonthPattern(rest);
    if (m == NOT_FOUND) return scan;

    // The name runs up to the end of the month pattern and starts after the
    // separator the board puts behind the Res-number.
    const std::size_t e = m + 4;
    // The name starts after the separator. A full-width colon right after the digits skips 2
    // bytes, and a blank plus full-width colon skips 3. A blank plus ':' skips 2, and no blank
    // skips nothing. A blank followed by anything else leaves s at 0. rest has at least four bytes
    // here, because a month pattern was found in it.
    std::size_t s = 0;
    if (rest.starts_with(FULL_WIDTH_COLON)) {
        s = 2;
    } else if (rest[0] != ' ') {
        s = 0;
    } else if (rest.substr(1, 2) == FULL_WIDTH_COLON) {
        s = 3;
    } else if (rest[1] == ':') {
        s = 2;
    }
    // The name runs up to the end of the month pattern and is then cut at its last blank: "Taro
    // 2017/05/" gives "Taro".
    std::string_view name = rest.substr(s, e - s);
    if (const std::size_t blank = name.rfind(' '); blank != NOT_FOUND) name = name.substr(0, blank);

    const std::size_t h = onlyHourPattern(rest.substr(e));
    if (h == NOT_FOUND) return scan;

    const std::size_t id = line.find(" ID:");
    if (id == NOT_FOUND && line.find(rules.colonMark) == NOT_FOUND) return scan;

    scan.complete = true;
    scan.digitCount = n;
    scan.monthAt = n + m;
    scan.nameBegin = n + s;
    scan.nameEnd = n + s + name.size();
    // The +1 skips the lead blank or ')', so hourAt is the first hour digit.
    scan.hourAt = n + e + h + 1;
    scan.idAt = id;
    // monthAt - 2 is where the two-digit year starts. In "…2017/05/08…" it points at "17".
    scan.value = scan.monthAt >= 2 ? saturated(scan.monthAt - 2) : -1;
    return scan;
}

bool Characterizable::takeDateLineApart(const DateLineScan& scan, const DateLineRules& rules,
                                        DateLineParts& parts) {
    const std::string_view line = lineText;
    // A scan of another text must not send the cuts outside this one.
    if (!scan.takesApart() || scan.hourAt >= line.size() || scan.nameEnd > line.size() ||
        scan.nameBegin > scan.nameEnd || scan.monthAt + 8 > line.size() ||
        (scan.idAt != NOT_FOUND && scan.idAt + 4 > line.size())) {
        return false;
    }

    remainder.assign(line.substr(scan.hourAt));
    // The time runs to the next blank, or to the end of the line when there is none, because npos
    // minus hourAt makes substr take the rest.
    parts.timeText.assign(line.substr(scan.hourAt, line.find(' ', scan.hourAt) - scan.hourAt));
    if (parts.timeText.size() < FIELD_WIDTH) parts.timeText = padRight(parts.timeText);

    const std::size_t year = scan.monthAt - 2;
    // For example, the year at "17/05/08(Mon)" gives "2017/05/08".
    parts.dateText = "20";
    parts.dateText.append(line.substr(year, 8));

    parts.weekdayText.clear();
    const std::size_t open = year + 8;
    if (open < line.size() && line[open] == '(') {
        const std::string_view key = line.substr(open + 1, 2);
        // Entries in weekdayChars are two bytes each, so offset k names weekday k/2: k = 2 gives
        // "(Mon)". An unknown key keeps the parenthesised text as written, and with no ')' the
        // weekday stays empty.
        const std::size_t k = key.empty() ? NOT_FOUND : rules.weekdayChars.find(key);
        if (k != NOT_FOUND && k / 2 < 7) {
            parts.weekdayText = "(" + weekdays[k / 2] + ")";
        } else if (const std::size_t close = line.find(')', open); close != NOT_FOUND) {
            parts.weekdayText.assign(line.substr(open, close - open + 1));
        }
    }

    std::string_view name = line.substr(scan.nameBegin, scan.nameEnd - scan.nameBegin);
    // The century is the first five characters of the date, such as "2017/". The name is cut
    // before its last occurrence, and then before the post-date mark.
    const std::string_view century = std::string_view(parts.dateText).substr(0, 5);
    if (const std::size_t at = name.rfind(century); at != NOT_FOUND) name = name.substr(0, at);
    if (const std::size_t at = name.rfind(rules.postDateMark); at != NOT_FOUND) {
        name = name.substr(0, at);
    }
    parts.posterName.assign(name);

    if (scan.idAt != NOT_FOUND) {
        // idKeepsBlank keeps the blank that leads " ID:"; otherwise the text starts at "ID:".
        parts.idText.assign(line.substr(scan.idAt + (rules.idKeepsBlank ? 0 : 1)));
        if (parts.idText.size() < FIELD_WIDTH) parts.idText = padRight(parts.idText);
    } else {
        parts.idText.assign(rules.idWithoutMark);
    }
    return true;
}
