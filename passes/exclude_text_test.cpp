#include "passes/exclude_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "board/time_name.h"
#include "testsupport/fixtures.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::sjis;
using testsupport::writeBytes;

using testsupport::DRAW;
const std::string NURUPO = "\x82\xca\x82\xe9\x82\xdb";  // ぬるぽ

using testsupport::dateLine;

class ExcludeTextTest : public testsupport::TempDirTest {
  protected:
    // Runs the pass on `input` (in-memory text) and returns the output text.
    std::string run(const std::string& input, bool keepDrawLine = false) {
        writeBytes("in.txt", crlf(input));
        ExcludeText pass(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = keepDrawLine});
        EXPECT_TRUE(pass.excludePosts("in.txt")) << pass.errorText;
        return readBytes(pass.outputFile);
    }
};

TEST_F(ExcludeTextTest, ConstructorWritesTheDefaultListOnlyWhenMissing) {
    ExcludeText first("mine.txt", PassOptions{});
    EXPECT_EQ(readBytes("exclude.txt"), NURUPO + "\r\n ID:\r\n");

    writeBytes("exclude.txt", "");
    ExcludeText second(DEFAULT_EXCLUDE_FILE, PassOptions{});
    EXPECT_EQ(readBytes("exclude.txt"), "");

    // One that exists but cannot be read is left alone too.
    ASSERT_EQ(::remove("exclude.txt"), 0);
    ASSERT_EQ(::mkdir("exclude.txt", 0755), 0);
    ExcludeText third(DEFAULT_EXCLUDE_FILE, PassOptions{});
    writeBytes("in.txt", crlf(DRAW + "\nx\n"));
    EXPECT_TRUE(third.excludePosts("in.txt"));
    EXPECT_EQ(third.errorText, "e24: ifstream in( exclude.txt )");
    EXPECT_EQ(readBytes(third.outputFile), "x\r\n");
}

TEST_F(ExcludeTextTest, DropsWholeResusWithAWord) {
    const std::string d1 = dateLine(1), d2 = dateLine(2), d3 = dateLine(3);
    struct Case {
        std::string input;
        std::string output;
        bool keepDrawLine;
    } cases[] = {
        // The third body line drops its resu from the date line on.
        {DRAW + "\n" + d1 + "\na\nb\nc" + NURUPO + "c\nd\n" + d2 + "\ne\n", d2 + "\ne\n", false},
        // Date lines are never tested; a quoted header in a body is.
        {DRAW + "\n" + d1 + "\n>>1 ID:xyz\n" + d2 + "\nf\n", d2 + "\nf\n", false},
        {DRAW + "\n" + d1 + "\ng\n", d1 + "\ng\n", false},
        // Line 1 is not tested.
        {DRAW + NURUPO + "\n" + d1 + "\nh\n", DRAW + NURUPO + "\n\n" + d1 + "\nh\n", true},
        // Lines before the first date line go with their empty line.
        {DRAW + "\nhi\n" + NURUPO + "\n" + d1 + "\nj\n", DRAW + "\n" + d1 + "\nj\n", true},
        // The last resu dropped: one empty line is left of it.
        {DRAW + "\n" + d1 + "\nk\n" + d2 + "\n" + NURUPO + "\nl\n", d1 + "\nk\n\n", false},
        // No word anywhere: everything after line 1 unchanged.
        {DRAW + "\nm\n" + d1 + "\n\nn\n", DRAW + "\n\nm\n" + d1 + "\n\nn\n", true},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.input, c.keepDrawLine), crlf(c.output)) << c.input;

    // A date line without line end right after a dropped resu stays.
    writeBytes("in.txt", crlf(DRAW + "\n" + d1 + "\n" + NURUPO + "\n") + d3);
    ExcludeText pass(DEFAULT_EXCLUDE_FILE, PassOptions{});
    ASSERT_TRUE(pass.excludePosts("in.txt"));
    EXPECT_EQ(readBytes(pass.outputFile), crlf(d3 + "\n"));
}

TEST_F(ExcludeTextTest, WordsAreBytesTakenAsWritten) {
    const std::string d1 = dateLine(1), d2 = dateLine(2), d3 = dateLine(3), d4 = dateLine(4);
    // An empty line stands for the word "\a"; a word of one blank; case and
    // width matter; a line of 384 bytes ends the list.
    writeBytes("words.txt",
               crlf("\nAbc\n" + sjis("ｘｙ") + "\n" + std::string(384, 'z') + "\nq\n"));
    writeBytes("in.txt", crlf(DRAW + "\n" + d1 + "\nsee \\a\n" + d2 + "\nabc xy\n" + d3 + "\nqz\n" +
                              d4 + "\n" + sjis("ＸＹ ｘｙ") + "\n"));
    ExcludeText pass("words.txt", PassOptions{});
    ASSERT_TRUE(pass.excludePosts("in.txt"));
    EXPECT_EQ(pass.words, (std::vector<std::string>{"\\a", "Abc", sjis("ｘｙ")}));
    EXPECT_EQ(readBytes(pass.outputFile), crlf(d2 + "\nabc xy\n" + d3 + "\nqz\n\n"));
    EXPECT_EQ(pass.errorText, "");

    writeBytes("blank.txt", " \r\n");
    ExcludeText blank("blank.txt", PassOptions{});
    writeBytes("in.txt", crlf(DRAW + "\n" + d1 + "\nab\n" + d2 + "\na b\n"));
    ASSERT_TRUE(blank.excludePosts("in.txt"));
    EXPECT_EQ(readBytes(blank.outputFile), crlf(d1 + "\nab\n\n"));
}

