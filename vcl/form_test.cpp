/*
 * Exercises TForm through a headless peer: frame and client geometry, when OnResize fires, how a
 * key is routed (KeyPreview, default and cancel buttons, menu shortcuts, F1 help, focus fallback),
 * ShowModal and its loop, timers during a modal dialog, and screen centring. Window and Dialog are
 * small forms shared by several tests. Each test builds its own forms and HeadlessPeer. The
 * fixture restores the global Application and Screen afterwards.
 */
#include "vcl/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "vcl/application.h"
#include "vcl/headless_peer.h"
#include "vcl/page_control.h"
#include "vcl/status_bar.h"
#include "vcl/timer.h"

namespace {

using vcl::Application;

class FormTest : public ::testing::Test {
  protected:
    // Application and Screen are globals shared by every test, so a handler like
    // Application.OnHelp or a Screen.Width set by one test must not reach the next.
    void TearDown() override {
        Application.Reset();
        vcl::Screen = vcl::TScreen{};
    }
};

// A main window in miniature: menu, page control filling the client area
// above a status bar, and a resize handler that records what it sees.
struct Window : vcl::TForm {
    vcl::TMainMenu MainMenu1;
    vcl::TStatusBar StatusBar1{this};
    vcl::TPageControl PageControl1{this};
    // TabSheet1 takes &PageControl1 as its parent, so it must be declared after PageControl1;
    // members are built in declaration order.
    vcl::TTabSheet TabSheet1{&PageControl1};
    // One entry per OnResize call: the client width and the tab sheet width the handler saw.
    std::vector<std::string> log;

