/*
 * Tests for the main window TForm1, each built through the vcl::Application singleton from a
 * SharedSettings record that the fixture fills before every open. The window reads the settings
 * file, the table, the option lines and text files from the temporary folder, where the tests
 * write them with crlf line ends; runs started from the window read a board file written by the
 * WindowRunTest fixture. The CSV-run test answers the modal dialog through a HeadlessPeer script.
 * TearDown resets the application, the global form pointers, the record and the fixed cursor.
 * Loops that open several windows call SetUp and Application.Reset themselves between rounds.
 */
#include "gui/dorv_main.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/manage_file.h"
#include "board/settings.h"
#include "gui/ball_pictures.h"
#include "gui/dorv_csv.h"
#include "passes/dorv_mask.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/headless_peer.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

// Shared draw line: the record's drawLine in every test, the first line of the board file in run
// tests, and the pick itself where a test needs all eight lines complete.
const std::string DRAW = "01 06 11 /16 21 /26 31 36 //";

// Position and visibility of one picture, compared as a whole so a single EXPECT_EQ checks all
// three; the defaulted operator== needs C++20.
struct Place {
    int left, top;
    bool visible;
    bool operator==(const Place&) const = default;
};

// Reads the picture's state at the moment of the call, so tests take it right after the layout
// step they check.
Place placeOf(const vcl::TImage* image) { return {image->Left(), image->Top(), image->Visible}; }

// Header section widths in order; the grid's columns are checked separately, since each is one
// less than its section.
std::vector<int> sectionWidths(const TForm1& form) {
    std::vector<int> widths;
    for (int i = 0; i < form.HeaderControl1.Sections.Count(); ++i)
        widths.push_back(form.HeaderControl1.Sections[i].Width);
    return widths;
}

// A batch run's SharedSettings over a working folder, and the window built on
// it through the application, as the program does.
class MainWindowTest : public testsupport::TempDirTest {
  protected:
    // Starts from a fresh record on every call, so the loops that call SetUp again also drop
    // whatever the previous round changed. The settings path is absolute in the temporary folder;
    // the other names stay relative. The 1024 x 768 screen gives the centred left of (1024 - 518)
    // / 2 = 253 seen throughout.
    void SetUp() override {
        SharedSettings = DORV_CODE{};
        SharedSettings.drawLine = DRAW;
        SharedSettings.pickLine = "01 06 11 /16 22 /27 31 36 //";
        SharedSettings.manageFile = platform::currentDirectory() + "/manage.txt";
        SharedSettings.whoFile = "who.txt";
        SharedSettings.excludeFile = "exclude.txt";
        SharedSettings.countMode = 2;
        SharedSettings.csvRows = 5000;
        SharedSettings.changed = true;
        vcl::Screen.Width = 1024;
        vcl::Screen.Height = 768;
    }
    // The application is reset before Form1 and OKBottomDlg1 are nulled, so the next CreateForm
    // starts from null globals. The fixed cursor is cleared because the cursor test sets it, and
    // the folder goes last, after the window.
    void TearDown() override {
        vcl::Application.Reset();
        Form1 = nullptr;
        OKBottomDlg1 = nullptr;
        SharedSettings = DORV_CODE{};
        platform::clearFixedCursor();
        TempDirTest::TearDown();
    }
    // CreateForm stores the new window in the global Form1; the first form created becomes the
    // main form, as the first test checks.
    TForm1& open() {
        vcl::Application.CreateForm(Form1);
        return *Form1;
    }
};

// ---------------------------------------------------------------------------
// Construction

TEST_F(MainWindowTest, OpensOnTheCsvPageWithTheDesignFigures) {
    // Both requests are set in the record before opening, so the test can check that the open
    // clears them in the record and does not copy them into the window.
    SharedSettings.csvRun = true;
    SharedSettings.quitBeforeFinding = true;
    TForm1& form = open();

    EXPECT_EQ(vcl::Application.MainForm(), &form);
    EXPECT_EQ(form.Caption, "dorv");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet3);
    EXPECT_EQ(form.Left(), 253);
    EXPECT_EQ(form.Top(), 215);
    EXPECT_EQ(form.Width(), 518);
    EXPECT_EQ(form.Height(), 339);
    // ClientWidth 510 is Width 518 less 8, and the page width 502 is the client width less 8 more.
    EXPECT_EQ(form.ClientWidth(), 510);
    EXPECT_EQ(form.pageWidth(), 502);
    // The record takes the window's place and size at open, which is why the corner and size
    // commands later check it too.
    EXPECT_EQ(SharedSettings.mainLeft, 253);
    EXPECT_EQ(SharedSettings.mainWidth, 518);
    EXPECT_TRUE(form.KeyPreview);
    EXPECT_EQ(form.Timer1.Interval(), 260);

    // The Triplet page's panel.
    EXPECT_EQ(form.Panel1.Height(), 30);
    // The combo ends where the button starts at 224, and the edit at 292 with width 210 ends at
    // 502, the page width.
    EXPECT_EQ(form.ComboBox1.Width(), 224);
    EXPECT_EQ(form.BitBtn1.Left(), 224);
    EXPECT_EQ(form.BitBtn1.Caption, "Count");
    EXPECT_EQ(form.Edit1.Left(), 292);
    EXPECT_EQ(form.Edit1.Width(), 210);
    EXPECT_EQ(form.Edit1.Text, DRAW);
    EXPECT_EQ(form.ComboBox1.DropDownCount, 36);

    // The header at w = 502, the grid under it.
    EXPECT_EQ(sectionWidths(form), (std::vector<int>{41, 58, 43, 158, 86, 75, 41}));
    // The seven widths sum to 502, so the header fills the page exactly. By the threshold test,
    // the date column caps from 501 on and the card column only from 603, hence these two flags.
    EXPECT_TRUE(form.headerWidths.dateCapped);
    EXPECT_FALSE(form.headerWidths.cardCapped);
    // Each grid column is its section width less one, for example 158 to 157.
    EXPECT_EQ(form.StringGrid1.ColWidths, (std::vector<int>{40, 57, 42, 157, 85, 74, 40}));
    EXPECT_EQ(form.HeaderControl1.Height(), 17);
    EXPECT_EQ(form.StringGrid1.Top(), 17);
    // 34 rows before any table; the sort test shows that a longer table also keeps 34.
    EXPECT_EQ(form.StringGrid1.RowCount(), 34);
    EXPECT_EQ(form.StringGrid1.ColCount(), 7);
    EXPECT_EQ(form.StringGrid1.FixedRows, 0);
    EXPECT_EQ(form.StringGrid1.FixedCols, 0);
    EXPECT_EQ(form.StringGrid1.DefaultRowHeight(), 17);
    const char* titles[] = {"Lines", "Bingo-5", "QP", "Date", "ID", "Res-number", "Name"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(form.HeaderControl1.Sections[i].Text, titles[i]);

    // The window's settings are the record's; the record's requests are cleared.
    EXPECT_EQ(form.manageFile, SharedSettings.manageFile);
    EXPECT_EQ(form.whoFile, "who.txt");
    EXPECT_EQ(form.csvRows, 5000);
    EXPECT_FALSE(form.csvRun);
    EXPECT_FALSE(form.quitBeforeFinding);
    // The window clears the record's changed flag on open; the run test shows that a count run
    // sets it again.
    EXPECT_FALSE(SharedSettings.changed);
    EXPECT_FALSE(SharedSettings.csvRun);
    EXPECT_FALSE(SharedSettings.quitBeforeFinding);
    // watchedFile holds only the file name, while manageFile keeps the full path from the record.
    EXPECT_EQ(form.watchedFile, "manage.txt");
    EXPECT_TRUE(form.manageFileAge.missing());  // no settings file here

    // The status bar's design texts; the missing table left e1.
    EXPECT_EQ(form.StatusBar1.Height(), 19);
    // With resultFile unset, the table load fails: the first panel keeps its design text, and e1
    // shows an empty name between the parentheses.
    EXPECT_EQ(form.StatusBar1.Panels[0].Width, 200);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "who8765-43-21.txt");
    EXPECT_EQ(form.StatusBar1.Panels[1].Text, " ");
    EXPECT_EQ(form.errorText, "e1: ifstream in(  )");
}

