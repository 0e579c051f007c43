// The main window's commands: the menus, the Count button, the keys, the
// status bar and the tabs; the timer that keeps the window in step with
// SharedSettings and "manage.txt"; the resize rule of the Matrix page and the
// CSV header; and the window's teardown.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "board/settings.h"
#include "gui/dorv_main.h"
#include "gui/dorv_manage.h"
#include "gui/dorv_version.h"
#include "passes/bingo_card.h"
#include "passes/dorv_mask.h"
#include "platform/files.h"
#include "runs/optional.h"
#include "vcl/application.h"

namespace {

// The Count box starts with the count entries "Count One" to "Count Six",
// the separator and "Count Eight" (fillCountBox); option lines are only ever
// appended behind them. The entry of count mode m stands at index m - 1.
constexpr int COUNT_ENTRY_COUNT = 8;
// Index of the "-" separator among the count entries. BitBtn1Click skips it, so the separator
// never becomes count mode 7, and "Count Eight" at index 7 stays mode 8.
constexpr int SEPARATOR_ENTRY = 6;
// A Count box text holding this does nothing, wherever it stands.
constexpr const char* SEPARATOR_RUN = "-----------";

// Handed to the version dialog by Version1Click.
constexpr double VERSION_NUMBER = 1.03;

// Page indices passed to showPage by the menu commands and Matrix1Click.
constexpr std::int32_t TRIPLET_PAGE = 0;
constexpr std::int32_t CSV_PAGE = 1;
constexpr std::int32_t MATRIX_PAGE = 2;

// A count mode from the File menu's Count submenu.
void countByMenu(TForm1& w, std::int32_t mode) {
    // The mode selects its Count box entry at mode - 1. For example, mode 8 selects index 7,
    // "Count Eight", behind the separator at 6. startCount then runs with the window's settings.
    w.countMode = mode;
    w.ComboBox1.SetItemIndex(mode - 1);
    w.startCount();
}

// What an option line gave SharedSettings, taken before the run is chosen.
void takeOptionLineSettings(TForm1& w) {
    // Only the fields an option line can set are copied here. pickLine, drawLine, resultFile, the
    // CSV geometry, twoLineWho and showCursor keep the window's own values, unlike in
    // takeSharedSettings.
    const DORV_CODE& shared = SharedSettings;
    w.freeAsStars = shared.freeAsStars;
    w.csvRun = shared.csvRun;
    w.whoFile = shared.whoFile;
    w.keepDrawLine = shared.keepDrawLine;
    w.manageFile = shared.manageFile;
    w.countMode = shared.countMode;
    w.excludeFile = shared.excludeFile;
    w.keepDateLines = shared.keepDateLines;
    w.preedit = shared.preedit;
    w.quitBeforeFinding = shared.quitBeforeFinding;
    w.csvRows = shared.csvRows;
    w.serialNames = shared.serialNames;
    w.tripletPass = shared.tripletPass;
    w.cornerMode = shared.cornerMode;
    w.overwrite = shared.overwrite;
}

// The timer's copy: every field of SharedSettings the window mirrors.
void takeSharedSettings(TForm1& w) {
    // Called by the timer only when SharedSettings.changed is set. Because it also copies
    // pickLine, drawLine and resultFile, a change made in a dialog replaces the window's pick,
    // draw and result file.
    const DORV_CODE& shared = SharedSettings;
    w.freeAsStars = shared.freeAsStars;
    w.csvGeometryBox = shared.csvGeometryBox;
    w.csvRun = shared.csvRun;
    w.csvHeight = shared.csvHeight;
    w.csvWidth = shared.csvWidth;
    w.csvLeft = shared.csvLeft;
    w.csvTop = shared.csvTop;
    w.whoFile = shared.whoFile;
    w.keepDrawLine = shared.keepDrawLine;
    w.manageFile = shared.manageFile;
    w.countMode = shared.countMode;
    w.excludeFile = shared.excludeFile;
    w.keepDateLines = shared.keepDateLines;
    w.twoLineWho = shared.twoLineWho;
    w.preedit = shared.preedit;
    w.quitBeforeFinding = shared.quitBeforeFinding;
    w.csvRows = shared.csvRows;
    w.pickLine = shared.pickLine;
    w.serialNames = shared.serialNames;
    w.showCursor = shared.showCursor;
    w.resultFile = shared.resultFile;
    w.tripletPass = shared.tripletPass;
    w.cornerMode = shared.cornerMode;
    w.overwrite = shared.overwrite;
    w.drawLine = shared.drawLine;
}

// A key released in a text the user types: the Count box, the pick box, the memo.
bool typingText(const TForm1& w) {
    // With no focused control the pointer matches none of the three, so the key counts as not
    // typed text.
    const vcl::TWinControl* focused = w.ActiveControl;
    return focused == &w.ComboBox1 || focused == &w.Edit1 || focused == &w.Memo1;
}

}  // namespace

