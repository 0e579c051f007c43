/*
 * Builds and runs the main window, which has three pages: Triplet (count box, pick edit, text
 * memo), Matrix (two 3x3 ball cards with line pictures) and CSV (a header over a grid of winner
 * rows). The constructor creates the components, copies SharedSettings into members, loads the CSV
 * page, binds images to the image lists and lays out both cards. Count, preedit and CSV runs each
 * hold a folder lock, configure themselves from runSettings(), and report the result file in the
 * status bar. The layout commands keep the narrow, wide and short flags and cornerMode, and write
 * the corner mode and window geometry back into SharedSettings.
 */
#include "gui/dorv_main.h"

#include <vector>

#include "board/error_file.h"
#include "board/settings.h"
#include "board/texts.h"
#include "board/to_int.h"
#include "gui/ball_pictures.h"
#include "gui/dorv_csv.h"
#include "gui/winner_rows.h"
#include "passes/dorv_mask.h"
#include "passes/table_csv.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/text_file.h"
#include "runs/count_runs.h"
#include "runs/edit_count.h"
#include "vcl/application.h"

// Starts null; nothing in this file assigns it.
TForm1* Form1 = nullptr;

namespace {

// The form's design geometry and its fixed sizes.
constexpr int DESIGN_LEFT = 253;
// The constructor and createComponents place the window at this position with poDesigned.
constexpr int DESIGN_TOP = 215;
// standardLayout and toggleWidth use STANDARD_WIDTH unless wideLayout is set, and NARROW_WIDTH
// while narrowLayout holds.
constexpr int STANDARD_WIDTH = 518;
constexpr int WIDE_WIDTH = 770;
constexpr int NARROW_WIDTH = 263;
constexpr int STANDARD_HEIGHT = 339;
constexpr int SHORT_HEIGHT = 228;
constexpr int LARGE_WIDTH = 1022;
constexpr int LARGE_HEIGHT = 711;
// For a 768-pixel-high screen and a 339-pixel window, a bottom corner puts the top at 768 - 339 -
// 28 = 401.
constexpr int BOTTOM_MARGIN = 28;  // of the bottom corner modes
// pageWidth() returns ClientWidth() - 8, and every card and frame position is measured against
// that width.
constexpr int PAGE_MARGIN = 8;     // client width less the page's inner width

// The Matrix page.
constexpr int CARD_SIZE = 3 * BALL_SIZE;  // 114
// arrangeLinePictures places every shown line picture at this top, in one row.
constexpr int LINE_ROW_TOP = 125;         // top of the line pictures' row
// hideLinePictures resets the first left edge to 9, and each picture moves the next one right by 9
// + CARD_PICTURE_SIZE.
constexpr int LINE_GAP = 9;               // before each line picture
// The card frame stands centred on the page, between the two cards.
constexpr int CARD_FRAME_HALF = CARD_PICTURE_SIZE / 2;  // 58
// The smallest page width at which the resize and the Matrix command show it.
constexpr int CARD_FRAME_MIN_WIDTH = 348;
// showRightCard and clearRightCard move hidden right balls here, at the top.
constexpr int PARKED_RIGHT_OFFSET = 154;  // right balls wait at width - 154
// Image slots: 1..40 hold the left balls for numbers 1..40 and 41..48 the line pictures. 49 is the
// card frame and 50 the left free ball. 51..90 hold the right balls and 91 the right free ball.
// Slot 0 gets no picture.
constexpr int FIRST_LEFT_PICTURE = 1;     // Image1 .. Image40: left balls
constexpr int FIRST_LINE_PICTURE = 41;    // Image41 .. Image48
constexpr int CARD_FRAME_PICTURE = 49;
constexpr int LEFT_FREE_PICTURE = 50;
constexpr int FIRST_RIGHT_PICTURE = 51;  // Image51 .. Image90: right balls
constexpr int RIGHT_FREE_PICTURE = 91;
// showTextFile stops after this many lines, even if the file holds more.
constexpr int SHOWN_TEXT_LINES = 53;  // lines of a text file shown in the memo

// The cursor test's area: the CSV page's header and grid at fixed offsets
// from the window's top-left corner.
constexpr int CURSOR_AREA_LEFT = 8;
constexpr int CURSOR_AREA_TOP = 65;

// Fonts of the design: the form's Japanese font, and the larger "System" font
// of the Count box, the Count button and the pick box.
const vcl::TFont FORM_FONT{"IPAGothic", -12};
const vcl::TFont PANEL_FONT{"System", -19};

// The place of a ball on its card: the cell of its number's range.
struct CardPlace {
    // Pixel offsets of a ball inside its card, relative to the card's top-left corner.
    int x, y;
};
// Index (n - 1) / 5 picks the cell for ball n. Numbers 1..5 go to (0,0), 6..10 to (38,0), and so
// on, up to 36..40 at (76,76). For 23, (23 - 1) / 5 = 4 gives (76,38), the middle of the right
// column. The centre (38,38) is not in this table; it is reserved for FREE_PLACE.
constexpr CardPlace RANGE_PLACES[8] = {{0, 0},   {38, 0}, {76, 0},  {0, 38},
                                       {76, 38}, {0, 76}, {38, 76}, {76, 76}};
constexpr CardPlace FREE_PLACE = {38, 38};

// The fixed first eight items of the count box. fillCountBox writes exactly these, and
// loadOptionLines appends the optional lines after them.
constexpr const char* COUNT_ENTRIES[8] = {"Count One",  "Count Two", "Count Three", "Count Four",
                                          "Count Five", "Count Six", "-----------", "Count Eight"};

// Changes only the position; the image keeps its current width and height.
void moveTo(vcl::TImage& image, int left, int top) {
    image.SetBounds(left, top, image.Width(), image.Height());
}

}  // namespace

