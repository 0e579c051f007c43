/*
 * Builds the Manage dialog and moves five flags between its check boxes and fixed lines of a
 * settings file. setFlags must come first: it stores the path and the flags and ticks the boxes to
 * match. On Save, OKBtnClick copies the boxes back into flags, readManageFile loads the file into
 * manageLines, and only if that load succeeded does writeManageFile set the five flag lines and
 * write the table back. Either failure puts an e2 message into errorText and the error file.
 */
#include "gui/dorv_manage.h"

#include "board/error_file.h"
#include "board/texts.h"
#include "gui/ok_cancel_dialog.h"

TOKBottomDlg* OKBottomDlg = nullptr;

namespace {

// Given to the form, the five boxes and Save, but not to Close.
constexpr int MANAGE_HELP_CONTEXT = 115;

// The settings lines of the five flags.
constexpr std::size_t CELL5_LINE = 4;
constexpr std::size_t DATE_LINE = 6;
constexpr std::size_t PREEDIT_LINE = 7;
constexpr std::size_t MATRIX_LINE = 10;
constexpr std::size_t OVERWRITE_LINE = 11;

}  // namespace

TOKBottomDlg::TOKBottomDlg() {
    Name = "OKBottomDlg";
    Caption = "Manage";
    BorderStyle = vcl::TFormBorderStyle::bsDialog;
    Position = vcl::TPosition::poScreenCenter;
    Font = DIALOG_FONT;
    HelpContext = MANAGE_HELP_CONTEXT;
    SetClientWidth(263);
    SetClientHeight(244);

    CancelBtn.Name = "CancelBtn";
    CancelBtn.Caption = "Close";
    CancelBtn.Cancel = true;
    CancelBtn.ModalResult = vcl::mrCancel;
    CancelBtn.Font = DIALOG_SYSTEM_FONT;
    CancelBtn.SetBounds(7, 182, 68, 30);

    struct Box {
        vcl::TCheckBox& box;
        const char* name;
        const std::string& caption;
        int top;
    } boxes[] = {
        {CheckBox1, "CheckBox1", CELL5_CAPTION, 19},
        {CheckBox2, "CheckBox2", DATE_CAPTION, 48},
        {CheckBox3, "CheckBox3", PREEDIT_CAPTION, 77},
        {CheckBox4, "CheckBox4", MATRIX_CAPTION, 106},
        {CheckBox5, "CheckBox5", OVERWRITE_CAPTION, 135},
    };
    // Each box sits at left 16 and is 97 by 17, with tops 29 apart from 19 down to 135.
    for (Box& b : boxes) {
        b.box.Name = b.name;
        b.box.Caption = b.caption;
        b.box.HelpContext = MANAGE_HELP_CONTEXT;
        b.box.Font = DIALOG_SYSTEM_FONT;
        b.box.SetBounds(16, b.top, 97, 17);
    }

    OKBtn.Name = "OKBtn";
    OKBtn.Caption = "Save";
    OKBtn.Default = true;
    OKBtn.ModalResult = vcl::mrOk;
    OKBtn.HelpContext = MANAGE_HELP_CONTEXT;
    OKBtn.Font = DIALOG_SYSTEM_FONT;
    OKBtn.SetBounds(79, 182, 68, 30);
    OKBtn.OnClick = [this](vcl::TObject* sender) { OKBtnClick(sender); };

    Bevel1.Name = "Bevel1";
    Bevel1.Shape = vcl::TBevelShape::bsFrame;
    Bevel1.SetBounds(152, 182, 13, 30);
    Bevel1.Visible = false;

    Label1.Name = "Label1";
    Label1.Caption = MANAGE_FILE_NAME;
    Label1.Font = DIALOG_SYSTEM_FONT;
    Label1.AutoSize = false;
    Label1.SetBounds(0, 222, 263, 22);
    Label1.SetAlign(vcl::TAlign::alBottom);

    CenterOnScreen();
    // The outer size comes after the client size: 271 by 271 outside, with 263 by 244 inside.
    SetWidth(271);
    SetHeight(271);
}

void TOKBottomDlg::setFlags(const std::string& path, const ManageFlags& shown) {
    manageFile = path;
    flags = shown;
    CheckBox1.Checked = flags.freeAsStars;
    CheckBox2.Checked = flags.keepDateLines;
    CheckBox3.Checked = flags.preedit;
    CheckBox4.Checked = flags.tripletPass;
    CheckBox5.Checked = flags.overwrite;
}

void TOKBottomDlg::OKBtnClick(vcl::TObject*) {
    // The boxes are copied before the read, so flags keep the user's choices even when the file
    // cannot be read.
    flags.freeAsStars = CheckBox1.Checked;
    flags.keepDateLines = CheckBox2.Checked;
    flags.preedit = CheckBox3.Checked;
    flags.tripletPass = CheckBox4.Checked;
    flags.overwrite = CheckBox5.Checked;
    // Without a whole read the write is skipped, so a missing or cut-short file is never replaced
    // by the table's older lines.
    if (!readManageFile()) return;
    writeManageFile();
}

// readManageLines is handed the current table, so lines the file lacks come from it: the defaults
// at first, and later the lines of the last save.
bool TOKBottomDlg::readManageFile() {
    // A file cut short by an over-long line must neither be written over nor
    // leave half its lines in the table.
    const ManageFile read = readManageLines(manageFile, manageLines);
    // An unopened file and a file read only in part give the same ifstream message.
    if (!read.opened || !read.whole) {
        errorText = userMessage("e2: ifstream in( ") + read.path + CLOSE_TEXT;
        writeErrorFile(errorText);
        return false;
    }
    manageLines = read.lines;
    return true;
}

bool TOKBottomDlg::writeManageFile() {
    // Each flag becomes the line ON_TEXT, "1", or OFF_TEXT.
    const auto line = [this](bool on) { return on ? ON_TEXT : OFF_TEXT; };
    manageLines.line(CELL5_LINE) = line(flags.freeAsStars);
    manageLines.line(DATE_LINE) = line(flags.keepDateLines);
    manageLines.line(PREEDIT_LINE) = line(flags.preedit);
    manageLines.line(MATRIX_LINE) = line(flags.tripletPass);
    manageLines.line(OVERWRITE_LINE) = line(flags.overwrite);
    if (writeManageLines(manageFile, manageLines)) return true;
    errorText = userMessage("e2: ofstream out( ") + manageFile + CLOSE_TEXT;
    writeErrorFile(errorText);
    return false;
}
