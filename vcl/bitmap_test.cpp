/*
 * Checks clipping on reads, writes, fills and draws, and that a negative size gives an empty
 * picture.
 */
#include "vcl/bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(Bitmap, PixelsOutsideReadTransparentAndWritesAreClipped) {
    vcl::Bitmap picture(3, 2, 0xFF000000u);
    // Columns -1..1 clip to 0..1 and rows 1..5 clip to row 1, so pixel (2, 1) keeps its black.
    picture.fillRect(-1, 1, 3, 5, 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(0, 1), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(2, 1), 0xFF000000u);
    EXPECT_EQ(picture.pixel(3, 0), 0u);
    EXPECT_EQ(picture.pixel(0, -1), 0u);
    picture.setPixel(5, 5, 1);  // ignored
    vcl::Bitmap dot(1, 1, 0xFF00FF00u);
    picture.draw(2, 0, dot);
    picture.draw(3, 0, dot);  // outside: ignored
    EXPECT_EQ(picture.pixel(2, 0), 0xFF00FF00u);
    picture.fill(7);
    EXPECT_EQ(picture.pixels, std::vector<std::uint32_t>(6, 7));
}

TEST(Bitmap, NegativeSizeIsEmpty) {
    vcl::Bitmap picture(-4, 3);
    EXPECT_TRUE(picture.empty());
    EXPECT_TRUE(picture.pixels.empty());
}

}  // namespace
