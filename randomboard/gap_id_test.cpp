#include "randomboard/gap_id.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::writeBytes;

// Hands out the given outputs in turn and counts the draws.
class ScriptedSource : public PRNG {
  public:
    explicit ScriptedSource(std::vector<std::uint32_t> outputs, std::int32_t* draws = nullptr)
        : outputs_(std::move(outputs)), draws_(draws) {}
    std::uint32_t next() override {
        if (draws_ != nullptr) ++*draws_;
        return outputs_[at_++ % outputs_.size()];
    }

  private:
    std::vector<std::uint32_t> outputs_;
    std::size_t at_ = 0;
    std::int32_t* draws_;
};

// The smallest output that draws r out of `count` codes.
std::uint32_t outputFor(std::uint32_t r, std::uint32_t count) {
    return static_cast<std::uint32_t>(((std::uint64_t{r} << 32) + count - 1) / count);
}

GapID scripted(std::vector<std::uint32_t> outputs, std::int32_t* draws = nullptr) {
    return GapID(std::make_unique<ScriptedSource>(std::move(outputs), draws));
}

const std::string TEN_CODES = "00 01 02 03 04 05 06 07 08 09\r\n";

class GapIDTest : public testsupport::TempDirTest {};

TEST_F(GapIDTest, ReadsTheCodesOfTheFile) {
    const std::string line127 = "01" + std::string(123, ' ') + "02";
    const std::string line128 = "01" + std::string(124, ' ') + "02";
    struct Case {
        std::string file;
        std::vector<std::int32_t> codes;
    } cases[] = {
        {TEN_CODES, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"42\n", {42}},
        {"  00   01 \r\n\r\n02", {0, 1, 2}},  // blanks anywhere; no final line end
        {"11 22\n33 44\n", {11, 22, 33, 44}},
        {"7 3", {71}},           // the blank is the seven's second character
        {"070842", {7, 8, 42}},  // codes without blanks between them
        // Codes that are not two digits are skipped; high bytes index nothing.
        {"ab 0x 12 \x82\xa0 \xff\xff 5: 05", {12, 5}},
        {line127 + "\n03\n", {1, 2, 3}},
        // A line of 128 bytes ends the reading.
        {"04\n" + line128 + "\n03\n", {4}},
    };
    for (const Case& c : cases) {
        writeBytes("mepsa.txt", c.file);
        GapID gap = scripted({0});
        ASSERT_TRUE(gap.readIds()) << c.file;
        EXPECT_EQ(gap.codes, c.codes) << c.file;
        EXPECT_EQ(gap.codeCount, static_cast<std::int32_t>(c.codes.size()));
    }
}

