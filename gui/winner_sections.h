#pragma once
// The seven sections of a winner-table header (Lines, Bingo-5, QP, Date, ID,
// Res-number, Name) and their automatic widths: Date grows first, then
// Bingo-5, then Name. Used by the main window's CSV page and the CSV dialog.

#include <array>
#include <cstdint>

inline constexpr std::int32_t WINNER_SECTION_COUNT = 7;
inline constexpr std::array<const char*, WINNER_SECTION_COUNT> WINNER_SECTION_TEXTS = {
    "Lines", "Bingo-5", "QP", "Date", "ID", "Res-number", "Name"};
// Base widths; together 468, the width from which Date grows.
inline constexpr std::array<std::int32_t, WINNER_SECTION_COUNT> WINNER_SECTION_BASE = {
    41, 56, 43, 126, 86, 75, 41};
inline constexpr std::int32_t DATE_SECTION = 3;
inline constexpr std::int32_t CARD_SECTION = 1;
inline constexpr std::int32_t NAME_SECTION = 6;

class WinnerSections {
  public:
    // Each rule reads the flag the one before it has just set: call them in
    // the order Date, Bingo-5, Name.
    std::int32_t dateSectionWidth(std::int32_t width);
    std::int32_t cardSectionWidth(std::int32_t width);
    std::int32_t nameSectionWidth(std::int32_t width) const;
    // All seven widths for `width`: the fixed ones and the three rules in order.
    std::array<std::int32_t, WINNER_SECTION_COUNT> fit(std::int32_t width);

    static constexpr std::int32_t DATE_GROW_FROM = 468;
    static constexpr std::int32_t CARD_GROW_FROM = 500;
    static constexpr std::int32_t NAME_GROW_FROM = 602;
    static constexpr std::int32_t SECTION_CAP = 158;

    bool dateCapped = false;  // the Date section was held at its cap
    bool cardCapped = false;  // the Bingo-5 section was held at its cap
};