// createComponents must run first, because every later step sets values on the components it
// creates. Its last step binds the events, so no handler sees a half-built form.
TForm1::TForm1() {
    createComponents();

    // The window's own values (its members have their initial values).
    const std::int32_t w = pageWidth();
    // w was taken right after createComponents set the STANDARD_WIDTH design size, so every page
    // width below follows from that size.
    ComboBox1.DropDownCount = 36;
    KeyPreview = true;
    manageLines = MANAGE_DEFAULTS;
    // Puts the window back at the design position while keeping the size set in createComponents.
    SetBounds(DESIGN_LEFT, DESIGN_TOP, Width(), Height());
    Position = vcl::TPosition::poDesigned;
    // Leaves the eight fixed entries in the box, with item 1 selected.
    fillCountBox();

    // Triplet page.
    Panel1.SetHeight(30);
    Edit1.SetWidth(210);
    // Fills the row to the right of the button and edit: w - 278 pixels.
    ComboBox1.SetWidth(w - 278);
    Memo1.SetAlign(vcl::TAlign::alClient);

    // CSV page: the header fitted to the width, the grid under it, the table.
    HeaderControl1.SetAlign(vcl::TAlign::alTop);
    HeaderControl1.SetHeight(17);
    // Fits the header sections to the page width; the loop below then replaces the design texts
    // with the caption constants.
    fitSections(w);
    const std::string texts[WINNER_SECTION_COUNT] = {
        LINES_CAPTION, BINGO_CAPTION,      QP_CAPTION,  DATE_CAPTION,
        ID_CAPTION,    RES_NUMBER_CAPTION, NAME_CAPTION};
    for (int i = 0; i < WINNER_SECTION_COUNT; ++i) HeaderControl1.Sections[i].Text = texts[i];
    StringGrid1.BorderStyle = vcl::TBorderStyle::bsNone;
    StringGrid1.FixedCols = 0;
    StringGrid1.FixedRows = 0;
    StringGrid1.GridLineWidth = 1;
    StringGrid1.SetRowCount(CSV_PAGE_ROWS);
    StringGrid1.ScrollBars = vcl::TScrollStyle::ssNone;
    StringGrid1.SetDefaultRowHeight(17);
    StringGrid1.SetAlign(vcl::TAlign::alClient);  // left 0, top 17, the rest of the page
    // Run after the grid is set up, so its columns match the fitted header sections.
    copySectionWidths();
    resultFile = SharedSettings.resultFile;
    // On a read failure loadCsvPage writes the error file and returns false, and the grid stays
    // empty; the constructor ignores the result.
    loadCsvPage(resultFile);

    // Matrix page: pictures into their images, the line pictures hidden.
    for (int k = 0; k < LINE_KINDS; ++k) {
        // Line picture k goes into Image[41 + k], so linePictures is indexed by the line kind that
        // addLinePicture reads.
        vcl::TImage& image = Image[FIRST_LINE_PICTURE + k];
        ImageList2.GetBitmap(k, image.Picture);
        linePictures[k] = &image;
    }
    // The card frame is entry CARD_FRAME_INDEX of ImageList2. It is centred on the page at once
    // and made visible.
    ImageList2.GetBitmap(CARD_FRAME_INDEX, Image[CARD_FRAME_PICTURE].Picture);
    cardFrame = &Image[CARD_FRAME_PICTURE];
    showCardFrame(w);
    // Set to LINE_KINDS so hideLinePictures does not return early. That call hides every line
    // picture, resets the count to 0 and sets the first left edge.
    linePictureCount = LINE_KINDS;
    hideLinePictures();
    // Entry 0 of each ball list is the free picture; it fills Image[50] on the left and Image[91]
    // on the right, and becomes ball slot 0.
    ImageList1.GetBitmap(0, Image[LEFT_FREE_PICTURE].Picture);
    leftBalls[0] = &Image[LEFT_FREE_PICTURE];
    ImageList3.GetBitmap(0, Image[RIGHT_FREE_PICTURE].Picture);
    rightBalls[0] = &Image[RIGHT_FREE_PICTURE];
    // Ball n comes from entry n of each list: the left ball goes into Image[n] and the right ball
    // into Image[50 + n].
    for (int n = 1; n <= 40; ++n) {
        ImageList1.GetBitmap(n, Image[FIRST_LEFT_PICTURE - 1 + n].Picture);
        leftBalls[n] = &Image[FIRST_LEFT_PICTURE - 1 + n];
        ImageList3.GetBitmap(n, Image[FIRST_RIGHT_PICTURE - 1 + n].Picture);
        rightBalls[n] = &Image[FIRST_RIGHT_PICTURE - 1 + n];
    }
    // Makes two rings of five. NUMBER_TEXTS[0..4] each map to the next one, with 4 wrapping to 0,
    // and 5..9 work the same way: for example, NUMBER_TEXTS[9] maps to NUMBER_TEXTS[5].
    // pickFromDraw uses this map for cells 6 and 7.
    for (int k = 0; k < 5; ++k) {
        successorMap[NUMBER_TEXTS[k]] = NUMBER_TEXTS[(k + 1) % 5];
        successorMap[NUMBER_TEXTS[5 + k]] = NUMBER_TEXTS[5 + (k + 1) % 5];
    }

    // Must come before checkOpeningPick, which reads twoLineWho, drawLine and countMode from the
    // members.
    takeOverSettings();
    watchedFile = MANAGE_TEXT;
    // Stores the current age of MANAGE_TEXT next to its name.
    manageFileAge = platform::fileAge(watchedFile);
    Timer1.SetInterval(260);

    // Order matters: the pick is checked first, then the left card is built from
    // SharedSettings.drawCells. The right card is cleared before it is shown, because
    // showRightCard only adds balls.
    checkOpeningPick();
    showLeftCard();
    clearRightCard(w);
    showRightCard(w);

    // The opening page, made active without the page-change handler.
    if (twoLineWho) {
        Caption = matrixCaption;
        PageControl1.SetActivePage(&TabSheet2);
    } else {
        Caption = plainCaption;
        PageControl1.SetActivePage(&TabSheet3);
        // KEEP_SIZE is passed as the reset flag.
        standardLayout(KEEP_SIZE);
    }
}

