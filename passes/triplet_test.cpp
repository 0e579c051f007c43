/*
 * Tests the Triplet pass through its public calls: the codes of checkDrawLine on single lines,
 * convertMatrices on board files written to a temporary directory and read back byte for byte, its
 * error texts and options, and detectMatrices read whole and in parts. Each board is built from
 * the draw line DRAW, date lines from dateLine and a body. Every case makes a fresh Triplet, since
 * the rows read so far are kept in the pass from one line to the next.
 */
#include "passes/triplet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>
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
// CARD1 is DRAW itself: the draw line and the first card of every matrix below share one triplet
// text.
const std::string CARD1 = DRAW;
// The right-hand card of the side-by-side matrices; the centre cell, FREE or **, has no place in a
// triplet.
const std::string CARD2 = "02 07 12 /17 22 /27 32 37 //";

using testsupport::dateLine;

class TripletTest : public testsupport::TempDirTest {};

TEST_F(TripletTest, CheckDrawLine) {
    // Two layouts that pass with no digits at all: blanks at bytes 1, 3, 5, 7 and 9, a slash at
    // byte 2 and another just before the last byte, and a dash as the last byte, 30 and 25 bytes
    // long.
    std::string layoutB(30, 'x'), layoutD(25, 'x');
    for (std::string* s : {&layoutB, &layoutD})
        for (int i : {1, 3, 5, 7, 9}) (*s)[i] = ' ';
    layoutB[2] = layoutB[28] = '/';
    layoutB[29] = '-';
    layoutD[2] = layoutD[23] = '/';
    layoutD[24] = '-';
    struct Case {
        std::string text;
        int result;
    } cases[] = {
        {DRAW, 8},
        {DRAW + "\n", 8},
        {"01 06 11/16 21/26 31 36//", 8},
        {"01 06 11/16 21/26 31 36", 8},  // 23 bytes pass
        {layoutB, 8},
        {layoutD, 8},
        {"01 06 11 /16 21 /26 31 36", 3},
        {"01 06 11 16 21 26 31 36", 9},
        {"01/06/11/16/21/26/31/36//", 4},
        {"1 2 3 4 5 6/7/12345678", 10},
        {"1 2", 4},
        {"", 4},
    };
    // The codes show the order of the checks: "1 2" is also under 23 bytes but gets 4, so blanks
    // are counted before length; "1 2 3 4 5 6/7/12345678" has five blanks and two slashes in 22
    // bytes, so 10; "01 06 11 /16 21 /26 31 36" passes all three counts and still gets 3.
    Triplet triplet(PassOptions{});
    for (const Case& c : cases) EXPECT_EQ(triplet.checkDrawLine(c.text), c.result) << c.text;
}

TEST_F(TripletTest, ConvertsMatrices) {
    const std::string d1 = dateLine(1), d2 = dateLine(2);
    // A matrix two cards wide; the three-wide case below still gives only these two cards.
    const std::string sideBySide =
        "01 06 11  02 07 12\n16 FREE 21  17 FREE 22\n26 31 36  27 32 37\n";
    struct Case {
        std::string body;
        std::string output;
    } cases[] = {
        {"01 06 11\n16 FREE 21\n26 31 36\n", CARD1 + "\n\n"},
        {sideBySide, CARD1 + "\n" + CARD2 + "\n\n"},
        // Short lines between rows do not break a matrix.
        {sjis("01 06 11\n\nこんにちは\n16 ** 21\n26 31 36\n"), CARD1 + "\n\n"},
        {"QP 01 06 11\n16 ** 21\n26 31 36\n", CARD1 + "\n\n"},
        // Text around the matrix and triplet lines are dropped.
        {"hello\n" + DRAW + "\n" + DRAW + "\n", ""},
        {"No.2 01 06 11\n16 ** 21\n26 31 36\n", ""},
        // Two rows and then a whole matrix: neither is written.
        {"01 06 11\n16 ** 21\n" + sideBySide, ""},
        // One matrix with remarks behind the numbers reads as two cards.
        {"01 06 11 good luck\n16 ** 21 good luck\n26 31 36 good luck\n",
         CARD1 + "\n   /  /   //\n\n"},
        // A second row without centres is short: only the left card.
        {"01 06 11  02 07 12\n16 21  17 22\n26 31 36  27 32 37\n", CARD1 + "\n\n"},
        // A short line that is no row does not cost a later matrix its right card.
        {"2017/05/08\n" + sideBySide, CARD1 + "\n" + CARD2 + "\n\n"},
        {"01 06 11\n99 99 99 99 99 99 99\n" + sideBySide, CARD1 + "\n" + CARD2 + "\n\n"},
        {"01 06 11  02 07 12  03 08 13\n16 ** 21  17 ** 22  18 ** 23\n"
         "26 31 36  27 32 37  28 33 38\n",
         CARD1 + "\n" + CARD2 + "\n\n"},
        {"ALL QP\nhi\n", " ALL QP\n"},
        {"ALL QP\n" + sideBySide, CARD1 + "\n" + CARD2 + "\n ALL QP\n"},
        {"ALLQP all qp\n", ""},
    };
    // The body alone changes from case to case, always between the same two date lines.
    for (const Case& c : cases) {
        writeBytes("in.txt", crlf(DRAW + "\n" + d1 + "\n" + c.body + d2 + "\n"));
        Triplet triplet(PassOptions{});
        ASSERT_TRUE(triplet.convertMatrices("in.txt")) << triplet.errorText;
        EXPECT_EQ(readBytes(triplet.outputFile), crlf(d1 + "\n" + c.output + d2 + "\n")) << c.body;
    }
}

