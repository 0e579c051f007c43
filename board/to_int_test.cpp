/*
 * Checks toInt against stream-extraction cases and toInt64 at its 64-bit ends. It also checks
 * Numbered's split of a word into a prefix and trailing digits.
 */
#include "board/to_int.h"

#include <gtest/gtest.h>

#include "board/numbered.h"

namespace {

TEST(ToIntTest, ReadsLikeStreamExtraction) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"2", 2},
        {"   5000", 5000},
        {"-3", -3},
        {"08", 8},
        {"**", 0},
        {"", 0},
        {"   ", 0},
        {"12abc", 12},
        {"\t+7x", 7},
        {"-", 0},
        {"- 3", 0},
        {"abc12", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"\x82\x4f", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(toInt(c.text), c.value) << c.text;
    EXPECT_EQ(toInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(toInt64("99999999999999999999"), INT64_MAX);
    // A value past the 32-bit range still reads whole through toInt64.
    EXPECT_EQ(toInt64(" 4294967296"), 4294967296LL);
}

TEST(NumberedTest, SplitsTrailingDigits) {
    struct Case {
        const char* word;
        const char* prefix;
        std::int32_t number;
    } cases[] = {
        {"-d3", "-d", 3},
        {"-c12", "-c", 12},
        {"-d", "-d", 0},
        {"250", "", 250},
        {"-d3x", "-d3x", 0},
        {"", "", 0},
        {"-d03", "-d", 3},
        {"-w\x82\x52", "-w\x82\x52", 0},  // full-width 3 belongs to the prefix
        {"-L99999999999", "-L", 2147483647},
    };
    // "-d3x" has no trailing digits, so all of it is prefix and the number is 0. The leading zero
    // of "-d03" is dropped from the number.
    for (const Case& c : cases) {
        Numbered n(c.word);
        EXPECT_EQ(n.prefix(), c.prefix) << c.word;
        EXPECT_EQ(n.number(), c.number) << c.word;
        // The split keeps every byte: prefix and digits rejoin to the word, and their lengths add
        // up to the whole.
        EXPECT_EQ(n.prefixText + n.digitText, c.word);
        EXPECT_EQ(n.prefixLength + n.digitCount, n.textLength);
    }
}

TEST(NumberedTest, LongWordHasNoFixedBuffer) {
    std::string word(100000, '7');
    Numbered n("-L" + word);
    // All 100000 digits are kept while the number saturates.
    EXPECT_EQ(n.digitCount, 100000);
    EXPECT_EQ(n.number(), 2147483647);
}

}  // namespace