// Releases the events that were bound at the end of createComponents.
TForm1::~TForm1() { unbindCommands(); }

// Sets design values only; the constructor overrides several of them afterwards, such as the
// section widths, the combo width and the active page.
void TForm1::createComponents() {
    Name = "Form1";
    SetBounds(DESIGN_LEFT, DESIGN_TOP, STANDARD_WIDTH, STANDARD_HEIGHT);
    Caption = "dorv";
    HelpContext = 103;
    Font = FORM_FONT;
    createMenu();
    SetMenu(&MainMenu1);

    StatusBar1.Name = "StatusBar1";
    StatusBar1.SetHeight(19);
    StatusBar1.HelpContext = 116;
    // Panel 0 receives file names from showFileName; panel 1 receives the cursor text from
    // showCursorPosition.
    vcl::TStatusPanel* fileNamePanel = StatusBar1.Panels.Add();
    fileNamePanel->Width = 200;
    fileNamePanel->Text = "who8765-43-21.txt";
    vcl::TStatusPanel* cursorPanel = StatusBar1.Panels.Add();
    cursorPanel->Width = 50;
    cursorPanel->Text = " ";

    PageControl1.Name = "PageControl1";
    PageControl1.SetAlign(vcl::TAlign::alClient);
    PageControl1.MultiLine = true;
    PageControl1.HelpContext = 109;
    TabSheet1.Name = "TabSheet1";
    TabSheet1.Caption = "Triplet";
    TabSheet2.Name = "TabSheet2";
    TabSheet2.Caption = "Matrix";
    TabSheet3.Name = "TabSheet3";
    TabSheet3.Caption = "CSV";
    // Only a starting value; the constructor later opens the Matrix or CSV page instead.
    PageControl1.SetActivePage(&TabSheet1);

    Panel1.Name = "Panel1";
    Panel1.SetAlign(vcl::TAlign::alTop);
    Panel1.SetHeight(30);
    Panel1.BevelOuter = vcl::TPanelBevel::bvNone;
    ComboBox1.Name = "ComboBox1";
    // The panel row's controls sit side by side: the combo at 0..224, the button at 224..292 and
    // the edit from 292 for 210 pixels.
    ComboBox1.SetBounds(0, 0, 224, 26);
    ComboBox1.DropDownCount = 36;
    ComboBox1.Font = PANEL_FONT;
    ComboBox1.HelpContext = 112;
    BitBtn1.Name = "BitBtn1";
    BitBtn1.SetBounds(224, 0, 68, 30);
    BitBtn1.Caption = "Count";
    BitBtn1.Font = PANEL_FONT;
    BitBtn1.HelpContext = 113;
    Edit1.Name = "Edit1";
    Edit1.SetBounds(292, 0, 210, 26);
    Edit1.Font = PANEL_FONT;
    Edit1.HelpContext = 108;
    Edit1.Text = "01 06 11 /16 21 /26 31 36 //";
    Memo1.Name = "Memo1";
    Memo1.SetAlign(vcl::TAlign::alClient);
    Memo1.Text = ">>";

    createPictures();

    HeaderControl1.Name = "HeaderControl1";
    HeaderControl1.DragReorder = false;
    // Sections take the design texts and base widths; the constructor later refits their widths
    // and replaces the texts.
    for (int i = 0; i < WINNER_SECTION_COUNT; ++i) {
        vcl::THeaderSection* section = HeaderControl1.Sections.Add();
        section->Text = WINNER_SECTION_TEXTS[i];
        section->Width = WINNER_SECTION_BASE[i];
    }
    StringGrid1.Name = "StringGrid1";
    StringGrid1.SetColCount(WINNER_SECTION_COUNT);
    StringGrid1.SetRowCount(CSV_PAGE_ROWS);
    StringGrid1.FixedCols = 0;
    StringGrid1.FixedRows = 0;
    StringGrid1.ScrollBars = vcl::TScrollStyle::ssNone;

    Timer1.Name = "Timer1";
    Timer1.SetInterval(260);

    // Events, bound once the design values stand, so that none runs early.
    bindCommands();
}

