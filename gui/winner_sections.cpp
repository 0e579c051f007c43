/*
 * Computes the seven header widths. Four sections are fixed; Date grows with any width beyond 468,
 * Bingo-5 grows beyond 500 once Date is held at its cap, and Name grows beyond 602 once Bingo-5 is
 * held. Date and Bingo-5 stop at 158 while Name has no cap, so from 468 upward the widths add up
 * to the width. The two capped flags carry state from one rule to the next, so the rules must run
 * in order.
 */
#include "gui/winner_sections.h"

namespace {

// base + (width - from), held at the cap; `capped` tells whether it was.
std::int32_t grow(std::int32_t base, std::int32_t width, std::int32_t from, bool& capped) {
    // The 64-bit sum cannot overflow for any int32 width. For example, width 600 gives 126 + 600 -
    // 468 = 258, which exceeds 158, so the result is 158 with capped set.
    const std::int64_t v = static_cast<std::int64_t>(base) + width - from;
    capped = v > WinnerSections::SECTION_CAP;
    return capped ? WinnerSections::SECTION_CAP : static_cast<std::int32_t>(v);
}

}  // namespace

std::int32_t WinnerSections::dateSectionWidth(std::int32_t width) {
    // Clearing the flag on each call lets a narrower width unset it.
    dateCapped = false;
    if (width <= DATE_GROW_FROM) return WINNER_SECTION_BASE[DATE_SECTION];
    return grow(WINNER_SECTION_BASE[DATE_SECTION], width, DATE_GROW_FROM, dateCapped);
}

std::int32_t WinnerSections::cardSectionWidth(std::int32_t width) {
    // At width 500 Date is exactly 158 but not flagged (258 is not reached, and 158 is not above
    // the cap), so Bingo-5 stays 56. At 501 it becomes 56 + 1 = 57.
    const bool grows = dateCapped && width > CARD_GROW_FROM;
    cardCapped = false;
    if (!grows) return WINNER_SECTION_BASE[CARD_SECTION];
    return grow(WINNER_SECTION_BASE[CARD_SECTION], width, CARD_GROW_FROM, cardCapped);
}

std::int32_t WinnerSections::nameSectionWidth(std::int32_t width) const {
    // Name is uncapped: width 800 gives 41 + (800 - 602) = 239.
    if (!cardCapped || width <= NAME_GROW_FROM) return WINNER_SECTION_BASE[NAME_SECTION];
    return WINNER_SECTION_BASE[NAME_SECTION] + (width - NAME_GROW_FROM);
}

std::array<std::int32_t, WINNER_SECTION_COUNT> WinnerSections::fit(std::int32_t width) {
    // Starting from the base keeps the four fixed sections at their base widths.
    std::array<std::int32_t, WINNER_SECTION_COUNT> widths = WINNER_SECTION_BASE;
    widths[DATE_SECTION] = dateSectionWidth(width);
    widths[CARD_SECTION] = cardSectionWidth(width);
    widths[NAME_SECTION] = nameSectionWidth(width);
    return widths;
}
