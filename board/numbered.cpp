/*
 * Splits a word into a prefix and the run of ASCII digits at its end by counting digits back from
 * the last byte, and uses that split to match option words.
 */
#include "board/numbered.h"

#include "board/to_int.h"

Numbered::Numbered(const std::string& word) {
    std::size_t digits = 0;
    // Counting stops at the first non-digit from the end: "a1b2" gives prefix "a1b" and digits
    // "2".
    while (digits < word.size()) {
        const char c = word[word.size() - 1 - digits];
        if (!isDigit(c)) break;
        ++digits;
    }
    const std::size_t prefixSize = word.size() - digits;
    prefixText = word.substr(0, prefixSize);
    digitText = word.substr(prefixSize);
    // Lengths saturate like every other number of the system.
    auto clamp = [](std::size_t n) {
        return static_cast<std::int32_t>(n > 2147483647u ? 2147483647u : n);
    };
    textLength = clamp(word.size());
    digitCount = clamp(digits);
    prefixLength = clamp(prefixSize);
}

std::int32_t Numbered::number() const { return toInt(digitText); }

bool takeOptionNumber(const std::string& word, const char* option, std::int32_t fallback,
                      std::int32_t& setting) {
    if (word.find(option) == std::string::npos) return false;
    const Numbered numbered(word);
    // The prefix must equal the option exactly: "x-d3" and "-d3x" both hold "-d", but they get the
    // fallback.
    const bool taken = numbered.prefix() == option;
    setting = taken ? numbered.number() : fallback;
    return taken;
}