// Each entry is appended to its parent in table order, so the table order is the order shown in
// the menu. A help context of 0 is stored just like the other values.
void TForm1::createMenu() {
    struct Entry {
        vcl::TMenuItem* parent;
        vcl::TMenuItem* item;
        const char* name;
        int helpContext;
    };
    const Entry entries[] = {
        {&MainMenu1.Items, &File1, "File1", 0},
        {&File1, &Awakening1, "Awakening1", 117},
        {&File1, &Count1, "Count1", 0},
        {&Count1, &One1, "One1", 0},
        {&Count1, &Two1, "Two1", 0},
        {&Count1, &Three1, "Three1", 0},
        {&Count1, &Four1, "Four1", 0},
        {&Count1, &Five1, "Five1", 0},
        {&Count1, &Six1, "Six1", 0},
        {&Count1, &N1, "N1", 0},
        {&Count1, &Eight1, "Eight1", 0},
        {&File1, &CSV2, "CSV2", 0},
        {&File1, &Exit1, "Exit1", 0},
        {&File1, &Manage1, "Manage1", 0},
        {&File1, &Matrix1, "Matrix1", 0},
        {&File1, &Optional1, "Optional1", 112},
        {&File1, &Preedit1, "Preedit1", 0},
        {&MainMenu1.Items, &Window1, "Window1", 0},
        {&Window1, &Center1, "Center1", 0},
        {&Window1, &Corner1, "Corner1", 0},
        {&Window1, &CSV1, "CSV1", 0},
        {&Window1, &Diagonal1, "Diagonal1", 114},
        {&Window1, &Height1, "Height1", 0},
        {&Window1, &Large1, "Large1", 0},
        {&Window1, &Matrix2, "Matrix2", 0},
        {&Window1, &Minimize1, "Minimize1", 0},
        {&Window1, &Narrow1, "Narrow1", 110},
        {&Window1, &Right1, "Right1", 0},
        {&Window1, &Small1, "Small1", 111},
        {&Window1, &Standard1, "Standard1", 0},
        {&Window1, &Triplet1, "Triplet1", 0},
        {&Window1, &Under1, "Under1", 0},
        {&Window1, &Width1, "Width1", 0},
        {&MainMenu1.Items, &Help1, "Help1", 0},
        {&Help1, &Version1, "Version1", 0},
    };
    MainMenu1.Name = "MainMenu1";
    for (const Entry& entry : entries) {
        entry.item->Name = entry.name;
        entry.item->HelpContext = entry.helpContext;
        entry.parent->Add(entry.item);
    }
}

void TForm1::createPictures() {
    ImageList1.Name = "ImageList1";
    ImageList3.Name = "ImageList3";
    // Both ball lists get 41 pictures, 0..40, so list index equals ball number and entry 0 serves
    // as the free picture.
    for (vcl::TImageList* balls : {&ImageList1, &ImageList3}) {
        balls->Width = BALL_SIZE;
        balls->Height = BALL_SIZE;
        for (int n = 0; n <= 40; ++n) balls->Add(makeBallPicture(n));
    }
    ImageList2.Name = "ImageList2";
    ImageList2.Width = CARD_PICTURE_SIZE;
    ImageList2.Height = CARD_PICTURE_SIZE;
    // ImageList2 holds the line pictures, indexed by kind, followed by the card frame picture.
    for (int k = 0; k < LINE_KINDS; ++k) ImageList2.Add(makeLinePicture(k));
    ImageList2.Add(makeCardFramePicture());

    // Every image from slot 1 up is parented to the Matrix page, hidden and placed at the origin.
    // Slots 41..49 get the card-picture size; all others get the ball size.
    for (int n = 1; n < static_cast<int>(Image.size()); ++n) {
        vcl::TImage& image = Image[n];
        image.Name = "Image" + std::to_string(n);
        image.SetParent(&TabSheet2);
        const bool cardPicture = FIRST_LINE_PICTURE <= n && n <= CARD_FRAME_PICTURE;
        const int size = cardPicture ? CARD_PICTURE_SIZE : BALL_SIZE;
        image.SetBounds(0, 0, size, size);
        image.Visible = false;
    }
}

// Copies every setting the window uses into members. It also clears csvRun and quitBeforeFinding
// both here and in SharedSettings, and marks the shared settings as unchanged.
void TForm1::takeOverSettings() {
    freeAsStars = SharedSettings.freeAsStars;
    countMode = SharedSettings.countMode;
    keepDateLines = SharedSettings.keepDateLines;
    twoLineWho = SharedSettings.twoLineWho;
    serialNames = SharedSettings.serialNames;
    cornerMode = SharedSettings.cornerMode;
    overwrite = SharedSettings.overwrite;
    drawLine = SharedSettings.drawLine;
    keepDrawLine = SharedSettings.keepDrawLine;
    whoFile = SharedSettings.whoFile;
    manageFile = SharedSettings.manageFile;
    excludeFile = SharedSettings.excludeFile;
    preedit = SharedSettings.preedit;
    csvRows = SharedSettings.csvRows;
    showCursor = SharedSettings.showCursor;
    resultFile = SharedSettings.resultFile;
    tripletPass = SharedSettings.tripletPass;
    autoEditWho = SharedSettings.autoEditWho;
    csvGeometryBox = SharedSettings.csvGeometryBox;
    csvLeft = SharedSettings.csvLeft;
    csvTop = SharedSettings.csvTop;
    csvWidth = SharedSettings.csvWidth;
    csvHeight = SharedSettings.csvHeight;
    csvRun = false;
    quitBeforeFinding = false;
    SharedSettings.csvRun = false;
    SharedSettings.changed = false;
    SharedSettings.quitBeforeFinding = false;
}

void TForm1::checkOpeningPick() {
    // With twoLineWho the pick comes ready-made from the settings. Otherwise it is derived from
    // the draw line's digit runs, and the edit shows the draw line instead.
    if (twoLineWho) {
        pickLine = SharedSettings.pickLine;
        Edit1.Text = pickLine;
    } else {
        takeDigitRuns(drawLine);
        pickLine = pickFromDraw();
        Edit1.Text = drawLine;
    }
    DorvMask mask(countMode, passOptions());
    // The mask's result decides how many line pictures showCompleteLines shows and sets the Matrix
    // caption.
    mask.checkPick(pickLine, drawLine);
    showCompleteLines(mask);
}

// ---------------------------------------------------------------------------
// Runs started from the window.