void TForm1::bindCommands() {
    // Each menu item gets a closure holding the window and a pointer to the handler member, so
    // every menu command runs on this window.
    const auto bind = [this](vcl::TMenuItem& item, void (TForm1::*handler)(vcl::TObject*)) {
        item.OnClick = [this, handler](vcl::TObject* sender) { (this->*handler)(sender); };
    };
    bind(Awakening1, &TForm1::Awakening1Click);
    bind(One1, &TForm1::One1Click);
    bind(Two1, &TForm1::Two1Click);
    bind(Three1, &TForm1::Three1Click);
    bind(Four1, &TForm1::Four1Click);
    bind(Five1, &TForm1::Five1Click);
    bind(Six1, &TForm1::Six1Click);
    bind(Eight1, &TForm1::Eight1Click);
    bind(CSV2, &TForm1::CSV2Click);
    bind(Exit1, &TForm1::Exit1Click);
    bind(Manage1, &TForm1::Manage1Click);
    bind(Matrix1, &TForm1::Matrix1Click);
    bind(Optional1, &TForm1::Optional1Click);
    bind(Preedit1, &TForm1::Preedit1Click);
    bind(Center1, &TForm1::Center1Click);
    bind(Corner1, &TForm1::Corner1Click);
    bind(CSV1, &TForm1::CSV1Click);
    bind(Diagonal1, &TForm1::Diagonal1Click);
    bind(Height1, &TForm1::Height1Click);
    bind(Large1, &TForm1::Large1Click);
    bind(Matrix2, &TForm1::Matrix2Click);
    bind(Minimize1, &TForm1::Minimize1Click);
    bind(Narrow1, &TForm1::Narrow1Click);
    bind(Right1, &TForm1::Right1Click);
    bind(Small1, &TForm1::Small1Click);
    bind(Standard1, &TForm1::Standard1Click);
    bind(Triplet1, &TForm1::Triplet1Click);
    bind(Under1, &TForm1::Under1Click);
    bind(Width1, &TForm1::Width1Click);
    bind(Version1, &TForm1::Version1Click);

    // The button, form, memo, header, tabs, status bar and timer have different event signatures,
    // so each gets its own lambda instead of the menu binder.
    BitBtn1.OnClick = [this](vcl::TObject* sender) { BitBtn1Click(sender); };
    OnKeyUp = [this](vcl::TObject* sender, vcl::Word& key, vcl::TShiftState shift) {
        FormKeyUp(sender, key, shift);
    };
    Memo1.OnKeyDown = [this](vcl::TObject* sender, vcl::Word& key, vcl::TShiftState shift) {
        Memo1KeyDown(sender, key, shift);
    };
    OnResize = [this](vcl::TObject* sender) { FormResize(sender); };
    HeaderControl1.OnSectionResize = [this](vcl::THeaderControl* header,
                                            vcl::THeaderSection* section) {
        HeaderControl1SectionResize(header, section);
    };
    PageControl1.OnChange = [this](vcl::TObject* sender) { PageControl1Change(sender); };
    StatusBar1.OnClick = [this](vcl::TObject* sender) { StatusBar1Click(sender); };
    Timer1.OnTimer = [this](vcl::TObject* sender) { Timer1Timer(sender); };
}

void TForm1::unbindCommands() {
    // Nothing may reach the window once its members begin to go.
    Timer1.SetEnabled(false);
    Timer1.OnTimer = nullptr;
    OnResize = nullptr;
    OnKeyUp = nullptr;
    Memo1.OnKeyDown = nullptr;
    HeaderControl1.OnSectionResize = nullptr;
    PageControl1.OnChange = nullptr;
    StatusBar1.OnClick = nullptr;
    BitBtn1.OnClick = nullptr;
}

// ---------------------------------------------------------------------------
// Count menu and Count button

void TForm1::One1Click(vcl::TObject*) { countByMenu(*this, 1); }
void TForm1::Two1Click(vcl::TObject*) { countByMenu(*this, 2); }
void TForm1::Three1Click(vcl::TObject*) { countByMenu(*this, 3); }
void TForm1::Four1Click(vcl::TObject*) { countByMenu(*this, 4); }
void TForm1::Five1Click(vcl::TObject*) { countByMenu(*this, 5); }
void TForm1::Six1Click(vcl::TObject*) { countByMenu(*this, 6); }
void TForm1::Eight1Click(vcl::TObject*) { countByMenu(*this, 8); }

