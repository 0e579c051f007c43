/*
 * Checks the drawn pictures by size, colours and pixel counts, with every colour written as a
 * literal rather than taken from the drawing code. One test covers the balls of all forty numbers,
 * one the FREE picture and the differences between balls, one the eight line cards and one the
 * card frame.
 */
#include "gui/ball_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::uint32_t pixelAt(const vcl::Bitmap& bitmap, int x, int y) {
    return bitmap.pixel(x, y);
}

std::size_t countOf(const vcl::Bitmap& bitmap, std::uint32_t colour) {
    return static_cast<std::size_t>(std::count(bitmap.pixels.begin(), bitmap.pixels.end(), colour));
}

TEST(BallPictures, EveryBallIsASquareOfItsRangeColourWithBlackDigitsOutlinedInWhite) {
    struct Case {
        int first, last;
        std::uint32_t colour;
    };
    // Each range of five numbers with the colour expected at the ball's corners, which lie outside
    // digits and rings.
    const Case ranges[] = {{1, 5, 0xFFED98D3},   {6, 10, 0xFFFFCD59},  {11, 15, 0xFFDFEC44},
                           {16, 20, 0xFF65DE74}, {21, 25, 0xFF2FAA67}, {26, 30, 0xFF439CFA},
                           {31, 35, 0xFF715AE0}, {36, 40, 0xFFF7535A}};
    for (const Case& range : ranges) {
        for (int n = range.first; n <= range.last; ++n) {
            const vcl::Bitmap ball = makeBallPicture(n);
            ASSERT_EQ(ball.width, 38);
            ASSERT_EQ(ball.height, 38);
            ASSERT_EQ(ball.pixels.size(), 38u * 38u);
            EXPECT_EQ(pixelAt(ball, 0, 0), range.colour) << n;
            EXPECT_EQ(pixelAt(ball, 37, 37), range.colour) << n;
            EXPECT_GT(countOf(ball, 0xFF000000), 60u) << n;  // two digits' strokes
            EXPECT_GT(countOf(ball, 0xFFFFFFFF), 40u) << n;  // and their outline
            // Black never touches the range colour: the outline lies between.
            for (int y = 1; y < 37; ++y)
                for (int x = 1; x < 37; ++x)
                    if (pixelAt(ball, x, y) == 0xFF000000)
                        for (int d = -1; d <= 1; ++d) {
                            // x and y run from 1 to 36, so the neighbours at distance 1 stay
                            // inside the 38-pixel bitmap; only the four straight neighbours are
                            // checked.
                            EXPECT_NE(pixelAt(ball, x + d, y), range.colour) << n;
                            EXPECT_NE(pixelAt(ball, x, y + d), range.colour) << n;
                        }
        }
    }
}

TEST(BallPictures, NumbersDifferInTheirDigitsAndTheFreePictureIsPlain) {
    // 1 and 4 share the 1-5 colour, so only their second digits can make them differ.
    EXPECT_NE(makeBallPicture(1).pixels, makeBallPicture(4).pixels);  // same colour, other digit
    EXPECT_NE(makeBallPicture(10).pixels, makeBallPicture(1).pixels);
    const vcl::Bitmap free = makeBallPicture(0);
    ASSERT_EQ(free.width, 38);
    EXPECT_EQ(countOf(free, 0xFFC0C698), 38u * 38u);
    // 41 lies outside 1 to 40 and must give exactly the FREE picture.
    EXPECT_EQ(makeBallPicture(41).pixels, free.pixels);
}

TEST(BallPictures, LinePicturesPutANavyBandOverTheirCellsOnly) {
    const std::uint32_t navy = 0xFF000080;
    // Cell centres of the 3 x 3 card: 1-pixel edge and 38-pixel cells.
    const int centre[3] = {20, 58, 96};
    auto inCell = [&](int cell) {  // cells numbered 1 to 9, row by row
        // Column from (cell - 1) % 3, row from (cell - 1) / 3: cell 6 is at (96, 58).
        return std::pair{centre[(cell - 1) % 3], centre[(cell - 1) / 3]};
    };
    const std::vector<std::vector<int>> lines = {{1, 2, 3}, {7, 8, 9}, {1, 4, 7}, {3, 6, 9},
                                                 {4, 5, 6}, {2, 5, 8}, {1, 5, 9}, {3, 5, 7}};
    for (int kind = 0; kind < 8; ++kind) {
        const vcl::Bitmap picture = makeLinePicture(kind);
        ASSERT_EQ(picture.width, 116);
        ASSERT_EQ(picture.height, 116);
        const std::vector<int>& cells = lines[static_cast<std::size_t>(kind)];
        for (int cell = 1; cell <= 9; ++cell) {
            const auto [x, y] = inCell(cell);
            const bool onLine = std::find(cells.begin(), cells.end(), cell) != cells.end();
            // A centre is navy exactly when its cell is on the line; for kind 6, the centre of
            // cell 3 has |x - y| = 76, far outside the band.
            EXPECT_EQ(pixelAt(picture, x, y) == navy, onLine) << kind << " cell " << cell;
            if (!onLine) {
                // Off the line the centre must stay white, not merely other than navy.
                EXPECT_EQ(pixelAt(picture, x, y), 0xFFFFFFFFu);
            }
        }
    }
}

TEST(BallPictures, CardFrameAlternatesLavenderAndWhiteWithNavyNumbersAndAPaleGreenFive) {
    const vcl::Bitmap frame = makeCardFramePicture();
    ASSERT_EQ(frame.width, 116);
    ASSERT_EQ(frame.height, 116);
    // 2 pixels past each cell's left or top edge: 3 past the frame, 41 past the grid line at 39;
    // the digits start 11 pixels further in.
    const int corner[3] = {3, 41, 79};  // inside each cell, clear of its number
    for (int cell = 0; cell < 9; ++cell) {
        // With three columns, cell % 2 equals (row + column) % 2, the parity cardFace uses for
        // lavender.
        const std::uint32_t expected = cell % 2 == 0 ? 0xFFD0D0E8 : 0xFFFFFFFF;
        EXPECT_EQ(pixelAt(frame, corner[cell % 3], corner[cell / 3]), expected) << cell + 1;
    }
    EXPECT_GT(countOf(frame, 0xFF98FB98), 20u);
    // More than 20 navy pixels for each of the eight navy digits.
    EXPECT_GT(countOf(frame, 0xFF000080), 8u * 20u);
    // The 5 is drawn in the middle cell only.
    for (int y = 0; y < 116; ++y)
        for (int x = 0; x < 116; ++x)
            if (pixelAt(frame, x, y) == 0xFF98FB98) {
                // The middle cell spans 39 to 76 in both directions.
                EXPECT_TRUE(x >= 39 && x < 77 && y >= 39 && y < 77) << x << "," << y;
            }
}

}  // namespace
