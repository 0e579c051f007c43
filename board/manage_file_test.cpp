/*
 * Exercises the settings-file functions on real files in a temporary directory: the defaults
 * written and read back, an old file replaced, a missing file or a folder, short, long and
 * over-long files, and the flag, number and path conversions. Readings go over the defaults or a
 * changed copy, so each case can see which lines came from the file and which were kept.
 */
#include "board/manage_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "board/settings.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

class ManageFileTest : public testsupport::TempDirTest {};

// The defaults one per line with bare line feeds; it is passed through crlf before being compared
// with the bytes on disk.
const char* const DEFAULT_FILE =
    "who.txt\nexclude.txt\n2\n0\n1\n0\n1\n5000\n1\n0\n0\n1\n0\n20\n20\n800\n600\n1\n";

// "manage.txt" read over the defaults.
ManageFile readOverDefaults() { return readManageLines("manage.txt", manageDefaults()); }

TEST_F(ManageFileTest, DefaultsWrittenAndReadBack) {
    ASSERT_TRUE(writeManageLines("manage.txt", manageDefaults()));
    EXPECT_EQ(readBytes("manage.txt"), crlf(DEFAULT_FILE));

    // Reading over all-empty lines shows that each of the 18 came from the file.
    const ManageFile read = readManageLines("manage.txt", ManageLines{});  // all empty
    EXPECT_EQ(read.path, "manage.txt");
    EXPECT_TRUE(read.opened);
    EXPECT_TRUE(read.whole);
    EXPECT_EQ(read.lines, manageDefaults());
}

TEST_F(ManageFileTest, WriteReplacesTheOldFile) {
    writeBytes("manage.txt", "old content\r\n");
    ManageLines lines = manageDefaults();
    lines.line(1) = "board\x82\xa0.txt";  // あ
    ASSERT_TRUE(writeManageLines("manage.txt", lines));
    const std::string bytes = readBytes("manage.txt");
    EXPECT_EQ(bytes.substr(0, 16), "board\x82\xa0.txt\r\nexc");
    EXPECT_EQ(bytes.find("old"), std::string::npos);
    // No file is left beside the target under this name once the write is done.
    EXPECT_FALSE(std::filesystem::exists("manage.txt.new~"));
}

TEST_F(ManageFileTest, MissingFileOrFolderFailsAndGivesBackTheLinesGiven) {
    ManageLines earlier = manageDefaults();
    earlier.line(3) = "7";
    // A reading that never opened keeps the path, leaves whole false and hands back the earlier
    // lines unchanged.
    const auto expectNotOpened = [&](const std::string& path) {
        const ManageFile read = readManageLines(path, earlier);
        EXPECT_FALSE(read.opened) << path;
        EXPECT_FALSE(read.whole) << path;
        EXPECT_EQ(read.path, path);
        EXPECT_EQ(read.lines, earlier) << path;
    };
    expectNotOpened("manage.txt");
    expectNotOpened("elsewhere/manage.txt");
    // A folder in the file's place can be neither opened for reading nor replaced, and the failed
    // write leaves it standing.
    std::filesystem::create_directory("manage.txt");
    expectNotOpened("manage.txt");
    EXPECT_FALSE(writeManageLines("manage.txt", earlier));
    EXPECT_TRUE(std::filesystem::is_directory("manage.txt"));
}

TEST_F(ManageFileTest, ShortFileKeepsDefaultsOfMissingLines) {
    writeBytes("manage.txt", "mine.txt\r\nwords.txt\r\n5\r\n1\r\n0\r\n");
    const ManageLines lines = readOverDefaults().lines;
    EXPECT_EQ(lines.line(1), "mine.txt");
    EXPECT_EQ(manageNumber(lines.line(3)), 5);
    EXPECT_FALSE(manageFlag(lines.line(5)));
    EXPECT_EQ(manageNumber(lines.line(8)), 5000);
    EXPECT_TRUE(manageFlag(lines.line(18)));
    for (std::size_t k = 6; k <= 18; ++k) EXPECT_EQ(lines.line(k), MANAGE_DEFAULTS[k]) << k;
}

TEST_F(ManageFileTest, EmptyFileReadsAsDefaults) {
    writeBytes("manage.txt", "");
    const ManageFile read = readOverDefaults();
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.lines, manageDefaults());
}

TEST_F(ManageFileTest, LinesNotReadKeepEarlierValues) {
    ManageLines earlier = manageDefaults();
    earlier.line(17) = "999";            // left by an earlier reading
    writeBytes("manage.txt", "a\nb\n");  // bare line feeds read the same
    const ManageFile read = readManageLines("manage.txt", earlier);
    EXPECT_EQ(read.lines.line(1), "a");
    EXPECT_EQ(read.lines.line(2), "b");
    EXPECT_EQ(read.lines.line(17), "999");
}

