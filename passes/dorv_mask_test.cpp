/*
 * Tests DorvMask's winner report from end to end. Each report test writes a board text, runs
 * findWinners through the report helper and compares the output file byte for byte, with crlf
 * turning the expected \n line ends into CR LF. Other tests cover checkPick's result and the cells
 * it leaves in SharedSettings, the count mode fallback, the error messages and their use of the
 * serial file, and a board of every possible pick. SetUp resets SharedSettings and serialNumber so
 * that state left by one test never reaches the next; checkPick writes SharedSettings.
 */
#include "passes/dorv_mask.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "board/settings.h"
#include "board/time_name.h"
#include "platform/clock.h"
#include "testsupport/all_picks_board.h"
#include "testsupport/fixtures.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

using testsupport::DRAW;
// The same two bytes as DorvMask::FULL_WIDTH_BLANK. The expected reports use it between an anchor
// and its card, and between the last card of a block and ALL QP.
const std::string BLANK = "\x81\x40";  // 　

using testsupport::dateLine;
// The text the expected reports show after each card of a compact resu entry.
const std::string POSTER = BLANK + "Taro ID:AbCd1234";
// The expected start of a compact entry: the anchor mark, the resu number, then the blank. For
// example, anchor(5) is ">>5" followed by the blank's two bytes.
std::string anchor(int number) { return ">>" + std::to_string(number) + BLANK; }

// Picks against DRAW with two complete lines, and their card texts.
const std::string TWO_A = "01 06 11 /16 21 /27 32 37 //";
// A card text is the pick followed by the complete lines it makes. CARD_A lists 1-2-3 and 4-6, two
// lines, so it wins in the default count mode 2.
const std::string CARD_A = "01 06 11 /16 21 /27 32 37 //1-2-3, 4-6/";
const std::string TWO_B = "01 07 12 /17 22 /26 31 36 //";
const std::string CARD_B = "01 07 12 /17 22 /26 31 36 //7-8-9, 1-9/";
const std::string TWO_C = "01 07 11 /16 22 /26 32 37 //";
const std::string CARD_C = "01 07 11 /16 22 /26 32 37 //1-4-7, 3-7/";
// THREE and ONE make three lines and one line, so the default mode leaves them out of the report;
// CountModeSelectsTheWinners picks them with modes 3 and 1.
const std::string THREE = "01 06 11 /16 22 /26 32 37 //";
const std::string ONE = "02 07 12 /16 21 /27 32 37 //";

class DorvMaskTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        // Both values are shared state that survives between tests, so each test starts from a
        // fresh value.
        SharedSettings = DORV_CODE{};
        serialNumber = 0;
    }

    // Runs findWinners on the lines (joined with CR LF) and returns the report.
    std::string report(const std::string& lines, int requiredLines = 2, bool keepDateLines = false,
                       bool freeAsStars = false) {
        writeBytes("board.txt", lines);
        // The designated initializers name only the options a test varies; the others keep their
        // defaults.
        DorvMask mask(requiredLines, {.freeAsStars = freeAsStars, .keepDateLines = keepDateLines});
        EXPECT_TRUE(mask.findWinners("board.txt")) << mask.errorText;
        return readBytes(mask.outputFile);
    }
};

