#pragma once
// Draws one random pick, one number of each of the eight cell ranges, and
// writes it out in ascending order.

#include <array>
#include <cstdint>
#include <string>

#include "randomboard/ball_cell_data.h"
#include "randomboard/prng.h"

// The texts around the numbers of a pick. The triplet form by default; the
// matrix form ends its rows with line ends instead.
struct PickTexts {
    std::string separator = " ";     // after every number
    std::string freeText = "** ";    // after the 4th number when freeAsStars is on
    std::string firstRowEnd = "/";   // after the 3rd number
    std::string secondRowEnd = "/";  // after the 5th number
    std::string cardEnd = "//";      // after the 8th number
    bool freeAsStars = false;
};

class PickDraw {
  public:
    explicit PickDraw(const KivurTable& table) : table_(table) { cellTaken[5] = true; }

    // Chooses eight numbers of 1..40, one per cell: each try takes one output
    // of `next`, and a number whose cell is taken is dropped.
    template <class Next>
    void draw(Next&& next) {
        // Without branches: about two tries in three are dropped, at random.
        for (std::int32_t count = 0; count < 8;) {
            const std::int32_t n = uniformInteger(next(), 1, 40);
            const std::int32_t cell = CELL_OF_NUMBER[n];
            const bool fresh = !cellTaken[cell];
            cellTaken[cell] = true;
            numberOfCell[cell] = fresh ? n : numberOfCell[cell];
            count += fresh;
        }
    }

    // Appends the chosen numbers in ascending order with the texts of
    // `texts` to `line` and sets the cells back to their start (only the FREE
    // cell taken).
    void compose(const PickTexts& texts, std::string& line);

    std::array<bool, 10> cellTaken{};
    // The chosen number of each taken cell. Ascending numbers are the cell
    // order, so the pick is written cell by cell.
    std::array<std::int32_t, 10> numberOfCell{};

  private:
    const KivurTable& table_;
};