ManageSettings TForm1::runSettings() const {
    // Packs the same set of fields that applyManageFile unpacks, so both run configuration and
    // options go through one ManageSettings value.
    ManageSettings settings;
    settings.whoFile = whoFile;
    settings.excludeFile = excludeFile;
    settings.countMode = countMode;
    settings.freeAsStars = freeAsStars;
    settings.keepDrawLine = keepDrawLine;
    settings.keepDateLines = keepDateLines;
    settings.preedit = preedit;
    settings.csvRows = csvRows;
    settings.serialNames = serialNames;
    settings.tripletPass = tripletPass;
    settings.overwrite = overwrite;
    settings.autoEditWho = autoEditWho;
    settings.cornerMode = cornerMode;
    settings.csvLeft = csvLeft;
    settings.csvTop = csvTop;
    settings.csvWidth = csvWidth;
    settings.csvHeight = csvHeight;
    settings.csvGeometryBox = csvGeometryBox;
    return settings;
}

PassOptions TForm1::passOptions() const { return ::passOptions(runSettings()); }

// Clears the csvRun and quitBeforeFinding flags in both places before the run starts.
bool TForm1::startCount() {
    csvRun = false;
    SharedSettings.csvRun = false;
    quitBeforeFinding = false;
    SharedSettings.quitBeforeFinding = false;
    // The lock lives until the method returns, so it also covers showing the result file.
    const platform::FolderLock lock(DORV_PROGRAM);
    EditCount editCount;
    editCount.configure(manageFile, runSettings());
    // On failure the run's error text is copied, written to the error file, and resultFile is left
    // unchanged.
    if (!runCount(editCount)) {
        errorText = editCount.errorText;
        writeErrorFile(errorText);
        return false;
    }
    resultFile = editCount.resultFile;
    showFileName(resultFile);
    // The memo shows the first lines of the result, and showTextFile switches to the Triplet page.
    showTextFile(resultFile);
    return true;
}

// Same as startCount, except it does not clear the run flags and does not show the result text.
bool TForm1::startPreedit() {
    const platform::FolderLock lock(DORV_PROGRAM);
    EditCount editCount;
    editCount.configure(manageFile, runSettings());
    if (!runPreedit(editCount)) {
        errorText = editCount.errorText;
        writeErrorFile(errorText);
        return false;
    }
    resultFile = editCount.resultFile;
    showFileName(resultFile);
    return true;
}

