#pragma once
// The "Version" box: the program's name, a picture and the version, with
// "Help" (opens "dorv.pdf" and closes the box), "Windows" (opens "dorv.chm",
// the box stays) and "Close".

#include <functional>
#include <string>

#include "gui/ok_cancel_dialog.h"
#include "vcl/image.h"

class TOKHelpRightDlg : public TOKRightDlg {
  public:
    TOKHelpRightDlg();

    vcl::TImage Image1{this};
    vcl::TLabel Label1{this};
    vcl::TLabel Label2{this};
    vcl::TLabel Label3{this};
    vcl::TButton HelpBtn{this};

    // Label3 = "Version " and the number in the general form: up to 15
    // significant digits, no trailing zeros, the user's decimal separator.
    void setVersion(double number);

    void OKBtnClick(vcl::TObject* Sender);
    void HelpBtnClick(vcl::TObject* Sender);

    // Opens a document with the desktop's default program (tests replace it).
    std::function<bool(const std::string& file, const std::string& parameters)> openDocument;
};

// The number as setVersion shows it, with `separator` for the decimal point.
std::string versionText(double number, const std::string& separator);

extern TOKHelpRightDlg* OKHelpRightDlg;