TEST_F(MainWindowTest, MenusHoldTheirItemsCaptionsShortcutsAndHelpContexts) {
    TForm1& form = open();
    ASSERT_EQ(form.Menu(), &form.MainMenu1);
    // Collects the captions of one menu's direct items in order, so each submenu is compared
    // separately.
    auto captions = [](const vcl::TMenuItem& menu) {
        std::vector<std::string> texts;
        for (int i = 0; i < menu.Count(); ++i) texts.push_back(menu.Items(i)->Caption);
        return texts;
    };
    EXPECT_EQ(captions(form.MainMenu1.Items),
              (std::vector<std::string>{"&File", "&Window", "&Help"}));
    EXPECT_EQ(captions(form.File1),
              (std::vector<std::string>{"Awa&kening", "&Count", "CSV", "E&xit", "&Manage", "Matrix",
                                        "Optional", "&Preedit"}));
    // The "-" entry is the separator N1, checked as a line just below.
    EXPECT_EQ(captions(form.Count1), (std::vector<std::string>{"&One", "&Two", "Th&ree", "Fo&ur",
                                                               "F&ive", "&Six", "-", "&Eight"}));
    EXPECT_EQ(captions(form.Window1),
              (std::vector<std::string>{"Center", "Cor&ner", "CSV", "&Diagonal", "&Height",
                                        "La&rge", "Matrix", "Minimi&ze", "N&arrow", "Ri&ght",
                                        "Sma&ll", "S&tandard", "Triplet", "Under", "Width"}));
    EXPECT_EQ(captions(form.Help1), (std::vector<std::string>{"&Version"}));
    EXPECT_TRUE(form.N1.IsLine());
    EXPECT_EQ(form.Exit1.ShortCut, vcl::VK_F3);
    EXPECT_EQ(form.Standard1.ShortCut, vcl::VK_F5);
    EXPECT_EQ(form.Matrix1.ShortCut, vcl::VK_F7);
    EXPECT_EQ(form.Large1.ShortCut, vcl::VK_F10);
    EXPECT_EQ(form.Awakening1.HelpContext, 117);
    EXPECT_EQ(form.Optional1.HelpContext, 112);
    EXPECT_EQ(form.Diagonal1.HelpContext, 114);
    EXPECT_EQ(form.Narrow1.HelpContext, 110);
    EXPECT_EQ(form.Small1.HelpContext, 111);
    EXPECT_EQ(form.HelpContext, 103);
    EXPECT_EQ(form.PageControl1.HelpContext, 109);
    EXPECT_EQ(form.ComboBox1.HelpContext, 112);
    EXPECT_EQ(form.BitBtn1.HelpContext, 113);
    EXPECT_EQ(form.Edit1.HelpContext, 108);
    EXPECT_EQ(form.StatusBar1.HelpContext, 116);
    EXPECT_EQ(form.TabSheet1.Caption, "Triplet");
    EXPECT_EQ(form.TabSheet2.Caption, "Matrix");
    EXPECT_EQ(form.TabSheet3.Caption, "CSV");
}

// The expected pick is the draw with its sixth and seventh numbers each moved up by one, 21 to 22
// and 26 to 27.
TEST_F(MainWindowTest, TheOpeningPickIsTheDrawMovedOnInCellsSixAndSeven) {
    TForm1& form = open();
    EXPECT_EQ(form.pickLine, "01 06 11 /16 22 /27 31 36 //");
    EXPECT_EQ(form.drawLine, DRAW);
    // Lines 1-2-3, 2-8 and 1-9 (kinds 0, 5, 6) in the row below the cards.
    ASSERT_EQ(form.linePictureCount, 3);
    // Line pictures sit at Image[41 + kind], so kinds 0, 5 and 6 are 41, 46 and 47; index 44 holds
    // line kind 3 below. shownLines ends with a null after the last one shown.
    EXPECT_EQ(form.shownLines[0], &form.Image[41]);
    EXPECT_EQ(form.shownLines[1], &form.Image[46]);
    EXPECT_EQ(form.shownLines[2], &form.Image[47]);
    EXPECT_EQ(form.shownLines[3], nullptr);
    // Shown lines run left to right from 9 in steps of 125 at top 125, so after three nextLineLeft
    // is 9 + 375 = 384.
    EXPECT_EQ(placeOf(form.shownLines[0]), (Place{9, 125, true}));
    EXPECT_EQ(placeOf(form.shownLines[1]), (Place{134, 125, true}));
    EXPECT_EQ(placeOf(form.shownLines[2]), (Place{259, 125, true}));
    EXPECT_EQ(form.nextLineLeft, 9 + 3 * 125);
    EXPECT_FALSE(form.Image[42].Visible);
    EXPECT_EQ(form.matrixCaption.rfind("dorv : 01 06 11 /16 22 /27 31 36 //", 0), 0u);
    // The frame is centred on the page: (502 - 116) / 2 = 193.
    EXPECT_EQ(placeOf(form.cardFrame), (Place{193, 0, true}));
    EXPECT_EQ(form.cardFrame->Width(), 116);

    // Both cards: the draw on the left, the pick at 502 - 114 = 388.
    EXPECT_EQ(placeOf(form.leftBalls[1]), (Place{0, 0, true}));
    EXPECT_EQ(placeOf(form.leftBalls[21]), (Place{76, 38, true}));
    EXPECT_EQ(placeOf(form.leftBalls[0]), (Place{38, 38, true}));
    EXPECT_EQ(placeOf(form.leftBalls[36]), (Place{76, 76, true}));
    EXPECT_EQ(placeOf(form.leftBalls[2]), (Place{114, 0, false}));
    // The right card starts at 502 - 114 = 388. Ball 21 is not in the pick and waits hidden at 502
    // - 154 = 348.
    EXPECT_EQ(placeOf(form.rightBalls[1]), (Place{388, 0, true}));
    EXPECT_EQ(placeOf(form.rightBalls[6]), (Place{426, 0, true}));
    EXPECT_EQ(placeOf(form.rightBalls[11]), (Place{464, 0, true}));
    EXPECT_EQ(placeOf(form.rightBalls[0]), (Place{426, 38, true}));
    EXPECT_EQ(placeOf(form.rightBalls[22]), (Place{464, 38, true}));
    EXPECT_EQ(placeOf(form.rightBalls[27]), (Place{388, 76, true}));
    EXPECT_EQ(placeOf(form.rightBalls[21]), (Place{348, 0, false}));
    EXPECT_TRUE(form.rightCardShown);

    // Each picture holds its own drawing.
    EXPECT_EQ(form.Image[7].Picture, makeBallPicture(7));
    EXPECT_EQ(form.Image[57].Picture, makeBallPicture(7));
    EXPECT_EQ(form.Image[50].Picture, makeBallPicture(0));
    EXPECT_EQ(form.Image[91].Picture, makeBallPicture(0));
    EXPECT_EQ(form.Image[44].Picture, makeLinePicture(3));
    EXPECT_EQ(form.Image[49].Picture, makeCardFramePicture());
    // The 41 entries of the first and third lists match ball numbers 0 to 40, the range the card
    // test loops over.
    EXPECT_EQ(form.ImageList1.Count(), 41);
    EXPECT_EQ(form.ImageList2.Count(), 9);
    EXPECT_EQ(form.ImageList3.Count(), 41);
    // Every picture from 1 to 91 has the Matrix page as parent; Image[0] is not checked here.
    for (int n = 1; n <= 91; ++n) EXPECT_EQ(form.Image[n].Parent(), &form.TabSheet2) << n;
}