// The text is matched first against the fixed count entries only. The min keeps the loop inside a
// box that holds fewer than 8 items. For example, "Count Three" matches index 2 and runs count
// mode 3.
void TForm1::BitBtn1Click(vcl::TObject*) {
    const std::string text = ComboBox1.Text;
    const int entries = std::min<int>(COUNT_ENTRY_COUNT, static_cast<int>(ComboBox1.Items.size()));
    for (int index = 0; index < entries; ++index) {
        if (index != SEPARATOR_ENTRY && text == ComboBox1.Items[static_cast<std::size_t>(index)]) {
            countMode = index + 1;
            startCount();
            return;
        }
    }
    // Checked after the count entries, so any other text containing the separator run is ignored
    // before it is parsed as an option line.
    if (text.find(SEPARATOR_RUN) != std::string::npos) return;

    // Kept so the layout is redone only when the option line changed the corner mode.
    const std::int32_t previousCornerMode = cornerMode;
    {
        // The parse leaves its values in SharedSettings, which takeOptionLineSettings reads back
        // into the window just after this block.
        Optional optional(manageFile);
        optional.parseOptionLine(text);
    }
    takeOptionLineSettings(*this);
    // KEEP_SIZE (false) re-places the window without resetting its size.
    if (cornerMode != previousCornerMode) standardLayout(KEEP_SIZE);

    // A CSV run takes precedence over a preedit run, and both over a count. Both flags are
    // one-shot: they are cleared in the window and in SharedSettings so the next click does not
    // repeat the run.
    if (csvRun) {
        startCsv();
        csvRun = false;
        SharedSettings.csvRun = false;
        return;
    }
    SharedSettings.csvRun = false;
    if (quitBeforeFinding) {
        startPreedit();
        quitBeforeFinding = false;
        SharedSettings.quitBeforeFinding = false;
        return;
    }
    SharedSettings.quitBeforeFinding = false;
    // startCount clears csvRun and quitBeforeFinding itself before it runs.
    startCount();
}

// ---------------------------------------------------------------------------
// File menu

void TForm1::CSV2Click(vcl::TObject*) { startCsv(); }

void TForm1::Exit1Click(vcl::TObject*) { Close(); }

void TForm1::Manage1Click(vcl::TObject*) {
    // The dialog gets the settings file path and the window's five flags, named field by field.
    OKBottomDlg->setFlags(manageFile, {.freeAsStars = freeAsStars,
                                       .keepDateLines = keepDateLines,
                                       .preedit = preedit,
                                       .tripletPass = tripletPass,
                                       .overwrite = overwrite});
    OKBottomDlg->ShowModal();
}

void TForm1::Matrix1Click(vcl::TObject*) {
    // The page width is read once and used for both cards and the card frame.
    const std::int32_t width = pageWidth();
    pickLine = editText();
    // A pick box text shorter than a pick line is replaced by the draw moved on.
    if (pickLine.size() < STANDARD_LINE_LENGTH) {
        takeDigitRuns(drawLine);
        pickLine = pickFromDraw();
    }
    // Old line pictures are hidden before the mask decides which lines are complete, so pictures
    // from an earlier pick do not remain.
    hideLinePictures();
    // The mask takes the current count mode and pass options, compares the pick with the draw, and
    // then feeds showCompleteLines.
    DorvMask mask(countMode, passOptions());
    mask.checkPick(pickLine, drawLine);
    showCompleteLines(mask);
    showLeftCard();
    // The right card is cleared before it is redrawn for the current width.
    clearRightCard(width);
    showRightCard(width);
    showCardFrameIfRoom(width);
    showPage(MATRIX_PAGE);
}

void TForm1::Optional1Click(vcl::TObject*) { loadOptionLines(); }

void TForm1::Preedit1Click(vcl::TObject*) { startPreedit(); }

// ---------------------------------------------------------------------------
// Window menu

void TForm1::Center1Click(vcl::TObject*) { placeAtCorner(CORNER_CENTER); }
void TForm1::Corner1Click(vcl::TObject*) { placeAtCorner(CORNER_TOP_LEFT); }
void TForm1::CSV1Click(vcl::TObject*) { showPage(CSV_PAGE); }
void TForm1::Diagonal1Click(vcl::TObject*) { placeAtCorner(CORNER_BOTTOM_RIGHT); }
void TForm1::Height1Click(vcl::TObject*) { toggleHeight(); }
void TForm1::Large1Click(vcl::TObject*) { makeLarge(); }
void TForm1::Matrix2Click(vcl::TObject*) { showPage(MATRIX_PAGE); }
void TForm1::Minimize1Click(vcl::TObject*) { vcl::Application.Minimize(); }
void TForm1::Narrow1Click(vcl::TObject*) { makeNarrow(); }
void TForm1::Right1Click(vcl::TObject*) { placeAtCorner(CORNER_TOP_RIGHT); }