TEST_F(ExcludeTextTest, MissingWordListDropsNothing) {
    ExcludeText pass("mywords.txt", PassOptions{});
    writeBytes("in.txt", crlf(DRAW + "\n" + NURUPO + "\n"));
    ASSERT_TRUE(pass.excludePosts("in.txt"));
    EXPECT_EQ(pass.errorText, "e24: ifstream in( mywords.txt )");
    EXPECT_EQ(readBytes(pass.outputFile), crlf(NURUPO + "\n"));
    EXPECT_TRUE(readBytes("exclude.txt").size() > 0);
}

TEST_F(ExcludeTextTest, Failures) {
    writeBytes(SERIAL_FILE, "7\r\n");
    ExcludeText missing(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = true, .serialNames = true});
    EXPECT_FALSE(missing.excludePosts("none.txt"));
    EXPECT_EQ(missing.errorText, "e21: ifstream in( none.txt )");

    writeBytes("empty.txt", "");
    ExcludeText empty(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = true, .serialNames = true});
    EXPECT_FALSE(empty.excludePosts("empty.txt"));
    EXPECT_EQ(empty.errorText, "e22(Line-1): in.getline(c, BUFFER_SIZE) ");
    EXPECT_EQ(readBytes(SERIAL_FILE), "7\r\n");

    ASSERT_EQ(::mkdir("who.txt", 0755), 0);
    writeBytes("in.txt", crlf(DRAW + "\n"));
    ExcludeText unwritable(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = true, .overwrite = true});
    EXPECT_FALSE(unwritable.excludePosts("in.txt"));
    EXPECT_EQ(unwritable.errorText, "e23: ofstream saveFile( who.txt )");
}

TEST_F(ExcludeTextTest, OverwriteReplacesWhoTxt) {
    writeBytes("who.txt",
               crlf(DRAW + "\n" + dateLine(1) + "\n" + NURUPO + "\n" + dateLine(2) + "\nok\n"));
    ExcludeText pass(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = true, .overwrite = true});
    ASSERT_TRUE(pass.excludePosts("who.txt"));
    EXPECT_EQ(pass.outputFile, "who.txt");
    EXPECT_EQ(readBytes("who.txt"), crlf(DRAW + "\n\n" + dateLine(2) + "\nok\n"));
}

}  // namespace

// Read in parts on several threads, a board gives the bytes one reading
// gives: a resu with a word is dropped up to the next date line even where
// that line opens the next part, a word before the first date line drops the
// opening section, and a last resu dropped ends the text with an empty line.
TEST_F(ExcludeTextTest, PartsGiveTheTextOfOneReading) {
    const std::string pieces[] = {DRAW, "1 2 3", NURUPO, "", "x ID:y", "ALL QP", "1 2"};
    std::mt19937 random(5u);
    const auto exclude = [](const std::string& text, const BoardSplit& split,
                            const platform::InOrder& spread, bool keepDrawLine) {
        writeBytes("board.txt", text);
        ExcludeText pass(DEFAULT_EXCLUDE_FILE, {.keepDrawLine = keepDrawLine});
        pass.split = split;
        pass.spread = spread;
        EXPECT_TRUE(pass.excludePosts("board.txt")) << pass.errorText;
        return readBytes(pass.outputFile);
    };
    for (int round = 0; round < 40; ++round) {
        std::string text = DRAW + "\r\n";
        const int lines = 10 + static_cast<int>(random() % 200);
        for (int k = 0; k < lines; ++k) {
            const std::string& piece =
                random() % 3 == 0 ? dateLine(1 + k) : pieces[random() % std::size(pieces)];
            text += piece + (random() % 3 == 0 ? "\n" : "\r\n");
        }
        if (round % 2 == 1) text += NURUPO;  // no line end at the end
        const bool keepDrawLine = round % 4 < 2;
        const std::string whole = exclude(text, {.maxParts = 1}, {}, keepDrawLine);
        for (int most : {2, 5, 64})
            for (std::size_t window : {1, 3})
                EXPECT_EQ(exclude(text, {.partSize = 1, .maxParts = most},
                                  {.workers = 4, .window = window}, keepDrawLine),
                          whole)
                    << "round " << round << ", " << most << " parts, window " << window;
    }
}
