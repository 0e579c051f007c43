/*
 * Tests tarvik's parts one by one: readWords on word lists, MatrixTest on row sequences, and the
 * listing and removal of temporary files in the test folder. The tables pin down behaviour that is
 * easy to change by accident. A later "-w" word replaces an earlier count. Matrices must come as
 * three lines in a row. The input is spared as a file, whatever its spelling.
 */
#include "tools/tarvik/tarvik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

TEST(TarvikWordsTest, ReadsWordsLeftToRight) {
    struct Case {
        std::vector<std::string> words;
        bool matrixMode, removeTemporary, serialNames;
        std::int32_t lineCount;
        std::string inputName;
        tarvik::Usage usage;
    };
    using tarvik::Usage;
    // An unmatched word replaces the input name, so of "-v", "-M" and "-W3", whose letters differ
    // in case from the options, the last wins. A bare "-w" gives 0, and an overflowing count is
    // held at the int32 maximum.
    const Case cases[] = {
        {{}, false, true, false, 30, "who.txt", Usage::none},
        {{"-m", "-r-", "-l", "in.txt"}, true, false, true, 30, "in.txt", Usage::none},
        {{"-w10"}, false, true, false, 10, "who.txt", Usage::none},
        {{"-w"}, false, true, false, 0, "who.txt", Usage::none},
        {{"-w99999999999"}, false, true, false, 2147483647, "who.txt", Usage::none},
        // A name holding "-w" is split too, and puts the count back to 30.
        {{"-w10", "my-weekly.txt"}, false, true, false, 30, "my-weekly.txt", Usage::none},
        {{"my-weekly.txt", "-w10"}, false, true, false, 10, "my-weekly.txt", Usage::none},
        {{"-wx"}, false, true, false, 30, "-wx", Usage::none},
        {{"-w5", "-w7"}, false, true, false, 7, "who.txt", Usage::none},
        {{"-v", "-M", "-W3"}, false, true, false, 30, "-W3", Usage::none},
        // "-V" and "-VC" end the reading.
        {{"-m", "-V", "-l", "x.txt"}, true, true, false, 30, "who.txt", Usage::plain},
        {{"-w3", "-VC", "-V"}, false, true, false, 3, "who.txt", Usage::withComments},
    };
    for (const Case& c : cases) {
        const tarvik::Settings s = tarvik::readWords(c.words);
        // The word list is printed with each failure to name the case.
        const std::string words = ::testing::PrintToString(c.words);
        EXPECT_EQ(s.matrixMode, c.matrixMode) << words;
        EXPECT_EQ(s.removeTemporary, c.removeTemporary) << words;
        EXPECT_EQ(s.serialNames, c.serialNames) << words;
        EXPECT_EQ(s.lineCount, c.lineCount) << words;
        EXPECT_EQ(s.inputName, c.inputName) << words;
        EXPECT_EQ(s.usage, c.usage) << words;
    }
}

TEST(EndsMatrixTest, FollowsTheRowsOfOneMatrix) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<bool> results;
    };
    // A row is known from its first ASCII digit on, so the prefixes in "  01", "x20" and "(30)"
    // are skipped. In "3 8 13" the pair "3 " is found inside "03 " of the first-row list, and "0 "
    // likewise inside "20 " and "30 ". A line with no ASCII digit tests as "41", which is in no
    // list.
    const Case cases[] = {
        {{"03 08 13", "18 FREE 23", "27 32 37"}, {false, false, true}},
        {{"  01 06 11 ", "x20 ** 25", "(30) 35 40"}, {false, false, true}},
        // One-digit numbers followed by a blank.
        {{"3 8 13", "7 ** 22", "9 33 38"}, {false, false, true}},
        {{"5 8 13", "0 ** 22", "0 33 38"}, {false, false, true}},
        // Full-width digits are no digits; neither are lines without any.
        {{testsupport::sjis("０３ ０８ １３"), "18 FREE 23", "27 32 37"}, {false, false, false}},
        {{"text", "no digits"}, {false, false}},
        // A last-character digit pairs with "4": "54" is no first row.
        {{"row 5", "18 ** 23", "27 32 37"}, {false, false, false}},
        {{"row 1", "16 ** 23", "27 32 37"}, {false, false, false}},
        // A break starts over; a first row right after a first row is missed.
        {{"03 08 13", "text", "03 08 13", "18 ** 23", "27 32 37"},
         {false, false, false, false, true}},
        {{"03 08 13", "04 08 13", "18 ** 23", "27 32 37"}, {false, false, false, false}},
        {{"03 08 13", "18 ** 23", "18 ** 23", "03 08 13", "18 ** 23", "28 32 37"},
         {false, false, false, false, false, true}},
        {{"03 08 13", "18 ** 23", "31 32 37"}, {false, false, false}},
    };
    for (const Case& c : cases) {
        // A fresh test per case, since its state carries from line to line.
        tarvik::MatrixTest matrix;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(matrix.endsMatrix(c.lines[i]), c.results[i]) << i << ": " << c.lines[i];
            // After every call the state holds one of its three values.
            EXPECT_TRUE(0 <= matrix.matrixState && matrix.matrixState <= 2);
        }
    }
}

