#pragma once
// The full-width texts that tarvik's recognition of the template date line
// reads, kept in one holder that its Consecutive owns.

#include <cstdint>
#include <string>

struct Zenkaku {
    Zenkaku() = default;
    // weekdayText points into the holder itself: no copies.
    Zenkaku(const Zenkaku&) = delete;
    Zenkaku& operator=(const Zenkaku&) = delete;

    // The byte position of the last postDateMark in `text`, -1 when there is
    // none. Bytes are compared, not characters.
    std::int32_t findLastPostDate(const std::string& text) const;

    const char* weekdayText = weekdayChars;             // the weekday lookup reads through this
    char colonMark[33] = "\x81\x46";                    // ： a line without " ID:" needs one
    char postDateMark[7] = "\x93\x8a\x8d\x65\x93\xfa";  // 投稿日
    char weekdayChars[15] =
        "\x93\xfa\x8c\x8e\x89\xce\x90\x85\x96\xd8\x8b\xe0\x93\x79";  // 日月火水木金土
};
