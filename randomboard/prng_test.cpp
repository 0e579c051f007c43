/*
 * Checks the MT19937 routines against published outputs, the decimal-window keying of
 * seed_generator, the sharing of one program-wide state by every MT, the clock seed's mask and the
 * scaling in uniformInteger. The helpers read straight from genrand_int32, so each test seeds
 * first and its results depend only on the seeding done inside it. The one test that sets the
 * clock clears it again at its end.
 */
#include "randomboard/prng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/clock.h"

namespace {

// Reads the program-wide state, so the values follow whichever seeding call came last.
std::vector<std::uint32_t> outputs(int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(genrand_int32());
    return values;
}

// The sequence of a key seeded directly, after `idle` dropped outputs.
std::vector<std::uint32_t> keySequence(std::vector<std::uint32_t> key, int idle, int count) {
    // Seeds with the key itself, bypassing the decimal windows of seed_generator, to give the
    // reference that a seed must reproduce.
    init_by_array(key.data(), static_cast<std::int32_t>(key.size()));
    for (int i = 0; i < idle; ++i) genrand_int32();
    return outputs(count);
}

std::vector<std::uint32_t> mtSequence(std::int32_t seed, int count) {
    // The constructor reseeds the shared state and drops 400 outputs, so the first value here is
    // output 401 of the seed's key.
    MT generator(seed);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.next());
    return values;
}

TEST(Mt19937, PublishedOutputsOfInitByArray) {
    const std::vector<std::uint32_t> expected = {1067595299, 955945823,  477289528,  4107218783,
                                                 4228976476, 3344332714, 3355579695, 227628506,
                                                 810200273,  2591290167};
    EXPECT_EQ(keySequence({0x123, 0x234, 0x345, 0x456}, 0, 10), expected);
}

TEST(Mt19937, FirstOutputsOfSeed5489) {
    const std::vector<std::uint32_t> expected = {3499211612, 581869302, 3890346734, 3586334585,
                                                 545404204};
    init_genrand(5489);
    EXPECT_EQ(outputs(5), expected);
}

TEST(Mt19937, UnseededStateSeedsWith5489First) {
    // With mti at MT_UNSEEDED the first call refills, which seeds with 5489 first, so the outputs
    // equal those of the previous test.
    mti = MT_UNSEEDED;
    EXPECT_EQ(genrand_int32(), 3499211612u);
    EXPECT_EQ(genrand_int32(), 581869302u);
}

TEST(Mt19937, LaterOutputsOfThePublishedSequence) {
    // Outputs 401 and 402, and the published 1000th (in the regenerated block).
    const auto values = keySequence({0x123, 0x234, 0x345, 0x456}, 0, 1000);
    // Index 400 is output 401, the first one an MT sees after its 400 dropped outputs.
    EXPECT_EQ(values[400], 452369933u);
    EXPECT_EQ(values[401], 1527502551u);
    EXPECT_EQ(values[999], 3460025646u);
}

TEST(MtSeeding, Seed123456IsThePublishedKeyAfter400Outputs) {
    const auto values = mtSequence(123456, 2);
    // 123456 plus 1000000000 is "1001123456"; offsets 4 to 9 hold "123456", giving the windows
    // 123, 234, 345 and 456, the published key.
    EXPECT_EQ(values, (std::vector<std::uint32_t>{452369933u, 1527502551u}));
}

