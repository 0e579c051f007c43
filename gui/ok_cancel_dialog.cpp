#include "gui/ok_cancel_dialog.h"

TOKRightDlg* OKRightDlg = nullptr;

TOKRightDlg::TOKRightDlg() {
    Name = "OKRightDlg";
    Caption = "\x83\x5f\x83\x43\x83\x41\x83\x8d\x83\x4f";  // ダイアログ
    BorderStyle = vcl::TFormBorderStyle::bsDialog;
    Position = vcl::TPosition::poScreenCenter;
    Font = DIALOG_FONT;
    SetClientWidth(384);
    SetClientHeight(179);

    Bevel1.Name = "Bevel1";
    Bevel1.Shape = vcl::TBevelShape::bsFrame;
    Bevel1.SetBounds(8, 8, 281, 161);

    OKBtn.Name = "OKBtn";
    OKBtn.Caption = "OK";
    OKBtn.Default = true;
    OKBtn.ModalResult = vcl::mrOk;
    OKBtn.SetBounds(300, 8, 75, 25);

    CancelBtn.Name = "CancelBtn";
    CancelBtn.Caption = "\x83\x4c\x83\x83\x83\x93\x83\x5a\x83\x8b";  // キャンセル
    CancelBtn.Cancel = true;
    CancelBtn.ModalResult = vcl::mrCancel;
    CancelBtn.SetBounds(300, 38, 75, 25);

    CenterOnScreen();
}
