/*
 * Parses a leading decimal integer the way stream extraction does, saturating at the type's ends
 * instead of failing. toInt and toInt64 share one template.
 */
#include "board/to_int.h"

#include <limits>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <typename Int>
Int readInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's end so that the minimum is reachable.
    const Int limit = negative ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
    Int value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            // Division truncates toward zero. For INT32_MIN, value -214748364 and digit 8, the
            // bound is -214748364, so -2147483648 is reached; one more digit returns the limit.
            if (value < (limit + digit) / 10) return limit;
            value = value * 10 - digit;
        } else {
            if (value > (limit - digit) / 10) return limit;
            value = value * 10 + digit;
        }
    }
    return value;
}

}  // namespace

std::int32_t toInt(const std::string& text) { return readInt<std::int32_t>(text); }

std::int64_t toInt64(const std::string& text) { return readInt<std::int64_t>(text); }