// Puts CR LF after every line, the last one included. Tests that need a board without a final line
// end append raw text to the result.
std::string board(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Three resus. Resu 5 keeps TWO_A, since THREE and ONE are filtered out. Resu 9 holds TWO_B and an
// ALL QP line, which gives its card the " QP" mark. Resu 12 has two winners and goes out as a
// block under its full date line, with the blank and ALL QP after the last card. A blank line
// comes before the first entry and before each block.
TEST_F(DorvMaskTest, ReportGroupsWinnersByResu) {
    const std::string text = board({DRAW, dateLine(5), TWO_A, THREE, ONE, dateLine(9), TWO_B,
                                    "ALL QP", dateLine(12), "ALL QP", TWO_A, TWO_C});
    EXPECT_EQ(report(text), crlf(">>\n\n" + anchor(5) + CARD_A + POSTER + "\n" + anchor(9) +
                                 CARD_B + " QP" + POSTER + "\n\n>>" + dateLine(12) + "\n" + CARD_A +
                                 "\n" + CARD_C + BLANK + "ALL QP\n"));
}

TEST_F(DorvMaskTest, HeadEntryAndBoardsWithoutDateLines) {
    // A board of the draw line alone still gives the head entry ">>" and nothing more.
    EXPECT_EQ(report(board({DRAW})), ">>\r\n");
    EXPECT_EQ(report(DRAW), ">>\r\n");  // no line end after the draw
    // Winners before the first date line stand under the head, never with QP.
    EXPECT_EQ(report(board({DRAW, TWO_A, "ALL QP", TWO_B})),
              crlf(">>\n" + CARD_A + "\n" + CARD_B + "\n"));
    // A winner under the head, then a compact resu. The compact entry that closes the report gets
    // no line end, which is the state compactOpen records.
    EXPECT_EQ(report(board({DRAW, TWO_A, dateLine(3), TWO_B})),
              crlf(">>\n" + CARD_A + "\n\n" + anchor(3) + CARD_B + POSTER));
    // The last pick lacks its line end and is still read and reported.
    EXPECT_EQ(report(board({DRAW, TWO_A}) + TWO_B), crlf(">>\n" + CARD_A + "\n" + CARD_B + "\n"));
}

// With keepDateLines, each resu goes out as a block under its full date line, even one with a
// single winner. The ALL QP mark follows the last card after the blank.
TEST_F(DorvMaskTest, KeepDateLinesWritesEveryResuAsABlock) {
    const std::string text = board({DRAW, dateLine(5), TWO_A, dateLine(6), TWO_B, "ALL QP"});
    EXPECT_EQ(report(text, 2, true), crlf(">>\n\n>>" + dateLine(5) + "\n" + CARD_A + "\n\n>>" +
                                          dateLine(6) + "\n" + CARD_B + BLANK + "ALL QP\n"));
}

TEST_F(DorvMaskTest, AllQpMarksTheResuItStandsIn) {
    // In a date line it marks the resu that line closes; on a short line it counts too.
    const std::string text = board(
        {DRAW, dateLine(5), TWO_A, dateLine(6) + " ALL QP", TWO_B, dateLine(7), "ALL QP", TWO_C});
    // Resu 6's poster text is taken from its own date line, so that line's " ALL QP" follows
    // POSTER in resu 6's entry. The QP mark the line sets goes to CARD_A in resu 5.
    EXPECT_EQ(report(text),
              crlf(">>\n\n" + anchor(5) + CARD_A + " QP" + POSTER + "\n" + anchor(6) + CARD_B +
                   POSTER + " ALL QP\n" + anchor(7) + CARD_C + " QP" + POSTER));
}

TEST_F(DorvMaskTest, ShortLinesAndMarkerLines) {
    // A date line of 23 bytes or fewer starts no resu.
    const std::string shortDate =
        "1 \x81\x46T\x81\x46"
        "17/05/08 21:05";
    // Guards the fixture: the case depends on the 23-byte limit, so a longer string would test
    // nothing.
    ASSERT_LE(shortDate.size(), 23u);
    // The short line starts no resu, so TWO_B joins resu 5. Resu 5 then holds two cards and is
    // written as a block.
    EXPECT_EQ(report(board({DRAW, dateLine(5), TWO_A, shortDate, TWO_B})),
              crlf(">>\n\n>>" + dateLine(5) + "\n" + CARD_A + "\n" + CARD_B + "\n"));
    // A marker line is a date line its renderers give back unchanged.
    const std::string marker = "12   ^ 2017/05/08(Mon) 21:05:33.12 ID:AbCd1234 Taro";
    // The marker line stands in full both before and after CARD_A, in the places an anchor and a
    // poster text take. No blank line precedes it.
    EXPECT_EQ(report(board({DRAW, marker, TWO_A})), crlf(">>\n" + marker + CARD_A + marker));
}

TEST_F(DorvMaskTest, CountModeSelectsTheWinners) {
    // The trailing DRAW line matches itself in all eight lines, so it is the only winner in mode
    // 8. With freeAsStars, its card shows the free cell as **.
    const std::string text = board({DRAW, dateLine(1), ONE, TWO_A, THREE, DRAW});
    EXPECT_EQ(report(text, 1),
              crlf(">>\n\n" + anchor(1) + "02 07 12 /16 21 /27 32 37 //4-6/" + POSTER));
    EXPECT_EQ(report(text, 3), crlf(">>\n\n" + anchor(1) +
                                    "01 06 11 /16 22 /26 32 37 //1-2-3, 1-4-7, 3-7/" + POSTER));
    EXPECT_EQ(
        report(text, 8, false, true),
        crlf(">>\n\n" + anchor(1) +
             "01 06 11 /16 ** 21 /26 31 36 //1-2-3, 7-8-9, 1-4-7, 3-6-9, 4-6, 2-8, 1-9, 3-7/" +
             POSTER));

    struct Mode {
        int given, used;
    } modes[] = {{0, 2}, {9, 2}, {-1, 2}, {1, 1}, {8, 8}};
    for (const Mode& m : modes) EXPECT_EQ(DorvMask(m.given, PassOptions{}).requiredLines, m.used);
}

TEST_F(DorvMaskTest, FailuresKeepTheirMessage) {
    // The serial file holds 5. The check after the cases shows that a run which fails while
    // reading leaves it unchanged.
    writeBytes(SERIAL_FILE, "5\r\n");
    DorvMask missing(2, {.serialNames = true});
    EXPECT_FALSE(missing.findWinners("none.txt"));
    EXPECT_EQ(missing.errorText, "e4: ifstream in( none.txt )");

    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "e6(Line-1): in.getline(c, TO_BUFFER_SIZE) "},
        {"\r\n" + TWO_A + "\r\n", "e5(Line-1): strlen(c) <= STANDARD_LINE_LENGTH"},
        {std::string(23, '1') + "\r\n", "e5(Line-1): strlen(c) <= STANDARD_LINE_LENGTH"},
    };
    for (const Case& c : cases) {
        writeBytes("board.txt", c.text);
        DorvMask mask(2, {.serialNames = true});
        EXPECT_FALSE(mask.findWinners("board.txt"));
        EXPECT_EQ(mask.errorText, c.message);
    }
    EXPECT_EQ(readBytes(SERIAL_FILE), "5\r\n");  // no run took a serial number

    // 24 bytes pass the first-line check, one more than the 23 that fail, even without a line end.
    writeBytes("board.txt", std::string(24, '1'));
    DorvMask longEnough(2, PassOptions{});
    EXPECT_TRUE(longEnough.findWinners("board.txt"));
}

