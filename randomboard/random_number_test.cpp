/*
 * Drives createKivurText in a temporary directory and checks the pick file byte for byte: its
 * size, the shape of each line, the path it lands on, the clock seed, and the error texts. Each
 * pick line is 29 characters, or 32 with the free cell as stars, plus CRLF.
 */
#include "randomboard/random_number.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

constexpr std::int32_t NO_LINE_CAP = std::numeric_limits<std::int32_t>::max();

// Bytes after the last CRLF are dropped, so a line without an end is not counted.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// One number of each cell range in ascending order, with the pick file's
// texts between them.
void expectPickLine(const std::string& line, bool freeAsStars) {
    // The first number of each of the eight ranges the numbers of a line fall in; each range is
    // five numbers wide.
    const std::vector<int> starts = {1, 6, 11, 16, 21, 26, 31, 36};
    const std::string stars = freeAsStars ? "** " : "";
    ASSERT_EQ(line.size(), freeAsStars ? 32u : 29u) << line;
    std::string shape;
    std::size_t at = 0;
    // Builds the expected text with N for each digit: "/" after the third and fifth numbers, and
    // the stars after the fourth when freeAsStars is set.
    for (int i = 0; i < 8; ++i) {
        const int n = (line[at] - '0') * 10 + (line[at + 1] - '0');
        EXPECT_TRUE(starts[i] <= n && n < starts[i] + 5) << line;
        shape += "NN ";
        at += 3;
        if (i == 2 || i == 4) shape += "/", at += 1;
        if (i == 3 && freeAsStars) shape += stars, at += 3;
    }
    shape += "// ";
    // Masking the digits leaves only the texts between the numbers to compare.
    std::string masked = line;
    for (char& c : masked) {
        if ('0' <= c && c <= '9') c = 'N';
    }
    EXPECT_EQ(masked, shape);
}

class RandomNumberTest : public testsupport::TempDirTest {};

TEST_F(RandomNumberTest, AwakeningArgumentsWithSeed123456) {
    RandomNumber random(32, 123456, 400, 300, 1, false, true);
    std::string path = "manage.txt";
    ASSERT_TRUE(random.createKivurText(path));
    EXPECT_EQ(path, "kivur.txt");
    const std::string bytes = readBytes("kivur.txt");
    // The line cap stops the file first: 300 lines of 31 bytes are 9300, well under 32 KB.
    EXPECT_EQ(bytes.size(), 9300u);
    const auto lines = splitLines(bytes);
    ASSERT_EQ(lines.size(), 300u);
    EXPECT_EQ(lines[0], "01 08 13 /20 21 /30 33 38 // ");
    EXPECT_EQ(lines[1], "01 10 11 /17 21 /28 33 37 // ");
    for (const auto& line : lines) expectPickLine(line, false);
    EXPECT_EQ(random.errorText, "");
}

TEST_F(RandomNumberTest, FreeAsStars) {
    RandomNumber random(32, 123456, 400, 300, 1, true, true);
    std::string path = "kivur.txt";
    ASSERT_TRUE(random.createKivurText(path));
    const std::string bytes = readBytes("kivur.txt");
    // The stars add three bytes a line: 300 * 34 = 10200.
    EXPECT_EQ(bytes.size(), 10200u);
    const auto lines = splitLines(bytes);
    ASSERT_EQ(lines.size(), 300u);
    EXPECT_EQ(lines[0], "01 08 13 /20 ** 21 /30 33 38 // ");
    for (const auto& line : lines) expectPickLine(line, true);
}

TEST_F(RandomNumberTest, SizeCapWithoutLineCap) {
    RandomNumber random(32, 123456, 400, NO_LINE_CAP, 1, false, true);
    std::string path = "kivur.txt";
    ASSERT_TRUE(random.createKivurText(path));
    const std::string bytes = readBytes("kivur.txt");
    EXPECT_EQ(bytes.size(), 32800u);  // 1058 lines and an empty one
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_EQ(splitLines(bytes).size(), 1059u);
}

TEST_F(RandomNumberTest, SmallCapsStillWriteOneLine) {
    struct Case {
        std::int32_t sizeKB, lineCap;
        std::size_t bytes;
    };
    for (const Case& c :
         {Case{0, 300, 31}, Case{32, 1, 31}, Case{32, 0, 31}, Case{0, NO_LINE_CAP, 33}}) {
        RandomNumber random(c.sizeKB, 77, 400, c.lineCap, 1, false, true);
        std::string path = "kivur.txt";
        ASSERT_TRUE(random.createKivurText(path));
        EXPECT_EQ(readBytes("kivur.txt").size(), c.bytes) << c.sizeKB << " " << c.lineCap;
    }
}

