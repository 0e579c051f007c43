#include "passes/board_pass.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "board/time_name.h"
#include "platform/files.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

// A preedit pass that keeps every body line and starts a section at every
// line beginning with "#": enough to exercise the shared frame.
class CopyPass : public PreeditPass {
  public:
    CopyPass(bool keepDrawLine, bool overwrite)
        : PreeditPass({.keepDrawLine = keepDrawLine, .overwrite = overwrite},
                      "e99: ofstream saveFile( ") {}

    bool run(const std::string& whoFile) {
        std::string line;
        if (!openBoard(whoFile, "e98: ifstream in( ", "e97(Line-1): in.getline(c, BUFFER_SIZE) ",
                       line))
            return false;
        nameOutput(".txt");
        while (readLine(line)) {
            if (line == "#")  // a section under an empty date line
                startSection("");
            else if (!line.empty() && line[0] == '#')
                startSection(line);
            else
                addBodyLine(line);
        }
        return finishOutput();
    }
};

class BoardPassTest : public testsupport::TempDirTest {};

TEST_F(BoardPassTest, SectionsAndDrawLine) {
    struct Case {
        bool keepDrawLine;
        const char* input;
        const char* output;
    } cases[] = {
        {true, "D\r\n#1\r\na\r\n", "D\r\n\r\n#1\r\na\r\n"},
        {false, "D\r\n#1\r\na\r\n", "#1\r\na\r\n"},
        {true, "D\r\nx\r\n#1\r\n", "D\r\n\r\nx\r\n#1\r\n"},
        {false, "D\r\n", "\r\n"},            // only line ends: written unchanged
        {false, "D\r\n\r\n\r\nz", "z\r\n"},  // leading line ends removed
    };
    for (const Case& c : cases) {
        writeBytes("in.txt", c.input);
        CopyPass pass(c.keepDrawLine, false);
        ASSERT_TRUE(pass.run("in.txt")) << pass.errorText;
        EXPECT_EQ(readBytes(pass.outputFile), c.output) << c.input;
    }
}

TEST_F(BoardPassTest, OverwriteWritesWhoTxtAndLeavesTheInput) {
    writeBytes("board.txt", "D\r\n#1\r\n");
    CopyPass pass(true, true);
    ASSERT_TRUE(pass.run("board.txt"));
    EXPECT_EQ(pass.outputFile, "who.txt");
    EXPECT_EQ(readBytes("who.txt"), "D\r\n\r\n#1\r\n");
    EXPECT_EQ(readBytes("board.txt"), "D\r\n#1\r\n");

    CopyPass again(false, true);  // reads who.txt whole, then replaces it
    ASSERT_TRUE(again.run("who.txt"));
    EXPECT_EQ(readBytes("who.txt"), "#1\r\n");
}

TEST_F(BoardPassTest, FailuresGiveTheirMessagesAndTakeNoSerial) {
    writeBytes(SERIAL_FILE, "5\r\n");
    CopyPass missing(true, false);
    EXPECT_FALSE(missing.run("none.txt"));
    EXPECT_EQ(missing.errorText, "e98: ifstream in( none.txt )");

    writeBytes("empty.txt", "");
    CopyPass empty(true, false);
    EXPECT_FALSE(empty.run("empty.txt"));
    EXPECT_EQ(empty.errorText, "e97(Line-1): in.getline(c, BUFFER_SIZE) ");
    EXPECT_EQ(readBytes(SERIAL_FILE), "5\r\n");

    ASSERT_EQ(::mkdir("folder", 0755), 0);
    CopyPass folder(true, false);
    EXPECT_FALSE(folder.run("folder"));
    EXPECT_EQ(folder.errorText, "e98: ifstream in( folder )");
}

TEST_F(BoardPassTest, FailedSaveKeepsTheOldWhoTxt) {
    writeBytes("who.txt", "D\r\n#1\r\n");
    ASSERT_EQ(::mkdir("who.txt.new~", 0755), 0);
    CopyPass pass(false, true);
    EXPECT_FALSE(pass.run("who.txt"));
    EXPECT_EQ(pass.errorText, "e99: ofstream saveFile( who.txt )");
    EXPECT_EQ(readBytes("who.txt"), "D\r\n#1\r\n");
}

TEST_F(BoardPassTest, LongLinesAndLastLineWithoutLineEnd) {
    const std::string longLine(5000, 'x');
    writeBytes("in.txt", "D\r\n" + longLine + "\r\n#1\r\nlast");
    CopyPass pass(false, false);
    ASSERT_TRUE(pass.run("in.txt"));
    EXPECT_EQ(readBytes(pass.outputFile), longLine + "\r\n#1\r\nlast\r\n");
}

// Outputs of more than a megabyte go out ahead of the save; the file is the
// same as if it had been written in one piece.
TEST_F(BoardPassTest, LargeOutputsWrittenAhead) {
    const std::string body(100, 'b');
    std::string sections;
    for (int i = 0; i < 30000; ++i) sections += "#" + std::to_string(i) + "\r\n" + body + "\r\n";
    writeBytes("in.txt", "D\r\n\r\n\r\n" + sections + "last");
    CopyPass pass(false, false);
    ASSERT_TRUE(pass.run("in.txt"));
    EXPECT_EQ(readBytes(pass.outputFile), sections + "last\r\n");  // no leading line ends
    EXPECT_FALSE(platform::fileExists(pass.outputFile + ".new~"));

    // Line ends only: kept whole, however many; when text follows them,
    // they go.
    std::string empties;
    for (int i = 0; i < 600000; ++i) empties += "#\r\n";
    writeBytes("in.txt", "D\r\n" + empties);
    CopyPass ends(false, false);
    ASSERT_TRUE(ends.run("in.txt"));
    EXPECT_EQ(readBytes(ends.outputFile), crlf(std::string(600001, '\n')));
    writeBytes("in.txt", "D\r\n" + empties + "x\r\n" + sections);
    CopyPass text(false, false);
    ASSERT_TRUE(text.run("in.txt"));
    EXPECT_EQ(readBytes(text.outputFile), "x\r\n" + sections);

    // A failed write leaves the old who.txt and nothing beside it.
    writeBytes("who.txt", "old\r\n");
    ASSERT_EQ(::mkdir("who.txt.new~", 0755), 0);
    writeBytes("in.txt", "D\r\n" + sections);
    CopyPass failed(false, true);
    EXPECT_FALSE(failed.run("in.txt"));
    EXPECT_EQ(failed.errorText, "e99: ofstream saveFile( who.txt )");
    EXPECT_EQ(readBytes("who.txt"), "old\r\n");
    ASSERT_EQ(::rmdir("who.txt.new~"), 0);

    // Into a folder of the output's name: the save fails, nothing is left.
    ASSERT_EQ(::remove("who.txt"), 0);
    ASSERT_EQ(::mkdir("who.txt", 0755), 0);
    CopyPass folder(false, true);
    EXPECT_FALSE(folder.run("in.txt"));
    EXPECT_EQ(folder.errorText, "e99: ofstream saveFile( who.txt )");
    EXPECT_FALSE(platform::fileExists("who.txt.new~"));
}

}  // namespace