TEST(MtSeeding, DecimalWindowsReadAsHexadecimal) {
    struct Case {
        std::int64_t seed;
        std::vector<std::uint32_t> key;
    };
    const std::vector<Case> cases = {
        {123456, {0x123, 0x234, 0x345, 0x456}},
        {12345, {0x12, 0x123, 0x234, 0x345}},  // six digits 012345
        {999999, {0x999, 0x999, 0x999, 0x999}},
        {0, {0, 0, 0, 0}},
        {1000000000, {0, 0, 0, 0}},
        {2147483647, {0x483, 0x836, 0x364, 0x647}},
        // Beyond int32: a clock seed after 2038 is taken whole.
        {std::numeric_limits<std::int64_t>::max(), {0x372, 0x720, 0x203, 0x36}},
        // 999999995 has nine digits: the last window holds two of them.
        {-5, {0x999, 0x999, 0x995, 0x95}},
        // "0": every window lies past the end.
        {-1000000000, {0, 0, 0, 0}},
        // A minus sign only ever stands at offset 0.
        {std::numeric_limits<std::int64_t>::min(), {0x337, 0x372, 0x720, 0x203}},
    };
    // Each seed goes through seed_generator with three dropped outputs and is compared with its
    // key seeded directly after the same three drops; for 12345 the text "1000012345" gives "012",
    // "123", "234" and "345".
    for (const Case& c : cases) {
        seed_generator(c.seed, 3);
        const auto seeded = outputs(3);
        EXPECT_EQ(seeded, keySequence(c.key, 3, 3)) << "seed " << c.seed;
    }
}

TEST(MtSeeding, ZeroAndOneBillionGiveTheSameSequence) {
    // 0 gets 1000000000 added, so both seeds give the text "1000000000" and the key 0, 0, 0, 0.
    EXPECT_EQ(mtSequence(0, 5), mtSequence(1000000000, 5));
}

TEST(MtSeeding, IdlingZeroDropsNothing) {
    seed_generator(123456, 0);
    EXPECT_EQ(genrand_int32(), 1067595299u);
    // A negative idling count drops nothing, the same as 0.
    seed_generator(123456, -7);
    EXPECT_EQ(genrand_int32(), 1067595299u);
}

TEST(MtSeeding, EveryMtReseedsTheOneProgramWideState) {
    const auto lone = mtSequence(5, 2);
    // a and b use one state: b's constructor reseeds it, so a.next returns output 401 and b.next
    // output 402.
    MT a(5);
    MT b(5);
    EXPECT_EQ(a.next(), lone[0]);
    EXPECT_EQ(b.next(), lone[1]);
    // A new MT restarts the sequence for the older one too.
    MT c(5);
    EXPECT_EQ(a.next(), lone[0]);
    EXPECT_EQ(c.seed, 5);
}

TEST(ClockSeed, IsTheTimeAndedWithF423F) {
    platform::setFixedClock(0xFFFFFFFF);
    // 0xFFFFFFFF AND 0xF423F leaves the whole mask, 0xF423F, which is 999999.
    EXPECT_EQ(clockSeed(), 999999);
    platform::setFixedClock(1000000);  // 0xF4240
    EXPECT_EQ(clockSeed(), 0xF4200);
    platform::setFixedClock(0x100000 + 0x2C0);  // of these bits only 0x200 survives
    // 0x100000 lies above every bit of the mask and 0x2C0 AND 0x23F is 0x200.
    EXPECT_EQ(clockSeed(), 0x200);
    // Two MTs in the same second produce the same outputs.
    platform::setFixedClock(1700000000);
    const auto first = mtSequence(clockSeed(), 3);
    EXPECT_EQ(mtSequence(clockSeed(), 3), first);
    // Puts the real clock back for the tests that follow.
    platform::clearFixedClock();
}

TEST(UniformInteger, OneOutputGivesOneNumberOfTheRange) {
    struct Case {
        std::uint32_t u;
        std::int32_t lo, hi, expected;
    };
    // The result is lo + floor(u * range / 2^32); 107374183 * 40 is 4294967320, just over 2^32, so
    // it gives 2, and 0x80000000 gives 1 + 20 = 21. Over the full int32 range the result is lo +
    // u.
    const std::vector<Case> cases = {
        {0, 1, 40, 1},
        {107374182, 1, 40, 1},  // floor(2^32 / 40): the last u that gives 1
        {107374183, 1, 40, 2},
        {0x80000000u, 1, 40, 21},
        {0xFFFFFFFFu, 1, 40, 40},
        {0xFFFFFFFFu, 1, 300, 300},
        {0, 1, 300, 1},
        {0xFFFFFFFFu, std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {0, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(uniformInteger(c.u, c.lo, c.hi), c.expected)
            << c.u << " in " << c.lo << ".." << c.hi;
    }
}

}  // namespace
