/*
 * Tests the CSV dialog in a temporary folder, with SharedSettings reset around each test and
 * openDocument replaced by a recorder. Settings files are written whole from manageDefaults with
 * chosen lines changed, each with a last-write time of its own so the timer sees every write.
 * Direct calls test arrangeControls, readManageFile and loadCsvTable one at a time, while
 * HeadlessPeer moves time so that timer ticks, user input and modal showings run without a real
 * window.
 */
#include "gui/dorv_csv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "board/settings.h"
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/headless_peer.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

// The 18 settings lines with some of them replaced.
std::string settingsText(std::initializer_list<std::pair<int, std::string>> changes) {
    // Lines count from 1; changes apply in order, so a later change to the same line wins.
    ManageLines lines = manageDefaults();
    for (const auto& [k, text] : changes) lines.line(k) = text;
    std::string text;
    // All 18 lines, each ended with \n, then passed through crlf.
    for (int k = 1; k <= 18; ++k) text += lines.line(k) + "\n";
    return crlf(text);
}

// Writes the settings file with a last-write time of its own, so that the
// timer sees a change even within the file system's time resolution.
void writeSettings(const std::string& text) {
    // step grows with every call, so each write gets a time one second later than the one before.
    static int step = 0;
    writeBytes("manage.txt", text);
    std::filesystem::last_write_time(
        "manage.txt", std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++step));
}

class CsvDialogTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        // Reset before the dialog is built, since the constructor copies manageFile from
        // SharedSettings.
        SharedSettings = DORV_CODE{};
        SharedSettings.manageFile = dir_.path() + "/manage.txt";
        SharedSettings.csvRows = 5000;
        dialog = std::make_unique<TOKBottomDlg1>();
        // Records each call as file|parameters, so a help click yields "dorv.pdf|".
        dialog->openDocument = [this](const std::string& file, const std::string& parameters) {
            opened.push_back(file + "|" + parameters);
            return true;
        };
    }
    void TearDown() override {
        // Screen, application and settings globals are reset so no test leaks state into the next.
        testsupport::TempDirTest::TearDown();
        dialog.reset();
        vcl::Application.Reset();
        vcl::Screen = vcl::TScreen{};
        SharedSettings = DORV_CODE{};
    }

    std::string path() const { return dir_.path() + "/manage.txt"; }

    // Only the rows the grid stores are read, so an emptied grid gives an empty vector.
    std::vector<std::string> column(int col) const {
        std::vector<std::string> cells;
        for (int r = 0; r < dialog->StringGrid1.StoredRows(); ++r)
            cells.push_back(dialog->StringGrid1.Cells(col, r));
        return cells;
    }

    std::vector<int> sectionWidths() const {
        std::vector<int> widths;
        for (int k = 0; k < 7; ++k) widths.push_back(dialog->HeaderControl1.Sections[k].Width);
        return widths;
    }

    std::unique_ptr<TOKBottomDlg1> dialog;
    std::vector<std::string> opened;
};

