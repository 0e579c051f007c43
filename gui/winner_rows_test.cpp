/*
 * Tests readWinnerRows on files written into a temp directory. It covers ordering and splitting
 * (including an empty line, a quoted comma and duplicate lines), keeping only the greatest rows of
 * a 1000-line table, the effect of the stop limit with a 384-byte buffer, and a missing file. The
 * cells helper builds an expected row from up to seven texts, leaving the rest empty.
 */
#include "gui/winner_rows.h"

#include <gtest/gtest.h>

#include "testsupport/temp_dir.h"

namespace {

using testsupport::writeBytes;

class WinnerRowsTest : public testsupport::TempDirTest {};

// Texts fill cells from the left; more than seven would write past the array.
WinnerCells cells(std::initializer_list<const char*> texts) {
    WinnerCells c;
    std::size_t k = 0;
    for (const char* t : texts) c[k++] = t;
    return c;
}

TEST_F(WinnerRowsTest, GreatestLinesFirstSplitIntoSevenCells) {
    writeBytes("t.csv",
               "1,01 06 11 /16 21 /26 31 36 //,,d,ID:a,   1,n,\r\n"
               "\r\n"
               "3,x,ALL QP,d,ID:b,  12,\"a,b\",\r\n"
               "2,y,,d\r\n"
               "3,x,ALL QP,d,ID:b,  12,\"a,b\",\r\n"
               "\xe0,1,2,3,4,5,6,7,8\r\n");
    std::vector<WinnerCells> rows;
    // Uses the stop limit with a 384-byte buffer and keeps up to 10 rows, more than the six lines
    // in the file.
    ASSERT_TRUE(readWinnerRows("t.csv", {platform::LineLimit::stop, 384, 10}, rows));
    const std::vector<WinnerCells> want = {
        // A high byte sorts above every digit; fields past the seventh are cut.
        cells({"\xe0", "1", "2", "3", "4", "5", "6"}),
        // A quoted field keeps its comma; equal lines each take a row.
        cells({"3", "x", "ALL QP", "d", "ID:b", "  12", "a,b"}),
        cells({"3", "x", "ALL QP", "d", "ID:b", "  12", "a,b"}), cells({"2", "y", "", "d"}),
        cells({"1", "01 06 11 /16 21 /26 31 36 //", "", "d", "ID:a", "   1", "n"}),
        cells({}),  // the empty line sorts last
    };
    EXPECT_EQ(rows, want);
}

TEST_F(WinnerRowsTest, KeepsOnlyTheGreatestRowsOfALongTable) {
    std::string text;
    // Since 7919 shares no factor with 1000, i * 7919 % 1000 takes each value from 0 to 999
    // exactly once, in scrambled order. For example, i = 1 gives 1919.
    for (int i = 0; i < 1000; ++i) text += std::to_string(1000 + (i * 7919) % 1000) + ",\r\n";
    writeBytes("t.csv", text);
    std::vector<WinnerCells> rows;
    ASSERT_TRUE(readWinnerRows("t.csv", {platform::LineLimit::none, 0, 3}, rows));
    ASSERT_EQ(rows.size(), 3u);
    // All values have four digits, so byte order matches numeric order.
    EXPECT_EQ(rows[0][0], "1999");
    EXPECT_EQ(rows[1][0], "1998");
    EXPECT_EQ(rows[2][0], "1997");

    // The same vector is reused: a zero or negative maxRows empties it even though the call
    // succeeds.
    ASSERT_TRUE(readWinnerRows("t.csv", {platform::LineLimit::none, 0, 0}, rows));
    EXPECT_TRUE(rows.empty());
    ASSERT_TRUE(readWinnerRows("t.csv", {platform::LineLimit::none, 0, -5}, rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(WinnerRowsTest, ALineTooLongForTheBufferEndsTheReading) {
    // The 384-byte line does not fit the 384 buffer under stop, so reading ends there and the
    // "2,b," line after it is never read.
    writeBytes("t.csv", "1,a,\r\n" + std::string(384, '9') + "\r\n2,b,\r\n");
    std::vector<WinnerCells> rows;
    ASSERT_TRUE(readWinnerRows("t.csv", {platform::LineLimit::stop, 384, 10}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "a");

    ASSERT_TRUE(readWinnerRows("t.csv", {platform::LineLimit::none, 0, 10}, rows));
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(WinnerRowsTest, AMissingTableLeavesTheRowsAlone) {
    // Pre-filled rows show that a failed open does not touch them.
    std::vector<WinnerCells> rows(2);
    rows[0][0] = "kept";
    EXPECT_FALSE(readWinnerRows("missing.csv", {platform::LineLimit::stop, 384, 10}, rows));
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "kept");
}

}  // namespace
