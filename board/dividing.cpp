#include "board/dividing.h"

#include <algorithm>
#include <limits>

#include "board/to_int.h"

namespace {

// A closing quote moves the position two bytes on, so the length stays far
// enough below the int32 maximum for that step never to overflow.
constexpr std::size_t MAX_LENGTH = std::numeric_limits<std::int32_t>::max() - 2;

}  // namespace

Dividable::Dividable(const std::string& text)
    : length(static_cast<std::int32_t>(std::min(text.size(), MAX_LENGTH))) {}

std::string Dividable::fieldAt(unsigned index) const {
    if (index >= static_cast<unsigned>(FIELD_COUNT)) return std::string();
    return fields[index];
}

std::string Dividable::scan(const std::string& text, const std::string& separator, bool digitsOnly,
                            bool csv) {
    terminator = separator;
    std::string field;
    bool atStart = true;
    // Never past the text actually given, whatever `length` says.
    const std::int32_t end =
        std::min(length, static_cast<std::int32_t>(std::min(text.size(), MAX_LENGTH)));
    while (0 <= position && position < end) {
        const char c = text[static_cast<std::size_t>(position)];
        currentChar.assign(1, c);
        if (atStart) {
            if (currentChar == terminator) {
                ++position;
                if (csv) break;  // an empty field
                continue;        // blanks before a word
            }
            atStart = false;
            if (currentChar == quote) {
                terminator = quote;
                ++position;
                continue;
            }
        } else if (currentChar == terminator) {
            // The separator or closing quote is used up, not kept. In a CSV
            // row the closing quote takes the byte after it along (normally
            // the comma); at the end of the row that puts position past length.
            position += csv && terminator == quote ? 2 : 1;
            break;
        }
        if (digitsOnly) {
            charBuffer[0] = c;
            if (isDigit(c)) field.push_back(c);
        } else {
            field.push_back(c);
        }
        ++position;
    }
    return field;
}

Dividing::Dividing(const std::string& text) : Dividable(text) {}

std::string Dividing::nextField(const std::string& text) {
    return scan(text, separator, false, false);
}

std::string Dividing::nextDigits(const std::string& text) {
    return scan(text, separator, true, false);
}

DividingCSV::DividingCSV(const std::string& text) : Dividable(text) {}

std::string DividingCSV::nextField(const std::string& text) {
    return scan(text, separator, false, true);
}

std::string DividingCSV::nextDigits(const std::string& text) {
    return scan(text, separator, true, true);
}

void Dividable::fillFields(const std::string& text) {
    for (std::string& field : fields) field = nextField(text);
}
