#pragma once
// tarvik's own random source for poster IDs: the published xorshift128
// generator, warmed up by the clock. dorv's program-wide MT19937 state plays
// no part in tarvik.

#include <cstdint>

#include "randomboard/prng.h"

class Xorshift {
  public:
    // Makes `seed` steps at once; seed 0 takes the calendar time in seconds
    // AND 0xFFFF (0 to 65535 steps). The seed counts steps, it is no state.
    explicit Xorshift(std::int32_t seed);

    // One step; the result is the new w.
    std::uint32_t next();

    std::int32_t warmUp;
    // The published start state.
    std::uint32_t x = 123456789;
    std::uint32_t y = 362436069;
    std::uint32_t z = 521288629;
    std::uint32_t w = 88675123;
};

// Hands an Xorshift to GapID, which draws through PRNG.
class XorshiftPRNG : public PRNG {
  public:
    explicit XorshiftPRNG(std::int32_t seed) : generator(seed) {}
    std::uint32_t next() override { return generator.next(); }

    Xorshift generator;
};
