#include "board/names.h"

NAMES::NAMES(const std::string& text) {
    // Byte by byte: a "\" that is the second byte of a Shift-JIS character
    // counts as a separator too.
    const std::size_t first = text.find_first_of("\\/");
    if (first == std::string::npos) return;
    const char mark = text[first];
    // Only the separator found first counts; the other one is an ordinary byte.
    const std::size_t last = text.rfind(mark);
    path = text;
    root = text.substr(0, first + 1);
    folders = text.substr(first + 1, last - first);
    fileName = text.substr(last + 1);
    separator.assign(1, mark);
}