// Corner mode 3 would put the window at 506, 401 (see the corner test), yet an open on the Matrix
// page with a two-line board stays at 253, 215.
TEST_F(MainWindowTest, ABoardStartedWithItsPickOpensOnTheMatrixPageAtTheDesignPlace) {
    SharedSettings.twoLineWho = true;
    SharedSettings.cornerMode = 3;
    SharedSettings.pickLine = "03 08 12 /17 22 /29 33 38 //";
    TForm1& form = open();
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);
    EXPECT_EQ(form.Left(), 253);
    EXPECT_EQ(form.Top(), 215);
    EXPECT_EQ(form.Edit1.Text, "03 08 12 /17 22 /29 33 38 //");
    EXPECT_EQ(form.pickLine, "03 08 12 /17 22 /29 33 38 //");
    EXPECT_EQ(form.linePictureCount, 0);  // nothing in common with the draw
    // On the Matrix page the window caption is matrixCaption, which starts with the pick.
    EXPECT_EQ(form.Caption, form.matrixCaption);
    EXPECT_EQ(form.Caption.rfind("dorv : 03 08 12 /17 22 /29 33 38 //", 0), 0u);
    EXPECT_TRUE(form.cardFrame->Visible);
}

// Each round calls SetUp again and resets the application at the end, so every pick gets a fresh
// record and window. Whatever the bytes, the edit shows the pick unchanged and no more than eight
// line pictures appear.
TEST_F(MainWindowTest, APickLineWithoutDigitsOrOfTenThousandBytesOpensAllTheSame) {
    for (const std::string& pick :
         {std::string("\x82\x50\x82\x51 no digits"), std::string(10000, '7'),
          "01 06 11 /16 22 /27 31 36 //" + std::string(10000, ' ') + "5"}) {
        SetUp();
        SharedSettings.twoLineWho = true;
        SharedSettings.pickLine = pick;
        TForm1& form = open();
        EXPECT_EQ(form.Edit1.Text, pick);
        EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);
        EXPECT_LE(form.linePictureCount, 8);
        EXPECT_EQ(form.Caption.rfind("dorv : ", 0), 0u);
        vcl::Application.Reset();
    }
}

// Worked values: mode 2 on 1024 gives left 1024 - 518 = 506 at top 0; mode 3 gives top 768 - 339 -
// 28 = 401. Modes outside 0 to 4, such as 7 and -1, centre like mode 0 but are stored unchanged.
TEST_F(MainWindowTest, TheCornerModePlacesTheOpeningWindowOnEitherScreen) {
    struct Case {
        int screenWidth, screenHeight, cornerMode, left, top;
    };
    const Case cases[] = {
        {1024, 768, 0, 253, 215},   {1024, 768, 1, 0, 0},    {1024, 768, 2, 506, 0},
        {1024, 768, 3, 506, 401},   {1024, 768, 4, 0, 401},  {1024, 768, 7, 253, 215},
        {1920, 1080, 0, 701, 371},  {1920, 1080, 1, 0, 0},   {1920, 1080, 2, 1402, 0},
        {1920, 1080, 3, 1402, 713}, {1920, 1080, 4, 0, 713}, {1920, 1080, -1, 701, 371},
    };
    for (const Case& c : cases) {
        SetUp();
        vcl::Screen.Width = c.screenWidth;
        vcl::Screen.Height = c.screenHeight;
        SharedSettings.cornerMode = c.cornerMode;
        TForm1& form = open();
        EXPECT_EQ(form.Left(), c.left) << c.screenWidth << " mode " << c.cornerMode;
        EXPECT_EQ(form.Top(), c.top) << c.screenWidth << " mode " << c.cornerMode;
        EXPECT_EQ(form.cornerMode, c.cornerMode);
        EXPECT_EQ(SharedSettings.cornerMode, c.cornerMode);  // 7 stays 7
        EXPECT_EQ(SharedSettings.mainTop, c.top);
        vcl::Application.Reset();
    }
}

// With the settings file present its age is known. The one-row table fills row 0, and its name
// replaces the design text in the status bar.
TEST_F(MainWindowTest, AnExistingSettingsFileGivesItsAgeAndTheTableFillsThePage) {
    writeBytes("manage.txt", crlf("who.txt\n"));
    writeBytes("table.csv",
               crlf("1,01 06 11 /16 21 /26 31 36 //1-2-3/,,2017/05/08(Mon) 21:05:33.12,"
                    "AbCd1234,   1,Name,\n"));
    SharedSettings.resultFile = "table.csv";
    TForm1& form = open();
    EXPECT_FALSE(form.manageFileAge.missing());
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "table.csv");
    EXPECT_EQ(form.statusFileName, "table.csv");
    EXPECT_EQ(form.StringGrid1.Cells(0, 0), "1");
    EXPECT_EQ(form.StringGrid1.Cells(5, 0), "   1");
    EXPECT_EQ(form.StringGrid1.Cells(6, 0), "Name");
    EXPECT_TRUE(form.errorText.empty());
}

// ---------------------------------------------------------------------------
// Runs started from the window

class WindowRunTest : public MainWindowTest {
  protected:
    // The base SetUp runs first, so the record is fresh before the settings file is written from
    // defaults. A failed write aborts the test through ASSERT_TRUE.
    void SetUp() override {
        MainWindowTest::SetUp();
        ManageLines lines = manageDefaults();
        lines.line(7) = "0";  // no preedit passes: the board is read as it stands
        ASSERT_TRUE(writeManageLines("manage.txt", lines));
        // The pick completes lines 1-2-3, 2-8 and 1-9 of the draw.
        writeBytes("who.txt", crlf(DRAW + "\n01 06 11 /16 22 /27 31 36 //\n"));
    }
};

// The window's count mode differs from the file's 2. After the run the record holds changed and a
// count mode of 2, its requests are cleared like the window's, and the report file, the memo and
// the Triplet page all show the result.
TEST_F(WindowRunTest, ACountRunTakesTheWindowsSettingsAndShowsItsReport) {
    TForm1& form = open();
    form.countMode = 3;  // the settings file says 2
    form.csvRun = true;
    form.quitBeforeFinding = true;
    SharedSettings.csvRun = true;
    SharedSettings.quitBeforeFinding = true;
    ASSERT_TRUE(form.startCount());
    EXPECT_FALSE(form.csvRun || form.quitBeforeFinding);
    EXPECT_FALSE(SharedSettings.csvRun || SharedSettings.quitBeforeFinding);
    EXPECT_NE(form.resultFile, "");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
    const std::string report = readBytes(form.resultFile);
    EXPECT_NE(report.find("01 06 11 /16 22 /27 31 36 //"), std::string::npos);
    EXPECT_EQ(form.Memo1.Text, report);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
    EXPECT_TRUE(SharedSettings.changed);  // the run published the settings file
    EXPECT_EQ(SharedSettings.countMode, 2);
}

// A missing board file fails the count: errorText names the file and error.txt holds it with CRLF.
// The memo and the first panel keep what was set before, and a preedit run fails the same way.
TEST_F(WindowRunTest, AFailingRunChangesNeitherStatusBarNorMemo) {
    TForm1& form = open();
    form.whoFile = "missing.txt";
    form.Memo1.Text = "kept";
    form.showFileName("shown.txt");
    EXPECT_FALSE(form.startCount());
    EXPECT_FALSE(form.errorText.empty());
    EXPECT_NE(form.errorText.find("missing.txt"), std::string::npos);
    EXPECT_EQ(readBytes("error.txt"), form.errorText + "\r\n");
    EXPECT_EQ(form.Memo1.Text, "kept");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "shown.txt");
    EXPECT_FALSE(form.startPreedit());
    EXPECT_EQ(form.Memo1.Text, "kept");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "shown.txt");
}

