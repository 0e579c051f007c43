/*
 * Drives the Awakening command in a temporary folder with a fixed clock. It covers the whole run,
 * the spread of drawn line numbers, reading the drawn line and its failures, where the pick file
 * goes, and how failures reach "error.txt". The window tests then click the menu item on a
 * headless main window and check what it shows. Each test starts with the template file
 * "tarvik.txt" and the ID-code file "mepsa.txt" that the board step reads.
 */
#include "gui/awakening_command.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/manage_settings.h"
#include "board/settings.h"
#include "board/time_name.h"
#include "gui/dorv_main.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "testsupport/fixtures.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/headless_peer.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::sjis;
using testsupport::writeBytes;

// One fixed instant for every test, so the clock seed repeats from run to run.
constexpr std::time_t NOW = 1494246896;

std::vector<std::string> fileLines(const std::string& name) {
    std::vector<std::string> lines;
    platform::LineReader in(name);
    std::string line;
    while (in.next(line)) lines.push_back(line);
    return lines;
}

void writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    writeBytes(name, crlf(text));
}

class AwakeningCommandTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        platform::setFixedClock(NOW);
        serialNumber = 0;
        writeLines("tarvik.txt", {sjis("12 ：名無しさん：2017/05/08(月) 12:34:56.78 ID:abcdefgh")});
        writeBytes("mepsa.txt", "00 01 02 03 04 05 06 07 08 09\r\n");
        // "earlier" shows whether a call replaced the message; a successful readPickLine leaves
        // it.
        window.lastError = "earlier";
    }

    // An absolute path into the test folder, so the pick file written beside it is the "kivur.txt"
    // read from the working folder.
    std::string manageFile() const { return dir_.path() + "/manage.txt"; }

    AwakeningWindow window;
};

TEST_F(AwakeningCommandTest, BuildsABoardWhoseDrawIsTheDrawnPick) {
    ASSERT_TRUE(runAwakening(manageFile(), window));
    // A successful run replaces "earlier" with "No error" and leaves no error file.
    EXPECT_EQ(window.lastError, "No error");
    EXPECT_FALSE(std::filesystem::exists("error.txt"));

    const std::vector<std::string> picks = fileLines("kivur.txt");
    ASSERT_EQ(picks.size(), 300u);
    for (const std::string& pick : picks) ASSERT_EQ(pick.size(), 29u) << pick;

    const std::vector<std::string> board = fileLines(window.resultFile);
    ASSERT_EQ(board.size(), 363u);
    // The same clock gives the same draw.
    EXPECT_EQ(board[0], picks[drawPickLineNumber(AWAKENING_IDLING) - 1]);
    EXPECT_EQ(board[3], picks[0]);
    EXPECT_EQ(board[360], picks[299]);
}

TEST_F(AwakeningCommandTest, DrawnLineNumbersCoverOneToThreeHundred) {
    std::set<std::int32_t> seen;
    // 600 consecutive seconds, and every draw must stay within 1 to 300.
    for (std::time_t t = 0; t < 600; ++t) {
        platform::setFixedClock(NOW + t);
        const std::int32_t k = drawPickLineNumber(AWAKENING_IDLING);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 300);
        seen.insert(k);
    }
    // The clock seed takes 4096 values; consecutive seconds still vary.
    EXPECT_GT(seen.size(), 50u);
}

TEST_F(AwakeningCommandTest, ReadsTheDrawnLineOrSaysWhyNot) {
    // The message each reading failure leaves once the file is open.
    const std::string shortage = "e45: file.getline(c, MAIN_BUFFER_SIZE): kivur.txt )";
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i) lines.push_back("pick " + std::to_string(i) + " ");
    lines[9] = "";
    lines[19] = std::string(MAIN_BUFFER_SIZE, 'x');
    writeLines("kivur.txt", lines);

    struct Case {
        std::int32_t k;
        std::string line;
        std::string error;
    } cases[] = {
        {1, "pick 1 ", "earlier"},   {9, "pick 9 ", "earlier"},
        {10, "", shortage},                               // an empty line is no draw
        {19, "pick 19 ", "earlier"}, {20, "", shortage},  // too long for the line buffer
        {300, "", shortage},                              // a long line before it ends the reading
    };
    for (const Case& c : cases) {
        // Reset for each row, because a successful read leaves lastError as it was.
        window.lastError = "earlier";
        EXPECT_EQ(readPickLine(window, c.k), c.line) << c.k;
        EXPECT_EQ(window.lastError, c.error) << c.k;
    }

    lines[19] = std::string(MAIN_BUFFER_SIZE - 1, 'x');
    writeLines("kivur.txt", lines);
    EXPECT_EQ(readPickLine(window, 20), lines[19]);
    EXPECT_EQ(readPickLine(window, 300), "pick 300 ");
    // With two lines only, asking for the third runs out of lines.
    writeLines("kivur.txt", {"a", "b"});
    EXPECT_EQ(readPickLine(window, 3), "");
    EXPECT_EQ(window.lastError, shortage);

    // Without the file the open fails, and e45 names the open instead.
    std::filesystem::remove("kivur.txt");
    EXPECT_EQ(readPickLine(window, 1), "");
    EXPECT_EQ(window.lastError, "e45: ifstream file( kivur.txt )");
}

