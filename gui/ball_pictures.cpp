/*
 * Draws the game's pictures pixel by pixel into new vcl::Bitmap objects: numbered balls, the eight
 * line cards and the numbered card frame. Digits come from a 5 x 7 grid scaled three times by
 * glyphPixel, and drawDigit paints them with an optional one-pixel ring. cardFace gives both card
 * kinds their 116-pixel face of three 38-pixel cells, framed in navy with grey grid lines.
 * makeLinePicture then paints a navy band over one line's cells, and makeCardFramePicture a digit
 * in each cell. The functions share no state; each call builds its bitmap from the constants
 * alone.
 */
#include "gui/ball_pictures.h"

#include <cstdlib>

namespace {

constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t NAVY = 0xFF000080;
constexpr std::uint32_t FREE_COLOUR = 0xFFC0C698;
constexpr std::uint32_t LAVENDER = 0xFFD0D0E8;
constexpr std::uint32_t PALE_GREEN = 0xFF98FB98;
constexpr std::uint32_t GRID_GREY = 0xFFB0B0C8;

// Colours of the ranges 1-5, 6-10, ..., 36-40.
constexpr std::uint32_t RANGE_COLOURS[8] = {0xFFED98D3, 0xFFFFCD59, 0xFFDFEC44, 0xFF65DE74,
                                            0xFF2FAA67, 0xFF439CFA, 0xFF715AE0, 0xFFF7535A};

// Digits 0 to 9 in a 5 x 7 grid, one row a string.
constexpr const char* GLYPHS[10][7] = {
    {"01110", "10001", "10001", "10001", "10001", "10001", "01110"},
    {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
    {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
    {"11111", "00010", "00100", "00010", "00001", "10001", "01110"},
    {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
    {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
    {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
    {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
    {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
    {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
};
constexpr int GLYPH_COLUMNS = 5;
constexpr int GLYPH_ROWS = 7;
constexpr int GLYPH_SCALE = 3;  // strokes of 3 pixels: bold at 38 pixels
// 15 x 21 pixels per digit after scaling; two digits and the gap take 32 of a ball's 38 pixels.
constexpr int DIGIT_WIDTH = GLYPH_COLUMNS * GLYPH_SCALE;
constexpr int DIGIT_HEIGHT = GLYPH_ROWS * GLYPH_SCALE;
constexpr int DIGIT_GAP = 2;

// Cells of the 116-pixel cards: a 1-pixel edge around three 38-pixel cells.
constexpr int CARD_EDGE = 1;

// Each glyph cell covers 3 x 3 pixels, so x = 7 reads column 7 / 3 = 2. Points outside the 15 x 21
// box return false instead of indexing past the grid, which lets drawDigit probe one pixel beyond
// every edge.
bool glyphPixel(int digit, int x, int y) {
    if (x < 0 || y < 0 || x >= DIGIT_WIDTH || y >= DIGIT_HEIGHT) return false;
    return GLYPHS[digit][y / GLYPH_SCALE][x / GLYPH_SCALE] == '1';
}

// Draws `digit` with its top-left corner at (left, top), and, when `outline`
// is not 0, a one-pixel ring of that colour around its strokes.
void drawDigit(vcl::Bitmap& bitmap, int digit, int left, int top, std::uint32_t colour,
               std::uint32_t outline) {
    // The loops run one pixel past each side of the digit's box, so the ring just outside the
    // outermost strokes is reached too.
    for (int y = -1; y <= DIGIT_HEIGHT; ++y) {
        for (int x = -1; x <= DIGIT_WIDTH; ++x) {
            // Stroke pixels take the colour and skip the ring test, so the outline never covers a
            // stroke.
            if (glyphPixel(digit, x, y)) {
                bitmap.setPixel(left + x, top + y, colour);
                continue;
            }
            // An outline of 0 means no ring, which is how the card frame's digits are drawn.
            if (outline == 0) continue;
            bool nearStroke = false;
            // A ring pixel is any non-stroke pixel with a stroke among its eight neighbours,
            // diagonals included; the loops stop at the first hit.
            for (int dy = -1; dy <= 1 && !nearStroke; ++dy)
                for (int dx = -1; dx <= 1 && !nearStroke; ++dx)
                    nearStroke = glyphPixel(digit, x + dx, y + dy);
            if (nearStroke) bitmap.setPixel(left + x, top + y, outline);
        }
    }
}

// A white or lavender card face with a 1-pixel frame and grid.
vcl::Bitmap cardFace(bool checkered) {
    // With `checkered`, the cells whose row plus column is even (the four corners and the centre)
    // turn lavender.
    vcl::Bitmap card(CARD_PICTURE_SIZE, CARD_PICTURE_SIZE, WHITE);
    for (int cell = 0; cell < 9; ++cell) {
        const int row = cell / 3;
        const int column = cell % 3;
        if (checkered && (row + column) % 2 == 0)
            card.fillRect(CARD_EDGE + column * BALL_SIZE, CARD_EDGE + row * BALL_SIZE, BALL_SIZE,
                          BALL_SIZE, LAVENDER);
    }
    // The frame at the edges, the grid on the first pixel of the second and third cells.
    constexpr int LINES[4] = {0, CARD_EDGE + BALL_SIZE, CARD_EDGE + 2 * BALL_SIZE,
                              CARD_PICTURE_SIZE - 1};
    // Drawn after the cells so the lines lie on top: navy at 0 and 115 for the frame, grey at 39
    // and 77 between cells, each both vertical and horizontal.
    for (int i = 0; i < 4; ++i) {
        const int at = LINES[i];
        const std::uint32_t colour = (i == 0 || i == 3) ? NAVY : GRID_GREY;
        card.fillRect(at, 0, 1, CARD_PICTURE_SIZE, colour);
        card.fillRect(0, at, CARD_PICTURE_SIZE, 1, colour);
    }
    return card;
}

}  // namespace

// Ranges of five: (number - 1) / 5 maps 1..5 to 0 and 36..40 to 7; 23 gives 22 / 5 = 4.
std::uint32_t ballColour(int number) {
    if (number < 1 || number > 40) return FREE_COLOUR;
    return RANGE_COLOURS[(number - 1) / 5];
}

vcl::Bitmap makeBallPicture(int number) {
    // Filled with the ball colour first; outside 1 to 40 that is FREE_COLOUR and the plain square
    // is returned.
    vcl::Bitmap ball(BALL_SIZE, BALL_SIZE, ballColour(number));
    if (number < 1 || number > 40) return ball;
    // (38 - (2 * 15 + 2)) / 2 = 3 from the left and (38 - 21) / 2 = 8 from the top, so the rings
    // at x 2 to 35 and y 7 to 29 stay inside the ball.
    const int left = (BALL_SIZE - (2 * DIGIT_WIDTH + DIGIT_GAP)) / 2;
    const int top = (BALL_SIZE - DIGIT_HEIGHT) / 2;
    // Always two digits: a number below 10 shows a leading 0, so 7 is drawn as 0 and 7.
    drawDigit(ball, number / 10, left, top, BLACK, WHITE);
    drawDigit(ball, number % 10, left + DIGIT_WIDTH + DIGIT_GAP, top, BLACK, WHITE);
    return ball;
}

vcl::Bitmap makeLinePicture(int kind) {
    vcl::Bitmap card = cardFace(false);
    constexpr int HALF_BAND = 9;  // the band is 19 pixels wide
    constexpr int MARGIN = 6;     // between the band's ends and the card's edge
    // Cell centres 20, 58 and 96: the 1-pixel edge plus 38 * i plus half a cell.
    constexpr int CENTRES[3] = {CARD_EDGE + BALL_SIZE / 2, CARD_EDGE + BALL_SIZE + BALL_SIZE / 2,
                                CARD_EDGE + 2 * BALL_SIZE + BALL_SIZE / 2};
    // The 6-pixel margin keeps every band off the navy frame at 0 and 115; a horizontal band runs
    // from x 6 to 109 and covers the grid lines it crosses.
    for (int y = MARGIN; y < CARD_PICTURE_SIZE - MARGIN; ++y) {
        for (int x = MARGIN; x < CARD_PICTURE_SIZE - MARGIN; ++x) {
            bool inBand = false;
            switch (kind) {
                case 0:
                    // A straight band 19 pixels wide: |y - 20| <= 9 covers rows 11 to 29.
                    inBand = std::abs(y - CENTRES[0]) <= HALF_BAND;
                    break;
                case 1:
                    inBand = std::abs(y - CENTRES[2]) <= HALF_BAND;
                    break;
                case 2:
                    inBand = std::abs(x - CENTRES[0]) <= HALF_BAND;
                    break;
                case 3:
                    inBand = std::abs(x - CENTRES[2]) <= HALF_BAND;
                    break;
                case 4:
                    inBand = std::abs(y - CENTRES[1]) <= HALF_BAND;
                    break;
                case 5:
                    inBand = std::abs(x - CENTRES[1]) <= HALF_BAND;
                    break;
                // Diagonals: |x - y| / sqrt(2) within the half band, in integers.
                case 6:
                    // (x - y)^2 / 2 <= 81 becomes 2 (x - y)^2 <= 324, which holds for |x - y| up
                    // to 12.
                    inBand = 2 * (x - y) * (x - y) <= 4 * HALF_BAND * HALF_BAND;
                    break;
                case 7: {
                    // d is 0 on x + y = 115, the diagonal from the top-right corner to the
                    // bottom-left, so the same test gives the 3-5-7 band.
                    const int d = x + y - (CARD_PICTURE_SIZE - 1);
                    inBand = 2 * d * d <= 4 * HALF_BAND * HALF_BAND;
                    break;
                }
                default:
                    break;
            }
            if (inBand) card.setPixel(x, y, NAVY);
        }
    }
    return card;
}

vcl::Bitmap makeCardFramePicture() {
    vcl::Bitmap card = cardFace(true);
    for (int cell = 0; cell < 9; ++cell) {
        // Digit centred in its cell: 1 + column * 38 + (38 - 15) / 2 across, 1 + row * 38 + (38 -
        // 21) / 2 down.
        const int left = CARD_EDGE + (cell % 3) * BALL_SIZE + (BALL_SIZE - DIGIT_WIDTH) / 2;
        const int top = CARD_EDGE + (cell / 3) * BALL_SIZE + (BALL_SIZE - DIGIT_HEIGHT) / 2;
        // Cells 0 to 8 hold digits 1 to 9; cell 4 is the centre, on a lavender cell.
        drawDigit(card, cell + 1, left, top, cell == 4 ? PALE_GREEN : NAVY, 0);
    }
    return card;
}
