#pragma once
// A form: a top-level window whose Left, Top, Width and Height are its outer
// frame on the screen, and whose client area lies inside a fixed frame and,
// when it has a menu, below the menu bar.
//
// OnResize runs inside every change of the size (SetBounds and the other
// setters, SetClientWidth/Height, the user's resize), before the setter
// returns, never for an unchanged size, and once when the form is first shown.

#include <functional>

#include "vcl/control.h"
#include "vcl/menu.h"
#include "vcl/std_controls.h"

namespace vcl {

// The frame a form is drawn with: 4 pixels at the left, right and bottom, 23
// at the top (border and caption), and a menu bar of 20. A 518 x 339 form with
// a menu has a client area of 510 x 292; a 271 x 271 dialog one of 263 x 244.
constexpr int FRAME_SIDE = 4;
constexpr int FRAME_TOP = 23;
constexpr int MENU_BAR_HEIGHT = 20;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TWinControl {
  public:
    // A hidden form, not yet shown (Visible false).
    TForm();
    ~TForm() override;

    std::string Caption;
    bool KeyPreview =
        false;  // the form's OnKeyDown/OnKeyUp see every key before the focused control
    TFormBorderStyle BorderStyle = TFormBorderStyle::bsSizeable;
    TPosition Position = TPosition::poDesigned;  // poScreenCenter: centred when shown
    int ModalResult = mrNone;
    TWinControl* ActiveControl = nullptr;  // the focused control (the peer keeps it up to date)

    TNotifyEvent OnResize;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

    TMainMenu* Menu() const { return menu_; }
    // Sets the menu; the client height changes with it (and OnResize does not
    // run: the outer size stays).
    void SetMenu(TMainMenu* menu);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width);    // outer width = width + the frame
    void SetClientHeight(int height);  // outer height = height + frame and menu bar

    // Centres the form on the screen (integer halving).
    void CenterOnScreen();

    void Show();
    void Hide();
    // Shows the form modally: runs a nested loop (the peer's, or the headless
    // one) until ModalResult is set or the form is closed, hides it and
    // returns the result; a dialog closed without a result gives mrCancel.
    // Timers keep firing meanwhile. A form that is already shown gives mrNone.
    int ShowModal();
    bool Modal() const { return modal_; }
    // Closes the form as its close box does: OnClose (caHide unless it
    // changes it; caNone keeps the form open); a modal form gets mrCancel,
    // another one is hidden, and closing the main form ends the application.
    void Close();

    // The button with Default (Enter) or Cancel (Esc) set, or null.
    TButton* DefaultButton();
    TButton* CancelButton();

    // Takes the focus off a control that can no longer hold it (it or a
    // parent hidden or disabled, its page not shown) to the nearest parent
    // that can; none when that is the form. A page change does this at once;
    // a key, and the peer before it shows the focus, make up for controls
    // hidden or disabled by plain assignment.
    void MoveFocusFromHiddenControl();

    // The user's actions, fed in by the peer (and by tests).
    // Resize: the outer size; Move: the outer position.
    void UserResize(int width, int height);
    void UserMove(int left, int top);
    // The close box.
    void UserClose();
    // A key pressed while the form is active. The focus first leaves a
    // hidden control (MoveFocusFromHiddenControl). In order: a menu shortcut
    // clicks its item; Enter presses the focused button, else the default
    // button (unless the focused control is a memo that wants returns); Esc
    // presses the cancel button; then, with KeyPreview (or when no control
    // has the focus), the form's OnKeyDown;
    // then, unless Key became 0, the focused control's OnKeyDown; then F1
    // opens the help of the focused control's help context. A key taken by
    // a step ends there.
    void UserKeyDown(Word key, TShiftState shift);
    // A key released: the focus first leaves a hidden control; then with
    // KeyPreview the form's OnKeyUp, then, unless Key became 0, the focused
    // control's.
    void UserKeyUp(Word key, TShiftState shift);

  protected:
    void Resized() override;

  private:
    TMainMenu* menu_ = nullptr;
    bool modal_ = false;
    bool shownOnce_ = false;
};

// The help context F1 opens for `control`: its own, else the first non-zero
// one of its parents, the form included; 0 when none has one.
int HelpContextOf(TControl* control);

}  // namespace vcl