TEST_F(AwakeningCommandTest, PickFileBesideTheSettingsFile) {
    // A folder whose own name holds "manage.txt" gets the pick file inside it, not beside it.
    std::filesystem::create_directories("manage.txt.d");
    AwakeningWindow other;
    ASSERT_TRUE(writePickFile(dir_.path() + "/manage.txt.d/manage.txt", other));
    EXPECT_EQ(fileLines("manage.txt.d/kivur.txt").size(), 300u);
    // A bare "manage.txt" leaves an empty folder part, so the pick file goes to the working
    // folder.
    ASSERT_TRUE(writePickFile("manage.txt", other));
    EXPECT_EQ(fileLines("kivur.txt").size(), 300u);
}

TEST_F(AwakeningCommandTest, APickFileThatCannotBeWrittenEndsTheCommand) {
    // A directory named "kivur.txt" makes the pick file unwritable.
    std::filesystem::create_directory("kivur.txt");
    EXPECT_FALSE(runAwakening(manageFile(), window));
    // Dropping the last 10 bytes, "manage.txt", leaves the folder with its trailing '/'.
    const std::string e44 = "e44: rn->createKivurText( " +
                            manageFile().substr(0, manageFile().size() - 10) + "kivur.txt )";
    EXPECT_EQ(window.lastError, e44);
    EXPECT_EQ(readBytes("error.txt"), e44 + "\r\n");
    EXPECT_EQ(window.resultFile, "");
    // Neither a pick file nor any "who" board text was made.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path("kivur.txt")));
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("who")) << entry.path();
    }
}

TEST_F(AwakeningCommandTest, ABoardStepFailureGoesToTheErrorFile) {
    // Without the template the board step fails with e39, though the pick file is already written.
    std::filesystem::remove("tarvik.txt");
    EXPECT_FALSE(runAwakening(manageFile(), window));
    EXPECT_EQ(window.lastError, "e39: ifstream tarvikt_text( tarvik.txt )");
    EXPECT_EQ(readBytes("error.txt"), "e39: ifstream tarvikt_text( tarvik.txt )\r\n");
    EXPECT_EQ(fileLines("kivur.txt").size(), 300u);

    writeLines("tarvik.txt", {sjis("12 ：名無しさん：2017/05/08(月) 12:34:56.78 ID:abcdefgh")});
    // Without the ID-code file the run fails with a status message, yet a full 363-line board text
    // is still written.
    std::filesystem::remove("mepsa.txt");
    const std::string status = "No error | ifstream in( MEPSA_TEXT.c_str(), ios::binary)";
    EXPECT_FALSE(runAwakening(manageFile(), window));
    EXPECT_EQ(window.lastError, status);
    EXPECT_EQ(readBytes("error.txt"), status + "\r\n");
    EXPECT_EQ(fileLines(window.resultFile).size(), 363u);
}

// The command from the main window's File menu, on the headless model.
class AwakeningWindowTest : public AwakeningCommandTest {
  protected:
    // Sets the shared settings so the form starts with "tabulate.csv" as its result file and
    // "earlier" as its message. It also removes "error.txt" so later checks see only what the
    // click writes.
    void SetUp() override {
        AwakeningCommandTest::SetUp();
        SharedSettings = DORV_CODE{};
        testsupport::writeManage();
        testsupport::writeLines("who.txt", testsupport::tripletBoard());
        testsupport::writeLines("tabulate.csv", {});
        publishManageSettings(ManageSettings{}, SettingsSource::settingsFile);
        SharedSettings.manageFile = manageFile();
        SharedSettings.drawLine = testsupport::DRAW;
        SharedSettings.resultFile = "tabulate.csv";
        vcl::Application.CreateForm(Form1);
        Form1->errorText = "earlier";
        std::filesystem::remove("error.txt");
    }
    // Resets the application, the form pointer and the shared settings, so no state carries into
    // the next test.
    void TearDown() override {
        vcl::Application.Reset();
        Form1 = nullptr;
        SharedSettings = DORV_CODE{};
        AwakeningCommandTest::TearDown();
    }
    vcl::HeadlessPeer peer;
};

TEST_F(AwakeningWindowTest, TheWindowShowsTheNewBoard) {
    TForm1& form = *Form1;
    // Starts on another page, so landing on TabSheet1 shows the click switched pages.
    form.showPage(2);
    form.Awakening1.Click();
    ASSERT_NE(form.resultFile, "tabulate.csv");
    const std::vector<std::string> board = fileLines(form.resultFile);
    ASSERT_EQ(board.size(), 363u);
    EXPECT_EQ(form.errorText, "No error");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
    EXPECT_TRUE(form.Memo1.Text.starts_with(board[0] + "\r\n\r\n" + board[2] + "\r\n"));
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
    EXPECT_FALSE(std::filesystem::exists("error.txt"));
}

TEST_F(AwakeningWindowTest, AFailureShowsNothingAndGoesToTheErrorFile) {
    TForm1& form = *Form1;
    // Kept to show that a failed click leaves the memo untouched.
    const std::string memo = form.Memo1.Text;
    std::filesystem::remove("tarvik.txt");
    form.Awakening1.Click();
    EXPECT_EQ(form.errorText, "e39: ifstream tarvikt_text( tarvik.txt )");
    EXPECT_EQ(readBytes("error.txt"), form.errorText + "\r\n");
    // A failed board step leaves the earlier result file in place.
    EXPECT_EQ(form.resultFile, "tabulate.csv");
    EXPECT_EQ(form.Memo1.Text, memo);
}

}  // namespace
