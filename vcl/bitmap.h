#pragma once
// A picture as a plain pixel buffer: the forms draw into it, image lists hold
// it, and the window's peer turns it into a toolkit image.

#include <cstdint>
#include <vector>

namespace vcl {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row

    Bitmap() = default;
    // A picture of the size given, every pixel `argb`.
    Bitmap(int width, int height, std::uint32_t argb = 0xFF000000u);

    // Resizes to width x height (negative sizes count as 0), every pixel `argb`.
    void resize(int width, int height, std::uint32_t argb = 0xFF000000u);
    bool empty() const { return width <= 0 || height <= 0; }

    // The pixel at x, y; 0 (transparent black) outside the picture.
    std::uint32_t pixel(int x, int y) const;
    // Sets one pixel; a place outside the picture is ignored.
    void setPixel(int x, int y, std::uint32_t argb);
    void fill(std::uint32_t argb);
    // Fills the rectangle left, top, width x height, clipped to the picture.
    void fillRect(int left, int top, int width, int height, std::uint32_t argb);
    // Copies `source` with its top-left corner at left, top, clipped.
    void draw(int left, int top, const Bitmap& source);

    bool operator==(const Bitmap&) const = default;
};

}  // namespace vcl
