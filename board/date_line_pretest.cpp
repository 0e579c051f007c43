#include "board/date_line_pretest.h"

#include "board/characterizable.h"

bool mayBeDateLineQuick(std::string_view line) {
    if (!Characterizable::mayBeDateLine(line)) return false;
    if (line[5] == '^') return true;
    // The recogniser needs exactly one month pattern after the Res-number;
    // the digits hold no "/", so a line without any has none there.
    const char* const text = line.data();
    for (std::size_t i = 0; i + 4 <= line.size(); ++i) {
        if (text[i] != '/' || text[i + 3] != '/') continue;
        const char a = text[i + 1];
        const char b = text[i + 2];
        if ((a == '0' && '1' <= b && b <= '9') || (a == '1' && '0' <= b && b <= '2')) return true;
    }
    return false;
}
