#include "passes/table_csv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <iterator>
#include <random>
#include <string>

#include "board/settings.h"
#include "board/time_name.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "testsupport/all_picks_board.h"
#include "testsupport/fixtures.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

using testsupport::DRAW;

using testsupport::dateLine;
// The columns a row takes from dateLine(number, name).
std::string tail(int number, const std::string& name = "Taro") {
    char aligned[8];
    std::snprintf(aligned, sizeof aligned, "%4d", number);
    return ",2017/05/08(Mon) 21:05:33.12,ID:AbCd1234," + std::string(aligned) + "," + name + ",";
}

const std::string TWO = "01 06 11 /17 22 /27 32 36 //";  // "1-2-3" and "1-9"
const std::string ONE = "02 07 12 /16 21 /27 32 37 //";  // "4-6"
const std::string THREE = "01 06 11 /16 22 /26 32 37 //";
const std::string NONE = "02 07 12 /17 22 /27 32 37 //";

std::string board(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Fixes the clock at minute 12, second 34.
void fixClock() {
    const std::time_t base = 1700000000;
    const std::tm local = platform::localTime(base);
    platform::setFixedClock(base - local.tm_min * 60 - local.tm_sec + 12 * 60 + 34);
}

class TableCsvTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        SharedSettings = DORV_CODE{};
        serialNumber = 0;
        fixClock();
    }

    // The sorted copy written for the lines; the table itself in `table`.
    std::string sorted(const std::string& text, bool freeAsStars = false) {
        writeBytes("board.txt", text);
        writeBytes(SERIAL_FILE, "0\r\n");
        TableCsv csv({.freeAsStars = freeAsStars, .serialNames = true});
        EXPECT_TRUE(csv.writeCsvTable("board.txt")) << csv.errorText;
        table = readBytes("who1-12-34.csv");
        EXPECT_EQ(csv.outputFile, "who2-12-34.csv");
        return readBytes(csv.outputFile);
    }
    std::string table;
};

TEST_F(TableCsvTest, WorkedRow) {
    EXPECT_EQ(sorted(board({DRAW, dateLine(12), "ALL QP", TWO})),
              "2,01 06 11 /17 22 /27 32 36 //,ALL QP" + tail(12) + "\r\n");
    EXPECT_EQ(sorted(board({DRAW, dateLine(12), TWO})),
              "2,01 06 11 /17 22 /27 32 36 //," + tail(12) + "\r\n");
    EXPECT_EQ(sorted(board({DRAW, dateLine(12), TWO}), true),
              "2,01 06 11 /17 ** 22 /27 32 36 //," + tail(12) + "\r\n");
}

TEST_F(TableCsvTest, RowsInBoardOrderAndSortedCopy) {
    const std::string text = board({DRAW, ONE, dateLine(3), ONE, THREE, NONE, "ALL QP", dateLine(4),
                                    NONE, dateLine(5, "x ALL QP"), TWO, ONE, ONE, DRAW});
    const std::string tail5 = tail(5, "x ALL QP");
    const std::string rows3 = "1,02 07 12 /16 21 /27 32 37 //,ALL QP" + tail(3) + "\n" +
                              "3,01 06 11 /16 22 /26 32 37 //,ALL QP" + tail(3) + "\n";
    // "ALL QP" in resu 5's date line marks resu 4, which has no rows.
    const std::string rows5 = "2,01 06 11 /17 22 /27 32 36 //," + tail5 + "\n" +
                              "1,02 07 12 /16 21 /27 32 37 //," + tail5 + "\n" +
                              "1,02 07 12 /16 21 /27 32 37 //," + tail5 + "\n" +
                              "8,01 06 11 /16 21 /26 31 36 //," + tail5 + "\n";
    const std::string copy = sorted(text);
    EXPECT_EQ(table, crlf(rows3 + rows5));
    EXPECT_EQ(copy, crlf("8,01 06 11 /16 21 /26 31 36 //," + tail5 + "\n" +
                         "3,01 06 11 /16 22 /26 32 37 //,ALL QP" + tail(3) + "\n" +
                         "2,01 06 11 /17 22 /27 32 36 //," + tail5 + "\n" +
                         "1,02 07 12 /16 21 /27 32 37 //,ALL QP" + tail(3) + "\n" +
                         "1,02 07 12 /16 21 /27 32 37 //," + tail5 + "\n" +
                         "1,02 07 12 /16 21 /27 32 37 //," + tail5 + "\n"));
}

