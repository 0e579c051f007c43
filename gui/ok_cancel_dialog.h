#pragma once
// The plain dialog the Version box is built on: an "OK" and a cancel button
// at the right of a bevel frame. The program never shows one by itself.

#include "vcl/form.h"
#include "vcl/std_controls.h"

// Fonts of the dialogs: the form's Japanese font and the larger "System" font
// of their buttons, labels and check boxes.
inline const vcl::TFont DIALOG_FONT{"IPAGothic", -12};
inline const vcl::TFont DIALOG_SYSTEM_FONT{"System", -19};

class TOKRightDlg : public vcl::TForm {
  public:
    TOKRightDlg();

    vcl::TBevel Bevel1{this};
    vcl::TButton OKBtn{this};
    vcl::TButton CancelBtn{this};
};

// Never created: the base serves only the Version box.
extern TOKRightDlg* OKRightDlg;