TEST_F(CsvDialogTest, CreatedHiddenAsDesigned) {
    TOKBottomDlg1& d = *dialog;
    EXPECT_FALSE(d.Visible);
    EXPECT_EQ(d.Caption, "CSV");
    EXPECT_EQ(d.HelpContext, 107);
    EXPECT_EQ(d.Left(), 20);
    EXPECT_EQ(d.Top(), 20);
    EXPECT_EQ(d.Width(), 800);
    EXPECT_EQ(d.Height(), 600);
    // The 800 x 600 outer size leaves a client area of 792 x 573.
    EXPECT_EQ(d.ClientWidth(), 792);
    EXPECT_EQ(d.ClientHeight(), 573);
    EXPECT_EQ(d.manageFile, path());

    EXPECT_EQ(d.HeaderControl1.Height(), 17);
    // The first six sections keep their design widths; the last takes the rest, 792 - 561 = 231.
    EXPECT_EQ(sectionWidths(), (std::vector<int>{41, 158, 43, 158, 86, 75, 231}));
    EXPECT_EQ(d.HeaderControl1.Sections[1].Text, "Bingo-5");
    EXPECT_EQ(d.HeaderControl1.Sections[5].Text, "Res-number");
    EXPECT_EQ(d.StringGrid1.ColWidths, (std::vector<int>{40, 157, 42, 157, 85, 74, 230}));
    EXPECT_EQ(d.StringGrid1.RowCount(), 5000);
    EXPECT_EQ(d.StringGrid1.FixedRows, 0);
    EXPECT_EQ(d.StringGrid1.FixedCols, 0);
    EXPECT_EQ(d.StringGrid1.DefaultRowHeight(), 17);
    EXPECT_EQ(d.StringGrid1.Top(), 17);
    EXPECT_EQ(d.Label1.Top(), 555);
    EXPECT_EQ(d.Label1.Caption, "who8765-43-21.csv");
    EXPECT_EQ(d.OKBtn.Caption, "Help");
    EXPECT_EQ(d.CancelBtn.Caption, "Close");
    EXPECT_EQ(d.CancelBtn.Left(), 79);
    EXPECT_EQ(d.CheckBox1.Caption, "manage.txt");
    EXPECT_TRUE(d.CheckBox1.Checked);
    EXPECT_FALSE(d.Bevel1.Visible);
    EXPECT_EQ(d.DefaultButton(), &d.OKBtn);
    EXPECT_EQ(d.CancelButton(), &d.CancelBtn);
    EXPECT_EQ(d.Timer1.Interval(), 340);
    EXPECT_TRUE(d.Timer1.Enabled());
    EXPECT_FALSE(d.settings.csvGeometryBox);
}

TEST_F(CsvDialogTest, LayoutPassPutsTheControlsAboveTheLabel) {
    TOKBottomDlg1& d = *dialog;
    // Before the first reading the check box is hidden and no bounds are set.
    d.SetBounds(100, 50, 608, 327);
    d.arrangeControls("other.txt", 40);
    EXPECT_FALSE(d.CheckBox1.Visible);
    EXPECT_EQ(d.Left(), 100);
    EXPECT_EQ(d.manageFile, "other.txt");
    EXPECT_EQ(d.StringGrid1.RowCount(), 40);
    // Client height 300 minus the label's height of 18.
    const int t = 300 - 18;
    EXPECT_EQ(d.Label1.Top(), t);
    EXPECT_EQ(d.OKBtn.Top(), t - 33);
    EXPECT_EQ(d.CancelBtn.Top(), t - 33);
    EXPECT_EQ(d.CheckBox1.Top(), t - 33);
    EXPECT_EQ(d.StringGrid1.Width(), 600);
    // 282 - 17 - 40 = 225: from under the header to 40 pixels above the label.
    EXPECT_EQ(d.StringGrid1.Height(), t - 57);
    // 600 in all: the last section stays at 41 and the second shrinks to 156.
    EXPECT_EQ(sectionWidths(), (std::vector<int>{41, 156, 43, 158, 86, 75, 41}));

    // Below 602 the name stays at 41 while the card section shrinks down to 56, then the date
    // section shrinks; above 602 the name takes the surplus, so 603 gives 42.
    struct Case {
        int clientWidth;
        int date, card, name;
    } cases[] = {
        {468, 126, 56, 41},  {500, 158, 56, 41},  {501, 158, 57, 41},
        {602, 158, 158, 41}, {603, 158, 158, 42},
    };
    for (const Case& c : cases) {
        d.SetClientWidth(c.clientWidth);
        d.arrangeControls(path(), 5000);
        EXPECT_EQ(sectionWidths()[3], c.date) << c.clientWidth;
        EXPECT_EQ(sectionWidths()[1], c.card) << c.clientWidth;
        EXPECT_EQ(sectionWidths()[6], c.name) << c.clientWidth;
        // Grid column 6 follows the header, one pixel narrower.
        EXPECT_EQ(d.StringGrid1.ColWidths[6], c.name - 1);
    }
}

