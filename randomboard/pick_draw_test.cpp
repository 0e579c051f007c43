/*
 * Checks the ball-cell table, where numbers 1 to 40 fall in eight cells of five and cell 5 is
 * skipped. Also checks that a pick draws and composes in ascending order with the texts it is
 * given, and leaves only cell 5 taken.
 */
#include "randomboard/pick_draw.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BallCellData, LabelsAndCells) {
    BallCellData data;
    KivurTable table{};
    makeBallCellData(table, data);
    EXPECT_EQ(table[0]->label, "00");
    EXPECT_EQ(table[7]->label, "07");
    EXPECT_EQ(table[40]->label, "40");
    EXPECT_EQ(table[40], data.codes[40].get());
    const int firstOfCell[] = {1, 6, 11, 16, 21, 26, 31, 36};
    const int cells[] = {1, 2, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) {
        for (int n = firstOfCell[i]; n < firstOfCell[i] + 5; ++n) {
            EXPECT_EQ(table[n]->cell, cells[i]) << n;
            EXPECT_EQ(table[n]->number, n);
        }
    }
}

class PickDrawTest : public ::testing::Test {
  protected:
    PickDrawTest() { makeBallCellData(table, data); }
    BallCellData data;
    KivurTable table{};
};

TEST_F(PickDrawTest, FirstPickOfSeed123456UsesThirtyFourOutputs) {
    MT generator(123456);
    // The MT constructor has already idled 400 outputs; these 400 more match the generator that
    // GapID builds by default.
    for (int i = 0; i < 400; ++i) generator.next();
    PickDraw pick(table);
    int used = 0;
    pick.draw([&] {
        ++used;
        return generator.next();
    });
    EXPECT_EQ(used, 34);  // 26 tries hit a taken cell
    std::string line;
    pick.compose(PickTexts{}, line);
    EXPECT_EQ(line, "01 08 13 /20 21 /30 33 38 //");
}

TEST_F(PickDrawTest, ComposeRestoresTheFlagsAndHonoursTheTexts) {
    PickDraw pick(table);
    // 1, then 2 (its cell is taken: dropped), then one number of each other cell.
    const std::uint32_t step = 107374183u;  // one fortieth of 2^32, rounded up
    const int numbers[] = {1, 2, 6, 11, 16, 21, 26, 31, 40};
    int i = 0;
    // Each output is (n - 1) times the step, which draws n. The 2 lands in the cell already taken
    // by 1, so nine outputs give eight numbers.
    pick.draw([&] { return static_cast<std::uint32_t>((numbers[i++] - 1) * step); });
    EXPECT_EQ(i, 9);
    std::string line;
    // Matrix texts with freeAsStars on, so "** " follows the 4th number, between 16 and 21.
    PickTexts matrix{" ", "** ", "\n", "\n", "\n", true};
    pick.compose(matrix, line);
    EXPECT_EQ(line, "01 06 11 \n16 ** 21 \n26 31 40 \n");
    for (int cell = 0; cell < 10; ++cell) EXPECT_EQ(pick.cellTaken[cell], cell == 5) << cell;
}

}  // namespace
