/*
 * Fills the 41 entries of a card: labels "00" to "40" at construction, then one owned entry per
 * number, lent to the table.
 */
#include "randomboard/ball_cell_data.h"

BallCellData::BallCellData() {
    for (std::size_t n = 0; n < labels.size(); ++n) {
        // n / 10 and n % 10 give the two digits: 7 gives "07".
        labels[n] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    }
}

void makeBallCellData(KivurTable& table, BallCellData& data) {
    for (std::size_t n = 0; n < data.codes.size(); ++n) {
        auto code = std::make_unique<KivurCode>();
        code->number = static_cast<std::int32_t>(n);
        code->cell = CELL_OF_NUMBER[n];
        code->label = data.labels[n];
        // The table's pointers stay valid only while data.codes owns the entries.
        table[n] = code.get();
        data.codes[n] = std::move(code);
    }
}