TEST_F(DorvMaskTest, ReportThatCannotBeWritten) {
    writeBytes(SERIAL_FILE, "5\r\n");
    // A fixed clock makes the report name predictable. With serial names, it is "who", the serial
    // number taken, then the local minute and second: the serial 5 gives who6.
    platform::setFixedClock(0);
    const std::tm local = platform::localTime(0);
    const std::string name =
        "who6-" + std::to_string(local.tm_min) + "-" + std::to_string(local.tm_sec) + ".txt";
    // A folder under the report's name makes the output fail to open, giving e3. The serial number
    // was already taken, so the file holds 6.
    ASSERT_EQ(::mkdir(name.c_str(), 0755), 0);
    writeBytes("board.txt", board({DRAW, TWO_A}));
    DorvMask mask(2, {.serialNames = true});
    EXPECT_FALSE(mask.findWinners("board.txt"));
    EXPECT_EQ(mask.errorText, "e3: ofstream saveFile( " + name + " )");
    EXPECT_EQ(mask.outputFile, name);
    EXPECT_EQ(readBytes(SERIAL_FILE), "6\r\n");
}

TEST_F(DorvMaskTest, OverwriteReplacesWhoTxt) {
    writeBytes("who.txt", board({DRAW, TWO_A}));
    // With overwrite, the report goes to who.txt, here the input itself. The result shows the
    // input was read in full before it was replaced.
    DorvMask mask(2, {.overwrite = true});
    ASSERT_TRUE(mask.findWinners("who.txt"));
    EXPECT_EQ(mask.outputFile, "who.txt");
    EXPECT_EQ(readBytes("who.txt"), crlf(">>\n" + CARD_A + "\n"));
}

TEST_F(DorvMaskTest, AnyBytesGiveAReport) {
    const std::string longLine(5000, '7');
    struct Case {
        std::string text;
        std::string report;
    } cases[] = {
        // A line of any length is read, and the reading goes on after it.
        {board({DRAW, longLine, TWO_A}), ">>\n" + CARD_A + "\n"},
        {board({longLine + " " + DRAW, TWO_A}), ">>\n"},  // the draw's cells are all 7s
        {board({DRAW, std::string("\0\0\0", 3) + std::string(30, '\xff'), "\x81", TWO_A + "\x81"}),
         ">>\n" + CARD_A + "\n"},
        {board({DRAW, std::string("01 06 11 /16 21 /27\0 32 37 //", 29)}),
         ">>\n" + CARD_A + "\n"},  // the NUL byte separates like a blank
        {board({DRAW, "\r\r\r",
                "\x81\x46\x81\x46\x81\x46\x81\x46\x81\x46\x81\x46\x81\x46\x81\x46"
                "2017/05/08 21:05 ID:x"}),
         ">>\n"},
        {DRAW + "\n" + TWO_A + "\r\r\n" + TWO_A, ">>\n" + CARD_A + "\n" + CARD_A + "\n"},
    };
    // Each case must give exactly its report. Odd bytes, NULs, stray CRs, a lone lead byte and a
    // 5000-byte line neither end the reading nor make it fail.
    for (const Case& c : cases) EXPECT_EQ(report(c.text), crlf(c.report));
}