    // OnResize is assigned last, so the menu and bounds set here log nothing; later tests rely on
    // an empty log after construction.
    Window() {
        SetMenu(&MainMenu1);
        SetBounds(253, 215, 518, 339);
        PageControl1.SetAlign(vcl::TAlign::alClient);
        OnResize = [this](vcl::TObject*) {
            log.push_back("resize " + std::to_string(ClientWidth()) + " page " +
                          std::to_string(TabSheet1.Width()));
        };
    }
};

TEST_F(FormTest, OuterAndClientGeometryOfTheWindowsFrames) {
    Window window;
    // The frame takes 8 pixels of width: 518 - 8 = 510, and the tab sheet loses another 8 inside
    // the page control: 510 - 8 = 502.
    EXPECT_EQ(window.ClientWidth(), 510);  // the Matrix width is 502
    // With a menu the frame takes 339 - 292 = 47 pixels of height; without one it takes 27 (see
    // the dialogs below), so the menu costs 20.
    EXPECT_EQ(window.ClientHeight(), 292);
    EXPECT_EQ(window.TabSheet1.Width(), 502);
    // The status bar is 19 high and sits at the bottom of the client area; the alClient page
    // control fills what is left above it.
    EXPECT_EQ(window.StatusBar1.Top(), 292 - 19);
    EXPECT_EQ(window.PageControl1.Height(), 292 - 19);
    // The tabs take 26 pixels of the page control's height.
    EXPECT_EQ(window.TabSheet1.Height(), 292 - 19 - 26);

    struct Size {
        int width, height, clientWidth, clientHeight;
    };
    // Dialogs without a menu: Manage, Version box, CSV dialog.
    for (Size s : {Size{271, 271, 263, 244}, Size{273, 281, 265, 254}, Size{800, 600, 792, 573}}) {
        vcl::TForm dialog;
        dialog.SetBounds(0, 0, s.width, s.height);
        EXPECT_EQ(dialog.ClientWidth(), s.clientWidth);
        EXPECT_EQ(dialog.ClientHeight(), s.clientHeight);
        dialog.SetClientWidth(s.clientWidth);
        dialog.SetClientHeight(s.clientHeight);
        EXPECT_EQ(dialog.Width(), s.width);
        EXPECT_EQ(dialog.Height(), s.height);
    }
}

// OnResize runs inside the setter, after the children are laid out, so the handler already sees
// the new page width: 770 - 8 = 762 client, 762 - 8 = 754 page.
TEST_F(FormTest, OnResizeRunsInsideEverySizeChangeAfterTheLayout) {
    Window window;
    window.SetWidth(770);
    ASSERT_EQ(window.log,
              std::vector<std::string>{"resize 762 page 754"});  // before the setter returned
    // Same size at a new place: no OnResize. Nor do the next two calls, which set sizes the window
    // already has.
    window.SetBounds(0, 0, 770, 339);                            // a move only
    window.SetHeight(339);
    window.SetClientWidth(762);
    EXPECT_EQ(window.log.size(), 1u);
    // The height changes, so a second entry follows with the width still 762. UserResize to 263
    // gives 255 and 247. Repeating it with the same size and moving add nothing.
    window.SetClientHeight(100);
    window.UserResize(263, 228);
    window.UserResize(263, 228);
    window.UserMove(5, 5);
    EXPECT_EQ(window.log, (std::vector<std::string>{"resize 762 page 754", "resize 762 page 754",
                                                    "resize 255 page 247"}));
}

TEST_F(FormTest, OnResizeRunsOnceAtTheFirstShow) {
    Window window;
    vcl::HeadlessPeer peer;
    window.Show();
    window.Hide();
    window.Show();
    // One entry only: the second Show after Hide does not raise OnResize again, and the handler
    // sees the geometry built in the constructor.
    EXPECT_EQ(window.log, std::vector<std::string>{"resize 510 page 502"});
    // The peer lists the window once, because formShown drops any earlier entry before appending.
    EXPECT_EQ(peer.shown, std::vector<vcl::TForm*>{&window});
}

TEST_F(FormTest, SettingTheMenuChangesOnlyTheClientHeight) {
    Window window;
    window.SetMenu(nullptr);
    // Without the menu the client area grows by 20 (292 to 312) while the outer height stays 339.
    // The empty log shows this change raises no OnResize.
    EXPECT_EQ(window.ClientHeight(), 312);
    EXPECT_EQ(window.PageControl1.Height(), 312 - 19);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(FormTest, KeyPreviewShowsTheFormTheKeyFirst) {
    Window window;
    vcl::TEdit edit(&window);
    std::vector<std::string> log;
    window.OnKeyDown = [&](vcl::TObject*, vcl::Word& key, vcl::TShiftState) {
        log.push_back("form " + std::to_string(key));
        // VK_F12 is 0x7B = 123. Zeroing the key here stops it before the edit.
        if (key == vcl::VK_F12) key = 0;  // taken: the control never sees it
    };
    window.OnKeyUp = [&](vcl::TObject*, vcl::Word& key, vcl::TShiftState) {
        log.push_back("form up " + std::to_string(key));
    };
    edit.OnKeyDown = [&](vcl::TObject* sender, vcl::Word& key, vcl::TShiftState) {
        // The control's handler gets the edit, not the form, as sender.
        EXPECT_EQ(sender, &edit);
        log.push_back("edit " + std::to_string(key));
    };
    edit.OnKeyUp = [&](vcl::TObject*, vcl::Word& key, vcl::TShiftState) {
        log.push_back("edit up " + std::to_string(key));
    };
    edit.SetFocus();
    ASSERT_TRUE(edit.Focused());

    window.UserKeyDown(vcl::VK_SPACE, 0);  // without KeyPreview only the control
    window.KeyPreview = true;
    window.UserKeyDown(vcl::VK_SPACE, 0);
    window.UserKeyDown(vcl::VK_F12, 0);
    window.UserKeyUp(vcl::VK_SPACE, vcl::ssShift);
    // Trace: the first space reaches only the edit, with no preview; then form and edit; F12
    // reaches the form and ends there. Key up follows the same order: form first, then the edit.
    EXPECT_EQ(log, (std::vector<std::string>{"edit 32", "form 32", "edit 32", "form 123",
                                             "form up 32", "edit up 32"}));
}

struct Dialog : vcl::TForm {
    vcl::TButton OKBtn{this};
    vcl::TButton CancelBtn{this};
    vcl::TMemo Memo1{this};
    std::vector<std::string> log;
    Dialog() {
        OKBtn.Default = true;
        OKBtn.ModalResult = vcl::mrOk;
        CancelBtn.Cancel = true;
        CancelBtn.ModalResult = vcl::mrCancel;
        OKBtn.OnClick = [this](vcl::TObject*) {
            // Visible is logged as 0 or 1, so a test can tell whether the click ran while the
            // dialog was shown.
            log.push_back("ok, visible " + std::to_string(Visible));
        };
        CancelBtn.OnClick = [this](vcl::TObject*) { log.push_back("cancel"); };
    }
};

TEST_F(FormTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    Dialog dialog;
    vcl::TEdit edit(&dialog);
    edit.SetFocus();
    dialog.UserKeyDown(vcl::VK_RETURN, 0);
    // The default button's ModalResult reaches the form even though the dialog is not modal;
    // Escape then does the same with the cancel button.
    EXPECT_EQ(dialog.ModalResult, vcl::mrOk);
    dialog.UserKeyDown(vcl::VK_ESCAPE, 0);
    EXPECT_EQ(dialog.ModalResult, vcl::mrCancel);
    dialog.Memo1.SetFocus();  // the memo takes Enter as a new line
    dialog.UserKeyDown(vcl::VK_RETURN, 0);
    dialog.CancelBtn.SetFocus();  // a focused button takes Enter itself
    dialog.UserKeyDown(vcl::VK_RETURN, 0);
    dialog.OKBtn.Enabled = false;
    edit.SetFocus();
    dialog.UserKeyDown(vcl::VK_RETURN, 0);  // no usable default button
    // The memo and the disabled default button add nothing. The two "cancel" entries come from
    // Escape and from Enter on the focused cancel button.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"ok, visible 0", "cancel", "cancel"}));
}

TEST_F(FormTest, ShowModalReturnsTheResultOfTheButtonAfterItsHandler) {
    Dialog dialog;
    vcl::HeadlessPeer peer;
    peer.script = [&] { dialog.OKBtn.UserClick(); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrOk);
    // The handler runs while the dialog is still shown. Only after it returns is the dialog hidden
    // and the loop ended, with the button's mrOk.
    EXPECT_EQ(dialog.log, std::vector<std::string>{"ok, visible 1"});  // handler ran while shown
    EXPECT_FALSE(dialog.Visible);
    EXPECT_FALSE(dialog.Modal());
    EXPECT_TRUE(peer.shown.empty());

    peer.script = [&] { dialog.UserKeyDown(vcl::VK_ESCAPE, 0); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
}

TEST_F(FormTest, ClosingAModalDialogGivesTheCancelResult) {
    Dialog dialog;
    vcl::HeadlessPeer peer;
    int closes = 0;
    dialog.OnClose = [&](vcl::TObject*, vcl::TCloseAction& action) {
        // Refusing the first close keeps the loop running, so the script runs a second time; that
        // close is accepted and gives mrCancel, hence steps == 2.
        if (++closes == 1) action = vcl::TCloseAction::caNone;  // the first close is refused
    };
    int steps = 0;
    peer.script = [&] {
        ++steps;
        EXPECT_TRUE(dialog.Modal());
        dialog.UserClose();
    };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(dialog.log.empty());

    // HeadlessPeer::runLoop stops at once when script is empty. ShowModal then reports mrCancel,
    // as for a close.
    peer.script = nullptr;  // nobody answers: the loop ends as if closed
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
}

TEST_F(FormTest, AShownFormCannotBeShownModally) {
    Dialog dialog;
    dialog.Show();
    // A dialog already shown modelessly returns mrNone and stays visible.
    EXPECT_EQ(dialog.ShowModal(), vcl::mrNone);
    EXPECT_TRUE(dialog.Visible);
}

TEST_F(FormTest, TimersKeepFiringDuringAModalDialog) {
    vcl::HeadlessPeer peer;
    vcl::TTimer mainTimer;  // the main window's, 260 ms
    mainTimer.SetInterval(260);
    Dialog dialog;
    vcl::TTimer dialogTimer;  // the dialog's own, 340 ms
    dialogTimer.SetInterval(340);
    std::vector<std::string> log;
    mainTimer.OnTimer = [&](vcl::TObject*) {
        log.push_back("main " + std::to_string(peer.now()) + " " + std::to_string(dialog.Modal()));
    };
    dialogTimer.OnTimer = [&](vcl::TObject*) {
        log.push_back("dialog " + std::to_string(peer.now()));
    };
    // Each loop step moves the clock 100 ms. The cancel click comes at the step that reaches 700.
    // By then the main timer has fired at 260 and 520 and the dialog's at 340 and 680; 780 is
    // never reached.
    peer.script = [&] {
        peer.advance(100);
        if (peer.now() >= 700) dialog.CancelBtn.UserClick();
    };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
    EXPECT_EQ(log,
              (std::vector<std::string>{"main 260 1", "dialog 340", "main 520 1", "dialog 680"}));
}

TEST_F(FormTest, MenuShortcutsComeBeforeTheKeyHandlers) {
    Window window;
    window.KeyPreview = true;
    vcl::TMenuItem file("&File");
    vcl::TMenuItem exit("E&xit", vcl::ShortCut(vcl::VK_F3, 0));
    window.MainMenu1.Items.Add(&file);
    file.Add(&exit);
    int exits = 0, keys = 0;
    exit.OnClick = [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, &exit);
        ++exits;
    };
    window.OnKeyDown = [&](vcl::TObject*, vcl::Word&, vcl::TShiftState) { ++keys; };
    window.UserKeyDown(vcl::VK_F3, 0);
    // Ctrl+F3 has a different shortcut value from plain F3, so it goes on to OnKeyDown as an
    // ordinary key.
    window.UserKeyDown(vcl::VK_F3, vcl::ssCtrl);  // another shortcut: an ordinary key
    // FindShortCut skips disabled items, so this F3 also reaches OnKeyDown: one exit, two keys.
    exit.Enabled = false;
    window.UserKeyDown(vcl::VK_F3, 0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(keys, 2);
}

TEST_F(FormTest, F1OpensTheNearestHelpContext) {
    Window window;
    vcl::TEdit edit(&window.TabSheet1);
    window.HelpContext = 103;
    window.PageControl1.HelpContext = 109;
    std::vector<int> opened;
    Application.OnHelp = [&](int context) { opened.push_back(context); };
    edit.SetFocus();
    // The edit has no HelpContext of its own yet. The search climbs its parents and stops at the
    // page control's 109 before reaching the form's 103.
    window.UserKeyDown(vcl::VK_F1, 0);
    edit.HelpContext = 108;
    window.UserKeyDown(vcl::VK_F1, 0);
    // With no active control the form's own 103 is used.
    window.ActiveControl = nullptr;
    window.UserKeyDown(vcl::VK_F1, 0);
    EXPECT_EQ(opened, (std::vector<int>{109, 108, 103}));
}

// A control hidden or disabled by plain assignment keeps the focus only
// until the next key, which goes to the nearest parent that can hold it.
TEST_F(FormTest, AKeyNeverReachesAControlThatCanNoLongerHoldTheFocus) {
    Window window;
    vcl::TTabSheet TabSheet2{&window.PageControl1};
    vcl::TPanel panel(&window.TabSheet1);
    vcl::TEdit edit(&panel);
    int editKeys = 0;
    edit.OnKeyUp = [&](vcl::TObject*, vcl::Word&, vcl::TShiftState) { ++editKeys; };
    struct Case {
        const char* change;
        std::function<void()> make;
        vcl::TWinControl* focused;
    };
    const Case cases[] = {
        {"nothing", [] {}, &edit},
        {"edit disabled", [&] { edit.Enabled = false; }, &panel},
        {"panel hidden", [&] { panel.Visible = false; }, &window.TabSheet1},
        {"page hidden", [&] { window.TabSheet1.Visible = false; }, &window.PageControl1},
        {"page control disabled", [&] { window.PageControl1.Enabled = false; }, nullptr},
    };
    for (const Case& c : cases) {
        for (vcl::TControl* control : std::initializer_list<vcl::TControl*>{
                 &window.PageControl1, &window.TabSheet1, &panel, &edit})
            control->Enabled = control->Visible = true;
        edit.SetFocus();
        editKeys = 0;
        c.make();
        window.UserKeyUp(vcl::VK_SPACE, 0);
        EXPECT_EQ(window.ActiveControl, c.focused) << c.change;
        // The edit's handler counts only in the case where it still holds the focus when the key
        // arrives.
        EXPECT_EQ(editKeys, c.focused == &edit ? 1 : 0) << c.change;
    }
}

TEST_F(FormTest, ScreenCentredFormIsPlacedWhenShown) {
    vcl::Screen.Width = 1366;
    vcl::TForm form;
    form.SetBounds(0, 0, 263, 228);
    form.Position = vcl::TPosition::poScreenCenter;
    form.Show();
    // Half the screen width minus half the form's width, rounded down: 683 - 263 / 2 = 683 - 131.
    // The top is found the same way from the height, 228 / 2 = 114.
    EXPECT_EQ(form.Left(), 683 - 131);
    EXPECT_EQ(form.Top(), 384 - 114);
}

}  // namespace
