/*
 * Builds and runs the CSV dialog, whose grid shows a winner table under a seven-section header.
 * The constructor sets the form's design values, then places it from creation settings, sizes
 * header and grid and starts the timer. From then on the timer drives it: when the watched file's
 * age changes it rereads the settings file, publishes the values into SharedSettings and drops the
 * user's header widths, and on every tick arrangeControls lays the dialog out from SharedSettings.
 * loadCsvTable fills the grid on demand; a failed reading of either file writes its message to
 * errorText and the error file and leaves what is shown as it was.
 */
#include "gui/dorv_csv.h"

#include <algorithm>
#include <vector>

#include "board/error_file.h"
#include "board/settings.h"
#include "gui/ok_cancel_dialog.h"
#include "gui/winner_rows.h"
#include "platform/files.h"
#include "vcl/application.h"

// Starts null; nothing here assigns it.
TOKBottomDlg1* OKBottomDlg1 = nullptr;

namespace {

constexpr int CSV_HELP_CONTEXT = 107;
// Milliseconds between timer ticks.
constexpr int CSV_TIMER_INTERVAL = 340;
constexpr std::size_t CSV_BUFFER_SIZE = 384;
// Header height, grid row height and the grid's top all use this value.
constexpr int ROW_HEIGHT = 17;
constexpr int BUTTONS_ABOVE_LABEL = 33;  // the buttons' top above the label's
constexpr int GRID_SPACE_BELOW = 40;     // from the grid's bottom to the label

// The settings before the first reading: flags off, numbers 0, the bounds
// and row limit of the form's design.
ManageSettings creationSettings() {
    // Each field is set here because placement reads the bounds and the grid reads csvRows before
    // any settings file has been read.
    ManageSettings s;
    s.whoFile.clear();
    s.excludeFile.clear();
    s.countMode = 0;
    s.freeAsStars = s.keepDrawLine = s.keepDateLines = s.preedit = false;
    s.serialNames = s.tripletPass = s.overwrite = s.autoEditWho = s.csvGeometryBox = false;
    s.csvRows = 5000;
    s.cornerMode = 0;
    s.csvLeft = 20;
    s.csvTop = 20;
    s.csvWidth = 800;
    s.csvHeight = 600;
    return s;
}

// At least one row, at most MAX_CSV_ROWS: 0 and -7 give 1, 2147483647 gives 100000.
std::int32_t gridRows(std::int32_t rows) { return std::clamp(rows, 1, MAX_CSV_ROWS); }

}  // namespace

