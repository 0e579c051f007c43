#include "randomboard/pick_draw.h"

void PickDraw::compose(const PickTexts& texts, std::string& line) {
    static constexpr std::int32_t CELLS[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    std::int32_t count = 0;
    for (std::int32_t cell : CELLS) {
        if (!cellTaken[cell]) continue;
        const std::int32_t n = numberOfCell[cell];
        const KivurCode& code = *table_[n];
        line += code.label;
        line += texts.separator;
        cellTaken[cell] = false;
        ++count;
        if (count == 3) line += texts.firstRowEnd;
        if (count == 4 && texts.freeAsStars) line += texts.freeText;
        if (count == 5) line += texts.secondRowEnd;
        if (count == 8) line += texts.cardEnd;
    }
}
