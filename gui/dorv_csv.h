#pragma once
// The CSV dialog: one CSV winner table in a seven-column grid under its
// header, greatest rows first. Its timer (340 ms, from creation, shown or
// not) follows the settings file "manage.txt": when the file's age changes it
// reads the file and publishes its values into SharedSettings, and on every
// tick it lays the dialog out from SharedSettings.
//
// Bounds taken from the settings file are kept on the screen and at a usable
// size; the grid holds at most MAX_CSV_ROWS rows, however many the settings
// ask for.

#include <cstdint>
#include <functional>
#include <string>

#include "board/manage_file.h"
#include "board/manage_settings.h"
#include "board/texts.h"
#include "gui/winner_sections.h"
#include "platform/files.h"
#include "vcl/form.h"
#include "vcl/header_control.h"
#include "vcl/std_controls.h"
#include "vcl/string_grid.h"
#include "vcl/timer.h"

inline constexpr std::int32_t MAX_CSV_ROWS = 100000;
// The smallest outer size the dialog takes from the settings: its buttons and
// check box in a row, and a few rows of the grid.
inline constexpr std::int32_t MIN_CSV_WIDTH = 340;
inline constexpr std::int32_t MIN_CSV_HEIGHT = 190;

class TOKBottomDlg1 : public vcl::TForm {
  public:
    TOKBottomDlg1();

    vcl::THeaderControl HeaderControl1{this};
    vcl::TStringGrid StringGrid1{this};
    vcl::TButton OKBtn{this};
    vcl::TButton CancelBtn{this};
    vcl::TBevel Bevel1{this};
    vcl::TCheckBox CheckBox1{this};
    vcl::TLabel Label1{this};
    vcl::TTimer Timer1;

    // Puts the table's greatest rows (at most csvRows) into the emptied grid
    // and its name into Label1 and resultFile. A table that cannot be opened
    // changes nothing shown; errorText and "error.txt" get the e38 message.
    bool loadCsvTable(const std::string& fileName);
    // Reads the settings file at manageFile and applies it. When it cannot
    // be opened, errorText and "error.txt" get the e37 message and nothing
    // changes.
    bool readManageFile();
    // The settings lines into the members and into SharedSettings.
    void applyManageFile();
    // The layout pass: bounds (while the settings show the check box and it
    // is ticked), settings path and row limit, controls under the label,
    // header sections (unless the user resized one) and grid columns.
    void arrangeControls(const std::string& path, std::int32_t rows);
    void fitGridColumns();

    void Timer1Timer(vcl::TObject* Sender);
    void Label1Click(vcl::TObject* Sender);
    void OKBtnClick(vcl::TObject* Sender);
    void HeaderControl1SectionResize(vcl::THeaderControl* HeaderControl,
                                     vcl::THeaderSection* Section);

    // Opens a document with the desktop's default program (tests replace it).
    std::function<bool(const std::string& file, const std::string& parameters)> openDocument;

    std::string watchedFile = MANAGE_FILE_NAME;
    // The settings as last read; until then all flags off, numbers 0, bounds
    // 20, 20, 800 x 600 and a row limit of 5000.
    ManageSettings settings;
    WinnerSections sections;  // the automatic widths and their flags
    bool headerResized = false;
    const std::string CLOSE_TEXT = ::CLOSE_TEXT;
    platform::FileStamp manageFileAge;
    std::string errorText;
    std::string manageFile;  // the settings file read; replaced at every layout pass
    std::string resultFile;  // the table last loaded
    ManageLines manageLines = manageDefaults();

  private:
    // Bounds from the settings, kept on the screen at a usable size.
    void placeFromSettings();
};

extern TOKBottomDlg1* OKBottomDlg1;