TEST_F(RandomNumberTest, FileNameOfThePathIsReplaced) {
    ASSERT_EQ(::mkdir("dir", 0755), 0);
    struct Case {
        std::string given, expected;
    };
    for (const Case& c : {Case{"dir/manage.txt", "dir/kivur.txt"}, Case{"manage.txt", "kivur.txt"},
                          Case{"C:\\dir\\manage.txt", "C:\\dir\\kivur.txt"}}) {
        RandomNumber random(32, 1, 400, 3, 1, false, true);
        std::string path = c.given;
        EXPECT_TRUE(random.createKivurText(path)) << c.given;
        EXPECT_EQ(path, c.expected);
        EXPECT_EQ(splitLines(readBytes(c.expected)).size(), 3u) << c.expected;
    }
}

TEST_F(RandomNumberTest, SeedZeroTakesTheClockSeed) {
    // 0x7F00000 lies above the mask, leaving 0xF423F, which is 999999.
    platform::setFixedClock(0x7F00000 + 0xF423F);
    RandomNumber fromClock(32, 0, 400, 300, 1, false, true);
    std::string path = "kivur.txt";
    ASSERT_TRUE(fromClock.createKivurText(path));
    EXPECT_EQ(fromClock.seed, 999999);
    const std::string clockBytes = readBytes("kivur.txt");
    RandomNumber given(32, 999999, 400, 300, 1, false, true);
    ASSERT_TRUE(given.createKivurText(path));
    EXPECT_EQ(readBytes("kivur.txt"), clockBytes);

    // A clock seed of 0 is used as it is: the key 0, 0, 0, 0.
    platform::setFixedClock(0x100000);
    RandomNumber zero(32, 0, 400, 300, 1, false, true);
    ASSERT_TRUE(zero.createKivurText(path));
    EXPECT_EQ(zero.seed, 0);
    const std::string zeroBytes = readBytes("kivur.txt");
    RandomNumber billion(32, 1000000000, 400, 300, 1, false, true);
    ASSERT_TRUE(billion.createKivurText(path));
    EXPECT_EQ(readBytes("kivur.txt"), zeroBytes);
}

TEST_F(RandomNumberTest, FolderThatDoesNotExist) {
    RandomNumber random(32, 1, 400, 300, 1, false, true);
    std::string path = "missing/manage.txt";
    EXPECT_FALSE(random.createKivurText(path));
    EXPECT_EQ(path, "missing/kivur.txt");
    EXPECT_EQ(random.errorText, "e1: file.open( missing/kivur.txt )");
    EXPECT_EQ(readBytes("error.txt"), "e1: file.open( missing/kivur.txt )\r\n");
    // Opening failed before seeding, so no generator was created.
    EXPECT_EQ(random.generator, nullptr);  // nothing was drawn
}

TEST_F(RandomNumberTest, WriteErrorIsReported) {
    // Opening succeeds through the link, but every write to /dev/full fails, so the error is the
    // write's, not the open's.
    ASSERT_EQ(::symlink("/dev/full", "kivur.txt"), 0);
    RandomNumber random(32, 1, 400, 300, 1, false, true);
    std::string path = "kivur.txt";
    EXPECT_FALSE(random.createKivurText(path));
    EXPECT_EQ(random.errorText, "e1: file.write( kivur.txt )");
    EXPECT_EQ(readBytes("error.txt"), "e1: file.write( kivur.txt )\r\n");
}

TEST_F(RandomNumberTest, OddSettingsAreRefusedWithoutTouchingThePickFile) {
    struct Case {
        std::int32_t sizeKB, generatorKind;
        std::string message;
    };
    for (const Case& c : {Case{32, 2, "RandomNumber: unknown generator kind 2"},
                          Case{32, 0, "RandomNumber: unknown generator kind 0"},
                          Case{-1, 1, "RandomNumber: size cap out of range -1"},
                          Case{2097152, 1, "RandomNumber: size cap out of range 2097152"}}) {
        // The old content must still be there after the refusal; 2097152 is one above MAX_SIZE_KB.
        writeBytes("kivur.txt", "old\r\n");
        RandomNumber random(c.sizeKB, 1, 400, 300, c.generatorKind, false, true);
        std::string path = "kivur.txt";
        EXPECT_FALSE(random.createKivurText(path));
        EXPECT_EQ(random.errorText, c.message);
        EXPECT_EQ(readBytes("error.txt"), c.message + "\r\n");
        EXPECT_EQ(readBytes("kivur.txt"), "old\r\n");
    }
}

TEST_F(RandomNumberTest, InitGeneratorDropsItsIdlingAfterTheMtsOwn) {
    RandomNumber random(32, 123456, 400, 300, 1, false, true);
    random.initGenerator();
    // Constructing this reference reseeds the shared state, so `random` must be reseeded before it
    // is read.
    MT reference(123456);
    for (int i = 0; i < 400; ++i) reference.next();
    const std::uint32_t expected = reference.next();
    // The second call reseeds and drops 400 + 400 outputs again, so its next output is output 801,
    // the same as the reference's.
    random.initGenerator();
    EXPECT_EQ(random.generator->next(), expected);
}

}  // namespace
