/*
 * Checks Xorshift against the published outputs: a seed of n skips the first n, a negative seed
 * skips none, and seed 0 takes its count from the low 16 bits of the fixed clock.
 */
#include "tools/tarvik/xorshift.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock.h"
#include "testsupport/temp_dir.h"

namespace {

// The first outputs of the published xorshift128 from its start state.
constexpr std::uint32_t PUBLISHED[] = {3701687786u, 458299110u, 2500872618u,
                                       3633119408u, 516391518u, 2377269574u};

class XorshiftTest : public testsupport::TempDirTest {};

TEST_F(XorshiftTest, SeedCountsStepsOfThePublishedSequence) {
    struct Case {
        std::int32_t seed;
        std::int32_t firstOutput;  // index into PUBLISHED
    } cases[] = {{1, 1}, {3, 3}, {-5, 0}};
    for (const Case& c : cases) {
        Xorshift generator(c.seed);
        EXPECT_EQ(generator.warmUp, c.seed);
        for (int i = c.firstOutput; i < 6; ++i) EXPECT_EQ(generator.next(), PUBLISHED[i]) << c.seed;
    }
}

TEST_F(XorshiftTest, SeedZeroWarmsUpByTheLow16BitsOfTheClock) {
    platform::setFixedClock(0x30000);  // low 16 bits 0: no step
    Xorshift fromStart(0);
    EXPECT_EQ(fromStart.warmUp, 0);
    for (std::uint32_t expected : PUBLISHED) EXPECT_EQ(fromStart.next(), expected);

    // 0x50002 keeps only the low 2: two steps.
    platform::setFixedClock(0x50002);
    Xorshift twoSteps(0);
    EXPECT_EQ(twoSteps.warmUp, 2);
    EXPECT_EQ(twoSteps.next(), PUBLISHED[2]);

    // 0x1FFFF gives the largest count, 65535.
    platform::setFixedClock(0x1FFFF);
    EXPECT_EQ(Xorshift(0).warmUp, 65535);
}

TEST_F(XorshiftTest, PrngWrapperDrawsTheSameSequence) {
    // Seed 2 skips two outputs, so the wrapper's first draw is PUBLISHED[2].
    XorshiftPRNG source(2);
    PRNG& prng = source;
    EXPECT_EQ(prng.next(), PUBLISHED[2]);
    EXPECT_EQ(prng.next(), PUBLISHED[3]);
}

}  // namespace
