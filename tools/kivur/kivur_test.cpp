/*
 * Checks readKivurWords by itself, with no file or output touched: a table of word lists is
 * compared on the three number settings, then the flag words by exact match, then the version
 * words that end the reading.
 */
#include "tools/kivur/kivur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<std::string> words;
    std::int32_t idling, lineCount, seed;
};

// A number word that does not parse puts its setting back to the default (-L30x gives 10), a bare
// -L gives 0, and an oversized seed ends at 2147483647.
TEST(KivurWords, NumberWordsAndTheirResets) {
    const std::vector<Case> cases = {
        {{}, 400, 10, 0},
        {{"-L30"}, 400, 30, 0},
        {{"-l5"}, 400, 5, 0},
        {{"-L"}, 400, 0, 0},
        {{"-f"}, 0, 10, 0},
        {{"-f800", "-s123456"}, 800, 10, 123456},
        {{"-L30x"}, 400, 10, 0},
        {{"-L-5"}, 400, 10, 0},
        // Holds "-l" but is no "-l" word: the earlier -L word is undone.
        {{"-L30", "my-list.txt"}, 400, 10, 0},
        // Holds "-f" and "-s" but is neither word: both go back to their defaults.
        {{"-f9", "-s5", "-f-s7"}, 400, 10, 0},
        {{"-s99999999999"}, 400, 10, 2147483647},
        {{"-s12", "-s"}, 400, 10, 0},
        {{"-v", "-x", "L5"}, 400, 10, 0},
    };
    for (const Case& c : cases) {
        const KivurSettings s = readKivurWords(c.words);
        std::string words;
        // The words go with every failed check so the failing case can be found.
        for (const auto& w : c.words) words += w + " ";
        EXPECT_EQ(s.idling, c.idling) << words;
        EXPECT_EQ(s.lineCount, c.lineCount) << words;
        EXPECT_EQ(s.seed, c.seed) << words;
    }
}

TEST(KivurWords, FlagWords) {
    KivurSettings s = readKivurWords({"-c5"});
    EXPECT_TRUE(s.freeAsStars);
    EXPECT_FALSE(s.matrixForm);
    for (const char* word : {"-m", "-t"}) {
        s = readKivurWords({word});
        EXPECT_TRUE(s.freeAsStars && s.matrixForm) << word;
    }
    EXPECT_TRUE(readKivurWords({"-r"}).standardOutput);
    // Exact comparisons only.
    s = readKivurWords({"-c5x", "-M", "-rr", "-v", "-vc"});
    EXPECT_FALSE(s.freeAsStars || s.matrixForm || s.standardOutput);
    EXPECT_EQ(s.usage, KivurUsage::none);
}

TEST(KivurWords, VersionWordsStopTheReading) {
    // -r and -L5 come after -V and are never read, so standardOutput stays false and lineCount
    // keeps the 3 read before it.
    KivurSettings s = readKivurWords({"-L3", "-V", "-r", "-L5"});
    EXPECT_EQ(s.usage, KivurUsage::plain);
    EXPECT_FALSE(s.standardOutput);
    EXPECT_EQ(s.lineCount, 3);
    EXPECT_EQ(readKivurWords({"-VC", "-V"}).usage, KivurUsage::withComments);
}

}  // namespace
