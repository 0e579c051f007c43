/*
 * Tests makeAwakeningText in a temporary folder with a fixed clock. Each test writes the template
 * file, the ID code file and the pick file, runs the step, and reads the board back as CR LF
 * lines. The tests check the board's layout and post counts, byte-for-byte copying of picks, and
 * how poster IDs change. They also check each failure message, what each failure leaves on disk,
 * and serial names.
 */
#include "randomboard/awakening_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "board/time_name.h"
#include "platform/clock.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::sjis;
using testsupport::writeBytes;

// The fixed clock gives the board name and the seed of the ID maker.
constexpr std::time_t NOW = 1494246896;
const std::string TEMPLATE_LINE = sjis("12 ：名無しさん：2017/05/08(月) 12:34:56.78 ID:abcdefgh");
const std::string DRAW_LINE = "01 06 11 /16 21 /26 31 36 // ";

// The lines of a CR LF file; every line must end with CR LF.
std::vector<std::string> fileLines(const std::string& name) {
    const std::string bytes = readBytes(name);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "unterminated last line";
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// "pick 1" to "pick count"; 0 gives no lines.
std::vector<std::string> picks(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("pick " + std::to_string(i));
    return lines;
}

// Every line, the last one included, gets a line end.
void writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    writeBytes(name, crlf(text));
}

// The name the clock gives without a serial number.
std::string boardName() {
    const std::tm now = platform::localTime(NOW);
    return "who" + std::to_string(now.tm_min) + "-" + std::to_string(now.tm_sec) + ".txt";
}

// Generated date lines carry the converted weekday "(Mon) ". The template's own weekday mark
// differs, so only generated lines match.
bool isDateLine(const std::string& line) {
    return line.find("2017/05/08(Mon) ") != std::string::npos;
}

class AwakeningTextTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        platform::setFixedClock(NOW);
        // The serial counter is shared by every run, so each test starts it over.
        serialNumber = 0;
        writeLines("tarvik.txt", {TEMPLATE_LINE, "later lines are never read"});
        // Ten codes, 00 to 09, for the ID maker.
        writeBytes("mepsa.txt", "00 01 02 03 04 05 06 07 08 09\r\n");
    }

    bool run(std::int32_t linesPerPost = 10) {
        return makeAwakeningText(window, DRAW_LINE, linesPerPost);
    }

    AwakeningWindow window;
};

// 300 picks in posts of 10 give 3 opening lines plus 30 times (10 picks, an empty line, a date
// line), so 363 lines and 31 date lines. The last date line is number 12 + 31 = 43 at 12:34:56 +
// 31 × 25 s = 12:47:51.
TEST_F(AwakeningTextTest, BoardOfThreeHundredPicks) {
    writeLines("kivur.txt", picks(300));
    ASSERT_TRUE(run());
    EXPECT_EQ(window.resultFile, boardName());
    EXPECT_EQ(window.lastError, "No error");
    EXPECT_FALSE(std::filesystem::exists("error.txt"));

    const std::vector<std::string> lines = fileLines(window.resultFile);
    ASSERT_EQ(lines.size(), 363u);
    EXPECT_EQ(lines[0], DRAW_LINE);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], sjis("13 ：名無しさん： ：2017/05/08(Mon) 12:35:21 ID:abcdefgh"));
    EXPECT_EQ(lines[3], "pick 1");
    EXPECT_EQ(lines[12], "pick 10");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], sjis("14 ：名無しさん： ：2017/05/08(Mon) 12:35:46 ID:abcdefgh"));
    EXPECT_EQ(lines[360], "pick 300");
    EXPECT_EQ(lines[361], "");
    // The last ID comes from the clock-seeded draw, so only its tail is taken from the line
    // itself.
    EXPECT_EQ(lines[362], sjis("43 ：名無しさん： ：2017/05/08(Mon) 12:47:51") +
                              lines[362].substr(lines[362].size() - 12));

    // Five IDs: the template's for date lines 1 to 7, then a new one every 7.
    std::vector<std::string> ids;
    for (const std::string& line : lines) {
        if (isDateLine(line)) ids.push_back(line.substr(line.size() - 12));
    }
    ASSERT_EQ(ids.size(), 31u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], ids[i / 7 * 7]) << i;
        if (i < 7) continue;
        // A run of eight codes of "mepsa.txt" (00 to 09, so A to J), wrapping.
        ASSERT_TRUE(ids[i].starts_with(" ID:")) << i;
        for (std::size_t j = 5; j < 12; ++j) {
            // Each letter is one code after the one before, wrapping from J to A, as in
            // "IJABCDEF".
            EXPECT_EQ(ids[i][j] - 'A', (ids[i][j - 1] - 'A' + 1) % 10) << ids[i];
        }
    }
    EXPECT_EQ(ids[0], " ID:abcdefgh");
}

