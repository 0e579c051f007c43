/*
 * Tests for EditCount::configure, run in a fresh temporary folder that already holds an
 * "exclude.txt". Each test writes a settings file and calls configure with values the caller
 * chose. It then checks two results side by side. SharedSettings receives the settings file's
 * lines as read. run.settings keeps the caller's names and flags, but takes some values from the
 * file and a checked count mode. Further tests cover the line and length limits of the read, the
 * errors when the settings or exclude file cannot be opened, and the default exclude file and
 * "drafo.csv" table written only where nothing exists.
 */
#include "runs/edit_count.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "board/settings.h"
#include "platform/files.h"
#include "testsupport/fixtures.h"

namespace {

using platform::fileExists;
using testsupport::readBytes;
using testsupport::writeBytes;
using testsupport::writeLines;
using testsupport::writeManage;

class EditCountTest : public testsupport::TempDirTest {
  protected:
    // Starts from every flag off, so a test that sees a flag on knows it came from the settings
    // file and not from the caller.
    static ManageSettings allOff() {
        ManageSettings settings;
        settings.freeAsStars = settings.keepDrawLine = settings.keepDateLines = false;
        settings.preedit = settings.serialNames = settings.tripletPass = false;
        settings.overwrite = false;
        return settings;
    }
    // configure with the given board, exclude file and count mode, every flag off.
    bool configure(EditCount& run, const std::string& excludeFile = "exclude.txt",
                   std::int32_t countMode = 2, const std::string& whoFile = "board.txt") {
        ManageSettings chosen = allOff();
        chosen.whoFile = whoFile;
        chosen.excludeFile = excludeFile;
        chosen.countMode = countMode;
        return run.configure("manage.txt", chosen);
    }
    // An exclude file that opens is the normal case; tests that need it missing delete it
    // themselves.
    void SetUp() override {
        TempDirTest::SetUp();
        writeBytes("exclude.txt", "NG\r\n");
    }
};

TEST_F(EditCountTest, PublishesTheSettingsFileAndKeepsTheCallersValues) {
    writeManage({{1, "file.txt"}, {3, "5"}, {4, "1"}, {13, "3"}, {14, "7"}});
    SharedSettings.csvRun = true;
    SharedSettings.resultFile = "old.csv";
    SharedSettings.twoLineWho = true;
    EditCount run;
    ManageSettings chosen;
    chosen.whoFile = "board.txt";
    chosen.countMode = 0;
    chosen.freeAsStars = false;
    chosen.keepDrawLine = true;
    chosen.keepDateLines = true;
    chosen.preedit = false;
    chosen.serialNames = true;
    chosen.tripletPass = true;
    chosen.overwrite = true;
    chosen.cornerMode = 9;  // not the caller's: the settings file's
    EXPECT_TRUE(run.configure("manage.txt", chosen));

    // Publishing also marks the record changed, clears csvRun and empties resultFile.
    EXPECT_TRUE(SharedSettings.changed);
    EXPECT_FALSE(SharedSettings.csvRun);
    EXPECT_EQ(SharedSettings.resultFile, "");
    EXPECT_EQ(SharedSettings.manageFile, "manage.txt");
    EXPECT_EQ(SharedSettings.whoFile, "file.txt");
    EXPECT_EQ(SharedSettings.countMode, 5);
    EXPECT_TRUE(SharedSettings.freeAsStars);
    EXPECT_EQ(SharedSettings.cornerMode, 3);
    EXPECT_EQ(SharedSettings.csvLeft, 7);
    EXPECT_TRUE(SharedSettings.twoLineWho);  // not the settings file's

    EXPECT_EQ(run.settings.whoFile, "board.txt");
    EXPECT_EQ(run.settings.countMode, 2);
    EXPECT_FALSE(run.settings.freeAsStars);
    EXPECT_TRUE(run.settings.keepDrawLine);
    EXPECT_TRUE(run.settings.keepDateLines);
    EXPECT_FALSE(run.settings.preedit);
    EXPECT_TRUE(run.settings.serialNames);
    EXPECT_TRUE(run.settings.tripletPass);
    EXPECT_TRUE(run.settings.overwrite);
    EXPECT_EQ(run.settings.cornerMode, 3);
    EXPECT_EQ(run.settings.csvLeft, 7);
}

TEST_F(EditCountTest, KeepsTheCountModeWithinOneToEight) {
    writeManage({{3, "9"}});
    // Each pair is the count mode given and the one kept: 1 to 8 stay, and anything else,
    // including 0, -1 and the largest int32, becomes 2.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1}, {8, 8},  {9, 2},
                                                           {0, 2}, {-1, 2}, {2147483647, 2}};
    for (const auto& [given, kept] : cases) {
        EditCount run;
        configure(run, "exclude.txt", given);
        EXPECT_EQ(run.settings.countMode, kept) << given;
        EXPECT_EQ(SharedSettings.countMode, 9);  // published as read
    }
}

TEST_F(EditCountTest, AFlagLineIsOffOnlyWhenExactlyZero) {
    // A space on either side, a doubled zero, other text and an empty line all count as on.
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true},  {"", true},
                                                  {" 0", true}, {"0 ", true}, {"00", true},
                                                  {"no", true}};
    for (const auto& [line, on] : cases) {
        writeManage({{4, line}});
        EditCount run;
        configure(run);
        EXPECT_EQ(SharedSettings.freeAsStars, on) << '"' << line << '"';
    }
}

