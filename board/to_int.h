#pragma once

#include <cstdint>
#include <string>

// An ASCII digit. Safe for the bytes of Shift-JIS text, which std::isdigit
// is not for a negative char.
constexpr bool isDigit(char c) { return '0' <= c && c <= '9'; }

// Reads an int the way decimal stream extraction does in the "C" locale:
// leading white space skipped, an optional sign, the digits up to the first
// other byte. 0 when the text holds no number there. Values beyond the int32
// range saturate at its ends.
std::int32_t toInt(const std::string& text);

// The same rule for 64-bit values (seeds and other wide numbers).
std::int64_t toInt64(const std::string& text);