// showPage(1) selects TabSheet3 (see the page test). After a preedit run that page stays, the
// requests stay set and the memo is untouched; only the status bar and the new file change.
TEST_F(WindowRunTest, APreeditRunShowsOnlyItsNameAndKeepsTheRequests) {
    TForm1& form = open();
    form.csvRun = true;
    form.quitBeforeFinding = true;
    form.Memo1.Text = "kept";
    form.showPage(1);
    ASSERT_TRUE(form.startPreedit());
    EXPECT_TRUE(form.csvRun);
    EXPECT_TRUE(form.quitBeforeFinding);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
    EXPECT_TRUE(platform::fileExists(form.resultFile));
    EXPECT_EQ(form.Memo1.Text, "kept");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet3);
}

TEST_F(WindowRunTest, ACsvRunShowsItsTableInTheDialogAndItsNameInTheMemoOnAClickOfTheName) {
    for (const bool clickName : {false, true}) {
        SetUp();
        TForm1& form = open();
        // The dialog is created after the main window, so it is not the main form; the peer's
        // script runs when the dialog is shown.
        vcl::Application.CreateForm(OKBottomDlg1);
        vcl::HeadlessPeer peer;
        form.Memo1.Text = "kept";
        form.showPage(2);
        std::string shownTable;
        std::string duringDialog;
        bool folderFree = false;
        peer.script = [&] {
            shownTable = OKBottomDlg1->Label1.Caption;
            // The run held the folder while it wrote the table, not while
            // the dialog is open: another run may start meanwhile.
            const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
            // A non-blocking exclusive flock on the folder succeeds only if no other open
            // descriptor holds a lock on it; closing the descriptor releases the test's own lock
            // at once.
            folderFree = ::flock(folder, LOCK_EX | LOCK_NB) == 0;
            ::close(folder);
            // Both timers tick meanwhile: the window takes the record over,
            // whose table name the dialog's reading of the settings set.
            peer.advance(700);
            duringDialog = form.resultFile;
            if (clickName) {
                OKBottomDlg1->Label1.UserClick();
            } else {
                OKBottomDlg1->CancelBtn.UserClick();
            }
        };
        // After the dialog closes, the window's resultFile is again the table the run wrote,
        // though the timers changed it meanwhile. Clicking the name puts it in the memo, Cancel
        // leaves "kept", and the record's csvNameToMemo ends cleared either way.
        ASSERT_TRUE(form.startCsv());
        EXPECT_EQ(shownTable, form.resultFile);
        EXPECT_TRUE(folderFree);
        EXPECT_NE(duringDialog, form.resultFile);  // the window keeps the table it wrote
        EXPECT_TRUE(platform::fileExists(form.resultFile));
        EXPECT_EQ(form.StatusBar1.Panels[0].Text, form.resultFile);
        EXPECT_EQ(form.Memo1.Text, clickName ? form.resultFile : "kept");
        EXPECT_FALSE(SharedSettings.csvNameToMemo);
        EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);
        vcl::Application.Reset();
    }
}

// With the board file missing, the table is never written, so the script that marks the dialog as
// shown never runs; the error goes to errorText and error.txt.
TEST_F(WindowRunTest, ACsvRunThatCannotWriteItsTableShowsNoDialog) {
    TForm1& form = open();
    vcl::Application.CreateForm(OKBottomDlg1);
    vcl::HeadlessPeer peer;
    bool shown = false;
    peer.script = [&] { shown = true; };
    form.whoFile = "missing.txt";
    EXPECT_FALSE(form.startCsv());
    EXPECT_FALSE(shown);
    EXPECT_NE(form.errorText.find("missing.txt"), std::string::npos);
    EXPECT_EQ(readBytes("error.txt"), form.errorText + "\r\n");
}

// ---------------------------------------------------------------------------
// CSV page

TEST_F(MainWindowTest, HeaderWidthsAtEachThreshold) {
    TForm1& form = open();
    struct Case {
        int available;
        std::vector<int> widths;
        bool dateCapped, cardCapped;
    };
    // The base widths sum to 468 and do not shrink below it, as 247 shows. From 469 to 500 the
    // date column takes the surplus up to 158 (126 + 32). From 501 the card column grows up to 158
    // at 602, and from 603 the last column takes the rest: at 800 it is 41 + 198 = 239, and the
    // seven sum to 800.
    const Case cases[] = {
        {247, {41, 56, 43, 126, 86, 75, 41}, false, false},
        {468, {41, 56, 43, 126, 86, 75, 41}, false, false},
        {469, {41, 56, 43, 127, 86, 75, 41}, false, false},
        {500, {41, 56, 43, 158, 86, 75, 41}, false, false},
        {501, {41, 57, 43, 158, 86, 75, 41}, true, false},
        {602, {41, 158, 43, 158, 86, 75, 41}, true, false},
        {603, {41, 158, 43, 158, 86, 75, 42}, true, true},
        {800, {41, 158, 43, 158, 86, 75, 239}, true, true},
    };
    for (const Case& c : cases) {
        form.fitSections(c.available);
        EXPECT_EQ(sectionWidths(form), c.widths) << c.available;
        EXPECT_EQ(form.headerWidths.dateCapped, c.dateCapped) << c.available;
        EXPECT_EQ(form.headerWidths.cardCapped, c.cardCapped) << c.available;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(form.StringGrid1.ColWidths[static_cast<std::size_t>(i)],
                      c.widths[static_cast<std::size_t>(i)] - 1);
    }
}

// Forty rows keyed 1, 2, 3 in turn, a blank line and two rows keyed 9 and 5. Of the forty, 13 rows
// are keyed 3 and 13 keyed 2, so the 2s start at row 2 + 13 = 15 and the 1s at 28. Only 34 rows
// are kept, so row 33 is a 1.
TEST_F(MainWindowTest, TheCsvPageShowsTheGreatestRowsFirst) {
    TForm1& form = open();
    std::string table;
    for (int i = 0; i < 40; ++i)
        table += std::to_string(1 + i % 3) + ",card" + (i < 10 ? "0" : "") + std::to_string(i) +
                 ",,date,id,res,name,\n";
    table += "\n";                               // an empty line sorts last
    table += "9,first,,date,id,res,Ab, cd,\n";   // a comma in the name cuts it
    table += "5,first,,d,i,r,n,more,fields,\n";  // nothing past the seventh
    writeBytes("table.csv", crlf(table));
    ASSERT_TRUE(form.loadCsvPage("table.csv"));
    EXPECT_EQ(form.StringGrid1.Cells(0, 0), "9");
    EXPECT_EQ(form.StringGrid1.Cells(6, 0), "Ab");
    EXPECT_EQ(form.StringGrid1.Cells(0, 1), "5");
    EXPECT_EQ(form.StringGrid1.Cells(6, 1), "n");
    EXPECT_EQ(form.StringGrid1.Cells(0, 2), "3");
    // Among rows of one key, card38 comes first, matching a descending order of the whole line.
    EXPECT_EQ(form.StringGrid1.Cells(1, 2), "card38");
    EXPECT_EQ(form.StringGrid1.Cells(0, 15), "2");
    EXPECT_EQ(form.StringGrid1.Cells(0, 33), "1");
    EXPECT_EQ(form.StringGrid1.StoredRows(), 34);
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "table.csv");

    // An empty table: no rows, its name in the status bar.
    writeBytes("empty.csv", "");
    // The grid is cleared first, so the empty table's check cannot see a cell left from the last
    // load.
    form.StringGrid1.ClearCells();
    ASSERT_TRUE(form.loadCsvPage("empty.csv"));
    EXPECT_EQ(form.StringGrid1.Cells(0, 0), "");
    EXPECT_EQ(form.statusFileName, "empty.csv");
}