TEST_F(CsvDialogTest, BoundsFromTheSettingsStayOnTheScreen) {
    TOKBottomDlg1& d = *dialog;
    struct Case {
        std::string left, top, width, height;
        int wantLeft, wantTop, wantWidth, wantHeight;
    } cases[] = {
        {"30", "40", "700", "500", 30, 40, 700, 500},
        {"-300", "99999", "100000", "-5", 0, 768 - 190, 1024, 190},
        {"900", "700", "10", "x", 1024 - 340, 768 - 190, 340, 190},
        {"2147483647", "-2147483648", "2147483647", "2147483647", 0, 0, 1024, 768},
    };
    for (const Case& c : cases) {
        writeSettings(
            settingsText({{14, c.left}, {15, c.top}, {16, c.width}, {17, c.height}, {8, "3"}}));
        // The reading shows the check box, still ticked from creation, so the pass applies the
        // bounds.
        ASSERT_TRUE(d.readManageFile());
        d.arrangeControls(path(), 3);
        EXPECT_TRUE(d.CheckBox1.Visible);
        EXPECT_EQ(d.Left(), c.wantLeft) << c.left;
        EXPECT_EQ(d.Top(), c.wantTop) << c.top;
        EXPECT_EQ(d.Width(), c.wantWidth) << c.width;
        EXPECT_EQ(d.Height(), c.wantHeight) << c.height;
        // Even at the 190-pixel minimum height the grid keeps at least one 17-pixel row.
        EXPECT_GE(d.StringGrid1.Height(), 17);
    }

    // Unticked, the dialog stays where the user puts it; ticked, a move is undone.
    d.CheckBox1.UserClick();
    d.UserMove(5, 6);
    d.arrangeControls(path(), 3);
    EXPECT_EQ(d.Left(), 5);
    d.CheckBox1.UserClick();
    d.arrangeControls(path(), 3);
    EXPECT_EQ(d.Left(), 0);

    // Line 18 "0": the box is hidden and the bounds are no longer set.
    writeSettings(settingsText({{18, "0"}}));
    ASSERT_TRUE(d.readManageFile());
    d.UserMove(5, 6);
    d.arrangeControls(path(), 3);
    EXPECT_FALSE(d.CheckBox1.Visible);
    EXPECT_EQ(d.Left(), 5);
}

TEST_F(CsvDialogTest, GridRowsStayWithinTheirLimits) {
    // Limits outside 1 to MAX_CSV_ROWS are clamped for the grid, the int32 maximum included.
    struct Case {
        std::int32_t rows;
        int gridRows;
    } cases[] = {
        {5000, 5000}, {0, 1}, {-7, 1}, {2147483647, MAX_CSV_ROWS}, {MAX_CSV_ROWS, MAX_CSV_ROWS}};
    for (const Case& c : cases) {
        dialog->arrangeControls(path(), c.rows);
        EXPECT_EQ(dialog->StringGrid1.RowCount(), c.gridRows) << c.rows;
    }
}

