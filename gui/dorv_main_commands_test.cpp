/*
 * Tests of the main window's commands, run on the headless peer: menus and function keys, the
 * Count box and button, the File menu, Space and Ctrl keys, the timer tick, and resizing and the
 * header. Each test starts from a working folder holding a board text, the settings file, an
 * exclusion list and an empty table, with SharedSettings reset and pointed at them, a 1024 x 768
 * screen and a fresh HeadlessPeer. open() then builds the forms. A test acts inside a modal dialog
 * through peer->script and drives the window's timer with peer->advance, at 260 ms per tick. A
 * tick copies SharedSettings into the window when its changed flag is set, and reads the settings
 * file when that file's write time moves.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "board/manage_settings.h"
#include "board/settings.h"
#include "gui/dorv_csv.h"
#include "gui/dorv_main.h"
#include "gui/dorv_manage.h"
#include "gui/dorv_version.h"
#include "gui/program_entry.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "testsupport/fixtures.h"
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/headless_peer.h"

namespace {

using testsupport::DRAW;
using testsupport::readBytes;

// The pick line Matrix takes from the draw that moved on, when the pick box holds no usable pick;
// the caption shows it followed by its three line pictures.
const std::string MOVED_PICK = "01 06 11 /16 22 /27 31 36 //";

// All menu items below `item` that choose a command (no submenu, no separator).
void commandItems(vcl::TMenuItem& item, std::vector<vcl::TMenuItem*>& out) {
    // Recurses depth first: a submenu's parent is not collected, only its leaves; separator leaves
    // are dropped.
    for (int i = 0; i < item.Count(); ++i) {
        vcl::TMenuItem* child = item.Items(i);
        if (child->Count() > 0)
            commandItems(*child, out);
        else if (!child->IsLine())
            out.push_back(child);
    }
}

// One Visible flag per ball, in array order, so index n is ball n; all 41 entries, index 0
// included.
std::vector<bool> shownBalls(const std::array<vcl::TImage*, 41>& balls) {
    std::vector<bool> shown;
    for (const vcl::TImage* ball : balls) shown.push_back(ball->Visible);
    return shown;
}

// The window after a batch run over a working folder with a board text, the
// settings file and an exclusion list, with the three dialogs, on the
// headless peer.
class CommandsTest : public testsupport::TempDirTest {
  protected:
    // SharedSettings is reset before anything is written, so no earlier test's values or changed
    // flag reach this one's forms.
    void SetUp() override {
        SharedSettings = DORV_CODE{};
        testsupport::writeManage();
        testsupport::writeLines("who.txt", testsupport::tripletBoard());
        testsupport::writeLines("exclude.txt", {"spam"});
        testsupport::writeLines("tabulate.csv", {});  // the batch run's sorted table, empty
        publishManageSettings(ManageSettings{}, SettingsSource::settingsFile);
        SharedSettings.manageFile = platform::currentDirectory() + "/manage.txt";
        SharedSettings.drawLine = DRAW;
        SharedSettings.pickLine = testsupport::WINNER;
        SharedSettings.resultFile = "tabulate.csv";
        // The screen size fixes every placement the tests check: a centred 518-wide window sits at
        // (1024 - 518) / 2 = 253, and a bottom corner at 768 - 339 - 28 = 401.
        vcl::Screen.Width = 1024;
        vcl::Screen.Height = 768;
        peer = std::make_unique<vcl::HeadlessPeer>();
    }
    void TearDown() override {
        // The forms go before the peer, the reverse of the order in which they were made.
        destroyDorvForms();
        peer.reset();
        SharedSettings = DORV_CODE{};
        // Undoes setFixedCursor from the cursor test, so later tests do not see the fixed
        // position.
        platform::clearFixedCursor();
        TempDirTest::TearDown();
    }
    // The four forms in the program's order.
    TForm1& open() {
        createDorvForms();
        return *Form1;
    }
    // The user types `text` into the Count box and presses Count.
    void pressCount(TForm1& form, const std::string& text) {
        // Typed as a user edit and pressed as a user click, so the box's change and the button's
        // click handlers both run as they do in the window.
        form.ComboBox1.UserEdit(text);
        form.BitBtn1.UserClick();
    }
    // Sets the settings file's last-write time, so the next tick sees a change.
    void touchManage(int secondsLater) {
        namespace fs = std::filesystem;
        // Adds to the file's own time rather than reading the clock, so the new time is always
        // later than the one the last tick saw.
        fs::last_write_time("manage.txt",
                            fs::last_write_time("manage.txt") + std::chrono::seconds(secondsLater));
    }
    // Held by pointer so each test gets a fresh peer and can drop it after the forms are
    // destroyed.
    std::unique_ptr<vcl::HeadlessPeer> peer;
};

// ---------------------------------------------------------------------------
// Menus and shortcuts

TEST_F(CommandsTest, EveryMenuCommandIsBoundAndTheSeparatorIsNot) {
    // The 30 items are leaves only; N1, the separator, must stay unbound so choosing it runs
    // nothing.
    TForm1& form = open();
    std::vector<vcl::TMenuItem*> items;
    commandItems(form.MainMenu1.Items, items);
    EXPECT_EQ(items.size(), 30u);
    for (const vcl::TMenuItem* item : items) EXPECT_TRUE(item->OnClick) << item->Name;
    EXPECT_FALSE(form.N1.OnClick);
}

// Small gives 263 x 228. The later keys then check that Standard and Large replace both sizes.
TEST_F(CommandsTest, TheFunctionKeysReachTheirCommands) {
    TForm1& form = open();
    form.Small1.UserClick();
    EXPECT_EQ(form.Width(), 263);
    EXPECT_EQ(form.Height(), 228);

    form.UserKeyDown(vcl::VK_F5, 0);  // Standard: 518 x 339, centred, corner mode 0
    EXPECT_EQ(form.Width(), 518);
    EXPECT_EQ(form.Height(), 339);
    EXPECT_EQ(form.Left(), 253);
    EXPECT_EQ(form.Top(), 215);
    EXPECT_EQ(form.cornerMode, 0);
    EXPECT_FALSE(form.shortLayout);

    // Height1 toggles the low layout; the F10 Large layout that follows must keep it, which
    // shortLayout records.
    form.Height1.UserClick();
    form.UserKeyDown(vcl::VK_F10, 0);  // Large keeps the height toggle
    EXPECT_EQ(form.Width(), 1022);
    EXPECT_EQ(form.Height(), 711);
    EXPECT_EQ(form.cornerMode, 1);
    EXPECT_TRUE(form.shortLayout);

    form.UserKeyDown(vcl::VK_F7, 0);  // Matrix
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);

    // Application.Terminated being set is how the test sees the program end, since no message loop
    // runs here.
    form.UserKeyDown(vcl::VK_F3, 0);  // Exit ends the program without asking
    EXPECT_TRUE(vcl::Application.Terminated());
}

// The Matrix page's caption is "dorv : ", then the pick, then the line pictures; the CSV page's
// caption is the bare name.
TEST_F(CommandsTest, WindowMenuPagesAndMinimize) {
    TForm1& form = open();
    form.Triplet1.UserClick();
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
    form.Matrix2.UserClick();
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);
    EXPECT_EQ(form.Caption, "dorv : 01 06 11 /16 22 /27 31 36 //1-2-3, 2-8, 1-9/");
    form.CSV1.UserClick();
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet3);
    EXPECT_EQ(form.Caption, "dorv");
    form.Minimize1.UserClick();
    EXPECT_TRUE(vcl::Application.Minimized());
}

TEST_F(CommandsTest, CornerCommandsPlaceTheWindowAndRecordTheCornerMode) {
    TForm1& form = open();
    struct Case {
        vcl::TMenuItem* item;
        int cornerMode, left, top;
    };
    // Worked positions for a 518 x 339 window: Right is 1024 - 518 = 506, Under is 768 - 339 - 28
    // = 401, Diagonal is both, and Center is back at 253, 215.
    const Case cases[] = {{&form.Corner1, 1, 0, 0},
                          {&form.Right1, 2, 506, 0},
                          {&form.Diagonal1, 3, 506, 401},
                          {&form.Under1, 4, 0, 401},
                          {&form.Center1, 0, 253, 215}};
    for (const Case& c : cases) {
        c.item->UserClick();
        EXPECT_EQ(form.cornerMode, c.cornerMode) << c.item->Name;
        EXPECT_EQ(SharedSettings.cornerMode, c.cornerMode) << c.item->Name;
        EXPECT_EQ(form.Left(), c.left) << c.item->Name;
        EXPECT_EQ(form.Top(), c.top) << c.item->Name;
        EXPECT_EQ(SharedSettings.mainLeft, c.left) << c.item->Name;
        // The corner commands store cornerMode and mainLeft in SharedSettings without raising
        // changed, so no tick copies them back over the window.
        EXPECT_FALSE(SharedSettings.changed);
    }
    // Width1 and Narrow1 change the width only: 770 and 263.
    form.Width1.UserClick();
    EXPECT_EQ(form.Width(), 770);
    form.Narrow1.UserClick();
    EXPECT_EQ(form.Width(), 263);
}

// ---------------------------------------------------------------------------
// Count menu and Count button

TEST_F(CommandsTest, TheCountMenuSelectsItsEntryAndRunsTheCountOnce) {
    TForm1& form = open();
    // The menu item both selects the box entry and runs the count; the expectations below show one
    // run and a report with the 8-line pick.
    form.Eight1.UserClick();
    EXPECT_EQ(form.ComboBox1.ItemIndex(), 7);  // "Count Eight", not the separator
    EXPECT_EQ(form.ComboBox1.Text, "Count Eight");
    EXPECT_EQ(form.countMode, 8);
    ASSERT_FALSE(form.resultFile.empty());
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
    EXPECT_NE(form.Memo1.Text.find(testsupport::WINNER), std::string::npos);  // the 8-line pick
    EXPECT_EQ(form.Memo1.Text.find(testsupport::RUNNER), std::string::npos);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);

    // The run's configuration published the settings file: the next tick
    // gives the window its count mode back.
    peer->advance(260);
    // 2 is the mode the window had from the settings file before the run.
    EXPECT_EQ(form.countMode, 2);
    EXPECT_FALSE(SharedSettings.changed);
}

TEST_F(CommandsTest, ACountEntryOnTheButtonRunsWithoutTouchingTheSelection) {
    TForm1& form = open();
    form.ComboBox1.SetItemIndex(0);
    // The text is set directly, not through a user edit, so the selection stays at index 0 while
    // the button reads "Count Five" as a count entry and runs mode 5.
    form.ComboBox1.Text = "Count Five";
    form.BitBtn1.UserClick();
    EXPECT_EQ(form.countMode, 5);
    EXPECT_EQ(form.ComboBox1.ItemIndex(), 0);
    EXPECT_FALSE(form.resultFile.empty());
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
}

TEST_F(CommandsTest, ATextWithElevenHyphensDoesNothing) {
    TForm1& form = open();
    // Eleven hyphens anywhere in the text, alone or inside an option line, stop the press: no
    // settings change, no status update, no error file, and the memo keeps its ">>".
    for (const std::string text : {"-----------", "dorv -c3 x-----------y"}) {
        SharedSettings.changed = false;
        const std::string status = form.StatusBar1.Panels[0].Text;
        pressCount(form, text);
        EXPECT_FALSE(SharedSettings.changed) << text;
        EXPECT_EQ(form.countMode, 2) << text;
        EXPECT_EQ(form.StatusBar1.Panels[0].Text, status) << text;
        EXPECT_FALSE(platform::fileExists("error.txt")) << text;
        EXPECT_EQ(form.Memo1.Text, ">>") << text;
    }
}

TEST_F(CommandsTest, AnOptionLineGivesTheRunItsSettings) {
    TForm1& form = open();
    // Word 0 stands for the program, so who.txt is the board text; the count and date-line values
    // come from the flags.
    pressCount(form, "dorv who.txt -c8 -s-");
    // The window holds the option line's values until the next tick...
    EXPECT_EQ(form.countMode, 8);
    EXPECT_TRUE(form.keepDateLines);
    EXPECT_NE(form.Memo1.Text.find(testsupport::WINNER), std::string::npos);
    EXPECT_EQ(form.Memo1.Text.find(testsupport::RUNNER), std::string::npos);
    // ...after which the settings file's values are the window's again.
    peer->advance(260);
    EXPECT_EQ(form.countMode, 2);
    EXPECT_FALSE(form.keepDateLines);
}

TEST_F(CommandsTest, CountEntriesWrittenOtherwiseAreOptionLines) {
    TForm1& form = open();
    // Only the exact entry text counts as an entry. Anything else goes to the option-line parser,
    // and a board text that cannot be read leaves its error in error.txt, ending in CR LF.
    pressCount(form, "Count Seven");  // word 0 is the program's place: "Seven" is the board text
    EXPECT_EQ(form.whoFile, "Seven");
    EXPECT_FALSE(form.errorText.empty());
    EXPECT_EQ(readBytes("error.txt"), form.errorText + "\r\n");

    // A trailing blank or lower case is enough to make the text an option line, which the changed
    // flag shows.
    for (const std::string text : {"Count Two ", "count two"}) {
        SharedSettings.changed = false;
        pressCount(form, text);
        EXPECT_TRUE(SharedSettings.changed) << text;  // parsed as an option line
    }
}

TEST_F(CommandsTest, AnOptionLineOfAnyLengthOrBytesEndsInARunThatReports) {
    TForm1& form = open();
    // A 100000-byte board name of non-ASCII bytes and a one-byte exclusion name still reach the
    // window's fields. The run reports through errorText and error.txt and leaves the memo alone.
    const std::string name(100000, '\xff');
    pressCount(form, "dorv " + name + " \x81");
    EXPECT_EQ(form.whoFile, name);
    EXPECT_EQ(form.excludeFile, "\x81");
    EXPECT_FALSE(form.errorText.empty());
    EXPECT_EQ(readBytes("error.txt"), form.errorText + "\r\n");
    EXPECT_EQ(form.Memo1.Text, ">>");
}

TEST_F(CommandsTest, QuitBeforeFindingRunsOnlyThePreeditPasses) {
    TForm1& form = open();
    pressCount(form, "dorv -q");
    // After the run the window and SharedSettings both hold quitBeforeFinding false, though -q was
    // given.
    EXPECT_FALSE(form.quitBeforeFinding);
    EXPECT_FALSE(SharedSettings.quitBeforeFinding);
    EXPECT_FALSE(SharedSettings.csvRun);
    EXPECT_EQ(form.Memo1.Text, ">>");  // no report
    ASSERT_FALSE(form.resultFile.empty());
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
    // The preedit pass wrote its output, which begins with the draw line; no report reaches the
    // memo.
    EXPECT_EQ(readBytes(form.resultFile).substr(0, DRAW.size()), DRAW);
}

TEST_F(CommandsTest, CsvWithQuitRunsOnlyTheCsvRun) {
    TForm1& form = open();
    int shownDialogs = 0;
    // Counts each dialog shown and closes it at once, so the CSV run ends after exactly one
    // showing.
    peer->script = [&] {
        ++shownDialogs;
        OKBottomDlg1->Close();
    };
    pressCount(form, "dorv --csv -q");
    EXPECT_EQ(shownDialogs, 1);
    EXPECT_FALSE(form.csvRun);
    EXPECT_FALSE(SharedSettings.csvRun);
    EXPECT_TRUE(form.quitBeforeFinding);  // as the parser set it
    EXPECT_EQ(form.StatusBar1.Panels[0].Text.substr(form.StatusBar1.Panels[0].Text.size() - 4),
              ".csv");
    EXPECT_EQ(form.Memo1.Text, ">>");
}

// Small first leaves the window 228 high. The -d3 option line then moves it to corner mode 3
// before the run: width 518, left 1024 - 518 = 506, top 768 - 228 - 28 = 512.
TEST_F(CommandsTest, ANewCornerModeMovesTheWindowBeforeTheRun) {
    TForm1& form = open();
    form.Small1.UserClick();  // the narrow layout goes, the low height stays
    pressCount(form, "dorv who.txt -d3");
    EXPECT_EQ(form.cornerMode, 3);
    EXPECT_EQ(form.Width(), 518);
    EXPECT_EQ(form.Height(), 228);
    EXPECT_EQ(form.Left(), 506);
    EXPECT_EQ(form.Top(), 768 - 228 - 28);
    EXPECT_EQ(form.Memo1.Text, readBytes(form.resultFile));  // the report of the Count run

    // An empty option line takes the settings file's corner mode (0).
    pressCount(form, "");
    EXPECT_EQ(form.cornerMode, 0);
    EXPECT_EQ(form.Left(), 253);
}

// ---------------------------------------------------------------------------
// File menu: Matrix, Optional, Preedit, Manage, Version

TEST_F(CommandsTest, MatrixChecksThePickBoxOrTheDrawMovedOn) {
    TForm1& form = open();
    // With an empty pick box Matrix uses the draw moved on, but it leaves the box empty for the
    // user.
    form.Edit1.Text = "";
    form.Matrix1.UserClick();
    EXPECT_EQ(form.pickLine, MOVED_PICK);
    EXPECT_EQ(form.linePictureCount, 3);
    // Line pictures step 125 apart across the page: 9, 134, 259.
    EXPECT_EQ(form.Image[41].Left(), 9);    // 1-2-3
    EXPECT_EQ(form.Image[46].Left(), 134);  // 2-8
    EXPECT_EQ(form.Image[47].Left(), 259);  // 1-9
    EXPECT_EQ(form.Image[47].Top(), 125);
    EXPECT_EQ(form.Caption, "dorv : " + MOVED_PICK + "1-2-3, 2-8, 1-9/");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);
    EXPECT_TRUE(form.cardFrame->Visible);
    // 502 is the Standard page width (518 - 16); the frame sits 58 left of its middle, at 193.
    EXPECT_EQ(form.cardFrame->Left(), 502 / 2 - 58);
    EXPECT_EQ(form.Edit1.Text, "");  // left as typed

    // 22 bytes are replaced by the moved draw; 23 are taken as typed.
    form.Edit1.Text = "1 6 11 16 21 26 31 36 ";
    form.Matrix1.UserClick();
    EXPECT_EQ(form.pickLine, MOVED_PICK);
    // 23 bytes with two-digit numbers are taken as typed, and all eight numbers make line
    // pictures.
    form.Edit1.Text = "01 06 11 16 21 26 31 36";
    form.Matrix1.UserClick();
    EXPECT_EQ(form.pickLine, "01 06 11 16 21 26 31 36");
    EXPECT_EQ(form.linePictureCount, 8);
}

TEST_F(CommandsTest, MatrixInTheNarrowWindowLeavesTheCardFrameHidden) {
    TForm1& form = open();
    // A 263-wide window leaves a 247-wide page, below the card frame's threshold; the balls on the
    // right are still placed and shown.
    form.Narrow1.UserClick();  // page width 247
    form.Matrix1.UserClick();
    EXPECT_FALSE(form.cardFrame->Visible);
    EXPECT_EQ(form.rightBalls[1]->Left(), 247 - 114);
    EXPECT_TRUE(form.rightBalls[1]->Visible);
}

TEST_F(CommandsTest, MatrixTwiceShowsOnlyTheSecondPicksBalls) {
    TForm1& form = open();
    // This pick yields no line pictures, so the caption stays bare. The second pick must then show
    // only its own balls, with none kept from the first.
    form.Edit1.Text = "05 10 15 /20 25 /30 35 40 //";
    form.Matrix1.UserClick();
    EXPECT_EQ(form.linePictureCount, 0);
    EXPECT_EQ(form.Caption, "dorv");
    form.Edit1.Text = "01 06 11 /16 21 /26 31 36 //";
    form.Matrix1.UserClick();
    std::vector<bool> expected(41, false);
    // Index 0 is expected shown as well, together with the eight numbers of the pick.
    for (int n : {0, 1, 6, 11, 16, 21, 26, 31, 36}) expected[static_cast<std::size_t>(n)] = true;
    EXPECT_EQ(shownBalls(form.rightBalls), expected);
}

TEST_F(CommandsTest, TheTabsSetTheCaptionByTheLinePictures) {
    TForm1& form = open();
    const std::string matrixCaption = "dorv : " + MOVED_PICK + "1-2-3, 2-8, 1-9/";
    // The caption is rebuilt on each tab change from the line pictures current at that moment, so
    // coming back to Matrix restores the same caption.
    form.PageControl1.UserSelectPage(1);  // Matrix
    EXPECT_EQ(form.Caption, matrixCaption);
    form.PageControl1.UserSelectPage(2);  // CSV
    EXPECT_EQ(form.Caption, "dorv");
    form.PageControl1.UserSelectPage(1);
    EXPECT_EQ(form.Caption, matrixCaption);

    form.Edit1.Text = "\x82\x4f\x82\x50 full-width digits only";  // ０１
    // A Matrix run whose pick gives no line pictures leaves the Matrix caption bare even after a
    // round trip through the tabs.
    form.Matrix1.UserClick();
    form.PageControl1.UserSelectPage(0);
    form.PageControl1.UserSelectPage(1);
    EXPECT_EQ(form.Caption, "dorv");
}

TEST_F(CommandsTest, PreeditShowsItsBoardTextOnlyInTheStatusBar) {
    TForm1& form = open();
    // Preedit names its output only in the status bar; the memo keeps ">>" and the CSV page is
    // shown.
    form.Preedit1.UserClick();
    ASSERT_FALSE(form.resultFile.empty());
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
    EXPECT_EQ(form.Memo1.Text, ">>");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet3);
}

TEST_F(CommandsTest, ARunFromTheWindowWaitsForTheRunThatHoldsTheFolder) {
    TForm1& form = open();
    const std::size_t before = platform::listMatchingFiles("who*-*.txt").size();
    // Another run holds the folder (a lock of its own, as another process's).
    auto other = std::make_unique<platform::FolderLock>("other");
    std::atomic<bool> done{false};
    // The click runs on its own thread because it blocks until the folder is free; on the test
    // thread it would never return.
    std::thread user([&] {
        form.Preedit1.UserClick();
        done = true;
    });
    // 300 ms with no return and no new who*-*.txt file shows the run waited rather than failed or
    // wrote.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done);
    EXPECT_EQ(platform::listMatchingFiles("who*-*.txt").size(), before);
    // Releasing the lock lets the waiting run finish; join comes only after this, or it would wait
    // forever.
    other.reset();
    user.join();
    EXPECT_GT(platform::listMatchingFiles("who*-*.txt").size(), before);
}

TEST_F(CommandsTest, ManageShowsTheWindowsFlagsAndVersionItsNumber) {
    TForm1& form = open();
    form.freeAsStars = true;
    form.tripletPass = true;
    std::vector<bool> boxes;
    std::string version;
    // One script serves both dialogs: it checks which one is modal, reads it and closes it.
    peer->script = [&] {
        if (OKBottomDlg->Modal()) {
            for (vcl::TCheckBox* box :
                 {&OKBottomDlg->CheckBox1, &OKBottomDlg->CheckBox2, &OKBottomDlg->CheckBox3,
                  &OKBottomDlg->CheckBox4, &OKBottomDlg->CheckBox5})
                boxes.push_back(box->Checked);
            OKBottomDlg->Close();
        }
        if (OKHelpRightDlg->Modal()) {
            version = OKHelpRightDlg->Label3.Caption;
            OKHelpRightDlg->Close();
        }
    };
    form.Manage1.UserClick();
    // Cell-5, Date, Preedit, Matrix, Overwrite; preedit is on by default.
    EXPECT_EQ(boxes, (std::vector<bool>{true, false, true, true, false}));
    // The Version dialog's label carries the version number, read while the dialog is shown.
    form.Version1.UserClick();
    EXPECT_EQ(version, "Version 1.03");
}

TEST_F(CommandsTest, ASaveInTheManageDialogReachesTheWindowAtTheNextTick) {
    TForm1& form = open();
    // The status bar is set to something else first, so its change to the settings file name
    // proves the tick read the saved file.
    form.showFileName("other");
    peer->script = [&] {
        OKBottomDlg->CheckBox5.UserClick();  // Overwrite
        OKBottomDlg->OKBtn.UserClick();      // Save
    };
    form.Manage1.UserClick();
    // The Save goes to the settings file only; the window takes the new overwrite value at the
    // next tick.
    EXPECT_FALSE(form.overwrite);  // the dialog writes only the file
    peer->advance(260);
    EXPECT_TRUE(form.overwrite);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.manageFile);
}

// ---------------------------------------------------------------------------
// Keys and the status bar

TEST_F(CommandsTest, SpaceLoadsTheOptionLinesUnlessReleasedInAText) {
    // Two option lines, so each load adds two entries to the eight in the box.
    testsupport::writeLines("optional.txt", {"dorv -c3 -t", "dorv -q"});
    TForm1& form = open();
    form.Triplet1.UserClick();  // the page of the three texts
    struct Case {
        vcl::TWinControl* focused;
        std::size_t items;
    };
    // A focused box, pick box or memo takes Space as text and loads nothing. No focus or the
    // button loads: 8 becomes 10, then 12.
    const Case cases[] = {{&form.ComboBox1, 8},
                          {&form.Edit1, 8},
                          {&form.Memo1, 8},
                          {nullptr, 10},
                          {&form.BitBtn1, 12}};
    for (const Case& c : cases) {
        form.ActiveControl = c.focused;
        form.UserKeyDown(vcl::VK_SPACE, 0);
        form.UserKeyUp(vcl::VK_SPACE, 0);
        EXPECT_EQ(form.ComboBox1.Items.size(), c.items) << (c.focused ? c.focused->Name : "none");
    }
    // After a load the box shows the file's last line, and the status bar names the option file.
    EXPECT_EQ(form.ComboBox1.Text, "dorv -q");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "optional.txt");

    // The menu item loads whatever has the focus.
    form.ActiveControl = &form.ComboBox1;
    // The menu item loads even when the box has the focus, which Space would not: 12 becomes 14.
    form.Optional1.UserClick();
    EXPECT_EQ(form.ComboBox1.Items.size(), 14u);
}

TEST_F(CommandsTest, WithoutOptionFileSpaceLeavesE46AndTheBox) {
    // No optional.txt is written in this test, and a key release alone tries the load. It fails
    // with e46 and leaves the box's eight entries.
    TForm1& form = open();
    form.ActiveControl = nullptr;
    form.UserKeyUp(vcl::VK_SPACE, 0);
    EXPECT_EQ(form.ComboBox1.Items.size(), 8u);
    EXPECT_EQ(readBytes("error.txt"), "e46: oc.optional[0] == EMPTY\r\n");
}

// The focus leaves the memo with its page, whichever way the page changes.
TEST_F(CommandsTest, SpaceAfterThePageLeftTheMemoLoadsTheOptionLines) {
    TForm1& form = open();
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"CSV tab", [&] { form.PageControl1.UserSelectPage(form.TabSheet3.PageIndex()); }},
        {"Window/CSV", [&] { form.CSV1.UserClick(); }},
        {"Window/Matrix", [&] { form.Matrix2.UserClick(); }},
        {"F7", [&] { form.UserKeyDown(vcl::VK_F7, 0); }},
    };
    // Each round puts the focus back in the memo and checks a blank there loads nothing (no error
    // file), before changing the page and pressing Space again.
    for (const Case& c : cases) {
        form.Triplet1.UserClick();
        form.Memo1.SetFocus();
        form.Memo1.UserEdit("a b ");
        std::filesystem::remove("error.txt");
        form.UserKeyUp(vcl::VK_SPACE, 0);  // a blank typed into the memo
        // Without optional.txt, only a load writes error.txt, so its absence shows the Space
        // stayed text in the memo.
        EXPECT_FALSE(std::filesystem::exists("error.txt")) << c.change;
        c.make();
        form.UserKeyUp(vcl::VK_SPACE, 0);
        EXPECT_EQ(form.ActiveControl, &form.PageControl1) << c.change;
        EXPECT_EQ(readBytes("error.txt"), "e46: oc.optional[0] == EMPTY\r\n") << c.change;
    }

    // With the option file back, the same page change ends in a real load: two entries added and
    // the last line in the box.
    testsupport::writeLines("optional.txt", {"dorv -c3 -t", "dorv -q"});
    form.Triplet1.UserClick();
    form.Memo1.SetFocus();
    form.CSV1.UserClick();
    form.UserKeyUp(vcl::VK_SPACE, 0);
    EXPECT_EQ(form.ComboBox1.Items.size(), 10u);
    EXPECT_EQ(form.ComboBox1.Text, "dorv -q");
}

TEST_F(CommandsTest, F12AndTheStatusBarPutTheFileNameIntoTheMemo) {
    TForm1& form = open();
    // Shift+F12 on release, and a status bar click from the CSV page, both put the shown file name
    // into the memo and switch to the Triplet page.
    form.showFileName("who12-34-56.txt");
    form.UserKeyUp(vcl::VK_F12, vcl::ssShift);
    EXPECT_EQ(form.Memo1.Text, "who12-34-56.txt");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);

    form.Memo1.Text = "other";
    form.CSV1.UserClick();
    form.StatusBar1.UserClick();
    EXPECT_EQ(form.Memo1.Text, "who12-34-56.txt");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
}

TEST_F(CommandsTest, CtrlZeroSelectsTheFileNameAndCtrlASelectsAll) {
    TForm1& form = open();
    form.showFileName("who1-2.txt");
    form.Memo1.Text = "who1-2.txt and more";
    form.Triplet1.UserClick();
    form.Memo1.SetFocus();
    struct Case {
        vcl::Word key;
        vcl::TShiftState shift;
        int selStart, selLength;
    };
    // Ctrl+0 selects the file name at the start of the memo, the 10 bytes of "who1-2.txt";
    // Ctrl+Shift+A selects all 19. Every other key leaves the 3, 1 selection.
    const Case cases[] = {
        {'0', vcl::ssCtrl, 0, 10},
        {'A', vcl::ssCtrl | vcl::ssShift, 0, 19},
        {'0', 0, 3, 1},                        // no Ctrl: nothing here
        {vcl::VK_NUMPAD0, vcl::ssCtrl, 3, 1},  // the keypad's 0: nothing
        {'B', vcl::ssCtrl, 3, 1},
    };
    for (const Case& c : cases) {
        form.Memo1.UserSelect(3, 1);
        form.UserKeyDown(c.key, c.shift);
        EXPECT_EQ(form.Memo1.SelStart, c.selStart) << c.key;
        EXPECT_EQ(form.Memo1.SelLength, c.selLength) << c.key;
    }
    // With no file name shown, Ctrl+0 selects nothing.
    form.showFileName("");
    form.UserKeyDown('0', vcl::ssCtrl);
    EXPECT_EQ(form.Memo1.SelLength, 0);
}

// ---------------------------------------------------------------------------
// Timer

TEST_F(CommandsTest, ATickCopiesTheChangedRecordAndNothingElse) {
    TForm1& form = open();
    const int left = form.Left();
    DORV_CODE& s = SharedSettings;
    // Every flag the other way round from the defaults, every number and text new.
    s.freeAsStars = s.csvGeometryBox = s.csvRun = s.keepDateLines = s.twoLineWho = true;
    s.preedit = false;
    s.quitBeforeFinding = s.tripletPass = s.overwrite = true;
    s.keepDrawLine = s.serialNames = false;
    s.csvHeight = 11;
    s.csvWidth = 12;
    s.csvLeft = 13;
    s.csvTop = 14;
    s.countMode = 6;
    s.csvRows = 7;
    s.cornerMode = 3;
    s.whoFile = "a.txt";
    s.manageFile = "/m/manage.txt";
    s.excludeFile = "x.txt";
    s.pickLine = "pick";
    s.drawLine = "draw";
    s.resultFile = "r.csv";
    s.csvNameToMemo = true;
    s.changed = true;
    peer->advance(260);

    // The tick clears changed after the copy, so the same record is not copied twice.
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(
        (std::vector<bool>{form.freeAsStars, form.csvGeometryBox, form.csvRun, form.keepDateLines,
                           form.twoLineWho, form.preedit, form.quitBeforeFinding, form.tripletPass,
                           form.overwrite, form.keepDrawLine, form.serialNames}),
        (std::vector<bool>{true, true, true, true, true, false, true, true, true, false, false}));
    EXPECT_EQ((std::vector<int>{form.csvHeight, form.csvWidth, form.csvLeft, form.csvTop,
                                form.countMode, form.csvRows, form.cornerMode}),
              (std::vector<int>{11, 12, 13, 14, 6, 7, 3}));
    EXPECT_EQ(
        (std::vector<std::string>{form.whoFile, form.manageFile, form.excludeFile, form.pickLine,
                                  form.drawLine, form.resultFile}),
        (std::vector<std::string>{"a.txt", "/m/manage.txt", "x.txt", "pick", "draw", "r.csv"}));
    // cornerMode 3 reaches the window's field without moving the window.
    EXPECT_EQ(form.Left(), left);  // not re-placed by the new corner mode
    EXPECT_TRUE(s.csvNameToMemo);  // not the window's

    // Without `changed` a tick copies nothing.
    s.countMode = 1;
    peer->advance(260);
    EXPECT_EQ(form.countMode, 6);
}

TEST_F(CommandsTest, ACopyThatTurnsTheCursorOnShowsItInTheSameTick) {
    TForm1& form = open();
    // A fixed cursor position. The first tick shows only " " because showCursor is off; once the
    // copied record turns it on, the same tick writes the position.
    platform::setFixedCursor(-5, 300);
    peer->advance(260);
    EXPECT_EQ(form.StatusBar1.Panels[1].Text, " ");
    SharedSettings.showCursor = true;
    SharedSettings.changed = true;
    peer->advance(260);
    EXPECT_EQ(form.StatusBar1.Panels[1].Text, "-5 : 300 ( outside ) ");
}

TEST_F(CommandsTest, AChangedSettingsFileIsReadIntoTheWindowOnly) {
    TForm1& form = open();
    // The rewritten settings file gives count mode 5 and corner mode 4. They reach the window
    // only: SharedSettings keeps 2 and is not marked changed.
    testsupport::writeManage({{3, "5"}, {13, "4"}});
    touchManage(1);
    peer->advance(260);
    EXPECT_EQ(form.countMode, 5);
    EXPECT_EQ(form.cornerMode, 4);
    EXPECT_EQ(form.Left(), 253);  // not re-placed
    EXPECT_EQ(SharedSettings.countMode, 2);
    EXPECT_FALSE(SharedSettings.changed);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.manageFile);
    EXPECT_EQ(form.statusFileName, form.manageFile);

    // Two saves within one second are two changes.
    form.showFileName("other");
    // A millisecond is enough: a write time that moved by any amount counts as a change.
    testsupport::writeManage({{3, "6"}});
    namespace fs = std::filesystem;
    fs::last_write_time("manage.txt",
                        fs::last_write_time("manage.txt") + std::chrono::milliseconds(1));
    peer->advance(260);
    EXPECT_EQ(form.countMode, 6);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.manageFile);

    // An unchanged file is not read again.
    form.showFileName("other");
    // Two ticks with the file untouched read nothing, so the status bar keeps "other".
    peer->advance(520);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "other");
}

TEST_F(CommandsTest, ADeletedOrReplacedSettingsFileCountsAsAChangeAndKeepsTheSettings) {
    TForm1& form = open();
    // A vanished settings file is a change. The read fails with e36 into errorText only, never
    // into error.txt, and the window keeps its count mode.
    const std::string e36 = "e36: ifstream in( " + form.manageFile + " )";
    std::filesystem::remove("manage.txt");
    peer->advance(260);
    EXPECT_EQ(form.errorText, e36);
    EXPECT_FALSE(platform::fileExists("error.txt"));
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.manageFile);
    EXPECT_EQ(form.countMode, 2);

    // A folder in its place is no file either: no change from a missing one.
    std::filesystem::create_directory("manage.txt");
    form.showFileName("other");
    peer->advance(260);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "other");

    std::filesystem::remove("manage.txt");
    // A real file in its place again is read at the next tick.
    testsupport::writeManage({{3, "4"}});
    peer->advance(260);
    EXPECT_EQ(form.countMode, 4);
}

TEST_F(CommandsTest, ATickDuringTheModalCsvDialogCopiesTheSettings) {
    // The settings file holds count mode 3 before the forms open. The window is then set to 7, so
    // the tick inside the dialog can only bring 3 back through its own read.
    testsupport::writeManage({{3, "3"}});
    TForm1& form = open();
    SharedSettings.changed = false;
    form.countMode = 7;
    int countModeInDialog = 0;
    std::string resultInDialog = "unset";
    peer->script = [&] {
        // The tick runs while the CSV dialog is modal, as the main window's timer would while the
        // dialog is shown.
        peer->advance(260);  // the main window's tick, the dialog shown
        countModeInDialog = form.countMode;
        resultInDialog = form.resultFile;
        // Clicking Label1 closes the dialog and asks for the table name in the memo; csvNameToMemo
        // is cleared again once that is done.
        OKBottomDlg1->Label1.UserClick();  // closes the dialog, the name to the memo
    };
    form.CSV2.UserClick();
    // The dialog's reading of the settings file reached the window while it
    // was shown, with the table the dialog held before (none).
    EXPECT_EQ(countModeInDialog, 3);
    EXPECT_EQ(resultInDialog, "");
    // Afterwards the window names the table this run wrote, and so does the memo.
    ASSERT_NE(form.resultFile, "");
    EXPECT_EQ(form.resultFile.substr(form.resultFile.size() - 4), ".csv");
    EXPECT_EQ(form.Memo1.Text, form.resultFile);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
    EXPECT_FALSE(SharedSettings.csvNameToMemo);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet3);
}

// ---------------------------------------------------------------------------
// Resize and header

TEST_F(CommandsTest, TheFirstResizeOfATwoLineBoardOnlyClearsItsFlag) {
    // Starting with a two-line board opens on the Matrix page. The first resize only clears the
    // flag, in both places, and keeps the caption and the 8 line pictures.
    SharedSettings.twoLineWho = true;
    TForm1& form = open();
    ASSERT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);
    const std::string caption = form.Caption;
    form.UserResize(600, 339);
    EXPECT_FALSE(form.twoLineWho);
    EXPECT_FALSE(SharedSettings.twoLineWho);
    EXPECT_EQ(form.Caption, caption);
    EXPECT_EQ(form.linePictureCount, 8);

    // The second resize redraws as usual: no line pictures, a bare caption and no right card.
    form.UserResize(620, 339);
    EXPECT_EQ(form.linePictureCount, 0);
    EXPECT_EQ(form.Caption, "dorv");
    EXPECT_FALSE(form.rightCardShown);
}

TEST_F(CommandsTest, TheCardFrameShowsFromAPageWidthOf348) {
    TForm1& form = open();
    // The page is 16 narrower than the window; the frame shows from a 348-wide page, at 348 / 2 -
    // 58 = 116.
    form.UserResize(347 + 16, 339);  // page width 347
    EXPECT_FALSE(form.cardFrame->Visible);
    form.UserResize(348 + 16, 339);
    EXPECT_TRUE(form.cardFrame->Visible);
    EXPECT_EQ(form.cardFrame->Left(), 116);
    EXPECT_EQ(form.cardFrame->Top(), 0);
}

TEST_F(CommandsTest, AHeaderDragWinsOverResizesUntilTheSettingsFileChanges) {
    TForm1& form = open();
    // A dragged section sets the grid column one narrower: 100 gives 99.
    form.HeaderControl1.UserResizeSection(6, 100);
    EXPECT_TRUE(form.sectionsResized);
    EXPECT_EQ(form.StringGrid1.ColWidths[6], 99);

    // While sectionsResized holds, a resize keeps the dragged width and the other sections, such
    // as section 1 at 58.
    form.UserResize(700, 339);
    EXPECT_EQ(form.HeaderControl1.Sections[6].Width, 100);
    EXPECT_EQ(form.HeaderControl1.Sections[1].Width, 58);

    // A newer settings file clears the drag flag at the tick, but the widths change only at the
    // next resize.
    touchManage(1);
    peer->advance(260);
    EXPECT_FALSE(form.sectionsResized);
    EXPECT_EQ(form.HeaderControl1.Sections[6].Width, 100);  // the clearing alone changes nothing
    form.UserResize(770, 339);                              // page width 754
    std::vector<int> widths, columns;
    for (int i = 0; i < 7; ++i) {
        widths.push_back(form.HeaderControl1.Sections[i].Width);
        columns.push_back(form.StringGrid1.ColWidths[static_cast<std::size_t>(i)]);
    }
    // Relaid across a 754-wide page: the sections add up to 754, and each grid column is one
    // narrower than its section.
    EXPECT_EQ(widths, (std::vector<int>{41, 158, 43, 158, 86, 75, 193}));
    EXPECT_EQ(columns, (std::vector<int>{40, 157, 42, 157, 85, 74, 192}));
}

}  // namespace