// The blank first line lands after both rows. The NUL and high bytes of the second field reach the
// cell intact, and cells past the table stay empty.
TEST_F(MainWindowTest, AnEmptyLineSortsAfterEveryRowAndBinaryBytesPassThrough) {
    TForm1& form = open();
    writeBytes("odd.csv", "\n2," + std::string("\xff\x00\x81", 3) + ",x,\n1,a,\n");
    ASSERT_TRUE(form.loadCsvPage("odd.csv"));
    EXPECT_EQ(form.StringGrid1.Cells(0, 0), "2");
    EXPECT_EQ(form.StringGrid1.Cells(1, 0), std::string("\xff\x00\x81", 3));
    EXPECT_EQ(form.StringGrid1.Cells(0, 1), "1");
    EXPECT_EQ(form.StringGrid1.Cells(0, 2), "");
    EXPECT_EQ(form.StringGrid1.Cells(0, 3), "");
}

// A missing table keeps the status text and writes e1 with the name to error.txt. A folder with
// the table's name fails too.
TEST_F(MainWindowTest, AMissingTableKeepsTheGridAndStatusBarAndWritesE1) {
    TForm1& form = open();
    form.showFileName("before.txt");
    EXPECT_FALSE(form.loadCsvPage("gone.csv"));
    EXPECT_EQ(form.errorText, "e1: ifstream in( gone.csv )");
    EXPECT_EQ(readBytes("error.txt"), "e1: ifstream in( gone.csv )\r\n");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "before.txt");
    platform::deleteFile("error.txt");
    ASSERT_TRUE(::mkdir("folder.csv", 0700) == 0);
    EXPECT_FALSE(form.loadCsvPage("folder.csv"));
}

// A 5000-byte name comes back whole in the seventh cell.
TEST_F(MainWindowTest, ATableLineOfAnyLengthIsRead) {
    TForm1& form = open();
    const std::string name(5000, 'n');
    writeBytes("long.csv", crlf("1,card,,date,id,res," + name + ",\n"));
    ASSERT_TRUE(form.loadCsvPage("long.csv"));
    EXPECT_EQ(form.StringGrid1.Cells(6, 0), name);
}

// ---------------------------------------------------------------------------
// Count box

TEST_F(MainWindowTest, TheCountBoxHoldsTheCountEntriesAndShowsCountTwo) {
    TForm1& form = open();
    EXPECT_EQ(form.ComboBox1.Items,
              (std::vector<std::string>{"Count One", "Count Two", "Count Three", "Count Four",
                                        "Count Five", "Count Six", "-----------", "Count Eight"}));
    EXPECT_EQ(form.ComboBox1.ItemIndex(), 1);
    EXPECT_EQ(form.ComboBox1.Text, "Count Two");
    EXPECT_EQ(form.comboCount, 8);
}

// Each line of at least four bytes is appended until a shorter one, with at most 36 taken from
// forty lines, and the last item appended is selected. So one line gives index 8 and 36 lines give
// 8 + 36 - 1 = 43. A three-byte first line appends nothing and leaves index 7.
TEST_F(MainWindowTest, OptionLinesAreAppendedUntilAShortOne) {
    struct Case {
        std::string file;
        std::vector<std::string> appended;
        int selected;
    };
    std::string forty;
    std::vector<std::string> first36;
    for (int i = 0; i < 40; ++i) {
        const std::string line = "-c" + std::to_string(i % 8 + 1) + " line" + std::to_string(i);
        forty += line + "\n";
        if (i < 36) first36.push_back(line);
    }
    const Case cases[] = {
        {"-c3 -t\nab\n" + std::string(300, 'x') + "\n", {"-c3 -t"}, 8},
        {forty, first36, 43},
        {"abc\n-c3 -t\n", {}, 7},  // a first line of three bytes appends nothing
        {"\x82\x50\x82\x51\nabcd\n", {"\x82\x50\x82\x51", "abcd"}, 9},  // ２３: 4 bytes
    };
    for (const Case& c : cases) {
        SetUp();
        writeBytes("optional.txt", crlf(c.file));
        TForm1& form = open();
        EXPECT_TRUE(form.loadOptionLines());
        // The expected list starts from the window's own first eight entries, then adds the case's
        // lines.
        std::vector<std::string> expected = form.ComboBox1.Items;
        expected.resize(8);
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(form.ComboBox1.Items, expected);
        EXPECT_EQ(form.comboCount, static_cast<int>(expected.size()));
        EXPECT_EQ(form.ComboBox1.ItemIndex(), c.selected);
        EXPECT_EQ(form.StatusBar1.Panels[0].Text, "optional.txt");
        vcl::Application.Reset();
    }
}

// A missing file or an empty first line gives e46 and leaves the eight entries and index 1. A good
// file loaded twice appends its two lines twice, 8 + 2 + 2 = 12, with the last one, index 11,
// selected.
TEST_F(MainWindowTest, LoadingTwiceAppendsTwiceAndAMissingFileGivesE46) {
    TForm1& form = open();
    EXPECT_FALSE(form.loadOptionLines());
    EXPECT_EQ(form.errorText, "e46: oc.optional[0] == EMPTY");
    EXPECT_EQ(readBytes("error.txt"), "e46: oc.optional[0] == EMPTY\r\n");
    EXPECT_EQ(form.comboCount, 8);
    EXPECT_EQ(form.ComboBox1.ItemIndex(), 1);

    writeBytes("optional.txt", crlf("\n-c3 -t\n"));  // an empty first line: e46 too
    EXPECT_FALSE(form.loadOptionLines());
    EXPECT_EQ(form.comboCount, 8);

    writeBytes("optional.txt", crlf("-c3 -t\n-d2 -q\n"));
    EXPECT_TRUE(form.loadOptionLines());
    EXPECT_TRUE(form.loadOptionLines());
    EXPECT_EQ(form.comboCount, 12);
    EXPECT_EQ(form.ComboBox1.Items[11], "-d2 -q");
    EXPECT_EQ(form.ComboBox1.ItemIndex(), 11);
    EXPECT_EQ(form.ComboBox1.Text, "-d2 -q");
}

// ---------------------------------------------------------------------------
// Matrix page

TEST_F(MainWindowTest, ThePickRebuiltFromTheDrawMovesCellsSixAndSevenWithinTheirRanges) {
    TForm1& form = open();
    struct Case {
        std::string draw, pick;
    };
    // Cell six moves within 21 to 25 and cell seven within 26 to 30, wrapping at the top: 25 goes
    // to 21 and 30 to 26. Cell 0 is always empty and cell 5 holds "**".
    const Case cases[] = {
        {DRAW, "01 06 11 /16 22 /27 31 36 //"},
        {"05 10 15 /20 25 /30 35 40 //", "05 10 15 /20 21 /26 35 40 //"},
        {"1 6 11 16 21 26 31 36", "1 6 11 /16 22 /27 31 36 //"},
        {"01 06 11 /16 31 /26 31 36 //", "01 06 11 /16  /27 31 36 //"},  // 31 has no successor
        {"x01 06", " 01 06 /  /   //"},  // a leading non-digit gives an empty first run
        {"", "   /  /   //"},
    };
    for (const Case& c : cases) {
        form.takeDigitRuns(c.draw);
        EXPECT_EQ(form.pickFromDraw(), c.pick) << c.draw;
        EXPECT_EQ(form.pickCells[0], "");
        EXPECT_EQ(form.pickCells[5], "**");
    }
    // Runs past the ninth go on into cells 10 and 11.
    form.takeDigitRuns(DRAW + " 12 13");
    EXPECT_EQ(form.pickCells[10], "12");
    EXPECT_EQ(form.pickCells[11], "13");
    // Any length, no fixed buffer.
    const std::string huge = std::string(10000, '7') + " 5";
    form.takeDigitRuns(huge);
    EXPECT_EQ(form.pickCells[1], std::string(10000, '7'));
    EXPECT_EQ(form.pickCells[2], "5");
}