TEST_F(TableCsvTest, WhatMakesNoRow) {
    const std::string shortDate =
        "1 \x81\x46T\x81\x46"
        "17/05/08 21:05";
    ASSERT_LE(shortDate.size(), 23u);
    struct Case {
        std::string text;
        std::string copy;
    } cases[] = {
        {board({DRAW}), ""},
        {DRAW, ""},
        {board({DRAW, TWO, ONE, "ALL QP"}), ""},  // no date line
        {board({DRAW, dateLine(1), NONE, dateLine(2), ONE}),
         "1,02 07 12 /16 21 /27 32 37 //," + tail(2) + "\n"},
        // A short date line starts nothing; its picks count for the resu before.
        {board({DRAW, dateLine(1), shortDate, ONE, "23 bytes: 02 07 12 16 1", "ALL QP"}),
         "1,02 07 12 /16 21 /27 32 37 //,ALL QP" + tail(1) + "\n"},
        // Surplus numbers are written and never count; a comma in a name stays.
        {board({DRAW, dateLine(7, "a,b"), ONE + " 40 41 42"}),
         "1,02 07 12 /16 21 /27 32 37 //40 41 ," + tail(7, "a,b") + "\n"},
        // A leading blank shifts the numbers: the draw itself completes nothing.
        {board({DRAW, dateLine(7), " " + DRAW}), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sorted(c.text), crlf(c.copy)) << c.text;
    EXPECT_EQ(SharedSettings.resultFile, "who2-12-34.csv");
}

TEST_F(TableCsvTest, LongRowsAndAnyBytes) {
    // A row far longer than any line buffer is written and sorted like the others.
    const std::string name(600, 'n');
    const std::string longLine(5000, '\x81');
    const std::string text =
        board({DRAW, dateLine(1, name), ONE, longLine, dateLine(2), TWO,
               std::string("\0\xff\x81\r", 4) + std::string(40, '\0'), "\x81", DRAW + "\x81"}) +
        ONE;  // no line end at the end
    EXPECT_EQ(sorted(text), crlf("8,01 06 11 /16 21 /26 31 36 //," + tail(2) + "\n" +
                                 "2,01 06 11 /17 22 /27 32 36 //," + tail(2) + "\n" +
                                 "1,02 07 12 /16 21 /27 32 37 //," + tail(2) + "\n" +
                                 "1,02 07 12 /16 21 /27 32 37 //," + tail(1, name) + "\n"));
}

TEST_F(TableCsvTest, NamesOfTableAndCopy) {
    writeBytes("board.txt", board({DRAW, dateLine(1), TWO, ONE}));
    writeBytes(SERIAL_FILE, "8764\r\n");
    TableCsv serial({.serialNames = true});
    ASSERT_TRUE(serial.writeCsvTable("board.txt"));
    EXPECT_EQ(serial.outputFile, "who8766-12-34.csv");
    EXPECT_EQ(SharedSettings.resultFile, "who8766-12-34.csv");
    EXPECT_EQ(readBytes(SERIAL_FILE), "8766\r\n");
    EXPECT_EQ(readBytes("who8765-12-34.csv"),
              crlf("2,01 06 11 /17 22 /27 32 36 //," + tail(1) + "\n" +
                   "1,02 07 12 /16 21 /27 32 37 //," + tail(1) + "\n"));
    EXPECT_EQ(readBytes("who8766-12-34.csv"), readBytes("who8765-12-34.csv"));

    // Without serial numbers the copy takes the table's name in the same second.
    writeBytes("board.txt", board({DRAW, dateLine(1), ONE, TWO}));
    TableCsv plain(PassOptions{});
    ASSERT_TRUE(plain.writeCsvTable("board.txt"));
    EXPECT_EQ(plain.outputFile, "who12-34.csv");
    EXPECT_EQ(readBytes("who12-34.csv"), readBytes("who8765-12-34.csv"));

    // With overwrite the table and then its copy replace who.txt; resultFile stays.
    SharedSettings.resultFile = "keep.csv";
    writeBytes("who.txt", board({DRAW, dateLine(1), ONE, TWO}));
    TableCsv over({.overwrite = true});
    ASSERT_TRUE(over.writeCsvTable("who.txt"));
    EXPECT_EQ(over.outputFile, "who.txt");
    EXPECT_EQ(readBytes("who.txt"), readBytes("who8765-12-34.csv"));
    EXPECT_EQ(SharedSettings.resultFile, "keep.csv");
    EXPECT_EQ(SharedSettings.drawCells[9], "36");
}

TEST_F(TableCsvTest, Failures) {
    SharedSettings.drawCells[1] = "old";
    struct Case {
        std::string file;
        std::string text;
        std::string message;
    } cases[] = {
        {"none.txt", "", "e9: ifstream in( none.txt )"},
        {"board.txt", "", "e11(Line-1): in.getline(c, TO_BUFFER_SIZE) "},
        {"board.txt", std::string(23, '1') + "\r\n" + DRAW,
         "e10(Line-1): strlen(c) <= STANDARD_LINE_LENGTH"},
        {"board.txt", "\r\n" + DRAW, "e10(Line-1): strlen(c) <= STANDARD_LINE_LENGTH"},
    };
    writeBytes(SERIAL_FILE, "5\r\n");
    for (const Case& c : cases) {
        if (c.file != "none.txt") writeBytes(c.file, c.text);
        TableCsv csv({.serialNames = true});
        EXPECT_FALSE(csv.writeCsvTable(c.file));
        EXPECT_EQ(csv.errorText, c.message);
        EXPECT_EQ(csv.outputFile, "");
    }
    EXPECT_EQ(SharedSettings.drawCells[1], "old");
    EXPECT_EQ(readBytes(SERIAL_FILE), "5\r\n");

    // A table that cannot be written: no copy is tried.
    writeBytes("board.txt", board({DRAW, dateLine(1), TWO}));
    ASSERT_EQ(::mkdir("who6-12-34.csv", 0755), 0);
    TableCsv table({.serialNames = true});
    EXPECT_FALSE(table.writeCsvTable("board.txt"));
    EXPECT_EQ(table.errorText, "e7: who6-12-34.csv )");
    EXPECT_EQ(readBytes(SERIAL_FILE), "6\r\n");
    EXPECT_EQ(SharedSettings.drawCells[1], "01");

    // A copy that cannot be written fails the same way, naming the copy.
    SharedSettings.resultFile = "keep.csv";
    ASSERT_EQ(::mkdir("who8-12-34.csv", 0755), 0);
    TableCsv copy({.serialNames = true});
    EXPECT_FALSE(copy.writeCsvTable("board.txt"));
    EXPECT_EQ(copy.errorText, "e7: who8-12-34.csv )");
    EXPECT_EQ(copy.outputFile, "who8-12-34.csv");
    EXPECT_EQ(SharedSettings.resultFile, "keep.csv");
    EXPECT_EQ(readBytes("who7-12-34.csv"),
              crlf("2,01 06 11 /17 22 /27 32 36 //," + tail(1) + "\n"));

    // A table that is gone before it is read back.
    TableCsv gone(PassOptions{});
    gone.outputFile = "gone.csv";
    EXPECT_FALSE(gone.saveSorted("gone.csv"));
    EXPECT_EQ(gone.errorText, "e8: ifstream in( gone.csv )");
    EXPECT_EQ(gone.outputFile, "gone.csv");
    EXPECT_EQ(SharedSettings.resultFile, "keep.csv");
}

TEST_F(TableCsvTest, SortedCopyOrdersBytesUnsigned) {
    writeBytes("table.csv", "1,a\r\n\r\n2,01\r\n2,05\r\n1,\x81\x40\r\n2,05 x\r\n1,a\r\n");
    TableCsv csv(PassOptions{});
    ASSERT_TRUE(csv.saveSorted("table.csv"));
    EXPECT_EQ(csv.outputFile, "who12-34.csv");
    EXPECT_EQ(SharedSettings.resultFile, "who12-34.csv");
    EXPECT_EQ(readBytes("who12-34.csv"),
              "2,05 x\r\n2,05\r\n2,01\r\n1,\x81\x40\r\n1,a\r\n1,a\r\n\r\n");

    writeBytes("empty.csv", "");
    TableCsv empty(PassOptions{});
    ASSERT_TRUE(empty.saveSorted("empty.csv"));
    EXPECT_EQ(readBytes("who12-34.csv"), "");
    EXPECT_TRUE(platform::fileExists("who12-34.csv"));
}

// Every pick one draw allows: one row for each pick with a complete line,
// its "Lines" field the exact count.
TEST_F(TableCsvTest, CountsEveryPossiblePick) {
    writeBytes("board.txt", testsupport::allPicksBoard());
    TableCsv csv(PassOptions{});
    ASSERT_TRUE(csv.writeCsvTable("board.txt"));
    platform::LineReader copy(csv.outputFile);
    int rows[10] = {};
    char previous = '9';
    bool descending = true;
    for (std::string row; copy.next(row);) {
        const char lines = row.empty() ? '?' : row[0];
        if (lines > previous) descending = false;
        previous = lines;
        ++rows['0' <= lines && lines <= '9' ? lines - '0' : 9];
    }
    EXPECT_TRUE(descending);
    for (int lines = 0; lines <= 8; ++lines)
        EXPECT_EQ(rows[lines], lines == 0 ? 0 : testsupport::ALL_PICKS_BY_LINES[lines]) << lines;
    EXPECT_EQ(rows[9], 0);
}

// Read in parts on several threads, a board gives the bytes one reading
// gives: cuts fall at date lines, an "ALL QP" in a cut's date line still
// marks the resu before it, and lines before the first date line, short date
// lines and a last line without its line end stay as they were.
TEST_F(TableCsvTest, PartsGiveTheTableOfOneReading) {
    const std::string shortDate =
        "1 \x81\x46T\x81\x46"
        "17/05/08 21:05";
    const std::string pieces[] = {TWO,        ONE,           THREE,       NONE,
                                  "ALL QP",   shortDate,     dateLine(3), dateLine(4, "x ALL QP"),
                                  " " + DRAW, DRAW + "\x81", "",          std::string(70000, '1')};
    std::mt19937 random(11u);
    const auto table = [](const std::string& text, const BoardSplit& split) {
        writeBytes("board.txt", text);
        writeBytes(SERIAL_FILE, "0\r\n");
        TableCsv csv({.serialNames = true});
        csv.split = split;
        EXPECT_TRUE(csv.writeCsvTable("board.txt")) << csv.errorText;
        return readBytes("who1-12-34.csv") + "|" + readBytes(csv.outputFile);
    };
    for (int round = 0; round < 40; ++round) {
        std::string text = DRAW + "\r\n";
        const int lines = 20 + static_cast<int>(random() % 200);
        for (int k = 0; k < lines; ++k) {
            const std::string& piece = random() % 4 == 0
                                           ? dateLine(1 + static_cast<int>(random() % 50))
                                           : pieces[random() % std::size(pieces)];
            text += piece + (random() % 3 == 0 ? "\n" : "\r\n");
        }
        if (round % 2 == 1) text += ONE;  // no line end at the end
        const std::string whole = table(text, {.maxParts = 1});
        for (int most : {2, 3, 8}) EXPECT_EQ(table(text, {.partSize = 1, .maxParts = most}), whole);
    }
    const std::string allPicks = testsupport::allPicksBoard();
    EXPECT_EQ(table(allPicks, {.partSize = 1, .maxParts = 7}), table(allPicks, {.maxParts = 1}));
}

}  // namespace