// The file is asked for at every ID: a change, even one that keeps its size
// within the same second, is read at the next; an unchanged file whose last
// change has settled is not read again.
TEST_F(GapIDTest, ReadsAgainOnlyAChangedFile) {
    writeBytes("mepsa.txt", "01 02\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    GapID gap = scripted({0});
    ASSERT_TRUE(gap.readIds());
    EXPECT_EQ(gap.codes, (std::vector<std::int32_t>{1, 2}));
    gap.codes = {9};  // what a new read would replace
    ASSERT_TRUE(gap.readIds());
    EXPECT_EQ(gap.codes, (std::vector<std::int32_t>{9}));
    gap.lineLimit = platform::LineLimit::split;  // another limit: read again
    ASSERT_TRUE(gap.readIds());
    EXPECT_EQ(gap.codes, (std::vector<std::int32_t>{1, 2}));
    for (const char* file : {"03 04\n", "05 06\n", "07 08\n"}) {
        writeBytes("mepsa.txt", file);
        ASSERT_TRUE(gap.readIds());
        EXPECT_EQ(gap.codes, (std::vector<std::int32_t>{file[1] - '0', file[4] - '0'}));
    }
    ASSERT_EQ(::unlink("mepsa.txt"), 0);
    EXPECT_FALSE(gap.readIds());
}

TEST_F(GapIDTest, SplitReadingTakesLongLinesInPieces) {
    const std::string line128 = "01" + std::string(124, ' ') + "02";
    writeBytes("mepsa.txt", "04\n" + line128 + "\n03\n");
    GapID gap = scripted({0});
    gap.lineLimit = platform::LineLimit::split;
    ASSERT_TRUE(gap.readIds());
    // Pieces of 127: the first ends in a lone "0", the second is the lone "2".
    EXPECT_EQ(gap.codes, (std::vector<std::int32_t>{4, 1, 3}));
}

TEST_F(GapIDTest, MakesEightConsecutiveSymbolsFromTheDrawnStart) {
    struct Case {
        std::string file;
        std::uint32_t u;
        std::string id;
    } cases[] = {
        {TEN_CODES, outputFor(5, 10), " ID:FGHIJABC"},  // wraps at the end of the list
        {TEN_CODES, outputFor(0, 10), " ID:ABCDEFGH"},
        {TEN_CODES, 0xFFFFFFFFu, " ID:JABCDEFG"},  // r = 9, never 10
        {TEN_CODES, outputFor(9, 10) - 1, " ID:IJABCDEF"},
        {"42\n", 123456789u, " ID:qqqqqqqq"},
        {"64 99 70\n", 0u, " ID:////////"},  // every value from 64 on is the last symbol
        {"25 26 51 52 61 62 63 00\n", 0u, " ID:Zaz09+/A"},
    };
    for (const Case& c : cases) {
        writeBytes("mepsa.txt", c.file);
        GapID gap = scripted({c.u});
        EXPECT_EQ(gap.nextId(), c.id) << c.file << " " << c.u;
        EXPECT_EQ(gap.idCount, 1);
        EXPECT_EQ(gap.errorText, "");
    }
}

TEST_F(GapIDTest, EachIdStartsOneFurtherThanTheDrawn) {
    writeBytes("mepsa.txt", TEN_CODES);
    GapID gap = scripted({outputFor(9, 10)});
    EXPECT_EQ(gap.nextId(), " ID:JABCDEFG");  // 9
    EXPECT_EQ(gap.nextId(), " ID:ABCDEFGH");  // 9 + 1, wrapped
    EXPECT_EQ(gap.nextId(), " ID:BCDEFGHI");  // 9 + 2
    EXPECT_EQ(gap.idCount, 3);
}

TEST_F(GapIDTest, MissingFileGivesNoIdUntilItAppears) {
    std::int32_t draws = 0;
    GapID gap = scripted({0}, &draws);
    EXPECT_EQ(gap.nextId(), "");
    EXPECT_EQ(gap.errorText, "ifstream in( MEPSA_TEXT.c_str(), ios::binary)");
    EXPECT_EQ(gap.idCount, 0);
    EXPECT_EQ(draws, 0);

    writeBytes("mepsa.txt", TEN_CODES);
    EXPECT_EQ(gap.nextId(), " ID:ABCDEFGH");
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(gap.errorText, "ifstream in( MEPSA_TEXT.c_str(), ios::binary)");  // kept

    // A file removed later: the old list stays, the ID is empty again.
    ASSERT_EQ(std::remove("mepsa.txt"), 0);
    EXPECT_EQ(gap.nextId(), "");
    EXPECT_EQ(gap.codeCount, 10);
}

TEST_F(GapIDTest, FileWithoutCodesGivesNoIdAndSaysWhy) {
    for (const std::string file : {"", "   \r\n", "1\n2\n", "ab cd\n"}) {
        writeBytes("mepsa.txt", file);
        std::int32_t draws = 0;
        GapID gap = scripted({0}, &draws);
        EXPECT_EQ(gap.nextId(), "") << file;
        EXPECT_EQ(gap.errorText, "mepsa.txt: no ID code");
        EXPECT_EQ(gap.idCount, 0);
        EXPECT_EQ(draws, 0);
    }
}

TEST_F(GapIDTest, FolderOfTheFileNameCannotBeRead) {
    ASSERT_EQ(::mkdir("mepsa.txt", 0755), 0);
    GapID gap = scripted({0});
    EXPECT_FALSE(gap.readIds());
    EXPECT_EQ(gap.errorText, "ifstream in( MEPSA_TEXT.c_str(), ios::binary)");
}

TEST_F(GapIDTest, DefaultGeneratorReseedsTheProgramStateFromTheClock) {
    const std::time_t now = 1494246896;
    platform::setFixedClock(now);
    GapID gap;
    const std::uint32_t drawn = gap.generator->next();
    // The MT's own 400 outputs and the 400 dropped here come before it.
    seed_generator(static_cast<std::int32_t>(now & 0xF423F), 800);
    EXPECT_EQ(drawn, genrand_int32());
}

}  // namespace