// With the draw as its own pick, all eight line pictures show in order at 9 + 125 j, so
// nextLineLeft ends at 9 + 1000 = 1009.
TEST_F(MainWindowTest, TheDrawItselfCompletesAllEightLinesAndTheLargeWindowShowsThemAll) {
    SharedSettings.twoLineWho = true;
    SharedSettings.pickLine = DRAW;
    TForm1& form = open();
    ASSERT_EQ(form.linePictureCount, 8);
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(form.shownLines[static_cast<std::size_t>(j)], form.linePictures[j]);
        EXPECT_EQ(placeOf(form.linePictures[j]), (Place{9 + 125 * j, 125, true}));
    }
    EXPECT_EQ(form.nextLineLeft, 9 + 8 * 125);
}

TEST_F(MainWindowTest, CardPlacementStopsAtTheFirstCellWithoutANumberFromOneToForty) {
    TForm1& form = open();
    const int w = form.pageWidth();
    struct Case {
        std::vector<std::string> cells;  // 1 to 9
        std::vector<int> shown;          // 0 the FREE picture
    };
    // "41" stops the card after 1 and 6, before the centre, so FREE does not show. A repeated "01"
    // shows ball 1 once, an empty first cell shows nothing, and "x" in cell six stops after FREE.
    const Case cases[] = {
        {{"01", "06", "41", "16", "**", "21", "26", "31", "36"}, {1, 6}},
        {{"01", "03", "11", "16", "**", "21", "26", "31", "36"}, {0, 1, 3, 11, 16, 21, 26, 31, 36}},
        {{"01", "01", "11", "16", "**", "21", "26", "31", "36"}, {0, 1, 11, 16, 21, 26, 31, 36}},
        {{"", "06"}, {}},
        {{"5", "6", "7", "8", "**", "x"}, {0, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        // The cells are written into the record, not the window, before each clear and show;
        // missing ones are empty.
        for (int i = 1; i <= 9; ++i)
            SharedSettings.pickCells[i] = i - 1 < static_cast<int>(c.cells.size())
                                              ? c.cells[static_cast<std::size_t>(i - 1)]
                                              : "";
        // Clearing first hides the balls of the previous case, which return to w - 154, 0.
        form.clearRightCard(w);
        form.showRightCard(w);
        for (int k = 0; k <= 40; ++k) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), k) != c.shown.end();
            EXPECT_EQ(form.rightBalls[k]->Visible, expected) << c.cells[0] << " ball " << k;
            EXPECT_EQ(form.rightShown[k], expected);
            if (!expected) {
                EXPECT_EQ(placeOf(form.rightBalls[k]), (Place{w - 154, 0, false}));
            }
        }
        EXPECT_EQ(form.rightCardShown, !c.shown.empty());
    }
    // Two numbers of one range share their place; "03" goes to the 1-5 cell.
    SharedSettings.pickCells[2] = "03";
    form.clearRightCard(w);
    form.showRightCard(w);
    EXPECT_EQ(placeOf(form.rightBalls[3]), (Place{388, 0, true}));
}

// At page width 247 the card starts at 247 - 114 = 133, with columns 38 apart. The centre ball
// sits at 171, 38, and hidden balls wait at 247 - 154 = 93.
TEST_F(MainWindowTest, NarrowAndStandardWidthsPlaceTheRightCard) {
    TForm1& form = open();
    form.clearRightCard(247);
    form.showRightCard(247);
    EXPECT_EQ(form.rightBalls[1]->Left(), 133);
    EXPECT_EQ(form.rightBalls[6]->Left(), 171);
    EXPECT_EQ(form.rightBalls[11]->Left(), 209);
    EXPECT_EQ(placeOf(form.rightBalls[0]), (Place{171, 38, true}));
    EXPECT_EQ(placeOf(form.rightBalls[21]), (Place{93, 0, false}));
}

// Clearing a card that is not shown moves nothing. Hiding resets the count, sets nextLineLeft to 9
// and parks the pictures hidden at 0, 0; a second hide with count 0 leaves a moved picture alone.
TEST_F(MainWindowTest, ClearingAndHidingWithNothingShownChangeNothing) {
    TForm1& form = open();
    form.clearRightCard(502);
    EXPECT_FALSE(form.rightCardShown);
    form.Image[60].SetBounds(5, 5, 38, 38);
    form.clearRightCard(300);  // not shown: nothing moves
    EXPECT_EQ(form.Image[60].Left(), 5);

    form.hideLinePictures();
    EXPECT_EQ(form.linePictureCount, 0);
    EXPECT_EQ(form.nextLineLeft, 9);
    EXPECT_EQ(placeOf(form.linePictures[0]), (Place{0, 0, false}));
    form.linePictures[2]->SetBounds(50, 50, 116, 116);
    form.hideLinePictures();  // count 0: nothing happens
    EXPECT_EQ(form.linePictures[2]->Left(), 50);
    EXPECT_EQ(form.nextLineLeft, 9);
}

// With no complete line the frame shows and matrixCaption is just the pick. The window caption
// stays "dorv" on the Matrix page, which takes matrixCaption only while line pictures are shown.
TEST_F(MainWindowTest, APickWithoutCompleteLinesShowsTheFrameAndTheBareCaption) {
    SharedSettings.twoLineWho = true;
    SharedSettings.pickLine = "02 07 12 /17 22 /27 32 37 //";
    TForm1& form = open();
    EXPECT_EQ(form.linePictureCount, 0);
    EXPECT_TRUE(form.cardFrame->Visible);
    EXPECT_EQ(form.matrixCaption, "dorv : 02 07 12 /17 22 /27 32 37 //");
    form.showPage(2);
    EXPECT_EQ(form.Caption, "dorv");
}

// ---------------------------------------------------------------------------
// Window placement

TEST_F(MainWindowTest, CornerCommandsPlaceTheWindowAndRecordIt) {
    struct Case {
        int mode, left, top;
    };
    // Left 506 = 1024 - 518 and top 401 = 768 - 339 - 28. Each command records the place and size
    // in the record without setting changed.
    const Case cases[] = {{TForm1::CORNER_CENTER, 253, 215},
                          {TForm1::CORNER_TOP_LEFT, 0, 0},
                          {TForm1::CORNER_TOP_RIGHT, 506, 0},
                          {TForm1::CORNER_BOTTOM_RIGHT, 506, 401},
                          {TForm1::CORNER_BOTTOM_LEFT, 0, 401}};
    TForm1& form = open();
    for (const Case& c : cases) {
        form.placeAtCorner(c.mode);
        EXPECT_EQ(form.cornerMode, c.mode);
        EXPECT_EQ(SharedSettings.cornerMode, c.mode);
        EXPECT_EQ(form.Left(), c.left);
        EXPECT_EQ(form.Top(), c.top);
        EXPECT_EQ(SharedSettings.mainLeft, c.left);
        EXPECT_EQ(SharedSettings.mainTop, c.top);
        EXPECT_EQ(SharedSettings.mainWidth, 518);
        EXPECT_EQ(SharedSettings.mainHeight, 339);
        EXPECT_FALSE(SharedSettings.changed);
    }
    vcl::Screen.Width = 1366;
    form.makeNarrow();
    // 683 is half of 1366, and 131 is half the narrow width 263 rounded down.
    form.placeAtCorner(TForm1::CORNER_CENTER);
    EXPECT_EQ(form.Left(), 683 - 131);
}

