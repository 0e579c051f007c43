#include "passes/bingo_card.h"

#include "board/to_int.h"

namespace {

// Cell texts are a few bytes: a plain loop beats a call to memcmp.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The cells a text's digit runs go to, in order.
constexpr int PARSED_CELLS[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
constexpr int COMPARED_CELLS[] = {1, 2, 3, 4, 6, 7, 8, 9};

}  // namespace

void BingoCard::parseCard(std::string_view text) {
    cardCells[0] = EMPTY_CELL;
    const char* position = text.data();
    const char* const end = position + text.size();
    for (int cell : PARSED_CELLS) {
        const char* const start = position;
        while (position != end && isDigit(*position)) ++position;
        cardCells[cell] = std::string_view(start, position - start);
        while (position != end && !isDigit(*position)) ++position;
    }
    cardCells[5] = FREE_TEXT;
}

void BingoCard::takeDraw() {
    for (int cell = 0; cell < CELL_COUNT; ++cell) winningCells[cell] = cardCells[cell];
}

std::int32_t BingoCard::hitMask() const {
    std::int32_t mask = 0;
    for (int cell : COMPARED_CELLS)
        if (sameText(cardCells[cell], winningCells[cell])) mask += cellBits[cell];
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
        names += lineNames[line];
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