TEST_F(EditCountTest, LinesNotReadKeepTheirDefaults) {
    // Ten lines: 11 to 18 are the defaults.
    writeLines("manage.txt", {"w.txt", "x.txt", "3", "1", "1", "1", "1", "70", "1", "1"});
    EditCount run;
    configure(run);
    EXPECT_EQ(SharedSettings.csvRows, 70);
    EXPECT_FALSE(SharedSettings.overwrite);
    EXPECT_EQ(SharedSettings.cornerMode, 0);
    EXPECT_EQ(SharedSettings.csvLeft, 20);
    EXPECT_EQ(SharedSettings.csvTop, 20);
    EXPECT_EQ(SharedSettings.csvWidth, 800);
    EXPECT_EQ(SharedSettings.csvHeight, 600);
    EXPECT_TRUE(SharedSettings.csvGeometryBox);
    EXPECT_EQ(run.settings.csvWidth, 800);
    EXPECT_TRUE(run.settings.csvGeometryBox);
}

TEST_F(EditCountTest, ReadsEighteenLinesOfAtMost383Bytes) {
    std::vector<std::string> lines(25, "0");
    // 383 bytes is the longest line the read takes whole.
    lines[0] = std::string(383, 'a');
    lines[7] = "77";
    EditCount whole;
    writeLines("manage.txt", lines);
    configure(whole);
    EXPECT_EQ(SharedSettings.whoFile, lines[0]);
    EXPECT_EQ(SharedSettings.csvRows, 77);
    EXPECT_FALSE(SharedSettings.csvGeometryBox);  // line 18; later lines not read

    lines[1] = std::string(384, 'b');  // ends the reading
    writeLines("manage.txt", lines);
    EditCount cut;
    configure(cut);
    EXPECT_EQ(SharedSettings.whoFile, lines[0]);
    EXPECT_EQ(SharedSettings.excludeFile, "exclude.txt");
    EXPECT_EQ(SharedSettings.csvRows, 5000);
}

TEST_F(EditCountTest, AnUnreadableSettingsFileLeavesTheRecordAlone) {
    // First with no settings file at all, then with a folder in its place.
    for (const bool folder : {false, true}) {
        if (folder) {
            // mkdir succeeding in the second pass also shows that the first pass did not create
            // the missing settings file.
            ASSERT_EQ(::mkdir("manage.txt", 0755), 0);
        }
        SharedSettings.whoFile = "kept.txt";
        EditCount run;
        // configure still returns true when only the settings file is unreadable, and the in-range
        // count mode 4 is kept.
        EXPECT_TRUE(configure(run, "exclude.txt", 4));
        EXPECT_EQ(run.errorText, "e19: ifstream in( manage.txt");
        EXPECT_FALSE(SharedSettings.changed);
        EXPECT_EQ(SharedSettings.whoFile, "kept.txt");
        EXPECT_EQ(run.settings.whoFile, "board.txt");
        EXPECT_EQ(run.settings.countMode, 4);
    }
    EXPECT_TRUE(platform::isFolder("manage.txt"));
}

TEST_F(EditCountTest, FallsBackToExcludeTxtWhenTheExcludeFileDoesNotOpen) {
    writeManage();
    EditCount other;
    // A caller's exclude file that does not open makes configure fail and fall back to
    // "exclude.txt", without creating the named file or rewriting the existing default one.
    EXPECT_FALSE(configure(other, "mine.txt"));
    EXPECT_EQ(other.errorText, "e20: ifstream test( mine.txt");
    EXPECT_EQ(other.settings.excludeFile, "exclude.txt");
    EXPECT_EQ(readBytes("exclude.txt"), "NG\r\n");
    EXPECT_FALSE(fileExists("mine.txt"));

    ASSERT_TRUE(platform::deleteFile("exclude.txt"));
    EditCount missing;
    // With "exclude.txt" itself gone, configure fails again, but this time writes the default
    // exclude file's bytes.
    EXPECT_FALSE(configure(missing));
    EXPECT_EQ(missing.errorText, "e20: ifstream test( exclude.txt");
    EXPECT_EQ(missing.settings.excludeFile, "exclude.txt");
    EXPECT_EQ(readBytes("exclude.txt"), "\x82\xca\x82\xe9\x82\xdb\r\n ID:\r\n");  // ぬるぽ
}

TEST_F(EditCountTest, NeverReplacesAnExcludeFileOrTableThatExists) {
    writeManage();
    ASSERT_TRUE(platform::deleteFile("exclude.txt"));
    ASSERT_EQ(::mkdir("exclude.txt", 0755), 0);
    ASSERT_EQ(::mkdir("drafo.csv", 0755), 0);
    EditCount run;
    // Folders in the places of the exclude file and the table make configure fail, and neither
    // folder is removed or replaced.
    EXPECT_FALSE(configure(run));
    EXPECT_TRUE(platform::isFolder("exclude.txt"));
    EXPECT_TRUE(platform::isFolder("drafo.csv"));
}

TEST_F(EditCountTest, WritesTheDefaultTableWhenMissing) {
    writeManage();
    EditCount first;
    configure(first);
    ASSERT_TRUE(fileExists("drafo.csv"));
    EXPECT_NE(readBytes("drafo.csv"), "");

    // A table that exists is left byte for byte, even one of the test's own short content.
    writeBytes("drafo.csv", "a,b,\r\n");
    EditCount second;
    configure(second);
    EXPECT_EQ(readBytes("drafo.csv"), "a,b,\r\n");
}

}  // namespace
