/*
 * Checks the base dialog's caption, size, border, placement and its default and cancel buttons. It
 * then shows the same instance modally three times with a headless peer: Enter gives mrOk, Escape
 * gives mrCancel, and closing the window also gives mrCancel.
 */
#include "gui/ok_cancel_dialog.h"

#include <gtest/gtest.h>

#include "vcl/application.h"
#include "vcl/headless_peer.h"

namespace {

class OkCancelDialogTest : public ::testing::Test {
  protected:
    void TearDown() override { vcl::Application.Reset(); }
};

TEST_F(OkCancelDialogTest, PlainDialogWithOkAndCancelAtTheRight) {
    TOKRightDlg dialog;
    EXPECT_EQ(dialog.Caption, "\x83\x5f\x83\x43\x83\x41\x83\x8d\x83\x4f");  // ダイアログ
    EXPECT_EQ(dialog.ClientWidth(), 384);
    EXPECT_EQ(dialog.ClientHeight(), 179);
    EXPECT_EQ(dialog.BorderStyle, vcl::TFormBorderStyle::bsDialog);
    EXPECT_EQ(dialog.Position, vcl::TPosition::poScreenCenter);
    EXPECT_EQ(dialog.OKBtn.Caption, "OK");
    EXPECT_EQ(dialog.CancelBtn.Caption, "\x83\x4c\x83\x83\x83\x93\x83\x5a\x83\x8b");  // キャンセル
    EXPECT_EQ(dialog.DefaultButton(), &dialog.OKBtn);
    EXPECT_EQ(dialog.CancelButton(), &dialog.CancelBtn);
    EXPECT_EQ(dialog.CancelBtn.Top(), 38);
    EXPECT_EQ(dialog.Bevel1.Width(), 281);

    // The dialog is reused, so each ShowModal starts from a closed box.
    vcl::HeadlessPeer peer;
    peer.script = [&] { dialog.UserKeyDown(vcl::VK_RETURN, 0); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrOk);
    peer.script = [&] { dialog.UserKeyDown(vcl::VK_ESCAPE, 0); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
    // Closing from the window frame, with no button pressed, still yields mrCancel.
    peer.script = [&] { dialog.UserClose(); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
}

}  // namespace
