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