TOKBottomDlg1::TOKBottomDlg1()
    : openDocument(platform::openDocument), settings(creationSettings()) {
    // The form's design.
    Name = "OKBottomDlg1";
    Caption = "CSV";
    BorderStyle = vcl::TFormBorderStyle::bsDialog;
    HelpContext = CSV_HELP_CONTEXT;
    Font = DIALOG_FONT;
    // Design bounds; placeFromSettings replaces them with the creation values 20, 20, 800, 600
    // kept on the screen.
    SetBounds(20, 20, 800, 600);

    HeaderControl1.Name = "HeaderControl1";
    HeaderControl1.DragReorder = false;
    // Design widths; construction refits them to the client width at once.
    const std::int32_t designWidths[WINNER_SECTION_COUNT] = {41, 158, 43, 158, 86, 75, 41};
    for (std::int32_t k = 0; k < WINNER_SECTION_COUNT; ++k) {
        vcl::THeaderSection* section = HeaderControl1.Sections.Add();
        section->Text = WINNER_SECTION_TEXTS[k];
        section->Width = designWidths[k];
    }
    HeaderControl1.OnSectionResize = [this](vcl::THeaderControl* header,
                                            vcl::THeaderSection* section) {
        HeaderControl1SectionResize(header, section);
    };

    StringGrid1.Name = "StringGrid1";
    StringGrid1.SetColCount(WINNER_SECTION_COUNT);
    StringGrid1.SetBounds(0, ROW_HEIGHT, 793, 493);

    OKBtn.Name = "OKBtn";
    OKBtn.Caption = "Help";
    OKBtn.Default = true;
    // The help button carries mrOk, so a click both opens the help and ends a modal showing.
    OKBtn.ModalResult = vcl::mrOk;
    OKBtn.Font = DIALOG_SYSTEM_FONT;
    OKBtn.SetBounds(7, 517, 68, 30);
    OKBtn.OnClick = [this](vcl::TObject* sender) { OKBtnClick(sender); };

    CancelBtn.Name = "CancelBtn";
    CancelBtn.Caption = "Close";
    CancelBtn.Cancel = true;
    CancelBtn.ModalResult = vcl::mrCancel;
    CancelBtn.Font = DIALOG_SYSTEM_FONT;
    CancelBtn.SetBounds(79, 517, 68, 30);

    Bevel1.Name = "Bevel1";
    Bevel1.Shape = vcl::TBevelShape::bsFrame;
    Bevel1.SetBounds(152, 517, 68, 30);

    CheckBox1.Name = "CheckBox1";
    CheckBox1.Caption = MANAGE_FILE_NAME;
    CheckBox1.Checked = true;
    CheckBox1.HelpContext = CSV_HELP_CONTEXT;
    CheckBox1.Font = DIALOG_SYSTEM_FONT;
    CheckBox1.SetBounds(224, 517, 97, 17);

    Label1.Name = "Label1";
    Label1.Caption = "who8765-43-21.csv";
    Label1.AutoSize = false;
    Label1.Font = DIALOG_SYSTEM_FONT;
    Label1.SetBounds(0, 555, 792, 18);
    Label1.SetAlign(vcl::TAlign::alBottom);
    Label1.OnClick = [this](vcl::TObject* sender) { Label1Click(sender); };

    Timer1.Name = "Timer1";
    Timer1.OnTimer = [this](vcl::TObject* sender) { Timer1Timer(sender); };

    // Construction proper.
    manageFile = SharedSettings.manageFile;
    Bevel1.Visible = false;
    CancelBtn.SetBounds(79, CancelBtn.Top(), 68, 30);
    CheckBox1.SetLeft(224);
    OKBtn.SetBounds(7, OKBtn.Top(), 68, 30);

    Position = vcl::TPosition::poDesigned;
    placeFromSettings();

    HeaderControl1.SetAlign(vcl::TAlign::alTop);
    HeaderControl1.SetHeight(ROW_HEIGHT);
    // Fitted to the client width; at 792 the last section gets 792 - 561 = 231.
    const auto widths = sections.fit(ClientWidth());
    for (std::int32_t k = 0; k < WINNER_SECTION_COUNT; ++k) {
        HeaderControl1.Sections[k].Width = widths[k];
    }

    StringGrid1.BorderStyle = vcl::TBorderStyle::bsNone;
    StringGrid1.SetDefaultRowHeight(ROW_HEIGHT);
    StringGrid1.FixedCols = 0;
    StringGrid1.FixedRows = 0;
    StringGrid1.GridLineWidth = 1;
    StringGrid1.SetLeft(0);
    StringGrid1.SetRowCount(gridRows(settings.csvRows));
    StringGrid1.ScrollBars = vcl::TScrollStyle::ssBoth;
    StringGrid1.SetTop(ROW_HEIGHT);
    // Columns follow the header just set, one pixel narrower each.
    fitGridColumns();

    manageLines = manageDefaults();
    // The age at construction is the baseline, so the first tick rereads only if the watched file
    // changes after this point.
    manageFileAge = platform::fileAge(watchedFile);
    Timer1.SetInterval(CSV_TIMER_INTERVAL);
}

void TOKBottomDlg1::placeFromSettings() {
    // The screen sizes are raised to the minimum so std::clamp always gets a lower bound not above
    // its upper one, even on a smaller screen.
    const std::int32_t screenWidth = std::max(vcl::Screen.Width, MIN_CSV_WIDTH);
    const std::int32_t screenHeight = std::max(vcl::Screen.Height, MIN_CSV_HEIGHT);
    const std::int32_t width = std::clamp(settings.csvWidth, MIN_CSV_WIDTH, screenWidth);
    const std::int32_t height = std::clamp(settings.csvHeight, MIN_CSV_HEIGHT, screenHeight);
    // Clamped after the size so the whole window fits: on a 1024-pixel screen, width 340 and left
    // 900 give left 684.
    const std::int32_t left = std::clamp(settings.csvLeft, 0, screenWidth - width);
    const std::int32_t top = std::clamp(settings.csvTop, 0, screenHeight - height);
    SetBounds(left, top, width, height);
}

bool TOKBottomDlg1::loadCsvTable(const std::string& fileName) {
    std::vector<WinnerCells> rows;
    // At most min(csvRows, MAX_CSV_ROWS) rows; csvRows 0 reads none.
    const WinnerRowsRead how{platform::LineLimit::stop, CSV_BUFFER_SIZE,
                             std::min(settings.csvRows, MAX_CSV_ROWS)};
    // On failure the grid, Label1 and resultFile keep the previous table.
    if (!readWinnerRows(fileName, how, rows)) {
        errorText = userMessage("e38: ifstream in( ") + fileName + CLOSE_TEXT;
        writeErrorFile(errorText);
        return false;
    }
    resultFile = fileName;
    Label1.Caption = fileName;
    // Emptied first, so a shorter table leaves no row of a longer one behind.
    StringGrid1.ClearCells();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::int32_t k = 0; k < WINNER_SECTION_COUNT; ++k) {
            StringGrid1.SetCells(k, static_cast<int>(r), rows[r][k]);
        }
    }
    return true;
}