// Each case checks checkPick's line count, kind numbers and card text against DRAW. Kinds 0 to 7
// follow the order in which the card text names the lines: {0, 7} is 1-2-3 and 3-7.
TEST_F(DorvMaskTest, CheckPickFillsTheCardsAndTheResult) {
    struct Case {
        const char* pick;
        bool freeAsStars;
        int lines;
        std::vector<int> kinds;
        const char* cardText;
    } cases[] = {
        {"01 06 11 /16 21 /26 31 36 //",
         false,
         8,
         {0, 1, 2, 3, 4, 5, 6, 7},
         "01 06 11 /16 21 /26 31 36 //1-2-3, 7-8-9, 1-4-7, 3-6-9, 4-6, 2-8, 1-9, 3-7/"},
        {"02 07 12 /17 22 /27 32 37 //", false, 0, {}, "02 07 12 /17 22 /27 32 37 //"},
        {"01 06 11 /17 22 /26 32 37 //",
         true,
         2,
         {0, 7},
         "01 06 11 /17 ** 22 /26 32 37 //1-2-3, 3-7/"},
        {"", false, 0, {}, " / / //"},
        {"", true, 0, {}, " /**  / //"},
        {"1 6 11 /16 21 /26 31 36 //",
         false,
         4,
         {1, 3, 4, 7},
         "1 6 11 /16 21 /26 31 36 //7-8-9, 3-6-9, 4-6, 3-7/"},
    };
    for (const Case& c : cases) {
        DorvMask mask(2, {.freeAsStars = c.freeAsStars});
        mask.checkPick(c.pick, DRAW);
        const UnbrokenLine& result = mask.unbrokenLine;
        EXPECT_EQ(result.lines, c.lines) << c.pick;
        EXPECT_EQ(std::vector<int>(result.kinds, result.kinds + result.kindCount), c.kinds)
            << c.pick;
        EXPECT_EQ(result.cardText, c.cardText);
        // Cells are counted from 1, so index 0 stays empty. Cell 5, the free centre, holds ** in
        // both cards whatever the pick or freeAsStars.
        EXPECT_EQ(SharedSettings.drawCells[1], "01");
        EXPECT_EQ(SharedSettings.drawCells[5], "**");
        EXPECT_EQ(SharedSettings.drawCells[9], "36");
        EXPECT_EQ(SharedSettings.pickCells[5], "**");
        EXPECT_EQ(SharedSettings.pickCells[0], "");
    }
    // After the loop, the cells are those of the last case. Its one-digit cells "1" and "6" are
    // kept as written and do not match the draw's 01 and 06, so every line through cell 1 or 2
    // (kinds 0, 2, 5, 6) is missing from its result.
    EXPECT_EQ(SharedSettings.pickCells[1], "1");
    EXPECT_EQ(SharedSettings.pickCells[2], "6");
    // checkPick fills SharedSettings without setting its changed flag.
    EXPECT_FALSE(SharedSettings.changed);
}

// Every pick one draw allows: the report of each count mode holds exactly
// the picks with that many complete lines. Under the sanitizers, where one
// run takes seconds, only the largest group is checked; the CSV table's test
// checks every group there.
TEST_F(DorvMaskTest, CountsEveryPossiblePick) {
    // A board of every pick the draw allows. Each count mode's report must hold exactly
    // ALL_PICKS_BY_LINES[lines] cards.
    writeBytes("board.txt", testsupport::allPicksBoard());
#if defined(__SANITIZE_ADDRESS__)
    const std::vector<int> modes = {1};
#else
    const std::vector<int> modes = {1, 2, 3, 4, 5, 6, 7, 8};
#endif
    for (int lines : modes) {
        DorvMask mask(lines, PassOptions{});
        ASSERT_TRUE(mask.findWinners("board.txt"));
        const std::string text = readBytes(mask.outputFile);
        // Each card text holds " //" once, so counting its occurrences counts the reported cards.
        int cards = 0;
        for (std::size_t at = text.find(" //"); at != std::string::npos;
             at = text.find(" //", at + 1))
            ++cards;
        EXPECT_EQ(cards, testsupport::ALL_PICKS_BY_LINES[lines]) << lines;
    }
}

}  // namespace
