#pragma once
// The pictures of the Matrix page, drawn in code at start-up: the ball of
// every number and the FREE picture (38 x 38), the picture of each of the
// eight lines and the card frame (116 x 116).

#include <cstdint>

#include "vcl/bitmap.h"

inline constexpr int BALL_SIZE = 38;
inline constexpr int CARD_PICTURE_SIZE = 116;
inline constexpr int LINE_KINDS = 8;
inline constexpr int CARD_FRAME_INDEX = 8;  // its place in the card pictures' list

// The colour of a ball: the colour of its number's range for 1 to 40, the
// FREE colour for 0.
std::uint32_t ballColour(int number);

// Ball `number` (1 to 40): the number in two bold black digits outlined in
// white on a square of its range's colour. 0 gives the FREE picture, a plain
// square. Any other number gives a FREE picture too.
vcl::Bitmap makeBallPicture(int number);

// Line `kind` in the mask order ("1-2-3", "7-8-9", "1-4-7", "3-6-9", "4-6",
// "2-8", "1-9", "3-7"): a white card with a navy band over the cells of the
// line.
vcl::Bitmap makeLinePicture(int kind);

// A 3 x 3 card of pale lavender and white cells with their numbers 1 to 9 in
// navy, the 5 in pale green.
vcl::Bitmap makeCardFramePicture();