class TarvikTemporaryFilesTest : public testsupport::TempDirTest {};

TEST_F(TarvikTemporaryFilesTest, ListsTarviksPatternsInOrder) {
    for (const char* name : {"who.txt", "who5-6.txt", "error.txt", "err1.txt", "cmb.txt",
                             "tabulate.txt", "unq9.txt", "who.csv", "other.txt", "WHO1.txt"}) {
        writeBytes(name, "x");
    }
    ASSERT_TRUE(tarvik::listTemporaryFiles());
    // Names come grouped in pattern order, sorted within each group and ending in CRLF. error.txt,
    // tabulate.txt and who.txt are listed, though removal spares the last two. who.csv, other.txt
    // and the upper-case WHO1.txt match no pattern.
    EXPECT_EQ(readBytes("remove_e.txt"),
              crlf("err1.txt\nerror.txt\ncmb.txt\ntabulate.txt\nunq9.txt\nwho.txt\nwho5-6.txt\n"));
}

TEST_F(TarvikTemporaryFilesTest, RemovalSparesTheInputAndTheBoardTexts) {
    std::filesystem::create_directory("sub");
    for (const char* name : {"who.txt", "who5-6.txt", "who7-8.txt", "error.txt", "tabulate.txt",
                             "cmb1-1.txt", "sub/who1-2.txt"}) {
        writeBytes(name, "x");
    }
    // The input is spelled four ways. link.txt is a symbolic link to who5-6.txt, and
    // sub/../who7-8.txt passes through the subfolder, so the input is spared as the file it names,
    // not as the text given.
    struct Case {
        std::string input;
        std::vector<std::string> kept;
    } cases[] = {
        {"who5-6.txt", {"who.txt", "who5-6.txt", "tabulate.txt"}},
        {"./who7-8.txt", {"who.txt", "who7-8.txt", "tabulate.txt"}},
        {"link.txt", {"who.txt", "who5-6.txt", "tabulate.txt"}},  // a link to who5-6.txt
        {"sub/../who7-8.txt", {"who.txt", "who7-8.txt", "tabulate.txt"}},
    };
    std::filesystem::create_symlink("who5-6.txt", "link.txt");
    for (const Case& c : cases) {
        // The deletable files are written again each case, since the case before removed them.
        for (const char* name : {"who5-6.txt", "who7-8.txt", "error.txt", "cmb1-1.txt"}) {
            writeBytes(name, "x");
        }
        tarvik::removeTemporaryFiles(c.input);
        for (const char* name :
             {"who.txt", "who5-6.txt", "who7-8.txt", "error.txt", "tabulate.txt", "cmb1-1.txt"}) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), name) != c.kept.end();
            EXPECT_EQ(platform::fileExists(name), kept) << c.input << " " << name;
        }
        // The subfolder's who1-2.txt survives every case, though its name matches who*.txt.
        EXPECT_TRUE(platform::fileExists("sub/who1-2.txt"));
    }
}

TEST_F(TarvikTemporaryFilesTest, NothingIsRemovedWithoutAFreshList) {
    // A folder in the list's place makes writing remove_e.txt fail, so removal stops: who5-6.txt
    // stays and error.txt holds the failed open.
    std::filesystem::create_directory("remove_e.txt");
    writeBytes("who5-6.txt", "x");
    tarvik::removeTemporaryFiles("who.txt");
    EXPECT_TRUE(platform::fileExists("who5-6.txt"));
    EXPECT_EQ(readBytes("error.txt"), crlf("ofstream remove_e(REMOVE_ERROR_TEXT)\n"));
}

}  // namespace