TEST_F(AwakeningTextTest, LinesPerPickCount) {
    struct Case {
        int pickLines;
        std::int32_t linesPerPost;
        std::size_t lines;
        std::size_t dateLines;
    } cases[] = {
        {0, 10, 3, 1}, {5, 10, 8, 1}, {10, 10, 15, 2}, {11, 10, 16, 2},
        {3, 1, 12, 4}, {3, 0, 12, 4}, {3, -5, 12, 4},
    };
    // Every case runs at the same clock, so each writes the board under the same name.
    for (const Case& c : cases) {
        writeLines("kivur.txt", picks(c.pickLines));
        ASSERT_TRUE(run(c.linesPerPost)) << c.pickLines;
        const std::vector<std::string> lines = fileLines(window.resultFile);
        EXPECT_EQ(lines.size(), c.lines) << c.pickLines << " " << c.linesPerPost;
        std::size_t dateLines = 0;
        for (const std::string& line : lines) dateLines += isDateLine(line);
        EXPECT_EQ(dateLines, c.dateLines);
        // The board ends on a date line exactly when the picks fill their posts, with 0 and below
        // counting as 1.
        EXPECT_TRUE(isDateLine(lines.back()) == (c.pickLines % std::max(c.linesPerPost, 1) == 0));
    }
}

TEST_F(AwakeningTextTest, PickLinesAreCopiedByteForByte) {
    const std::string longest(MAIN_BUFFER_SIZE - 1, 'x');
    writeLines("kivur.txt", {"", sjis("０１ ＡＬＬ ＱＰ"), "a\tb ", longest});
    // Posts of two give draw, empty, date, "", full-width text, empty, date, "a\tb ", longest,
    // empty, date: 11 lines.
    ASSERT_TRUE(run(2));
    const std::vector<std::string> lines = fileLines(window.resultFile);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], sjis("０１ ＡＬＬ ＱＰ"));
    EXPECT_EQ(lines[7], "a\tb ");
    EXPECT_EQ(lines[8], longest);
}

TEST_F(AwakeningTextTest, MarkerTemplateRepeatsItself) {
    const std::string marker = "12345^ 2017/05/08(Mon) 12:34:56 ID:abcdefgh";
    writeLines("tarvik.txt", {marker});
    std::filesystem::remove("mepsa.txt");
    writeLines("kivur.txt", picks(100));
    // Ten posts of 10 give 11 headers, each the template itself. No ID is ever asked for, so the
    // missing code file adds no message.
    ASSERT_TRUE(run());
    std::size_t markers = 0;
    for (const std::string& line : fileLines(window.resultFile)) markers += line == marker;
    EXPECT_EQ(markers, 11u);
    EXPECT_EQ(window.lastError, "No error");
}

TEST_F(AwakeningTextTest, MissingIdFileFailsOnceTheSeventhDateLineIsMade) {
    std::filesystem::remove("mepsa.txt");
    const std::string status = "No error | ifstream in( MEPSA_TEXT.c_str(), ios::binary)";

    writeLines("kivur.txt", picks(59));
    // 59 picks give 1 + 5 = 6 date lines, one short of the first ID change.
    EXPECT_TRUE(run());
    EXPECT_EQ(window.lastError, "No error");

    platform::setFixedClock(NOW + 1);  // another name
    // 60 picks give a seventh date line, whose ID request fails and is reported.
    writeLines("kivur.txt", picks(60));
    EXPECT_FALSE(run());
    EXPECT_EQ(window.lastError, status);
    EXPECT_EQ(readBytes("error.txt"), status + "\r\n");

    platform::setFixedClock(NOW + 2);
    writeLines("kivur.txt", picks(300));
    EXPECT_FALSE(run());
    EXPECT_EQ(window.lastError, status);
    // Written whole all the same; from the 8th date line on no ID.
    const std::vector<std::string> lines = fileLines(window.resultFile);
    ASSERT_EQ(lines.size(), 363u);
    EXPECT_EQ(lines[362], sjis("43 ：名無しさん： ：2017/05/08(Mon) 12:47:51"));
}

