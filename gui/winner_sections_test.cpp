/*
 * Checks the three width rules through fit at widths around each threshold, and the flags each
 * case leaves behind. It also checks that the widths add up to the width, or to 468 below it. A
 * second test calls the rules one by one on a used object and checks that each reads and clears
 * the flags in turn.
 */
#include "gui/winner_sections.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(WinnerSectionsTest, DateGrowsFirstThenBingoFiveThenName) {
    struct Case {
        std::int32_t width;
        std::array<std::int32_t, WINNER_SECTION_COUNT> widths;
        bool dateCapped;
        bool cardCapped;
    } cases[] = {
        {100, {41, 56, 43, 126, 86, 75, 41}, false, false},
        {468, {41, 56, 43, 126, 86, 75, 41}, false, false},
        {469, {41, 56, 43, 127, 86, 75, 41}, false, false},
        // Date reaches its cap at 500 without being held there yet.
        {500, {41, 56, 43, 158, 86, 75, 41}, false, false},
        {501, {41, 57, 43, 158, 86, 75, 41}, true, false},
        {502, {41, 58, 43, 158, 86, 75, 41}, true, false},
        {602, {41, 158, 43, 158, 86, 75, 41}, true, false},
        {603, {41, 158, 43, 158, 86, 75, 42}, true, true},
        {800, {41, 158, 43, 158, 86, 75, 239}, true, true},
    };
    for (const Case& c : cases) {
        // A fresh object per case keeps one case's flags from reaching the next.
        WinnerSections sections;
        const auto widths = sections.fit(c.width);
        EXPECT_EQ(widths, c.widths) << c.width;
        EXPECT_EQ(sections.dateCapped, c.dateCapped) << c.width;
        EXPECT_EQ(sections.cardCapped, c.cardCapped) << c.width;
        const std::int32_t sum = std::accumulate(widths.begin(), widths.end(), 0);
        // Below 468 the sum stays at the base total: width 100 still gives 468.
        EXPECT_EQ(sum, std::max(c.width, 468)) << c.width;
    }
}

TEST(WinnerSectionsTest, EachRuleReadsTheFlagOfTheRuleBefore) {
    WinnerSections sections;
    sections.fit(800);
    // Narrowing again clears the flags on the way down.
    EXPECT_EQ(sections.dateSectionWidth(480), 138);
    EXPECT_FALSE(sections.dateCapped);
    EXPECT_EQ(sections.cardSectionWidth(700), 56);
    EXPECT_FALSE(sections.cardCapped);
    EXPECT_EQ(sections.nameSectionWidth(700), 41);
}

}  // namespace
