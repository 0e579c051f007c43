// The three preedit passes over inputs no board should hold: each gives its
// result or its message, and the chain of passes still runs.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "passes/drafo.h"
#include "passes/exclude_text.h"
#include "passes/triplet.h"
#include "testsupport/fixtures.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

using testsupport::DRAW;

class PreeditBadInputTest : public testsupport::TempDirTest {
  protected:
    // Runs every pass on the bytes, then the chain exclude -> drafo -> triplet.
    void runAll(const std::string& bytes) {
        // The input is given only by its size, since it can be megabytes of binary bytes.
        SCOPED_TRACE(testing::Message() << "input of " << bytes.size() << " bytes");
        writeBytes("in.txt", bytes);
        // Only the empty input may make the exclusion and notation passes fail; every other input
        // must succeed.
        const bool empty = bytes.empty();
        // The only failures accepted from convertMatrices are these draw-line messages.
        const std::set<std::string> drawMessages = {"e28: ADD THE DRAW TO LINE-1 OF WHO.TXT",
                                                    "e29: TOO FEW GAPS", "e30: TOO FEW SLASHES",
                                                    "e31: TOO SHORT LINE"};

        ExcludeText exclude(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = true});
        EXPECT_EQ(exclude.excludePosts("in.txt"), !empty) << exclude.errorText;
        Drafo drafo({.keepDrawLine = true});
        EXPECT_EQ(drafo.normalizeNotation("in.txt"), !empty) << drafo.errorText;
        Triplet triplet({.keepDrawLine = true});
        if (!triplet.convertMatrices("in.txt")) {
            EXPECT_TRUE(drawMessages.count(triplet.errorText)) << triplet.errorText;
        }
        Triplet detector({.keepDrawLine = true});
        // detectMatrices may fail with no message or with the e33 read message only.
        if (!detector.detectMatrices("in.txt")) {
            EXPECT_TRUE(detector.errorText.empty() ||
                        detector.errorText == "e33(Line-1): in.getline(c, BUFFER_SIZE) ");
        }
        if (empty) {
            EXPECT_EQ(exclude.errorText, "e22(Line-1): in.getline(c, BUFFER_SIZE) ");
            EXPECT_EQ(drafo.errorText, "e16(Line-1): in.getline(c, BUFFER_SIZE) ");
            EXPECT_EQ(readBytes(triplet.outputFile), "\r\n");
            return;
        }

        // With overwrite each pass writes "who.txt", so the later two read the file the first one
        // wrote. Input that is not empty must get through the first two passes.
        ExcludeText first(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = true, .overwrite = true});
        ASSERT_TRUE(first.excludePosts("in.txt"));
        Drafo second({.keepDrawLine = true, .overwrite = true});
        ASSERT_TRUE(second.normalizeNotation("who.txt"));
        Triplet third({.keepDrawLine = true, .overwrite = true});
        if (!third.convertMatrices("who.txt")) {
            EXPECT_TRUE(drawMessages.count(third.errorText)) << third.errorText;
        }
    }
};

// Inputs with no line end, a bare carriage return, lone lead bytes, NUL bytes, megabyte-long lines
// and broken date lines.
TEST_F(PreeditBadInputTest, OddInputs) {
    const std::string matrix = "01 06 11\r\n16 ** 21\r\n26 31 36\r\n";
    const std::string inputs[] = {
        "",
        DRAW,
        DRAW + "\r\n",
        "\r\n",
        "\r",
        "\n\n\n",
        DRAW + "\r\n" + matrix.substr(0, matrix.size() - 2),  // no line end at the end
        DRAW + "\r\n\x82",                                    // a lone lead byte at the end
        DRAW + "\r\n12\x82\r\n\x82\r\n\xfc\x81\r\n\xa0",
        std::string("\0\0\0\r\n\0", 6) + DRAW + std::string("\0\r\n\0", 4),
        DRAW + "\r\n" + std::string(1 << 20, 'x') + "\r\n" + matrix,
        std::string(1 << 20, '\x82') + "\r\n" + matrix,
        std::string(100000, '1') + " 2 3 4 5 /6/",
        DRAW + "\r\n" + std::string(5000, ' ') + "01 06 11\r\n" + std::string(5000, '9') + "\r\n",
        DRAW + "\r\n1234567^\r\n12345/05/08 21:00:00 ID:x\r\n7/05/08 12:00 ID:Ab\r\n" + matrix,
    };
    for (const std::string& input : inputs) runAll(input);
}

TEST_F(PreeditBadInputTest, RandomBytes) {
    // A fixed seed gives every run the same bytes.
    std::mt19937 generator(20170508);
    // Bytes weighted towards the ones the passes look at.
    const std::string likely = "0123456789 /\r\n\\,.|&;aAlLpPqQ^:\x81\x82\x40\x46\x50\xa4";
    for (int round = 0; round < 150; ++round) {
        // The first 100 rounds take up to 299 bytes, the last 50 up to 4999 bytes. Even rounds
        // open with the draw line.
        const std::size_t size = generator() % (round < 100 ? 300 : 5000);
        std::string bytes = round % 2 == 0 ? DRAW + "\r\n" : "";
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned value = generator();
            // One value in three gives its bits 8 to 15 as any byte; the rest pick from likely.
            // For example, 0x1234 leaves 1 by 3, so it takes likely[0x12 % 36], the '&'.
            bytes += value % 3 == 0 ? static_cast<char>(value >> 8)
                                    : likely[(value >> 8) % likely.size()];
        }
        runAll(bytes);
        // Stops at the first failing round so its messages are not repeated by later rounds.
        if (HasFailure()) return;
    }
}

}  // namespace