TEST_F(CsvDialogTest, LoadsTheGreatestRowsIntoAnEmptiedGrid) {
    TOKBottomDlg1& d = *dialog;
    // The second and fifth lines are duplicates, the third is empty, the fourth short, and one
    // quoted cell holds a comma.
    writeBytes("long.csv",
               "1,a,,d1,ID:1,   1,n1,\r\n"
               "3,b,ALL QP,d3,ID:3,   3,\"x,y\",\r\n"
               "\r\n"
               "2,c,,d2\r\n"
               "3,b,ALL QP,d3,ID:3,   3,\"x,y\",\r\n");
    // Sets the row limit of 4 that loadCsvTable reads from settings.
    d.arrangeControls(path(), 4);
    ASSERT_TRUE(d.loadCsvTable("long.csv"));
    // Greatest first cell first, duplicates kept, the empty line skipped; the short row's missing
    // cells are empty and the quoted cell loses its quotes.
    EXPECT_EQ(column(0), (std::vector<std::string>{"3", "3", "2", "1"}));
    EXPECT_EQ(column(6), (std::vector<std::string>{"x,y", "x,y", "", "n1"}));
    EXPECT_EQ(d.Label1.Caption, "long.csv");
    EXPECT_EQ(d.resultFile, "long.csv");

    // A shorter table leaves no row of the longer one behind.
    writeBytes("short.csv", "2,s,,d,ID:s,   9,m,\r\n");
    ASSERT_TRUE(d.loadCsvTable("short.csv"));
    EXPECT_EQ(column(0), std::vector<std::string>{"2"});
    // Row 1 of the longer table was cleared.
    EXPECT_EQ(d.StringGrid1.Cells(1, 1), "");

    // A table that cannot be opened changes nothing shown.
    EXPECT_FALSE(d.loadCsvTable("missing.csv"));
    EXPECT_EQ(d.errorText, "e38: ifstream in( missing.csv )");
    EXPECT_EQ(readBytes("error.txt"), "e38: ifstream in( missing.csv )\r\n");
    EXPECT_EQ(column(0), std::vector<std::string>{"2"});
    EXPECT_EQ(d.Label1.Caption, "short.csv");
    EXPECT_EQ(d.resultFile, "short.csv");

    // A limit of 0 reads no rows, while the grid keeps its one-row minimum.
    d.arrangeControls(path(), 0);
    ASSERT_TRUE(d.loadCsvTable("long.csv"));
    EXPECT_TRUE(column(0).empty());
    EXPECT_EQ(d.StringGrid1.RowCount(), 1);
}

TEST_F(CsvDialogTest, ReadingTheSettingsPublishesThem) {
    TOKBottomDlg1& d = *dialog;
    // Set beforehand to show which fields the reading overwrites and which it leaves.
    SharedSettings.autoEditWho = true;
    SharedSettings.csvRun = true;
    SharedSettings.resultFile = "old.csv";
    writeSettings(settingsText({{1, "mine.txt"},
                                {3, "4"},
                                {4, "yes"},
                                {8, "77"},
                                {12, "0"},
                                {13, "3"},
                                {16, "640"},
                                {11, " 0"}}));
    ASSERT_TRUE(d.readManageFile());
    EXPECT_TRUE(SharedSettings.changed);
    EXPECT_FALSE(SharedSettings.csvRun);
    EXPECT_EQ(SharedSettings.whoFile, "mine.txt");
    EXPECT_EQ(SharedSettings.countMode, 4);
    EXPECT_TRUE(SharedSettings.freeAsStars);
    EXPECT_TRUE(SharedSettings.overwrite);
    EXPECT_EQ(SharedSettings.csvRows, 77);
    EXPECT_EQ(SharedSettings.cornerMode, 3);
    EXPECT_EQ(SharedSettings.csvWidth, 640);
    EXPECT_TRUE(SharedSettings.autoEditWho);  // line 12 is not taken over
    EXPECT_EQ(SharedSettings.manageFile, path());
    // Published as well: empty while no table has loaded, replacing old.csv.
    EXPECT_EQ(SharedSettings.resultFile, "");  // no table loaded yet

    writeBytes("t.csv", "1,a,\r\n");
    ASSERT_TRUE(d.loadCsvTable("t.csv"));
    // Reread after a load, so the published resultFile follows the table.
    ASSERT_TRUE(d.readManageFile());
    EXPECT_EQ(SharedSettings.resultFile, "t.csv");

    // A settings file that cannot be opened changes nothing.
    std::filesystem::remove("manage.txt");
    // Cleared first, so any publishing during the failed reading would show.
    SharedSettings.changed = false;
    EXPECT_FALSE(d.readManageFile());
    EXPECT_EQ(d.errorText, "e37: ifstream in( " + path() + " )");
    EXPECT_EQ(readBytes("error.txt"), d.errorText + "\r\n");
    EXPECT_FALSE(SharedSettings.changed);
    // settings keep the 77 of the earlier reading.
    EXPECT_EQ(d.settings.csvRows, 77);
}

