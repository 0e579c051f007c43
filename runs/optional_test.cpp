/*
 * Tests for Optional in a fresh folder. Its settings file sets the board to "file.txt", the
 * exclude file to "words.txt", count mode 4 and corner mode 2, with every other line at its
 * default. parse builds a new Optional for each line, so only the files and SharedSettings carry
 * from one parse to the next. Each test reads the outcome from SharedSettings. Further tests read
 * the option file and cover a missing or unreadable settings file.
 */
#include "runs/optional.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "board/settings.h"
#include "platform/files.h"
#include "testsupport/fixtures.h"

namespace {

using testsupport::readBytes;
using testsupport::writeLines;
using testsupport::writeManage;

class OptionalTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        writeManage({{1, "file.txt"}, {2, "words.txt"}, {3, "4"}, {13, "2"}});
    }
    static void parse(const std::string& line) {
        Optional optional("manage.txt");
        optional.parseOptionLine(line);
    }
};

TEST_F(OptionalTest, TakesTheSettingsFileAndTheWordsOnTop) {
    SharedSettings.twoLineWho = true;
    SharedSettings.resultFile = "kept.csv";
    // "who.txt" is the first plain word and becomes the board, and "-c3" sets count mode 3 over
    // the file's 4.
    parse("dorv who.txt -c3 -t");
    EXPECT_TRUE(SharedSettings.changed);
    EXPECT_EQ(SharedSettings.whoFile, "who.txt");
    EXPECT_EQ(SharedSettings.countMode, 3);
    EXPECT_TRUE(SharedSettings.tripletPass);
    EXPECT_EQ(SharedSettings.excludeFile, "words.txt");
    EXPECT_EQ(SharedSettings.cornerMode, 2);
    EXPECT_TRUE(SharedSettings.keepDrawLine);
    EXPECT_TRUE(SharedSettings.preedit);
    EXPECT_EQ(SharedSettings.csvRows, 5000);
    EXPECT_TRUE(SharedSettings.serialNames);
    EXPECT_TRUE(SharedSettings.autoEditWho);
    EXPECT_FALSE(SharedSettings.overwrite);
    EXPECT_TRUE(SharedSettings.csvGeometryBox);
    // Not the option line's to touch.
    EXPECT_TRUE(SharedSettings.twoLineWho);
    EXPECT_EQ(SharedSettings.resultFile, "kept.csv");
    EXPECT_EQ(SharedSettings.manageFile, "");
}

TEST_F(OptionalTest, EachOptionWordSwitchesItsSetting) {
    parse("x who.txt --csv -f -e- -s- -o -q -1-");
    EXPECT_TRUE(SharedSettings.csvRun);
    EXPECT_TRUE(SharedSettings.freeAsStars);
    EXPECT_FALSE(SharedSettings.preedit);
    EXPECT_TRUE(SharedSettings.keepDateLines);
    EXPECT_TRUE(SharedSettings.overwrite);
    EXPECT_TRUE(SharedSettings.quitBeforeFinding);
    EXPECT_FALSE(SharedSettings.keepDrawLine);

    parse("x -a -p-");
    EXPECT_TRUE(SharedSettings.csvRun);
    EXPECT_FALSE(SharedSettings.preedit);
    EXPECT_FALSE(SharedSettings.quitBeforeFinding);  // cleared by every parse
    // With no plain word in the line, the board stays the settings file's "file.txt".
    EXPECT_EQ(SharedSettings.whoFile, "file.txt");
}

