#include "board/date_line_pretest.h"

#include <cstring>

#include "board/characterizable.h"

bool mayBeDateLineQuick(std::string_view line) {
    if (!Characterizable::mayBeDateLine(line)) return false;
    if (line[5] == '^') return true;
    // The recogniser needs exactly one month pattern after the Res-number;
    // the digits hold no "/", so a line without any has none there.
    // Slashes are few: each is found with memchr rather than byte by byte.
    const char* const text = line.data();
    const char* const last = text + line.size() - 4;  // the last place a pattern can start
    for (const char* at = text; at <= last;) {
        const void* found = std::memchr(at, '/', static_cast<std::size_t>(last - at) + 1);
        if (found == nullptr) return false;
        const char* const slash = static_cast<const char*>(found);
        const char a = slash[1];
        const char b = slash[2];
        if (slash[3] == '/' &&
            ((a == '0' && '1' <= b && b <= '9') || (a == '1' && '0' <= b && b <= '2')))
            return true;
        at = slash + 1;
    }
    return false;
}