bool TForm1::startCsv() {
    {
        // The folder is held for the run only, not while the dialog is open.
        const platform::FolderLock lock(DORV_PROGRAM);
        // The inner block ends the lock before the modal dialog opens.
        TableCsv table(passOptions());
        if (!table.writeCsvTable(whoFile)) {
            errorText = table.errorText;
            writeErrorFile(errorText);
            return false;
        }
        resultFile = table.outputFile;
    }
    showFileName(resultFile);
    // The dialog's reading of the settings file hands the timer an older
    // table name; the window keeps the one this run wrote.
    const std::string written = resultFile;
    OKBottomDlg1->readManageFile();
    OKBottomDlg1->arrangeControls(manageFile, csvRows);
    OKBottomDlg1->loadCsvTable(resultFile);
    OKBottomDlg1->ShowModal();
    resultFile = written;
    // A one-shot request: the memo shows the table's name and the flag is cleared at once.
    if (SharedSettings.csvNameToMemo) {
        Memo1.Text = resultFile;
        SharedSettings.csvNameToMemo = false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// CSV page.

bool TForm1::loadCsvPage(const std::string& fileName) {
    std::vector<WinnerCells> rows;
    const WinnerRowsRead how{platform::LineLimit::none, 0, CSV_PAGE_ROWS};
    // Writes cells only for the rows that were read, so grid rows beyond them keep whatever they
    // held before.
    if (!readWinnerRows(fileName, how, rows)) {
        errorText = userMessage("e1: ifstream in( ") + fileName + CLOSE_TEXT;
        writeErrorFile(errorText);
        return false;
    }
    showFileName(fileName);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < WINNER_SECTION_COUNT; ++c)
            StringGrid1.SetCells(c, static_cast<int>(r), rows[r][static_cast<std::size_t>(c)]);
    return true;
}

void TForm1::copySectionWidths() {
    // Bounded by both the section count and the header's actual count. Each column is one pixel
    // narrower than its section, to make room for the 1-pixel grid line set in the constructor.
    for (int i = 0; i < WINNER_SECTION_COUNT && i < HeaderControl1.Sections.Count(); ++i)
        StringGrid1.ColWidths[static_cast<std::size_t>(i)] = HeaderControl1.Sections[i].Width - 1;
}

void TForm1::fitSections(std::int32_t available) {
    // headerWidths.fit returns one width per section for the available width.
    const auto widths = headerWidths.fit(available);  // fixed ones, then Date, Bingo-5, Name
    for (int i = 0; i < WINNER_SECTION_COUNT; ++i) HeaderControl1.Sections[i].Width = widths[i];
    copySectionWidths();
}

// ---------------------------------------------------------------------------
// Count box.

void TForm1::fillCountBox() {
    // Rebuilds the fixed part and resets comboCount to 8, so optional lines appended later start
    // at index 8.
    ComboBox1.Items.clear();
    comboCount = 0;
    for (const char* entry : COUNT_ENTRIES) {
        ComboBox1.Items.push_back(entry);
        ++comboCount;
    }
    ComboBox1.SetItemIndex(1);
}

bool TForm1::loadOptionLines() {
    {
        // The reader exists only inside this block; its result stays in oc.
        Optional reader(manageFile, optionalFile);
        oc = reader.readOptionalLines();
    }
    // An empty first line counts as a failure, and the box keeps only its fixed entries.
    if (oc.optional[0] == EMPTY) {
        errorText = userMessage("e46: oc.optional[0] == EMPTY");
        writeErrorFile(errorText);
        return false;
    }
    showFileName(optionalFile);
    for (const std::string& line : oc.optional) {
        // Stops at the first line shorter than four characters, so any lines after it are not
        // added.
        if (line.size() < 4) break;
        ComboBox1.Items.push_back(line);
        ++comboCount;
    }
    // Selects the last line added. If the first optional line was already too short, this selects
    // the last fixed entry, index 7.
    ComboBox1.SetItemIndex(comboCount - 1);
    return true;
}

// ---------------------------------------------------------------------------
// Matrix page.

std::int32_t TForm1::pageWidth() const { return ClientWidth() - PAGE_MARGIN; }

std::string TForm1::editText() const { return Edit1.Text; }

// Fills pickCells 1..11 with successive digit runs, skipping non-digits after each run. Cell 5 is
// always FREE_MARK and uses no text. From "01 06 11 /16 21 /26 31 36 //", cells 1..4 become 01,
// 06, 11, 16 and cells 6..9 become 21, 26, 31, 36; cells 10 and 11 come out empty. Text that
// starts with a non-digit leaves cell 1 empty.
void TForm1::takeDigitRuns(const std::string& text) {
    pickCells[0] = EMPTY;
    std::size_t at = 0;
    for (int i = 1; i <= 11; ++i) {
        if (i == 5) {
            pickCells[5] = FREE_MARK;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && isDigit(text[at])) ++at;
        pickCells[static_cast<std::size_t>(i)] = text.substr(start, at - start);
        while (at < text.size() && !isDigit(text[at])) ++at;
    }
}

std::string TForm1::pickFromDraw() const {
    // Cells not in successorMap give EMPTY.
    const auto successor = [this](const std::string& cell) {
        const auto found = successorMap.find(cell);
        return found == successorMap.end() ? EMPTY : found->second;
    };
    // Puts cells 1, 2, 3 in the first row and 4 plus the successor of cell 6 in the second. The
    // third row holds the successor of cell 7 followed by cells 8 and 9. Cell 5, the free cell, is
    // left out.
    return pickCells[1] + BLANK + pickCells[2] + BLANK + pickCells[3] + ROW_MARK + pickCells[4] +
           BLANK + successor(pickCells[6]) + ROW_MARK + successor(pickCells[7]) + BLANK +
           pickCells[8] + BLANK + pickCells[9] + END_MARK;
}

bool TForm1::placeLeftBall(std::int32_t number) {
    // Numbers outside 1..40 return false; the card loops treat that as the end of the card.
    if (number < 1 || number > 40) return false;
    const CardPlace place = RANGE_PLACES[(number - 1) / 5];
    moveTo(*leftBalls[number], place.x, place.y);
    leftBalls[number]->Visible = true;
    leftShown[number] = true;
    return true;
}

// Works like placeLeftBall, but shifted right by cardLeft.
bool TForm1::placeRightBall(std::int32_t number, std::int32_t cardLeft) {
    if (number < 1 || number > 40) return false;
    const CardPlace place = RANGE_PLACES[(number - 1) / 5];
    moveTo(*rightBalls[number], cardLeft + place.x, place.y);
    rightBalls[number]->Visible = true;
    rightShown[number] = true;
    return true;
}

void TForm1::showLeftCard() {
    // Copies drawCells 1..9 from the settings. At the first cell whose value is not 1..40 it
    // stops, so later cells are neither copied nor placed.
    for (int i = 1; i <= 9; ++i) {
        drawCells[i] = SharedSettings.drawCells[i];
        if (i == 5) {
            moveTo(*leftBalls[0], FREE_PLACE.x, FREE_PLACE.y);
            leftBalls[0]->Visible = true;
            leftShown[0] = true;
        } else if (!placeLeftBall(toInt(drawCells[i]))) {
            break;
        }
    }
    // Every ball not marked shown is hidden and moved just right of the card, at (CARD_SIZE, 0).
    for (int k = 0; k <= 40; ++k) {
        if (leftShown[k]) continue;
        moveTo(*leftBalls[k], CARD_SIZE, 0);
        leftBalls[k]->Visible = false;
    }
}

void TForm1::showRightCard(std::int32_t width) {
    // The card is aligned to the page's right edge: for a width of 502, cardLeft is 502 - 114 =
    // 388.
    const std::int32_t cardLeft = width - CARD_SIZE;
    for (int i = 1; i <= 9; ++i) {
        pickCells[i] = SharedSettings.pickCells[i];
        if (i == 5) {
            moveTo(*rightBalls[0], cardLeft + FREE_PLACE.x, FREE_PLACE.y);
            rightBalls[0]->Visible = true;
            rightShown[0] = true;
        } else if (!placeRightBall(toInt(pickCells[i]), cardLeft)) {
            break;
        }
    }
    // rightCardShown becomes true if any right ball is marked shown, which enables clearRightCard
    // next time.
    for (int k = 0; k <= 40; ++k) {
        if (rightShown[k]) {
            rightCardShown = true;
            continue;
        }
        moveTo(*rightBalls[k], width - PARKED_RIGHT_OFFSET, 0);
        rightBalls[k]->Visible = false;
    }
}

// Does nothing unless a right card is shown. It unmarks, hides and parks all 41 right balls, and
// must run before showRightCard because that method only adds balls.
void TForm1::clearRightCard(std::int32_t width) {
    if (!rightCardShown) return;
    for (int k = 0; k <= 40; ++k) {
        rightShown[k] = false;
        moveTo(*rightBalls[k], width - PARKED_RIGHT_OFFSET, 0);
        rightBalls[k]->Visible = false;
    }
    rightCardShown = false;
}

void TForm1::showCompleteLines(DorvMask& mask) {
    const UnbrokenLine& line = mask.unbrokenLine;
    hideLinePictures();
    // line.lines decides how many pictures are queued; addLinePicture caps them at LINE_KINDS.
    for (std::int32_t j = 0; j < line.lines; ++j) addLinePicture(line);
    arrangeLinePictures();
    setMatrixCaption("dorv : " + line.cardText);
}

// Each picture goes back to the origin at full card-picture size, and the next left edge restarts
// at LINE_GAP.
void TForm1::hideLinePictures() {
    if (linePictureCount <= 0) return;
    for (vcl::TImage* picture : linePictures) {
        picture->SetBounds(0, 0, CARD_PICTURE_SIZE, CARD_PICTURE_SIZE);
        picture->Visible = false;
    }
    shownLines.fill(nullptr);
    linePictureCount = 0;
    nextLineLeft = LINE_GAP;
}

void TForm1::addLinePicture(const UnbrokenLine& line) {
    if (linePictureCount >= LINE_KINDS) return;
    // Reads the kind at the current count. An out-of-range kind is skipped without raising the
    // count, so every later call reads that same entry again.
    const std::int32_t kind = line.kinds[linePictureCount];
    if (kind < 0 || kind >= LINE_KINDS) return;
    shownLines[static_cast<std::size_t>(linePictureCount)] = linePictures[kind];
    ++linePictureCount;
}

// Continues from nextLineLeft, so it relies on hideLinePictures having reset it; otherwise a
// second call would shift the row further right. The card frame is made visible in either case.
void TForm1::arrangeLinePictures() {
    cardFrame->Visible = true;
    for (std::int32_t j = 0; j < linePictureCount; ++j) {
        vcl::TImage* picture = shownLines[static_cast<std::size_t>(j)];
        moveTo(*picture, nextLineLeft, LINE_ROW_TOP);
        picture->Visible = true;
        nextLineLeft += LINE_GAP + CARD_PICTURE_SIZE;
    }
}

void TForm1::setMatrixCaption(const std::string& text) {
    // Kept so showPage(2) can restore this caption when line pictures are present.
    matrixCaption = text;
    Caption = text;
}

void TForm1::showCardFrame(std::int32_t width) {
    // Centres the frame: its left edge is width / 2 - CARD_FRAME_HALF, at the top of the page.
    moveTo(*cardFrame, width / 2 - CARD_FRAME_HALF, 0);
    cardFrame->Visible = true;
}

void TForm1::showCardFrameIfRoom(std::int32_t width) {
    cardFrame->Visible = false;
    // The frame stays hidden on pages narrower than 348.
    if (width >= CARD_FRAME_MIN_WIDTH) showCardFrame(width);
}

void TForm1::layoutMatrixWide(std::int32_t width) {
    showCardFrame(width);
    clearRightCard(width);
    showRightCard(width);
}

// Narrow pages show no frame and no line pictures, only the right card, which is redrawn against
// the new width.
void TForm1::layoutMatrixNarrow(std::int32_t width) {
    cardFrame->Visible = false;
    clearRightCard(width);
    showRightCard(width);
    hideLinePictures();
}

// ---------------------------------------------------------------------------
// Window placement.

void TForm1::placeByCornerMode() {
    // Defaults to the screen centre, which is used for CORNER_CENTER and any unknown mode. With a
    // 1366x768 screen and a 518x339 window that gives (424, 215). The top-right corner gives a
    // left of 848, and the bottom corners keep BOTTOM_MARGIN free below the window.
    const int w = Width();
    const int h = Height();
    const int sw = vcl::Screen.Width;
    const int sh = vcl::Screen.Height;
    int left = sw / 2 - w / 2;
    int top = sh / 2 - h / 2;
    switch (cornerMode) {
        case CORNER_TOP_LEFT:
            left = 0;
            top = 0;
            break;
        case CORNER_TOP_RIGHT:
            left = sw - w;
            top = 0;
            break;
        case CORNER_BOTTOM_RIGHT:
            left = sw - w;
            top = sh - h - BOTTOM_MARGIN;
            break;
        case CORNER_BOTTOM_LEFT:
            left = 0;
            top = sh - h - BOTTOM_MARGIN;
            break;
        default:
            break;
    }
    SetBounds(left, top, w, h);
}

// Records the window's current bounds in the shared settings; each layout command ends with this
// call.
void TForm1::storeGeometry() {
    SharedSettings.mainLeft = Left();
    SharedSettings.mainTop = Top();
    SharedSettings.mainWidth = Width();
    SharedSettings.mainHeight = Height();
}

void TForm1::placeAtCorner(std::int32_t mode) {
    cornerMode = mode;
    SharedSettings.cornerMode = mode;
    placeByCornerMode();
    storeGeometry();
}

// Forces the top-left corner and a fixed 1022x711 size but leaves the layout flags as they were.
void TForm1::makeLarge() {
    cornerMode = CORNER_TOP_LEFT;
    SharedSettings.cornerMode = CORNER_TOP_LEFT;
    SetTop(0);
    SetLeft(0);
    SetWidth(LARGE_WIDTH);
    SetHeight(LARGE_HEIGHT);
    copySectionWidths();
    layoutMatrixWide(pageWidth());
    storeGeometry();
}

// Keeps shortLayout, then repositions with the new size according to the current corner mode.
void TForm1::makeNarrow() {
    narrowLayout = true;
    wideLayout = false;
    SetWidth(NARROW_WIDTH);
    SetHeight(shortLayout ? SHORT_HEIGHT : STANDARD_HEIGHT);
    layoutMatrixNarrow(pageWidth());
    placeByCornerMode();
    storeGeometry();
    SharedSettings.cornerMode = cornerMode;
}

void TForm1::standardLayout(bool reset) {
    // A reset returns to the centred standard layout; without one, the wide and short flags are
    // kept.
    if (reset) {
        cornerMode = CORNER_CENTER;
        SharedSettings.cornerMode = CORNER_CENTER;
        narrowLayout = false;
        shortLayout = false;
        wideLayout = false;
    }
    SetWidth(wideLayout ? WIDE_WIDTH : STANDARD_WIDTH);
    SetHeight(shortLayout ? SHORT_HEIGHT : STANDARD_HEIGHT);
    // Cleared even without reset, so the Matrix layout below is always the wide one.
    narrowLayout = false;
    copySectionWidths();
    layoutMatrixWide(pageWidth());
    placeByCornerMode();
    storeGeometry();
    SharedSettings.cornerMode = cornerMode;
}

void TForm1::toggleWidth() {
    // Leaving the wide layout returns to narrow or standard width, depending on narrowLayout.
    if (wideLayout) {
        wideLayout = false;
        if (narrowLayout) {
            SetWidth(NARROW_WIDTH);
            layoutMatrixNarrow(pageWidth());
        } else {
            SetWidth(STANDARD_WIDTH);
            layoutMatrixWide(pageWidth());
        }
    } else {
        wideLayout = true;
        SetWidth(WIDE_WIDTH);
        // Keeps the wide window's right edge on screen: on a 1366-pixel screen the left edge is
        // limited to 596.
        const int rightmost = vcl::Screen.Width - WIDE_WIDTH;
        if (rightmost < Left()) SetLeft(rightmost);
        layoutMatrixWide(pageWidth());
    }
    storeGeometry();
}

void TForm1::toggleHeight() {
    const int sh = vcl::Screen.Height;
    const int statusHeight = StatusBar1.Height();
    if (shortLayout) {
        shortLayout = false;
        SetHeight(STANDARD_HEIGHT);
        // Keeps the restored window above the screen bottom: with a 768-pixel screen and a
        // 19-pixel status bar, the top is limited to 768 - 19 - 4 - 339 = 406.
        const int lowest = sh - statusHeight - 4 - STANDARD_HEIGHT;
        if (lowest < Top()) SetTop(lowest);
    } else {
        shortLayout = true;
        SetHeight(SHORT_HEIGHT);
        // The short window has no room for the line-picture row.
        hideLinePictures();
    }
    storeGeometry();
}

// ---------------------------------------------------------------------------
// Settings reload and cursor position.

bool TForm1::readManageFile() {
    const ManageFile read = readManageLines(manageFile, manageLines);
    // On failure it only sets errorText; no error file is written here, and the members keep their
    // old values.
    if (!read.opened) {
        errorText = userMessage("e36: ifstream in( ") + read.path + CLOSE_TEXT;
        return false;
    }
    manageLines = read.lines;
    applyManageFile();
    return true;
}

void TForm1::applyManageFile() {
    // Unpacks the same fields that runSettings packs.
    const ManageSettings settings = manageSettings(manageLines);
    whoFile = settings.whoFile;
    excludeFile = settings.excludeFile;
    countMode = settings.countMode;
    freeAsStars = settings.freeAsStars;
    keepDrawLine = settings.keepDrawLine;
    keepDateLines = settings.keepDateLines;
    preedit = settings.preedit;
    csvRows = settings.csvRows;
    serialNames = settings.serialNames;
    tripletPass = settings.tripletPass;
    overwrite = settings.overwrite;
    autoEditWho = settings.autoEditWho;
    cornerMode = settings.cornerMode;
    csvLeft = settings.csvLeft;
    csvTop = settings.csvTop;
    csvWidth = settings.csvWidth;
    csvHeight = settings.csvHeight;
    csvGeometryBox = settings.csvGeometryBox;
}

void TForm1::showCursorPosition() {
    const platform::CursorPosition cursor = platform::cursorPosition();
    const int left = Left() + CURSOR_AREA_LEFT;
    const int top = Top() + CURSOR_AREA_TOP;
    // All comparisons are strict, so a point on the border counts as outside. The area is as wide
    // as the header and as tall as the header plus the grid.
    const bool inside = left < cursor.x && cursor.x < left + HeaderControl1.Width() &&
                        top < cursor.y &&
                        cursor.y < top + HeaderControl1.Height() + StringGrid1.Height();
    StatusBar1.Panels[1].Text = std::to_string(cursor.x) + " : " + std::to_string(cursor.y) +
                                " ( " + (inside ? "inside" : "outside") + " ) ";
}

// ---------------------------------------------------------------------------
// Status bar, memo and pages.

void TForm1::showFileName(const std::string& fileName) {
    // Stored so showStatusFileName can put the name into the memo later.
    statusFileName = fileName;
    StatusBar1.Panels[0].Text = fileName;
}

void TForm1::showStatusFileName() {
    Memo1.Text = statusFileName;
    showPage(0);
}

bool TForm1::showTextFile(const std::string& fileName) {
    platform::LineReader in;
    if (!in.open(fileName)) {
        errorText = userMessage("e35: ifstream in( ") + fileName + CLOSE_TEXT;
        writeErrorFile(errorText);
        return false;
    }
    std::string text;
    std::string line;
    // Each line is followed by CR_LF, including the last one; reading stops at SHOWN_TEXT_LINES
    // lines or at end of file.
    for (int n = 0; n < SHOWN_TEXT_LINES && in.next(line); ++n) text += line + CR_LF;
    in.close();
    Memo1.Text = text;
    showPage(0);
    return true;
}

void TForm1::showPage(std::int32_t index) {
    // Index 1 opens the CSV page and index 2 the Matrix page, which is the reverse of the tab
    // order. Other indices do nothing. The Matrix page shows the line caption only while line
    // pictures are present.
    switch (index) {
        case 0:
            PageControl1.SetActivePage(&TabSheet1);
            Caption = plainCaption;
            break;
        case 1:
            PageControl1.SetActivePage(&TabSheet3);
            Caption = plainCaption;
            break;
        case 2:
            PageControl1.SetActivePage(&TabSheet2);
            Caption = linePictureCount > 0 ? matrixCaption : plainCaption;
            break;
        default:
            break;
    }
}
