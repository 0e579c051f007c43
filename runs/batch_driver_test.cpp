/*
 * Runs the batch driver in a temporary directory and checks the files it leaves and what it
 * publishes in SharedSettings. The cases cover the first start, each command-line word, the plain
 * words, "-V" and "-VC", a short settings file, the Preedit run, and failures. Cases that end with
 * "-q" expect false with `failed` clear, meaning the run completed but the window is not to be
 * opened.
 */
#include "runs/batch_driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "board/settings.h"
#include "platform/files.h"
#include "testsupport/fixtures.h"

namespace {

using platform::fileExists;
using testsupport::DRAW;
using testsupport::files;
using testsupport::readBytes;
using testsupport::RUNNER;
using testsupport::writeBytes;
using testsupport::writeLines;
using testsupport::writeManage;

class BatchDriverTest : public testsupport::TempDirTest {
  protected:
    // runCommandLine expects the program's name first, so it is put before the words.
    bool run(const std::string& words) { return driver.runCommandLine("dorv " + words); }
    BatchDriver driver;
};

TEST_F(BatchDriverTest, FirstStartWritesTheSettingsFileAndNothingElse) {
    // On the first start the settings file is written and the run ends before "-V" is read, so no
    // version file appears.
    EXPECT_FALSE(run("-V"));
    EXPECT_FALSE(driver.failed);
    EXPECT_EQ(files("*"), std::vector<std::string>{"manage.txt"});
    EXPECT_EQ(readBytes("manage.txt"), testsupport::defaultManageBytes());
    const std::string path = platform::currentDirectory() + "/manage.txt";
    EXPECT_EQ(driver.manageFile, path);
    EXPECT_EQ(SharedSettings.manageFile, path);
}

TEST_F(BatchDriverTest, PublishesTheRunForTheWindow) {
    // Each pair sets one line of the settings file; the checks below find those values in the
    // published fields.
    writeManage({{3, "5"}, {8, "70"}, {13, "2"}, {14, "7"}, {18, "0"}});
    writeLines("who.txt", testsupport::tripletBoard());
    // Set beforehand to show that the run clears these three flags itself.
    SharedSettings.twoLineWho = true;
    SharedSettings.showCursor = true;
    SharedSettings.csvRun = true;
    EXPECT_TRUE(run(""));
    EXPECT_FALSE(driver.failed);
    const DORV_CODE& shared = SharedSettings;
    EXPECT_TRUE(shared.changed);
    EXPECT_FALSE(shared.csvRun);
    EXPECT_FALSE(shared.twoLineWho);
    EXPECT_FALSE(shared.showCursor);
    EXPECT_FALSE(shared.autoEditWho);  // never written here
    EXPECT_EQ(shared.whoFile, "who.txt");
    EXPECT_EQ(shared.excludeFile, "exclude.txt");
    EXPECT_EQ(shared.countMode, 5);
    EXPECT_EQ(shared.csvRows, 70);
    EXPECT_EQ(shared.cornerMode, 2);
    EXPECT_EQ(shared.csvLeft, 7);
    EXPECT_EQ(shared.csvHeight, 600);
    EXPECT_FALSE(shared.csvGeometryBox);
    EXPECT_TRUE(shared.keepDrawLine);
    EXPECT_TRUE(shared.preedit);
    EXPECT_TRUE(shared.serialNames);
    EXPECT_EQ(shared.drawLine, DRAW);
    EXPECT_EQ(shared.pickLine, testsupport::dateLine(1));
    EXPECT_EQ(files("who*.csv").size(), 2u);
    EXPECT_EQ(shared.resultFile, driver.resultFile);
    EXPECT_TRUE(fileExists(shared.resultFile));
}

TEST_F(BatchDriverTest, EachWordSwitchesItsSetting) {
    writeLines("who.txt", testsupport::tripletBoard());
    using Check = std::function<bool(const BatchDriver&)>;
    // Options may stand before or after the board text's name; "-to-" and
    // "-e-" keep the board text itself in use.
    const std::pair<const char*, Check> cases[] = {
        {"-to- -e- -f who.txt", [](const BatchDriver&) { return SharedSettings.freeAsStars; }},
        {"-to- -e- who.txt -i", [](const BatchDriver&) { return SharedSettings.twoLineWho; }},
        {"-to- -e- -w who.txt", [](const BatchDriver&) { return SharedSettings.showCursor; }},
        {"-to- -e- -r- who.txt", [](const BatchDriver& d) { return !d.removeTemporary; }},
        {"-to- -e- -s- who.txt", [](const BatchDriver&) { return SharedSettings.keepDateLines; }},
        {"-to- -e- -o who.txt", [](const BatchDriver&) { return SharedSettings.overwrite; }},
        {"-to- -e- -1- who.txt", [](const BatchDriver&) { return !SharedSettings.keepDrawLine; }},
        {"-to- -e- -t who.txt", [](const BatchDriver&) { return SharedSettings.tripletPass; }},
        {"-to- -e- -e who.txt",
         [](const BatchDriver&) { return SharedSettings.excludeFile == "exclude.txt"; }},
        {"-to- -e- who.txt", [](const BatchDriver&) { return !SharedSettings.preedit; }},
        {"-to- -p- who.txt", [](const BatchDriver&) { return !SharedSettings.preedit; }},
        {"-p- -to- who.txt", [](const BatchDriver& d) { return !d.settings.autoEditWho; }},
    };
    for (const auto& [words, check] : cases) {
        // The settings file and the shared record are reset each time, so each case checks one
        // word alone.
        writeManage({{2, "words.txt"}});
        SharedSettings = DORV_CODE{};
        // "-q" ends the run after publishing, with false but no failure.
        EXPECT_FALSE(run(std::string(words) + " -q")) << words;
        EXPECT_FALSE(driver.failed) << words << ": " << driver.errorText;
        EXPECT_TRUE(check(driver)) << words;
        EXPECT_EQ(SharedSettings.whoFile, "who.txt") << words;
    }
    // Without words every setting is the settings file's.
    writeManage({{2, "words.txt"}, {7, "0"}});
    EXPECT_TRUE(run(""));
    EXPECT_FALSE(SharedSettings.freeAsStars);
    EXPECT_FALSE(SharedSettings.keepDateLines);
    EXPECT_TRUE(SharedSettings.keepDrawLine);
    EXPECT_EQ(SharedSettings.excludeFile, "words.txt");
    EXPECT_TRUE(driver.removeTemporary);
    EXPECT_TRUE(driver.settings.autoEditWho);
}

TEST_F(BatchDriverTest, PlainWordsNameTheBoardTheExcludeFileAndTheCorner) {
    // No edit and no Preedit run: the board text is used as it stands.
    writeManage({{7, "0"}, {12, "0"}, {13, "4"}});
    writeLines("who.txt", testsupport::tripletBoard());
    struct Case {
        const char* words;
        const char* excludeFile;
        std::int32_t cornerMode;
    };
    // "-d" followed by a number sets the corner mode and "-d" alone sets 0; "x-d5" and "-dx" are
    // plain words, so they become the exclude file, a later plain word replaces an earlier one and
    // "-e" restores the default; a number too large for int32 is held at 2147483647.
    const Case cases[] = {
        {"who.txt", "exclude.txt", 4},
        {"who.txt -d3", "exclude.txt", 3},
        {"who.txt -d3 -d", "exclude.txt", 0},
        {"who.txt -d3 x-d5", "x-d5", 4},
        {"who.txt -d3 -dx", "-dx", 4},
        {"who.txt a.txt b.txt", "b.txt", 4},
        {"who.txt a.txt -e", "exclude.txt", 4},
        {"who.txt -d99999999999", "exclude.txt", 2147483647},
        {"who.txt \"\" a.txt -d1", "exclude.txt", 4},    // an empty word ends the words
        {"who.txt 2 3 4 5 6 7 8 9 10 11 -d1", "11", 4},  // word 12 is never looked at
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(run(c.words)) << c.words;
        EXPECT_FALSE(driver.failed) << c.words;
        EXPECT_EQ(SharedSettings.whoFile, "who.txt") << c.words;
        EXPECT_EQ(SharedSettings.excludeFile, c.excludeFile) << c.words;
        EXPECT_EQ(SharedSettings.cornerMode, c.cornerMode) << c.words;
    }
}

TEST_F(BatchDriverTest, ACornerWordFirstNamesTheBoard) {
    writeManage();
    // With no board name before it, "-d3" becomes the board name, the check cannot open it, and
    // nothing is published.
    EXPECT_FALSE(run("-d3"));
    EXPECT_TRUE(driver.failed);
    EXPECT_EQ(readBytes("error.txt"), "e12: ifstream test( -d3 )\r\n");
    EXPECT_FALSE(SharedSettings.changed);
}

TEST_F(BatchDriverTest, VersionEndsTheRunBeforeAnythingElse) {
    writeManage();
    writeBytes("who1.csv", "x");
    // "-VC" ends the run before removal, so the old CSV file stays and no removal file is written.
    EXPECT_FALSE(run("-f -o -VC who.txt"));
    EXPECT_FALSE(driver.failed);
    EXPECT_TRUE(fileExists("version.txt"));
    EXPECT_TRUE(fileExists("who1.csv"));
    EXPECT_FALSE(fileExists("remove_e.txt"));
    EXPECT_FALSE(SharedSettings.changed);
}

TEST_F(BatchDriverTest, ShortSettingsFileTakesTheDefaults) {
    // Five lines: automatic edit on (line 12), so the matrix board is edited.
    writeLines("manage.txt", {"who.txt", "exclude.txt", "3", "0", "1"});
    writeLines("who.txt", testsupport::matrixBoard());
    EXPECT_FALSE(run("-q"));
    EXPECT_FALSE(driver.failed) << driver.errorText;
    EXPECT_TRUE(fileExists("to.txt"));
    EXPECT_EQ(SharedSettings.csvRows, 5000);
    EXPECT_EQ(SharedSettings.cornerMode, 0);
    // The automatic edit replaces the board name with the output of its last pass.
    EXPECT_NE(SharedSettings.whoFile, "who.txt");  // the last pass's output
}

TEST_F(BatchDriverTest, ThePreeditRunSuppliesTheBoardText) {
    writeManage();
    writeLines("who.txt", {DRAW, testsupport::dateLine(1), RUNNER});
    // "-to-" turns the automatic edit off, so the Preedit run supplies the board text.
    EXPECT_FALSE(run("-to- -q"));
    EXPECT_FALSE(driver.failed) << driver.errorText;
    EXPECT_NE(SharedSettings.whoFile, "who.txt");
    EXPECT_TRUE(fileExists(SharedSettings.whoFile));
    EXPECT_EQ(files("who?*-*.txt").size(), 2u);
}

TEST_F(BatchDriverTest, ASettingsFileThatCannotBeMadeFailsTheRun) {
    // A working directory that is gone: nothing can be written there.
    ASSERT_EQ(::mkdir("gone", 0755), 0);
    ASSERT_EQ(::chdir("gone"), 0);
    ASSERT_EQ(::rmdir("../gone"), 0);
    EXPECT_FALSE(run(""));
    EXPECT_TRUE(driver.failed);
    EXPECT_EQ(driver.errorText, "ofstream out( manage.txt )");
}

}  // namespace