TEST_F(OptionalTest, PlainWords) {
    struct Case {
        const char* line;
        const char* whoFile;
        const char* excludeFile;
        std::int32_t countMode;
        std::int32_t cornerMode;
    };
    // A bare "-c" or "-d" sets its mode to 0. "a-d3" after "-d7" puts the file's corner mode 2
    // back while naming the exclude file. A later "-e" resets the exclude file to "exclude.txt". A
    // count too large for int32 is held at 2147483647. An empty quoted word ends the words, so the
    // "-c3" after it is not taken. In the last case "k" is word 11 and "-c3" is word 12.
    const Case cases[] = {
        {"x -c3", "-c3", "words.txt", 4, 2},  // the first plain word is the board
        {"x w -c", "w", "words.txt", 0, 2},
        {"x w -d", "w", "words.txt", 4, 0},
        {"x w -d7 -c5", "w", "words.txt", 5, 7},
        {"x w a-c3", "w", "a-c3", 4, 2},
        {"x w -dx", "w", "-dx", 4, 2},
        {"x w -d7 a-d3", "w", "a-d3", 4, 2},
        {"x w -c-d5", "w", "-c-d5", 4, 2},
        {"x w other.txt -e", "w", "exclude.txt", 4, 2},
        {"x w -e other.txt", "w", "other.txt", 4, 2},
        {"x w -c99999999999", "w", "words.txt", 2147483647, 2},
        {"x -F", "-F", "words.txt", 4, 2},
        {"x -i -V", "-i", "-V", 4, 2},          // command-line words only
        {"-f", "file.txt", "words.txt", 4, 2},  // word 0 is not looked at
        {"x \"my board.txt\" \"\" -c3", "my board.txt", "words.txt", 4, 2},
        {"x\tw", "file.txt", "words.txt", 4, 2},          // a tab does not separate
        {"x a b c d e f g h i j k -c3", "a", "k", 4, 2},  // word 12 is not taken
    };
    for (const Case& c : cases) {
        parse(c.line);
        EXPECT_EQ(SharedSettings.whoFile, c.whoFile) << c.line;
        EXPECT_EQ(SharedSettings.excludeFile, c.excludeFile) << c.line;
        EXPECT_EQ(SharedSettings.countMode, c.countMode) << c.line;
        EXPECT_EQ(SharedSettings.cornerMode, c.cornerMode) << c.line;
    }
}

TEST_F(OptionalTest, MakesAMissingSettingsFile) {
    ASSERT_TRUE(platform::deleteFile("manage.txt"));
    testing::internal::CaptureStderr();
    // A missing settings file is written with the default lines and read back, so the board
    // becomes the default "who.txt".
    parse("x");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Producing manage.txt\n");
    EXPECT_EQ(readBytes("manage.txt"), testsupport::defaultManageBytes());
    EXPECT_EQ(SharedSettings.whoFile, "who.txt");
    EXPECT_FALSE(platform::fileExists("error.txt"));
}

TEST_F(OptionalTest, NeverReplacesASettingsFileThatCannotBeRead) {
    ASSERT_TRUE(platform::deleteFile("manage.txt"));
    ASSERT_EQ(::mkdir("manage.txt", 0755), 0);
    testing::internal::CaptureStderr();
    parse("x w");
    // A settings file that exists but cannot be read gives no "Producing" message and is not
    // replaced; its error goes to "error.txt" and the defaults are used.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(platform::isFolder("manage.txt"));
    EXPECT_EQ(readBytes("error.txt"), "ifstream in( manage.txt )\r\n");
    EXPECT_EQ(SharedSettings.whoFile, "w");
    EXPECT_EQ(SharedSettings.excludeFile, "exclude.txt");  // the defaults
}

TEST_F(OptionalTest, ReadsUpTo36OptionLines) {
    std::vector<std::string> lines;
    for (int k = 0; k < 40; ++k) lines.push_back("line " + std::to_string(k));
    lines[1] = "";
    writeLines("optional.txt", lines);
    Optional all("manage.txt", "optional.txt");
    const OPTIONAL_CODE code = all.readOptionalLines();
    EXPECT_EQ(code.optional[0], "line 0");
    EXPECT_EQ(code.optional[1], "");
    EXPECT_EQ(code.optional[35], "line 35");

    // The 384-byte second line ends the reading, so "c" is never read and entries 1 and 2 stay
    // empty.
    writeLines("short.txt", {"a", std::string(384, 'b'), "c"});
    Optional cut("manage.txt", "short.txt");
    const OPTIONAL_CODE few = cut.readOptionalLines();
    EXPECT_EQ(few.optional[0], "a");
    EXPECT_EQ(few.optional[1], "");
    EXPECT_EQ(few.optional[2], "");
}

TEST_F(OptionalTest, AMissingOptionFileGivesEmptyLines) {
    Optional optional("manage.txt");
    const OPTIONAL_CODE code = optional.readOptionalLines();
    // Every entry stays empty, and the failure to open is written to "error.txt".
    for (const std::string& line : code.optional) EXPECT_EQ(line, "");
    EXPECT_EQ(readBytes("error.txt"), "ifstream in( optional.txt )\r\n");
}

}  // namespace
