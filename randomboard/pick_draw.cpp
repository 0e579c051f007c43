/*
 * Turns the cells chosen by draw into text. It walks the eight number cells in ascending order,
 * writes each label, the separator and the row texts, and clears each flag it uses.
 */
#include "randomboard/pick_draw.h"

#include <cstring>

void PickDraw::compose(const PickTexts& texts, std::string& line) {
    // Cell 5 is left out, so its flag stays set for the next draw.
    static constexpr std::int32_t CELLS[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    // One piece of text, built on the stack and appended once: a million
    // picks are some thirty million small appends otherwise.
    char piece[256];
    std::size_t used = 0;
    const auto put = [&](const std::string& text) {
        if (used + text.size() > sizeof piece) {
            line.append(piece, used);
            used = 0;
            // A text longer than the whole buffer goes straight to line after the flush.
            if (text.size() > sizeof piece) {
                line += text;
                return;
            }
        }
        std::memcpy(piece + used, text.data(), text.size());
        used += text.size();
    };
    std::int32_t count = 0;
    for (std::int32_t cell : CELLS) {
        if (!cellTaken[cell]) continue;
        const std::int32_t n = numberOfCell[cell];
        put(table_[n]->label);
        put(texts.separator);
        cellTaken[cell] = false;
        ++count;
        if (count == 3) put(texts.firstRowEnd);
        if (count == 4 && texts.freeAsStars) put(texts.freeText);
        if (count == 5) put(texts.secondRowEnd);
        if (count == 8) put(texts.cardEnd);
    }
    line.append(piece, used);
}
