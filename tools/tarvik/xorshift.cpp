/*
 * Xorshift128 steps over four 32-bit words; construction discards warmUp outputs, taking the count
 * from the clock when seed is 0.
 */
#include "tools/tarvik/xorshift.h"

#include "platform/clock.h"

Xorshift::Xorshift(std::int32_t seed) : warmUp(seed) {
    if (seed == 0) warmUp = static_cast<std::int32_t>(platform::currentTime() & 0xFFFF);
    for (std::int32_t i = 0; i < warmUp; ++i) next();
}

std::uint32_t Xorshift::next() {
    const std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}
