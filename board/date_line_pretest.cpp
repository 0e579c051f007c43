#include "board/date_line_pretest.h"

#include "board/characterizable.h"

bool mayBeDateLineQuick(std::string_view line) {
    if (!Characterizable::mayBeDateLine(line)) return false;
    if (line[5] == '^') return true;
    // The recogniser needs exactly one month pattern after the Res-number;
    // the digits hold no "/", so a line without any has none there.
    constexpr auto npos = std::string_view::npos;
    for (std::size_t i = line.find('/'); i != npos && i + 4 <= line.size();
         i = line.find('/', i + 1)) {
        if (line[i + 3] != '/') continue;
        const char a = line[i + 1];
        const char b = line[i + 2];
        if ((a == '0' && '1' <= b && b <= '9') || (a == '1' && '0' <= b && b <= '2')) return true;
    }
    return false;
}