TEST_F(MainWindowTest, SizesAndTheirFlags) {
    TForm1& form = open();
    // Small: 263 x 228 by the corner mode; Standard without reset keeps the short height.
    form.placeAtCorner(TForm1::CORNER_BOTTOM_RIGHT);
    form.shortLayout = true;
    form.makeNarrow();
    EXPECT_EQ(form.Width(), 263);
    EXPECT_EQ(form.Height(), 228);
    EXPECT_EQ(form.Left(), 1024 - 263);
    EXPECT_EQ(form.Top(), 768 - 228 - 28);
    EXPECT_TRUE(form.narrowLayout);
    EXPECT_FALSE(form.cardFrame->Visible);
    EXPECT_EQ(form.rightBalls[1]->Left(), 247 - 114);
    // KEEP_SIZE restores the width but keeps the short height and the corner mode.
    form.standardLayout(TForm1::KEEP_SIZE);
    EXPECT_EQ(form.Width(), 518);
    EXPECT_EQ(form.Height(), 228);
    EXPECT_FALSE(form.narrowLayout);
    EXPECT_TRUE(form.shortLayout);
    EXPECT_EQ(form.cornerMode, 3);

    // Narrow, wide, back: narrow again.
    form.makeNarrow();
    // Going wide from narrow gives 770, pulled left to 1024 - 770 = 254; the second toggle returns
    // to narrow, not standard.
    form.toggleWidth();
    EXPECT_EQ(form.Width(), 770);
    EXPECT_TRUE(form.wideLayout);
    EXPECT_EQ(form.Left(), 1024 - 770);  // the right edge stays on the screen
    form.toggleWidth();
    EXPECT_EQ(form.Width(), 263);
    EXPECT_EQ(SharedSettings.mainWidth, 263);

    // Standard with reset: 518 x 339 centred, corner mode 0, all flags off.
    form.standardLayout(TForm1::STANDARD_SIZE);
    EXPECT_EQ(form.Width(), 518);
    EXPECT_EQ(form.Height(), 339);
    EXPECT_EQ(form.Left(), 253);
    EXPECT_EQ(form.Top(), 215);
    EXPECT_EQ(form.cornerMode, 0);
    EXPECT_EQ(SharedSettings.cornerMode, 0);
    EXPECT_FALSE(form.narrowLayout || form.wideLayout || form.shortLayout);
    EXPECT_EQ(placeOf(form.cardFrame), (Place{193, 0, true}));

    // Large: corner mode 1, 1022 x 711 at 0, 0; a later Narrow goes to 0, 0.
    form.makeLarge();
    EXPECT_EQ(form.Left(), 0);
    EXPECT_EQ(form.Top(), 0);
    EXPECT_EQ(form.Width(), 1022);
    EXPECT_EQ(form.Height(), 711);
    EXPECT_EQ(form.cornerMode, 1);
    EXPECT_EQ(SharedSettings.cornerMode, 1);
    EXPECT_EQ(form.cardFrame->Left(), (1014 - 8) / 2 - 58);
    EXPECT_EQ(form.rightBalls[1]->Left(), 1006 - 114);
    form.makeNarrow();
    EXPECT_EQ(form.Left(), 0);
    EXPECT_EQ(form.Top(), 0);
}

TEST_F(MainWindowTest, TheLargeWindowShowsTheEighthLinePictureAt884) {
    SharedSettings.twoLineWho = true;
    SharedSettings.pickLine = DRAW;
    TForm1& form = open();
    form.twoLineWho = false;
    form.makeLarge();
    // The resize hid the line pictures; a Matrix check places them again.
    form.pickLine = DRAW;
    // The mask checks the draw against itself and is handed to showCompleteLines to place the
    // pictures again after the resize.
    DorvMask mask(2, PassOptions{});
    mask.checkPick(DRAW, DRAW);
    form.showCompleteLines(mask);
    // The eighth picture goes to 9 + 7 * 125 = 884 and ends at 1000, within the 1006 page.
    EXPECT_EQ(form.linePictures[7]->Left(), 884);
    EXPECT_LE(form.linePictures[7]->Left() + 116, form.pageWidth());
}

// Going short keeps the top and hides the line pictures. Going tall from top 500 would put the
// bottom at 839, so the window moves to 768 - 19 - 343 = 406; from top 100 it stays.
TEST_F(MainWindowTest, ToggleHeightMovesUpOnlyWhenTheBottomWouldLeaveTheScreen) {
    TForm1& form = open();
    form.toggleHeight();
    EXPECT_EQ(form.Height(), 228);
    EXPECT_EQ(form.Top(), 215);  // going short never moves
    EXPECT_EQ(form.linePictureCount, 0);
    form.SetTop(500);
    form.toggleHeight();
    EXPECT_EQ(form.Height(), 339);
    EXPECT_EQ(form.Top(), 768 - 19 - 343);
    EXPECT_EQ(SharedSettings.mainTop, 768 - 19 - 343);
    form.toggleHeight();
    form.SetTop(100);
    form.toggleHeight();
    EXPECT_EQ(form.Top(), 100);
}

// Corner mode 7 centres narrow at 512 - 131 = 381 and stays 7 in the record. On a 640-wide screen
// the wide window goes to 640 - 770 = -130, and large keeps 1022.
TEST_F(MainWindowTest, OddCornerModesAndSmallScreensAreNotClamped) {
    TForm1& form = open();
    form.cornerMode = 7;
    form.makeNarrow();
    EXPECT_EQ(SharedSettings.cornerMode, 7);
    EXPECT_EQ(form.Left(), 512 - 131);
    form.standardLayout(TForm1::KEEP_SIZE);
    EXPECT_EQ(SharedSettings.cornerMode, 7);
    vcl::Screen.Width = 640;
    vcl::Screen.Height = 480;
    form.toggleWidth();
    EXPECT_EQ(form.Left(), 640 - 770);
    form.makeLarge();
    EXPECT_EQ(form.Width(), 1022);
}

// ---------------------------------------------------------------------------
// Settings reload and cursor position

TEST_F(MainWindowTest, TheSettingsFileRefillsTheWindowOnly) {
    TForm1& form = open();
    writeBytes("manage.txt",
               crlf("board.txt\nex.txt\n5\n0 \n0\n\n0\n77\n0\n1\n1\n0\n3\n1\n2\n3\n4\n0\n"));
    SharedSettings.changed = false;
    ASSERT_TRUE(form.readManageFile());
    EXPECT_EQ(form.whoFile, "board.txt");
    EXPECT_EQ(form.excludeFile, "ex.txt");
    EXPECT_EQ(form.countMode, 5);
    EXPECT_TRUE(form.freeAsStars);  // "0 " is on
    EXPECT_FALSE(form.keepDrawLine);
    EXPECT_TRUE(form.keepDateLines);  // an empty line is on
    EXPECT_FALSE(form.preedit);
    EXPECT_EQ(form.csvRows, 77);
    EXPECT_FALSE(form.serialNames);
    EXPECT_TRUE(form.tripletPass);
    EXPECT_TRUE(form.overwrite);
    EXPECT_EQ(form.cornerMode, 3);
    EXPECT_EQ(form.csvLeft, 1);
    EXPECT_EQ(form.csvHeight, 4);
    EXPECT_FALSE(form.csvGeometryBox);
    EXPECT_EQ(form.Left(), 253);  // the window stays where it is
    EXPECT_FALSE(SharedSettings.changed);
    EXPECT_EQ(SharedSettings.whoFile, "who.txt");
}

