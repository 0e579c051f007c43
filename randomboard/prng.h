#pragma once
// The one pseudo-random source of the random boards: MT19937 on a single
// program-wide state. Every MT reseeds that state, so the sequence belongs to
// the program, not to the object.

#include <cstdint>

// Published MT19937 parameters.
inline constexpr std::int32_t MT_N = 624;
inline constexpr std::int32_t MT_M = 397;
// mti before the state was ever seeded: the first output seeds with 5489.
inline constexpr std::int32_t MT_UNSEEDED = MT_N + 1;

// The program-wide state: 624 words and the index of the next word to temper.
extern std::uint32_t mt[MT_N];
extern std::int32_t mti;

// The three steps of the MT19937 reference.
void init_genrand(std::uint32_t s);
void init_by_array(const std::uint32_t key[], std::int32_t keyLength);
// Makes the next 624 words (seeding with 5489 first when never seeded).
void genrand_refill();
// Inline: kivur draws some twenty numbers for every pick.
inline std::uint32_t genrand_int32() {
    if (mti >= MT_N) genrand_refill();
    std::uint32_t y = mt[mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

// Reseeds the state from `seed` and drops `idling` outputs. A seed below
// 1000000000 gets 1000000000 added; the four overlapping three-character
// windows at offsets 4 to 7 of its decimal text, read as hexadecimal, are the
// key. Only a negative seed can give a text shorter than ten characters; a
// window then holds what is left of the text there, and an empty one reads 0.
void seed_generator(std::int64_t seed, std::int32_t idling);

// A source of unsigned 32-bit pseudo-random numbers.
class PRNG {
  public:
    virtual ~PRNG() = default;
    virtual std::uint32_t next() = 0;
};

// MT19937 on the program-wide state. Constructing one reseeds the state with
// `seed` and drops 400 outputs, whatever any other MT did before.
class MT : public PRNG {
  public:
    explicit MT(std::int32_t seed);
    std::uint32_t next() override;

    std::int32_t seed;
};

// The clock seed: the calendar time in seconds AND 0xF423F (not a remainder:
// 4096 values between 0 and 999999).
std::int32_t clockSeed();

// A number of lo..hi from one output u: lo + floor(u * (hi - lo + 1) / 2^32).
// No rejection: one draw uses exactly one output.
inline std::int32_t uniformInteger(std::uint32_t u, std::int32_t lo, std::int32_t hi) {
    if (hi < lo) return lo;
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>((u * range) >> 32));
}