TEST_F(ManageFileTest, OverlongLineEndsReading) {
    const std::string fits(383, 'x');
    const std::string tooLong(384, 'y');
    writeBytes("manage.txt", crlf("one\n" + fits + "\n" + tooLong + "\n4\n5\n"));
    ManageFile read = readOverDefaults();
    EXPECT_TRUE(read.opened);
    EXPECT_FALSE(read.whole);
    EXPECT_EQ(read.lines.line(1), "one");
    EXPECT_EQ(read.lines.line(2), fits);
    EXPECT_EQ(read.lines.line(3), "2");  // the long line and all after it are not taken
    EXPECT_EQ(read.lines.line(4), "0");

    // A last line of 383 bytes without its line end fails like a full buffer.
    writeBytes("manage.txt", "one\r\n" + fits);
    read = readOverDefaults();
    EXPECT_FALSE(read.whole);
    EXPECT_EQ(read.lines.line(1), "one");
    EXPECT_EQ(read.lines.line(2), "exclude.txt");
}

TEST_F(ManageFileTest, WholeTellsAReadingCutShortByALongLine) {
    const std::string tooLong(384, 'y');
    std::string eighteen;
    for (int k = 1; k <= 18; ++k) eighteen += std::to_string(k) + "\n";
    struct Case {
        std::string text;
        bool whole;
    } cases[] = {
        {"", true},
        {"one\ntwo", true},
        {eighteen, true},
        {eighteen + tooLong + "\n", true},  // line 19 is never read
        {"one\n" + tooLong + "\n", false},
        {"one\n" + std::string(383, 'x'), false},
    };
    for (const Case& c : cases) {
        writeBytes("manage.txt", crlf(c.text));
        const ManageFile read = readOverDefaults();
        EXPECT_TRUE(read.opened) << c.text.size();
        EXPECT_EQ(read.whole, c.whole) << c.text.size();
    }
}

TEST_F(ManageFileTest, HighBytesAndLoneLeadByteKeptAsIs) {
    // "\x82" alone is a lead byte cut off by the line end.
    writeBytes("manage.txt", "\x82\r\n\xff\x80\r\n\x95\x5c.txt");  // 表.txt without line end
    const ManageLines lines = readOverDefaults().lines;
    // Bytes are kept as they are, with no decoding or check of lead bytes.
    EXPECT_EQ(lines.line(1), "\x82");
    EXPECT_EQ(lines.line(2), "\xff\x80");
    EXPECT_EQ(lines.line(3), "\x95\x5c.txt");
}

TEST_F(ManageFileTest, ReadsNoMoreThanEighteenLines) {
    std::string text;
    // 25 lines on disk, of which only the first 18 are read.
    for (int k = 1; k <= 25; ++k) text += std::to_string(k) + "\r\n";
    writeBytes("manage.txt", text);
    const ManageLines lines = readOverDefaults().lines;
    EXPECT_EQ(lines.line(1), "1");
    EXPECT_EQ(lines.line(18), "18");
}

TEST(ManageConversionTest, FlagIsOffOnlyForExactZero) {
    EXPECT_FALSE(manageFlag("0"));
    // Only the exact text "0" is off; blanks, the empty line and the full-width zero all count as
    // on.
    for (const char* on : {"00", " 0", "0 ", "", "1", "word", "\x82\x4f"})  // ０
        EXPECT_TRUE(manageFlag(on)) << on;
}

TEST(ManageConversionTest, NumberFollowsToInt) {
    EXPECT_EQ(manageNumber("abc"), 0);
    // Leading blanks are skipped and trailing text after the number is ignored, as toInt does.
    EXPECT_EQ(manageNumber("12abc"), 12);
    EXPECT_EQ(manageNumber("   5000"), 5000);
    EXPECT_EQ(manageNumber(""), 0);
}

TEST(ManageFilePathTest, RootGetsNoSecondSeparator) {
    struct Case {
        const char* directory;
        const char* path;
    } cases[] = {
        {"/", "/manage.txt"},       {"/work/boards", "/work/boards/manage.txt"},
        {"C:\\", "C:\\manage.txt"}, {"C:\\work\\boards", "C:\\work\\boards\\manage.txt"},
        {"", "manage.txt"},
    };
    // A root such as "/" or "C:\\" takes the name directly, and an empty directory gives the bare
    // name.
    for (const Case& c : cases) EXPECT_EQ(manageFilePath(c.directory), c.path) << c.directory;
}

}  // namespace
