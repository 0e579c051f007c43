/*
 * A form registers with Application when built and leaves when destroyed. Show, Hide, ShowModal
 * and Close change its visibility and tell the peer; ShowModal nests Application.runLoop until a
 * result. The frame constants convert between outer and client sizes. UserKeyDown routes a key
 * through menu shortcuts, the Enter and Esc buttons, the form's and the focused control's
 * handlers, and F1.
 */
#include "vcl/form.h"

#include <algorithm>

#include "vcl/application.h"
#include "vcl/peer.h"

namespace vcl {

namespace {

// Every button of the form's tree, depth first in child order.
template <class Visit>
void eachButton(TWinControl* control, Visit visit) {
    for (TControl* child : control->Controls()) {
        if (auto* button = dynamic_cast<TButton*>(child)) visit(button);
        // A windowed button is visited first, then searched for nested buttons too.
        if (auto* win = dynamic_cast<TWinControl*>(child)) eachButton(win, visit);
    }
}

}  // namespace

TForm::TForm() {
    Visible = false;
    Application.formCreated(this);
}

TForm::~TForm() {
    // A shown form is reported hidden before it is destroyed, so the peer drops it.
    if (Peer* peer = Application.GetPeer(); peer && Visible) peer->formHidden(*this);
    Application.formDestroyed(this);
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    menu_ = menu;
    // Only the client height changes here: the outer size stays, so SetBounds is not called and
    // OnResize does not run.
    Realign();
}

int TForm::ClientWidth() const { return std::max(Width() - 2 * FRAME_SIDE, 0); }

int TForm::ClientHeight() const {
    // Example: a height of 339 with a menu gives 339 - 23 - 4 - 20 = 292.
    return std::max(Height() - FRAME_TOP - FRAME_SIDE - (menu_ ? MENU_BAR_HEIGHT : 0), 0);
}

void TForm::SetClientWidth(int width) { SetWidth(width + 2 * FRAME_SIDE); }

void TForm::SetClientHeight(int height) {
    SetHeight(height + FRAME_TOP + FRAME_SIDE + (menu_ ? MENU_BAR_HEIGHT : 0));
}

void TForm::CenterOnScreen() {
    // Example: on a 1024-wide screen, a 271-wide form gets left 512 - 135 = 377. The size is
    // unchanged, so this only moves the form.
    SetBounds(Screen.Width / 2 - Width() / 2, Screen.Height / 2 - Height() / 2, Width(), Height());
}

void TForm::Resized() {
    Realign();
    if (OnResize) OnResize(this);
}

void TForm::Show() {
    if (Visible) return;
    if (Position == TPosition::poScreenCenter) CenterOnScreen();
    Visible = true;
    // The first show raises OnResize once even though the size has not changed.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (OnResize) OnResize(this);
    }
    if (OnShow) OnShow(this);
    if (Peer* peer = Application.GetPeer()) peer->formShown(*this);
}

void TForm::Hide() {
    if (!Visible) return;
    Visible = false;
    if (OnHide) OnHide(this);
    if (Peer* peer = Application.GetPeer()) peer->formHidden(*this);
}

int TForm::ShowModal() {
    // A form that is already visible or already modal returns mrNone without starting a loop.
    if (Visible || modal_) return mrNone;
    // The result is cleared first, or a result left from an earlier run would end the loop at
    // once.
    ModalResult = mrNone;
    modal_ = true;
    Show();
    Application.runLoop([this] { return ModalResult != mrNone || !Visible; });
    if (ModalResult == mrNone) ModalResult = mrCancel;
    const int result = ModalResult;
    // The result is read before Hide, so OnHide handlers cannot change what is returned.
    Hide();
    modal_ = false;
    return result;
}

void TForm::Close() {
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::caNone) return;
    // For a modal form, any action other than caNone just cancels; ShowModal hides the form after
    // its loop ends.
    if (modal_) {
        ModalResult = mrCancel;
        return;
    }
    if (action == TCloseAction::caMinimize) {
        Application.Minimize();
        return;
    }
    // caHide and caFree both end here, so the form is hidden and stays alive.
    Hide();
    if (Application.MainForm() == this) Application.Terminate();
}

TButton* TForm::DefaultButton() {
    TButton* found = nullptr;
    eachButton(this, [&](TButton* b) {
        // The first button in depth-first order that can take the focus; hidden or disabled
        // buttons are skipped.
        if (!found && b->Default && b->CanFocus()) found = b;
    });
    return found;
}

TButton* TForm::CancelButton() {
    TButton* found = nullptr;
    eachButton(this, [&](TButton* b) {
        if (!found && b->Cancel && b->CanFocus()) found = b;
    });
    return found;
}

void TForm::UserResize(int width, int height) { SetBounds(Left(), Top(), width, height); }

void TForm::UserMove(int left, int top) { SetBounds(left, top, Width(), Height()); }

void TForm::UserClose() { Close(); }

void TForm::MoveFocusFromHiddenControl() {
    TWinControl* control = ActiveControl;
    while (control && control != this && !control->CanFocus()) control = control->Parent();
    // Reaching the form itself leaves no control focused.
    ActiveControl = control == this ? nullptr : control;
}

void TForm::UserKeyDown(Word key, TShiftState shift) {
    MoveFocusFromHiddenControl();
    if (menu_) {
        if (TMenuItem* item = menu_->Items.FindShortCut(ShortCut(key, shift))) {
            item->Click();
            return;
        }
    }
    if (key == VK_RETURN) {
        auto* memo = dynamic_cast<TMemo*>(ActiveControl);
        if (!(memo && memo->WantReturns)) {
            auto* focused = dynamic_cast<TButton*>(ActiveControl);
            // A focused button takes Enter before the form's default button does.
            TButton* button = focused ? focused : DefaultButton();
            if (button) {
                button->Click();
                return;
            }
        }
    }
    if (key == VK_ESCAPE) {
        if (TButton* button = CancelButton()) {
            button->Click();
            return;
        }
    }
    // Key is passed by reference, so the form's handler can set it to 0, which skips the control's
    // handler and also the F1 help below.
    if ((KeyPreview || !ActiveControl) && OnKeyDown) OnKeyDown(this, key, shift);
    if (key != 0 && ActiveControl && ActiveControl != this && ActiveControl->OnKeyDown)
        ActiveControl->OnKeyDown(ActiveControl, key, shift);
    if (key == VK_F1) Application.HelpContext(HelpContextOf(ActiveControl ? ActiveControl : this));
}

void TForm::UserKeyUp(Word key, TShiftState shift) {
    MoveFocusFromHiddenControl();
    if ((KeyPreview || !ActiveControl) && OnKeyUp) OnKeyUp(this, key, shift);
    if (key != 0 && ActiveControl && ActiveControl != this && ActiveControl->OnKeyUp)
        ActiveControl->OnKeyUp(ActiveControl, key, shift);
}

int HelpContextOf(TControl* control) {
    // The nearest non-zero context going up the parents wins.
    for (TControl* c = control; c; c = c->Parent())
        if (c->HelpContext != 0) return c->HelpContext;
    return 0;
}

}  // namespace vcl
