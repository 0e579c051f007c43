#pragma once

#include <cstdint>
#include <string>

// An option word split into its prefix and the run of ASCII digits at its
// end: "-d3" gives "-d" and 3.
class Numbered {
  public:
    explicit Numbered(const std::string& word);

    std::string prefix() const { return prefixText; }
    // The trailing digits as a number: 0 when there are none, 2147483647 when
    // they exceed the int32 range.
    std::int32_t number() const;

    std::int32_t textLength;
    std::int32_t prefixLength;
    std::int32_t digitCount;
    std::string prefixText;
    std::string digitText;
};

// An option word with a number, such as "-d3" or "-w30". A word that holds
// `option` and is `option` followed by digits alone gives `setting` its
// number (0 without digits): true. One that holds `option` after or before
// other text sets `setting` to `fallback`: false. Any other word: false,
// `setting` unchanged.
bool takeOptionNumber(const std::string& word, const char* option, std::int32_t fallback,
                      std::int32_t& setting);
