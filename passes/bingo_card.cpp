#include "passes/bingo_card.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "board/to_int.h"

namespace {

// Cell texts are a few bytes: a plain loop beats a call to memcmp.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() == 2) return ((a[0] ^ b[0]) | (a[1] ^ b[1])) == 0;  // most numbers
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The cells a text's digit runs go to, in order.
constexpr int PARSED_CELLS[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
constexpr int COMPARED_CELLS[] = {1, 2, 3, 4, 6, 7, 8, 9};

// Nearly every pick is laid out as "01 06 11 /16 21 /26 31 36 //", and its
// cells 1-4 and 6-9 start at these bytes.
constexpr std::size_t PICK_LENGTH = 28;
constexpr std::size_t PICK_CELL_AT[] = {0, 3, 6, 10, 13, 17, 20, 23};
using Chunk = std::array<char, 8>;
constexpr std::array<Chunk, 4> PICK_CHUNKS = {
    Chunk{'0', '1', ' ', '0', '6', ' ', '1', '1'}, Chunk{' ', '/', '1', '6', ' ', '2', '1', ' '},
    Chunk{'/', '2', '6', ' ', '3', '1', ' ', '3'}, Chunk{'6', ' ', '/', '/', 0, 0, 0, 0}};

// The top bit of every byte of `word` that is a digit, eight at once.
constexpr std::uint64_t digitBits(std::uint64_t word) {
    constexpr std::uint64_t ONES = 0x0101010101010101u;
    const std::uint64_t low = word & (0x7f * ONES);                // bytes without their top bit
    const std::uint64_t atLeast0 = (low + (0x80 - '0') * ONES);    // top bit: byte >= '0'
    const std::uint64_t above9 = (low + (0x80 - '9' - 1) * ONES);  // top bit: byte > '9'
    return atLeast0 & ~above9 & ~word & (0x80 * ONES);
}

constexpr std::array<std::uint64_t, 4> PICK_DIGITS = [] {
    std::array<std::uint64_t, 4> digits{};
    for (std::size_t k = 0; k < digits.size(); ++k)
        digits[k] = digitBits(std::bit_cast<std::uint64_t>(PICK_CHUNKS[k]));
    return digits;
}();

// True when the first PICK_LENGTH bytes hold digits where the usual layout
// does and other bytes everywhere else.
bool hasPickLayout(const char* text) {
    std::array<Chunk, 4> chunks{};
    std::memcpy(chunks.data(), text, PICK_LENGTH);
    for (std::size_t k = 0; k < chunks.size(); ++k)
        if (digitBits(std::bit_cast<std::uint64_t>(chunks[k])) != PICK_DIGITS[k]) return false;
    return true;
}

}  // namespace

void BingoCard::parseCard(std::string_view text) {
    cardCells[0] = EMPTY_CELL;
    const char* position = text.data();
    const char* const end = position + text.size();
    std::size_t parsed = 0;  // cells of PARSED_CELLS taken
    // A pick in the usual layout gives its first eight cells at fixed
    // places, as the scan below would find them; the scan takes the rest.
    pickAt = nullptr;
    if (text.size() >= PICK_LENGTH && hasPickLayout(position)) {
        pickAt = position;
        for (; parsed < std::size(PICK_CELL_AT); ++parsed)
            cardCells[PARSED_CELLS[parsed]] = std::string_view(position + PICK_CELL_AT[parsed], 2);
        position += PICK_LENGTH;
        while (position != end && !isDigit(*position)) ++position;
    }
    for (; parsed < std::size(PARSED_CELLS); ++parsed) {
        const int cell = PARSED_CELLS[parsed];
        const char* const start = position;
        while (position != end && isDigit(*position)) ++position;
        cardCells[cell] = std::string_view(start, position - start);
        while (position != end && !isDigit(*position)) ++position;
    }
    cardCells[5] = FREE_TEXT;
}

void BingoCard::takeDraw() {
    for (int cell = 0; cell < CELL_COUNT; ++cell) winningCells[cell] = cardCells[cell];
    drawPairsKept = true;
    for (std::size_t k = 0; k < std::size(COMPARED_CELLS); ++k) {
        const std::string& number = winningCells[COMPARED_CELLS[k]];
        if (number.size() != 2)
            drawPairsKept = false;
        else
            std::memcpy(&drawPairs[k], number.data(), 2);
    }
}

std::int32_t BingoCard::hitMask() const {
    if (pickAt != nullptr && drawPairsKept) {
        // A pick in the usual layout against a draw of two-digit numbers:
        // each cell is two bytes at a fixed place.
        std::int32_t mask = 0;
        for (std::size_t k = 0; k < std::size(COMPARED_CELLS); ++k) {
            std::uint16_t pair;
            std::memcpy(&pair, pickAt + PICK_CELL_AT[k], 2);
            mask |= pair == drawPairs[k] ? cellBits[COMPARED_CELLS[k]] : 0;
        }
        return mask;
    }
    std::int32_t mask = 0;
    for (int cell : COMPARED_CELLS)
        mask |= sameText(cardCells[cell], winningCells[cell]) ? cellBits[cell] : 0;
    return mask;
}

std::int32_t BingoCard::countLines(std::int32_t hitMask) {
    std::int32_t count = 0;
    for (int line = 0; line < LINE_COUNT; ++line) {
        hit[line] = (hitMask & lineMasks[line]) == lineMasks[line];
        if (hit[line]) ++count;
    }
    return count;
}

std::string BingoCard::completeLineNames() const {
    std::string names;
    for (int line = 0; line < LINE_COUNT; ++line) {
        if (!hit[line]) continue;
        names += LINE_NAMES[line];
        names += NAME_SEPARATOR;
    }
    return names;
}

std::string BingoCard::formatCard(std::string_view names) const {
    std::string text;
    text.reserve(48 + names.size());
    for (int cell = 1; cell < CELL_COUNT; ++cell) {
        if (cell == 3 || cell == 6) {
            text += cardCells[cell];
            text += ROW_END;
        } else if (cell == 5) {
            if (!freeAsStars) continue;
            text += cardCells[cell];
            text += NUMBER_END;
        } else if (cell == 9) {
            text += cardCells[cell];
            text += CARD_END;
        } else if (!cardCells[cell].empty()) {
            text += cardCells[cell];
            text += NUMBER_END;
        }
    }
    const std::size_t last = names.rfind(NAME_SEPARATOR);
    if (last != std::string_view::npos) {
        text += names.substr(0, last);
        text += NAMES_END;
    }
    return text;
}