// All these failures come before the name is made, so no board, no error file and no change to
// resultFile.
TEST_F(AwakeningTextTest, TemplateFailuresLeaveNoBoard) {
    struct Case {
        bool folder;
        std::string bytes;
        std::string message;
    } cases[] = {
        {true, "", "e39: ifstream tarvikt_text( tarvik.txt )"},
        {false, "", "e41: tarvikt_text.getline(c, MAIN_BUFFER_SIZE): "},
        {false, std::string(MAIN_BUFFER_SIZE, '1') + "\r\n",
         "e41: tarvikt_text.getline(c, MAIN_BUFFER_SIZE): "},
        {false, "no date line\r\n", "e40: lineType->dateLine(): r <= 0"},
        {false, crlf(sjis("5/05/08(月) 12:34:56 ID:abcdefgh\n")),
         "e40: lineType->dateLine(): r <= 0"},
    };
    writeLines("kivur.txt", picks(10));
    for (const Case& c : cases) {
        std::filesystem::remove_all("tarvik.txt");
        if (c.folder) {
            // A folder in place of the template makes the open itself fail.
            ASSERT_EQ(::mkdir("tarvik.txt", 0755), 0);
        } else {
            writeBytes("tarvik.txt", c.bytes);
        }
        window.resultFile = "before";
        EXPECT_FALSE(run());
        EXPECT_EQ(window.lastError, c.message);
        EXPECT_EQ(window.resultFile, "before");
        EXPECT_FALSE(std::filesystem::exists(boardName()));
        EXPECT_FALSE(std::filesystem::exists("error.txt"));
    }
    std::filesystem::remove_all("tarvik.txt");
    EXPECT_FALSE(run());
    EXPECT_EQ(window.lastError, "e39: ifstream tarvikt_text( tarvik.txt )");
}

TEST_F(AwakeningTextTest, BoardThatCannotBeCreated) {
    writeLines("kivur.txt", picks(10));
    // A folder under the board's name makes its open fail after the name is set.
    ASSERT_EQ(::mkdir(boardName().c_str(), 0755), 0);
    EXPECT_FALSE(run());
    EXPECT_EQ(window.resultFile, boardName());
    EXPECT_EQ(window.lastError, "e42: ofstream text( " + boardName() + " )");
}

TEST_F(AwakeningTextTest, WriteErrorIsReported) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    writeLines("kivur.txt", picks(300));
    // Writes to this device fail; the failure is reported with the same message as a failed open.
    std::filesystem::create_symlink("/dev/full", boardName());
    EXPECT_FALSE(run());
    EXPECT_EQ(window.lastError, "e42: ofstream text( " + boardName() + " )");
}

TEST_F(AwakeningTextTest, MissingPickFileLeavesThreeLines) {
    // SetUp writes no pick file, so its open fails after the three opening lines are on disk.
    EXPECT_FALSE(run());
    EXPECT_EQ(window.lastError, "e43: ifstream file( kivur.txt )");
    const std::vector<std::string> lines = fileLines(window.resultFile);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], DRAW_LINE);
}

TEST_F(AwakeningTextTest, PickLineTooLongFailsTheRun) {
    std::vector<std::string> lines = picks(12);
    // The fifth pick is one byte over the longest line the buffer holds.
    lines[4] = std::string(MAIN_BUFFER_SIZE, 'x');
    writeLines("kivur.txt", lines);
    EXPECT_FALSE(run());
    EXPECT_EQ(window.lastError, "e43: file.getline(c, MAIN_BUFFER_SIZE): kivur.txt )");
    const std::vector<std::string> board = fileLines(window.resultFile);
    ASSERT_EQ(board.size(), 7u);  // the draw, an empty line, a date line, 4 picks
    EXPECT_EQ(board[6], "pick 4");
}

TEST_F(AwakeningTextTest, SerialNamesTakeAFreshNumber) {
    writeLines("kivur.txt", picks(10));
    // The stored serial is 6, so this run takes 7 and stores it.
    writeBytes("serial.txt", "6\r\n");
    window.serialNames = true;
    ASSERT_TRUE(run());
    // substr(3) drops "who", leaving the clock part of the name.
    EXPECT_EQ(window.resultFile, "who7-" + boardName().substr(3));
    EXPECT_EQ(readBytes("serial.txt"), "7\r\n");
    ASSERT_TRUE(run());
    EXPECT_EQ(window.resultFile, "who8-" + boardName().substr(3));
}

}  // namespace