TEST_F(CsvDialogTest, TimerFollowsTheSettingsFileShownOrNot) {
    // HeadlessPeer stands in for the window system: advance moves time and fires the 340 ms timer,
    // and script runs inside ShowModal.
    vcl::HeadlessPeer peer;
    TOKBottomDlg1& d = *dialog;
    writeSettings(settingsText({{3, "5"}}));
    peer.advance(340);  // hidden: the timer runs all the same
    EXPECT_EQ(SharedSettings.countMode, 5);
    EXPECT_TRUE(SharedSettings.changed);
    EXPECT_TRUE(d.CheckBox1.Visible);

    // The user's section widths hold through ticks until the file changes.
    d.HeaderControl1.UserResizeSection(6, 90);
    EXPECT_TRUE(d.headerResized);
    EXPECT_EQ(d.StringGrid1.ColWidths[6], 89);
    SharedSettings.changed = false;
    // Two more ticks with an unchanged file: no reading, and the user's width stays.
    peer.advance(680);
    EXPECT_FALSE(SharedSettings.changed);  // the same age: no reading
    EXPECT_EQ(d.HeaderControl1.Sections[6].Width, 90);

    // Deleted: one failed reading, the header back to its automatic widths.
    std::filesystem::remove("manage.txt");
    peer.advance(340);
    EXPECT_FALSE(d.headerResized);
    EXPECT_EQ(d.HeaderControl1.Sections[6].Width, 231);
    EXPECT_EQ(readBytes("error.txt"), "e37: ifstream in( " + path() + " )\r\n");
    std::filesystem::remove("error.txt");
    // Ten more ticks with the file still missing: the age no longer changes, so no new error file
    // appears.
    peer.advance(3400);
    EXPECT_FALSE(std::filesystem::exists("error.txt"));

    // Replaced by a folder: the same as missing.
    std::filesystem::create_directory("manage.txt");
    // A folder in the file's place must leave no error file either.
    peer.advance(340);
    EXPECT_FALSE(std::filesystem::exists("error.txt"));
    std::filesystem::remove("manage.txt");

    // During the modal showing a changed file is read and published, and
    // every tick clears csvRun.
    int steps = 0;
    // Each step advances 100 ms; by step 4, 400 ms have passed, enough for a tick to read the new
    // file and lay the dialog out at width 700.
    peer.script = [&] {
        ++steps;
        if (steps == 1) {
            writeSettings(settingsText({{3, "6"}, {16, "700"}}));
            SharedSettings.csvRun = true;
        }
        peer.advance(100);
        if (steps == 4) {
            EXPECT_EQ(SharedSettings.countMode, 6);
            EXPECT_FALSE(SharedSettings.csvRun);
            EXPECT_EQ(d.Width(), 700);
            // Escape presses the Cancel button, whose mrCancel ends the showing.
            d.UserKeyDown(vcl::VK_ESCAPE, 0);
        }
    };
    EXPECT_EQ(d.ShowModal(), vcl::mrCancel);
    EXPECT_TRUE(opened.empty());
}

TEST_F(CsvDialogTest, HelpLabelAndKeysEndTheShowing) {
    vcl::HeadlessPeer peer;
    TOKBottomDlg1& d = *dialog;
    // Enter presses the default Help button: the help opens and the showing ends with mrOk.
    peer.script = [&] { d.UserKeyDown(vcl::VK_RETURN, 0); };
    EXPECT_EQ(d.ShowModal(), vcl::mrOk);
    EXPECT_EQ(opened, std::vector<std::string>{"dorv.pdf|"});

    // Clicking the label closes the dialog with mrCancel and sets csvNameToMemo.
    peer.script = [&] { d.Label1.UserClick(); };
    EXPECT_EQ(d.ShowModal(), vcl::mrCancel);
    EXPECT_TRUE(SharedSettings.csvNameToMemo);
    EXPECT_FALSE(d.Visible);

    SharedSettings.csvNameToMemo = false;
    peer.script = [&] { d.CancelBtn.UserClick(); };
    EXPECT_EQ(d.ShowModal(), vcl::mrCancel);
    // Close ends the showing without setting the flag or opening the help.
    EXPECT_FALSE(SharedSettings.csvNameToMemo);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
