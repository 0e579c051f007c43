/*
 * Keeps one program-wide MT19937 state in mt and mti; MT objects hold none of their own.
 * Constructing an MT reseeds this shared state, and next calls genrand_int32. seed_generator turns
 * a decimal seed into a four-word key for init_by_array and then discards outputs. genrand_refill
 * regenerates every word, first seeding with 5489 if nothing has seeded the state.
 */
#include "randomboard/prng.h"

#include <string>

#include "platform/clock.h"

std::uint32_t mt[MT_N];
std::int32_t mti = MT_UNSEEDED;

namespace {

constexpr std::uint32_t MATRIX_A = 0x9908b0dfu;
constexpr std::uint32_t UPPER_MASK = 0x80000000u;
constexpr std::uint32_t LOWER_MASK = 0x7fffffffu;

std::uint32_t twist(std::uint32_t word, std::uint32_t nextWord, std::uint32_t partner) {
    const std::uint32_t y = (word & UPPER_MASK) | (nextWord & LOWER_MASK);
    // Joins the top bit of word with the low 31 bits of nextWord, shifts right by one, and adds
    // MATRIX_A when the shifted-out bit was 1.
    return partner ^ (y >> 1) ^ ((y & 1u) != 0 ? MATRIX_A : 0u);
}

// Three characters of `text` from `offset` (fewer at its end) read as
// hexadecimal; reading stops at the first character that is no hex digit.
std::uint32_t hexWindow(const std::string& text, std::size_t offset) {
    std::uint32_t value = 0;
    // For example, with text "1000123456", offset 4 reads "123" as 0x123 = 291, while offset 8 has
    // only "56" left.
    for (std::size_t i = offset; i < offset + 3 && i < text.size(); ++i) {
        const char c = text[i];
        std::uint32_t digit;
        if ('0' <= c && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if ('a' <= c && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if ('A' <= c && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            break;
        }
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

void init_genrand(std::uint32_t s) {
    mt[0] = s;
    for (std::int32_t i = 1; i < MT_N; ++i) {
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    mti = MT_N;
}

void init_by_array(const std::uint32_t key[], std::int32_t keyLength) {
    init_genrand(19650218u);
    if (keyLength < 1) {
        mt[0] = 0x80000000u;
        return;
    }
    std::int32_t i = 1;
    std::int32_t j = 0;
    // Runs max(MT_N, keyLength) steps, so every word is mixed and every key word is used. When i
    // wraps to 1, the last word is copied into mt[0].
    for (std::int32_t k = MT_N > keyLength ? MT_N : keyLength; k > 0; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1664525u)) + key[j] +
                static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= MT_N) {
            mt[0] = mt[MT_N - 1];
            i = 1;
        }
        if (j >= keyLength) j = 0;
    }
    for (std::int32_t k = MT_N - 1; k > 0; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1566083941u)) -
                static_cast<std::uint32_t>(i);
        ++i;
        if (i >= MT_N) {
            mt[0] = mt[MT_N - 1];
            i = 1;
        }
    }
    mt[0] = 0x80000000u;  // non-zero initial state
}

void genrand_refill() {
    if (mti == MT_UNSEEDED) init_genrand(5489u);
    std::int32_t k = 0;
    for (; k < MT_N - MT_M; ++k) mt[k] = twist(mt[k], mt[k + 1], mt[k + MT_M]);
    // In this loop the partner lies back around the array at k + MT_M - MT_N, and the last word
    // pairs with mt[0].
    for (; k < MT_N - 1; ++k) mt[k] = twist(mt[k], mt[k + 1], mt[k + MT_M - MT_N]);
    mt[MT_N - 1] = twist(mt[MT_N - 1], mt[0], mt[MT_M - 1]);
    mti = 0;
}

void seed_generator(std::int64_t seed, std::int32_t idling) {
    // 64-bit throughout: a clock seed past 2038 and the addition never overflow.
    const std::int64_t s = seed < 1000000000 ? seed + 1000000000 : seed;
    const std::string text = std::to_string(s);
    std::uint32_t key[4];
    for (std::size_t i = 0; i < 4; ++i) key[i] = hexWindow(text, 4 + i);
    init_by_array(key, 4);
    for (std::int32_t i = 0; i < idling; ++i) genrand_int32();
}

MT::MT(std::int32_t seed) : seed(seed) { seed_generator(seed, 400); }

std::uint32_t MT::next() { return genrand_int32(); }

std::int32_t clockSeed() { return static_cast<std::int32_t>(platform::currentTime() & 0xF423F); }