TEST_F(TripletTest, SectionsAndAllQp) {
    const std::string d1 = dateLine(1), d2 = dateLine(2);
    const std::string qpDate = sjis("3 ：ALL QP ：2017/05/08(月) 21:05:33 ID:AbCd1234");
    struct Case {
        std::string input;
        bool keepDrawLine;
        std::string output;
    } cases[] = {
        {DRAW + "\n", true, DRAW + "\n\n"},
        {DRAW + "\n", false, "\n"},
        {"", true, "\n"},
        // A matrix cut by a date line gives nothing.
        {DRAW + "\n" + d1 + "\n01 06 11\n16 ** 21\n" + d2 + "\n26 31 36\n", false,
         d1 + "\n" + d2 + "\n"},
        {DRAW + "\nALL QP\n" + d1 + "\n", true, DRAW + "\n\n ALL QP\n" + d1 + "\n"},
        {DRAW + "\n01 06 11\n16 ** 21\n26 31 36\n" + d1 + "\n", true,
         DRAW + "\n\n" + CARD1 + "\n\n" + d1 + "\n"},
        // "ALL QP" on line 1 or in a date line sets nothing.
        {DRAW + " ALL QP\n" + qpDate + "\nx\n", true, DRAW + " ALL QP\n\n" + qpDate + "\n"},
    };
    for (const Case& c : cases) {
        writeBytes("in.txt", crlf(c.input));
        Triplet triplet({.keepDrawLine = c.keepDrawLine});
        ASSERT_TRUE(triplet.convertMatrices("in.txt")) << triplet.errorText;
        EXPECT_EQ(readBytes(triplet.outputFile), crlf(c.output)) << c.input;
    }
}

// A file that cannot be opened fails with e27, which names it.
TEST_F(TripletTest, Failures) {
    // The serial file must read the same after every failed run below: a failure uses up no serial
    // number.
    writeBytes(SERIAL_FILE, "4\r\n");
    Triplet missing({.keepDrawLine = true, .serialNames = true});
    EXPECT_FALSE(missing.convertMatrices("none.txt"));
    EXPECT_EQ(missing.errorText, "e27: ifstream in( none.txt )");

    struct Case {
        std::string line1, message;
    } cases[] = {
        {"01 06 11 /16 21 /26 31 36", "e28: ADD THE DRAW TO LINE-1 OF WHO.TXT"},
        {"01/06/11/16/21/26/31/36//", "e29: TOO FEW GAPS"},
        {"01 06 11 16 21 26 31 36", "e30: TOO FEW SLASHES"},
        {"1 2 3 4 5 6/7/12345678", "e31: TOO SHORT LINE"},
        {"", "e29: TOO FEW GAPS"},
    };
    for (const Case& c : cases) {
        writeBytes("in.txt", crlf(c.line1 + "\n01 06 11\n16 ** 21\n26 31 36\n"));
        Triplet triplet({.keepDrawLine = true, .serialNames = true});
        EXPECT_FALSE(triplet.convertMatrices("in.txt"));
        EXPECT_EQ(triplet.errorText, c.message);
        EXPECT_EQ(triplet.outputFile, "");
    }
    EXPECT_EQ(readBytes(SERIAL_FILE), "4\r\n");

    // A directory named who.txt cannot be opened as the output, so the run fails with e34.
    ASSERT_EQ(::mkdir("who.txt", 0755), 0);
    writeBytes("in.txt", crlf(DRAW + "\n"));
    Triplet unwritable({.keepDrawLine = true, .overwrite = true});
    EXPECT_FALSE(unwritable.convertMatrices("in.txt"));
    EXPECT_EQ(unwritable.errorText, "e34: ofstream saveFile( who.txt )");
}