TEST_F(MainWindowTest, AShortFileOrALongLineKeepsTheLinesNotRead) {
    TForm1& form = open();
    writeBytes("manage.txt", crlf("a.txt\nb.txt\n3\n1\n1\n1\n1\n9\n1\n1\n1\n1\n"));
    ASSERT_TRUE(form.readManageFile());
    EXPECT_EQ(form.manageLines.line(13), "0");
    EXPECT_EQ(form.manageLines.line(16), "800");
    EXPECT_EQ(form.cornerMode, 0);

    writeBytes("manage.txt",
               crlf("c.txt\nd.txt\n4\n1\n" + std::string(384, '0') + "\n0\n0\n0\n0\n0\n0\n0\n2\n"));
    ASSERT_TRUE(form.readManageFile());
    EXPECT_EQ(form.whoFile, "c.txt");
    EXPECT_EQ(form.countMode, 4);
    EXPECT_TRUE(form.keepDrawLine);  // line 5 onwards keep their values
    EXPECT_EQ(form.manageLines.line(5), "1");
    EXPECT_EQ(form.cornerMode, 0);

    writeBytes("manage.txt", crlf("e.txt\nd.txt\n4\n1\n" + std::string(383, '0') + "\n"));
    ASSERT_TRUE(form.readManageFile());
    EXPECT_EQ(form.manageLines.line(5), std::string(383, '0'));  // read whole; not "0", so on
    EXPECT_TRUE(form.keepDrawLine);
}

TEST_F(MainWindowTest, HugeOrGarbageNumbersSaturateOrGiveZero) {
    TForm1& form = open();
    writeBytes("manage.txt",
               crlf("a\nb\n99999999999999999999\n1\n1\n1\n1\n-99999999999999\n1\n1\n1\n1\nx7\n"));
    ASSERT_TRUE(form.readManageFile());
    EXPECT_EQ(form.countMode, 2147483647);
    EXPECT_EQ(form.csvRows, -2147483647 - 1);
    EXPECT_EQ(form.cornerMode, 0);
    form.standardLayout(TForm1::KEEP_SIZE);
    EXPECT_EQ(form.Left(), 253);
}

TEST_F(MainWindowTest, ADeletedSettingsFileKeepsEverySettingAndWritesNothing) {
    TForm1& form = open();
    form.manageFile = "nowhere/manage.txt";
    const std::string who = form.whoFile;
    // error.txt is deleted because the open already wrote e1 into it. Unlike e1, e35 and e46, e36
    // writes no file, and every field keeps its value.
    platform::deleteFile("error.txt");  // the missing table's e1
    EXPECT_FALSE(form.readManageFile());
    EXPECT_EQ(form.errorText, "e36: ifstream in( nowhere/manage.txt )");
    EXPECT_EQ(form.whoFile, who);
    EXPECT_FALSE(platform::fileExists("error.txt"));
}

TEST_F(MainWindowTest, TheCursorTextSaysWhetherItLiesOverTheTable) {
    TForm1& form = open();  // at 253, 215; header 502 x 17; grid below it
    // The table's screen area starts 8 right and 65 below the window's corner and spans the
    // 502-wide header plus the grid. x = left and x = left + 502 fall outside while left + 1 and
    // left + 501 are inside, and y = bottom is outside. The text ends with a space.
    const int left = 253 + 8;
    const int top = 215 + 65;
    const int bottom = top + 17 + form.StringGrid1.Height();
    struct Case {
        int x, y;
        std::string text;
    };
    const Case cases[] = {
        {left + 1, top + 1,
         std::to_string(left + 1) + " : " + std::to_string(top + 1) + " ( inside ) "},
        {left, top + 1, std::to_string(left) + " : " + std::to_string(top + 1) + " ( outside ) "},
        {left + 1, bottom,
         std::to_string(left + 1) + " : " + std::to_string(bottom) + " ( outside ) "},
        {left + 501, bottom - 1,
         std::to_string(left + 501) + " : " + std::to_string(bottom - 1) + " ( inside ) "},
        {left + 502, top + 5,
         std::to_string(left + 502) + " : " + std::to_string(top + 5) + " ( outside ) "},
        {-5, -12, "-5 : -12 ( outside ) "},
    };
    for (const Case& c : cases) {
        platform::setFixedCursor(c.x, c.y);
        form.showCursorPosition();
        EXPECT_EQ(form.StatusBar1.Panels[1].Text, c.text);
    }
}

// ---------------------------------------------------------------------------
// Status bar, memo and pages

TEST_F(MainWindowTest, TextFilesShowTheirFirst53LinesInTheMemo) {
    TForm1& form = open();
    std::string sixty;
    std::string first53;
    // Only the first 53 of sixty lines reach the memo, each ended by CRLF. The Triplet page is
    // selected and the caption reset.
    for (int i = 1; i <= 60; ++i) {
        sixty += "line " + std::to_string(i) + "\n";
        if (i <= 53) first53 += "line " + std::to_string(i) + "\r\n";
    }
    writeBytes("sixty.txt", crlf(sixty));
    ASSERT_TRUE(form.showTextFile("sixty.txt"));
    EXPECT_EQ(form.Memo1.Text, first53);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
    EXPECT_EQ(form.Caption, "dorv");

    // Bare LF ends and a last line without an end both come out as CRLF.
    writeBytes("last.txt", "a\nb");  // bare LF, no line end at the end
    ASSERT_TRUE(form.showTextFile("last.txt"));
    EXPECT_EQ(form.Memo1.Text, "a\r\nb\r\n");

    const std::string longLine(5000, 'z');
    writeBytes("long.txt", crlf(longLine + "\nnext\n"));
    ASSERT_TRUE(form.showTextFile("long.txt"));
    EXPECT_EQ(form.Memo1.Text, longLine + "\r\nnext\r\n");

    // An empty file empties the memo and still switches from the CSV page to the Triplet page.
    writeBytes("empty.txt", "");
    form.showPage(1);
    ASSERT_TRUE(form.showTextFile("empty.txt"));
    EXPECT_EQ(form.Memo1.Text, "");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
}

// A missing file writes e35 and keeps the memo and the CSV page.
TEST_F(MainWindowTest, AMissingTextFileLeavesMemoAndPageAndWritesE35) {
    TForm1& form = open();
    form.Memo1.Text = "kept";
    form.showPage(1);
    EXPECT_FALSE(form.showTextFile("gone.txt"));
    EXPECT_EQ(form.errorText, "e35: ifstream in( gone.txt )");
    EXPECT_EQ(readBytes("error.txt"), "e35: ifstream in( gone.txt )\r\n");
    EXPECT_EQ(form.Memo1.Text, "kept");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet3);
}

TEST_F(MainWindowTest, TheStatusFileNameGoesToTheMemo) {
    TForm1& form = open();
    // With only the design text in the panel nothing is copied. After showFileName the name goes
    // to the memo, and the Triplet page is selected.
    form.showStatusFileName();  // the table was missing: nothing shown yet
    EXPECT_EQ(form.Memo1.Text, "");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "who8765-43-21.txt");
    form.showFileName("who1-23-45.txt");
    EXPECT_EQ(form.StatusBar1.Panels[0].Text, "who1-23-45.txt");
    form.showPage(2);
    form.showStatusFileName();
    EXPECT_EQ(form.Memo1.Text, "who1-23-45.txt");
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
}

TEST_F(MainWindowTest, PagesAndTheirCaptions) {
    // Index 0 selects TabSheet1, 1 TabSheet3 and 2 TabSheet2. Index 3 leaves the Triplet page
    // shown, and -1 leaves the caption "dorv". Once the line pictures are hidden, the Matrix page
    // no longer takes matrixCaption.
    TForm1& form = open();  // three line pictures shown
    form.showPage(2);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet2);
    EXPECT_EQ(form.Caption, form.matrixCaption);
    form.showPage(1);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet3);
    EXPECT_EQ(form.Caption, "dorv");
    form.showPage(0);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
    form.showPage(3);
    EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
    form.showPage(-1);
    EXPECT_EQ(form.Caption, "dorv");
    form.hideLinePictures();
    form.showPage(2);
    EXPECT_EQ(form.Caption, "dorv");
}

}  // namespace
