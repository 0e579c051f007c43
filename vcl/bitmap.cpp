/*
 * Pixels are kept row by row at index y*width+x. Reads and writes check bounds, so drawing past an
 * edge clips instead of indexing outside the buffer.
 */
#include "vcl/bitmap.h"

#include <algorithm>

namespace vcl {

Bitmap::Bitmap(int width, int height, std::uint32_t argb) { resize(width, height, argb); }

void Bitmap::resize(int w, int h, std::uint32_t argb) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    // The product is taken in size_t, so width*height cannot overflow int before the buffer is
    // sized.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), argb);
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<std::size_t>(y) * width + x];
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y) * width + x] = argb;
}

void Bitmap::fill(std::uint32_t argb) { std::fill(pixels.begin(), pixels.end(), argb); }

void Bitmap::fillRect(int left, int top, int w, int h, std::uint32_t argb) {
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    // The sum is taken in long long, so left+w cannot overflow int. Example: left -1, w 3 on width
    // 3 gives x0 0 and x1 2. A negative w leaves x1 below x0, and nothing is filled.
    const int x1 = std::min<long long>(static_cast<long long>(left) + w, width);
    const int y1 = std::min<long long>(static_cast<long long>(top) + h, height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels[static_cast<std::size_t>(y) * width + x] = argb;
}

void Bitmap::draw(int left, int top, const Bitmap& source) {
    // Every source pixel goes through setPixel, which provides the clipping. Pixels are copied
    // unchanged, with no alpha blending.
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) setPixel(left + x, top + y, source.pixel(x, y));
}

}  // namespace vcl
