#include "randomboard/pick_draw.h"

void PickDraw::compose(const PickTexts& texts, std::string& line) {
    std::int32_t count = 0;
    for (std::size_t n = 1; n < chosen.size(); ++n) {
        if (!chosen[n]) continue;
        const KivurCode& code = *table_[n];
        line += code.label;
        line += texts.separator;
        chosen[n] = false;
        cellTaken[code.cell] = false;
        ++count;
        if (count == 3) line += texts.firstRowEnd;
        if (count == 4 && texts.freeAsStars) line += texts.freeText;
        if (count == 5) line += texts.secondRowEnd;
        if (count == 8) line += texts.cardEnd;
    }
    cellTaken[5] = true;
}