// shortLayout is set before makeNarrow runs and is not cleared by this command.
void TForm1::Small1Click(vcl::TObject*) {
    shortLayout = true;
    makeNarrow();
}

// STANDARD_SIZE (true) resets the window to its standard size as well as its place.
void TForm1::Standard1Click(vcl::TObject*) { standardLayout(STANDARD_SIZE); }
void TForm1::Triplet1Click(vcl::TObject*) { showPage(TRIPLET_PAGE); }
void TForm1::Under1Click(vcl::TObject*) { placeAtCorner(CORNER_BOTTOM_LEFT); }
void TForm1::Width1Click(vcl::TObject*) { toggleWidth(); }

// ---------------------------------------------------------------------------
// Help menu

void TForm1::Version1Click(vcl::TObject*) {
    OKHelpRightDlg->setVersion(VERSION_NUMBER);
    OKHelpRightDlg->ShowModal();
}

// ---------------------------------------------------------------------------
// Keys, status bar, tabs

void TForm1::FormKeyUp(vcl::TObject*, vcl::Word& Key, vcl::TShiftState) {
    // A space reloads the option lines only when focus is outside the three typing controls.
    if (Key == vcl::VK_SPACE) {
        // A blank typed into an option line, a pick or the memo is text.
        if (!typingText(*this)) loadOptionLines();
    } else if (Key == vcl::VK_F12) {
        showStatusFileName();
    }
}

void TForm1::Memo1KeyDown(vcl::TObject*, vcl::Word& Key, vcl::TShiftState Shift) {
    if (!(Shift & vcl::ssCtrl)) return;
    // Ctrl+0 selects as many leading memo characters as the status file name has, capped at the
    // memo's length. For example, a 12-character name with a 5-character memo selects 5.
    if (Key == '0') {
        const std::size_t length = std::min(statusFileName.size(), Memo1.Text.size());
        Memo1.SelStart = 0;
        Memo1.SelLength = static_cast<int>(length);
    } else if (Key == 'A') {
        Memo1.SelectAll();
    }
}

void TForm1::StatusBar1Click(vcl::TObject*) { showStatusFileName(); }

void TForm1::PageControl1Change(vcl::TObject*) {
    // The matrix caption appears only on the Matrix tab (TabSheet2) with at least one line
    // picture. Every other case shows "dorv".
    const bool matrixWithLines = PageControl1.ActivePage() == &TabSheet2 && linePictureCount > 0;
    Caption = matrixWithLines ? matrixCaption : plainCaption;
}

// ---------------------------------------------------------------------------
// Timer, resize, header

void TForm1::Timer1Timer(vcl::TObject*) {
    // The flag is cleared after copying, so each change in SharedSettings is taken exactly once.
    if (SharedSettings.changed) {
        takeSharedSettings(*this);
        SharedSettings.changed = false;
    }
    if (showCursor) showCursorPosition();
    // Any change of the watched file's stamp triggers a reload, including the file appearing or
    // disappearing. The status bar then shows manageFile, not watchedFile.
    const platform::FileStamp age = platform::fileAge(watchedFile);
    if (age != manageFileAge) {
        manageFileAge = age;
        readManageFile();
        showFileName(manageFile);
        // After a reload the next resize fits the header sections again, even if the user had
        // dragged them.
        sectionsResized = false;
    }
}

void TForm1::FormResize(vcl::TObject*) {
    if (twoLineWho) {
        // The first resize of a window opened for a two-line board keeps the
        // Matrix page as the construction laid it out.
        twoLineWho = false;
        SharedSettings.twoLineWho = false;
        return;
    }
    // A resize does not redraw the Matrix page. It drops the right card and line pictures and
    // restores the plain caption until the Matrix command is run again.
    const std::int32_t width = pageWidth();
    clearRightCard(width);
    hideLinePictures();
    Caption = plainCaption;
    showCardFrameIfRoom(width);
    // Once the user has dragged a section, resizes leave the header widths alone until the next
    // settings reload.
    if (sectionsResized) return;
    fitSections(width);
}

void TForm1::HeaderControl1SectionResize(vcl::THeaderControl*, vcl::THeaderSection*) {
    // Recorded so later window resizes keep the user's widths.
    sectionsResized = true;
    copySectionWidths();
}
