/*
 * Builds the Version box on top of the OK/cancel dialog. The constructor first lets the base lay
 * out its bevel and buttons, then renames and moves them: OK becomes "Help", cancel becomes
 * "Close", the bevel is hidden, and a "Windows" button, a picture and three labels are added. Both
 * document buttons call the replaceable openDocument member, which starts as
 * platform::openDocument. versionText turns the version number into text with the user's decimal
 * separator, and setVersion puts that text into Label3.
 */
#include "gui/dorv_version.h"

#include <charconv>

#include "board/texts.h"
#include "gui/ball_pictures.h"
#include "platform/decimal_separator.h"
#include "platform/files.h"
#include "runs/version_file.h"

// The single program-wide instance; createDorvForms fills it and destroyDorvForms sets it back to
// null.
TOKHelpRightDlg* OKHelpRightDlg = nullptr;

namespace {

constexpr int VERSION_HELP_CONTEXT = 103;
constexpr int ICON_SIZE = 32;

// The card frame of the Matrix page, shrunk to the box's 32 x 32 picture.
vcl::Bitmap versionPicture() {
    const vcl::Bitmap card = makeCardFramePicture();
    vcl::Bitmap icon(ICON_SIZE, ICON_SIZE);
    for (int y = 0; y < ICON_SIZE; ++y) {
        for (int x = 0; x < ICON_SIZE; ++x) {
            // Nearest-pixel sampling with no averaging: each icon pixel reads the card pixel at
            // the same fraction of its size. For example, with a 96-wide card, x = 10 reads column
            // 10 * 96 / 32 = 30.
            icon.setPixel(x, y,
                          card.pixel(x * card.width / ICON_SIZE, y * card.height / ICON_SIZE));
        }
    }
    return icon;
}

}  // namespace

std::string versionText(double number, const std::string& separator) {
    char digits[64];
    // Precision 15 in the general form drops binary noise and trailing zeros: 0.1 + 0.2 gives
    // "0.3" and 2 gives "2". A value such as 1e20, whose exponent reaches the precision, switches
    // to exponent form "1e+20".
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15);
    // A failed conversion gives an empty text, so the label would then read just "Version ".
    if (error != std::errc()) return std::string();
    std::string text(digits, end);
    // The general form has at most one point, and none in an exponent-only text, so at most one
    // replacement happens.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// Tests assign their own opener over this default after construction.
TOKHelpRightDlg::TOKHelpRightDlg() : openDocument(platform::openDocument) {
    Name = "OKHelpRightDlg";
    Caption = "Version";
    HelpContext = VERSION_HELP_CONTEXT;
    SetClientWidth(265);
    SetClientHeight(254);

    Image1.Name = "Image1";
    Image1.Picture = versionPicture();
    Image1.SetBounds(21, 24, ICON_SIZE, ICON_SIZE);

    Label1.Name = "Label1";
    Label1.Caption = "dorv VCL";
    Label1.Font = DIALOG_SYSTEM_FONT;
    Label1.SetBounds(108, 97, 60, 18);

    Label2.Name = "Label2";
    Label2.Caption = "Bingo-5 finder";
    Label2.Font = DIALOG_SYSTEM_FONT;
    Label2.SetBounds(57, 155, 158, 18);

    Label3.Name = "Label3";
    Label3.Font = DIALOG_SYSTEM_FONT;
    Label3.SetBounds(0, 236, 265, 18);

    HelpBtn.Name = "HelpBtn";
    HelpBtn.Caption = "Windows";
    HelpBtn.HelpContext = VERSION_HELP_CONTEXT;
    HelpBtn.Font = DIALOG_SYSTEM_FONT;
    // HelpBtn gets no ModalResult, so clicking it runs the handler and the box stays open. OKBtn
    // keeps the base's mrOk, so its click opens the document and then closes the box.
    HelpBtn.OnClick = [this](vcl::TObject* sender) { HelpBtnClick(sender); };

    OKBtn.Caption = "Help";
    OKBtn.Font = DIALOG_SYSTEM_FONT;
    OKBtn.OnClick = [this](vcl::TObject* sender) { OKBtnClick(sender); };
    CancelBtn.Caption = "Close";
    CancelBtn.Font = DIALOG_SYSTEM_FONT;

    // The places the box gives the inherited controls, in its own order.
    Bevel1.SetBounds(200, 192, 13, 30);
    Bevel1.Visible = false;
    CancelBtn.SetBounds(196, 0, 68, 30);
    SetHeight(281);
    HelpBtn.SetBounds(79, 198, 68, 30);
    Label3.AutoSize = false;
    // With AutoSize off, bottom alignment stretches Label3 across the whole client width, giving
    // the 0, 236, 265, 18 bounds the test expects.
    Label3.SetAlign(vcl::TAlign::alBottom);
    OKBtn.SetBounds(7, 198, 68, 30);
    CenterOnScreen();
    SetWidth(273);
    setVersion(VERSION_NUMBER);
}

void TOKHelpRightDlg::setVersion(double number) {
    // The separator is read at each call, not stored, so a later call follows the current user
    // setting.
    Label3.Caption = "Version " + versionText(number, platform::decimalSeparator());
}

// The opener's result is ignored: a missing document changes nothing in the box.
void TOKHelpRightDlg::OKBtnClick(vcl::TObject*) { openDocument(HELP_DOCUMENT, ""); }

void TOKHelpRightDlg::HelpBtnClick(vcl::TObject*) { openDocument(WINDOWS_HELP_DOCUMENT, ""); }