bool TOKBottomDlg1::readManageFile() {
    // The current lines go along; read.path names the file in the message.
    const ManageFile read = readManageLines(manageFile, manageLines);
    // Failure leaves manageLines, settings and SharedSettings as they were.
    if (!read.opened) {
        errorText = userMessage("e37: ifstream in( ") + read.path + CLOSE_TEXT;
        writeErrorFile(errorText);
        return false;
    }
    manageLines = read.lines;
    applyManageFile();
    return true;
}

void TOKBottomDlg1::applyManageFile() {
    settings = manageSettings(manageLines);
    publishManageSettings(settings, SettingsSource::settingsFile);
    // Cleared and copied on every reading; resultFile is empty until a table has loaded.
    SharedSettings.csvRun = false;
    SharedSettings.manageFile = manageFile;
    SharedSettings.resultFile = resultFile;
}

void TOKBottomDlg1::arrangeControls(const std::string& path, std::int32_t rows) {
    // The check box shows only when the settings ask for it; the bounds are applied only while it
    // shows and is ticked, so unticked the user's moves stay.
    CheckBox1.Visible = settings.csvGeometryBox;
    if (settings.csvGeometryBox && CheckBox1.Checked) placeFromSettings();
    // Path and row limit come from the caller (the timer passes SharedSettings), overriding what
    // the last reading set.
    manageFile = path;
    settings.csvRows = rows;
    if (Visible) SharedSettings.csvRun = false;

    const int width = ClientWidth();
    // Label1 is aligned to the bottom and the rest follow it: with a client height of 300 the
    // label sits at 282, the buttons at 249 and the grid is 225 high.
    const int labelTop = Label1.Top();
    CheckBox1.SetTop(labelTop - BUTTONS_ABOVE_LABEL);
    CancelBtn.SetTop(labelTop - BUTTONS_ABOVE_LABEL);
    OKBtn.SetTop(labelTop - BUTTONS_ABOVE_LABEL);
    // The grid spans the client width; max with 0 keeps its height from going negative when the
    // label is high.
    StringGrid1.SetBounds(StringGrid1.Left(), StringGrid1.Top(), width,
                          std::max(labelTop - ROW_HEIGHT - GRID_SPACE_BELOW, 0));
    // Only a change: the window's peer shows the rows again after every one.
    if (StringGrid1.RowCount() != gridRows(rows)) StringGrid1.SetRowCount(gridRows(rows));

    // User-resized widths are kept until the timer sees the file change.
    if (!headerResized) {
        const auto widths = sections.fit(width);
        for (std::int32_t k = 0; k < WINNER_SECTION_COUNT; ++k) {
            HeaderControl1.Sections[k].Width = widths[k];
        }
    }
    fitGridColumns();
}

void TOKBottomDlg1::fitGridColumns() {
    for (std::int32_t k = 0; k < WINNER_SECTION_COUNT; ++k) {
        // One pixel less than each section: 41 gives 40.
        StringGrid1.ColWidths[k] = HeaderControl1.Sections[k].Width - 1;
    }
}

void TOKBottomDlg1::Timer1Timer(vcl::TObject*) {
    // Any change of age counts, the file vanishing included; a missing file then gives one failed
    // reading, after which the age stays put and nothing more is written.
    const platform::FileStamp age = platform::fileAge(watchedFile);
    if (age != manageFileAge) {
        manageFileAge = age;
        readManageFile();
        // Reset even when the reading fails, so the header returns to its automatic widths.
        headerResized = false;
    }
    // Runs on every tick, shown or not, changed file or not.
    arrangeControls(SharedSettings.manageFile, SharedSettings.csvRows);
}

void TOKBottomDlg1::Label1Click(vcl::TObject*) {
    // Set before Close, so the flag is in place when the showing ends.
    SharedSettings.csvNameToMemo = true;
    Close();
}

// No parameters; the button's mrOk ends the showing.
void TOKBottomDlg1::OKBtnClick(vcl::TObject*) { openDocument(HELP_DOCUMENT, ""); }

void TOKBottomDlg1::HeaderControl1SectionResize(vcl::THeaderControl*, vcl::THeaderSection*) {
    headerResized = true;
    fitGridColumns();
}