// With overwrite the pass may read who.txt and replace it: the output is named who.txt and its old
// text is gone.
TEST_F(TripletTest, OverwriteReplacesWhoTxt) {
    writeBytes("who.txt", crlf(DRAW + "\n" + dateLine(1) + "\n01 06 11\n16 ** 21\n26 31 36\n"));
    Triplet triplet({.keepDrawLine = true, .overwrite = true});
    ASSERT_TRUE(triplet.convertMatrices("who.txt"));
    EXPECT_EQ(triplet.outputFile, "who.txt");
    EXPECT_EQ(readBytes("who.txt"), crlf(DRAW + "\n\n" + dateLine(1) + "\n" + CARD1 + "\n\n"));
}

TEST_F(TripletTest, DetectMatrices) {
    const std::string d1 = dateLine(1);
    struct Case {
        std::string input;
        bool found;
    } cases[] = {
        {DRAW + "\n" + d1 + "\n01 06 11\n16 ** 21\n26 31 36\n", true},
        {DRAW + "\n01 06 11  02 07 12\n16 ** 21  17 ** 22\n26 31 36  27 32 37\n", true},
        {DRAW + "\n" + d1 + "\n01 6 11\n16 ** 21\n26 31 36\n", false},  // one digit: no layout
        {DRAW + "\n" + DRAW + "\n" + DRAW + "\n" + DRAW + "\n", false},
        {DRAW + "\n01 06 11\n16 ** 21\n" + d1 + "\n26 31 36\n", false},
        {DRAW + "\n", false},
        {"x\n01 06 11\n16 ** 21\n26 31 36", true},  // line 1 is not tested
    };
    for (const Case& c : cases) {
        writeBytes("in.txt", crlf(c.input));
        Triplet triplet({.overwrite = true});
        EXPECT_EQ(triplet.detectMatrices("in.txt"), c.found) << c.input;
        EXPECT_EQ(triplet.errorText, "");
    }
    EXPECT_EQ(readBytes("who.txt"), "");  // nothing written

    Triplet missing(PassOptions{});
    EXPECT_FALSE(missing.detectMatrices("none.txt"));
    EXPECT_EQ(missing.errorText, "e32: ifstream in( none.txt )");
    writeBytes("empty.txt", "");
    Triplet empty(PassOptions{});
    EXPECT_FALSE(empty.detectMatrices("empty.txt"));
    EXPECT_EQ(empty.errorText, "e33(Line-1): in.getline(c, BUFFER_SIZE) ");
}

// Read in parts on several threads, the detector answers as one reading
// does, wherever the matrix stands and whatever date lines cut it.
TEST_F(TripletTest, DetectMatricesInParts) {
    // Lines the boards are built from: the three rows of a matrix, a row spoilt by a one-digit
    // number, the draw, the remark and an empty line.
    const std::string pieces[] = {"01 06 11", "16 ** 21", "26 31 36", "01 6 11",
                                  DRAW,       "ALL QP",   ""};
    // Fixed seed: every run builds the same 60 boards.
    std::mt19937 random(5u);
    for (int round = 0; round < 60; ++round) {
        std::string text = DRAW + "\r\n";
        const int lines = 20 + static_cast<int>(random() % 300);
        for (int k = 0; k < lines; ++k) {
            // About one line in five is a date line, numbered 1 to 9, so matrices are often cut by
            // one.
            text += random() % 5 == 0 ? dateLine(1 + static_cast<int>(random() % 9))
                                      : pieces[random() % std::size(pieces)];
            text += "\r\n";
        }
        writeBytes("in.txt", text);
        Triplet whole(PassOptions{});
        // One part: the whole body is read on one thread, giving the answer the parts must match.
        whole.split = {.maxParts = 1};
        const bool found = whole.detectMatrices("in.txt");
        for (int most : {2, 3, 8}) {
            Triplet parts(PassOptions{});
            // A part size of 1 with at most 2, 3 or 8 parts, so the cuts fall at many different
            // date lines over the rounds.
            parts.split = {.partSize = 1, .maxParts = most};
            EXPECT_EQ(parts.detectMatrices("in.txt"), found) << round << " " << most;
        }
    }
}

}  // namespace
