#pragma once
// The "Manage" dialog: five check boxes for five flags of the settings file
// "manage.txt" (Cell-5, Date, Preedit, Matrix, Overwrite). "Save" writes them
// into the file, keeping its other lines; "Close" leaves it alone. Neither
// SharedSettings nor the main window change here: both read the file again
// when its age changes.

#include <string>

#include "board/manage_file.h"
#include "board/texts.h"
#include "vcl/form.h"
#include "vcl/std_controls.h"

// The five flags the dialog shows and saves.
struct ManageFlags {
    bool freeAsStars = false;    // line 4, "Cell-5"
    bool keepDateLines = false;  // line 6, "Date"
    bool preedit = false;        // line 7, "Preedit"
    bool tripletPass = false;    // line 10, "Matrix"
    bool overwrite = false;      // line 11, "Overwrite"
};

class TOKBottomDlg : public vcl::TForm {
  public:
    TOKBottomDlg();

    vcl::TCheckBox CheckBox1{this};
    vcl::TCheckBox CheckBox2{this};
    vcl::TCheckBox CheckBox3{this};
    vcl::TCheckBox CheckBox4{this};
    vcl::TCheckBox CheckBox5{this};
    vcl::TButton CancelBtn{this};
    vcl::TButton OKBtn{this};
    vcl::TBevel Bevel1{this};
    vcl::TLabel Label1{this};

    // The settings file's path and the flags to show; called before every
    // showing.
    void setFlags(const std::string& path, const ManageFlags& shown);

    // "Save": the boxes into the flags, then the file read and written.
    void OKBtnClick(vcl::TObject* Sender);
    // Reads the settings file into manageLines. The lines are taken only
    // when the file is read whole; else errorText and "error.txt" get the e2
    // message and the result is false.
    bool readManageFile();
    // Writes manageLines with the five flags, replacing the file in one step.
    // A failed write leaves the old file whole; errorText and "error.txt"
    // then hold the e2 message and the result is false.
    bool writeManageFile();

    ManageFlags flags;
    const std::string CELL5_CAPTION = "Cell-5";
    const std::string DATE_CAPTION = "Date";
    const std::string PREEDIT_CAPTION = "Preedit";
    const std::string MATRIX_CAPTION = "Matrix";
    const std::string OVERWRITE_CAPTION = "Overwrite";
    const std::string CLOSE_TEXT = ::CLOSE_TEXT;
    const std::string ON_TEXT = "1";
    const std::string OFF_TEXT = ::OFF_TEXT;
    std::string errorText;
    std::string manageFile = MANAGE_FILE_NAME;  // replaced by setFlags before any showing
    ManageLines manageLines = manageDefaults();
};

extern TOKBottomDlg* OKBottomDlg;
