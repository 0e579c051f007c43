#pragma once
// The Bingo-5 card both winner finders count with. A card is twelve cell
// texts: 0 unused, 1 to 9 the grid row by row with the FREE centre 5 held as
// "**", 10 and 11 surplus numbers. Numbers stay texts: "01" and "1" differ.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A draw line and a pick line must be longer than this to be read as one.
inline constexpr std::size_t STANDARD_LINE_LENGTH = 23;

class BingoCard {
  public:
    static constexpr int CELL_COUNT = 12;
    static constexpr int LINE_COUNT = 8;

    // The eight lines in mask order; every card text names them in this order.
    static constexpr const char* LINE_NAMES[LINE_COUNT] = {"1-2-3", "7-8-9", "1-4-7", "3-6-9",
                                                           "4-6",   "2-8",   "1-9",   "3-7"};
    static constexpr std::int32_t lineMasks[LINE_COUNT] = {7, 448, 73, 292, 40, 130, 257, 68};
    // Cell k (1 to 9) is bit k-1; cell 5 stands in no mask.
    static constexpr std::int32_t cellBits[10] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

    static constexpr const char* EMPTY_CELL = "";
    static constexpr const char* FREE_TEXT = "**";
    static constexpr const char* NUMBER_END = " ";
    static constexpr const char* ROW_END = " /";
    static constexpr const char* CARD_END = " //";
    static constexpr const char* NAME_SEPARATOR = ", ";
    static constexpr const char* NAMES_END = "/";

    explicit BingoCard(bool freeAsStars) : freeAsStars(freeAsStars) {}

    // cardCells from the text's digit runs: cells 1-4, 6-9, 10, 11 in turn.
    // A text that does not begin with a digit leaves cell 1 empty. Works on
    // the text itself, whatever its length; the cells are views into it, so
    // the text must outlive their use.
    void parseCard(std::string_view text);
    // winningCells = cardCells: the card just parsed is the draw.
    void takeDraw();
    // The numbered cells of cardCells that equal the draw's, as cell bits.
    std::int32_t hitMask() const;
    // Sets hit and returns the number of complete lines, 0 to 8.
    std::int32_t countLines(std::int32_t hitMask);
    // The name of every line that hit marks, each followed by ", ".
    std::string completeLineNames() const;
    // The card text of cardCells, then the names of `names` joined by ", "
    // and closed by "/" (nothing when names holds no ", ").
    std::string formatCard(std::string_view names = {}) const;

    bool freeAsStars;
    bool hit[LINE_COUNT] = {};
    // The card last parsed. Views: a pick is compared far more often than
    // it is written, so its numbers are copied only when it is.
    std::string_view cardCells[CELL_COUNT];
    std::string winningCells[CELL_COUNT];  // the draw's cells, kept for the whole run

  private:
    // The start of the card last parsed when it has the usual pick layout
    // (its cells 1-4 and 6-9 two bytes each at fixed places), else null.
    const char* pickAt = nullptr;
    // The draw's cells 1-4 and 6-9 as two-byte values, when all are two bytes.
    bool drawPairsKept = false;
    std::uint16_t drawPairs[8] = {};
};
