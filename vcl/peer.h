#pragma once
// What a toolkit implements to mirror the model in real windows.
//
// The model stays the truth: its plain members (captions, texts, cells,
// pictures, visibility, check marks, ...) are re-read by the peer after every
// call it makes into the model (a user event, a timer tick) and when a form
// is shown; the model tells the peer only what it cannot see by reading:
// forms shown and hidden, controls and timers going away, timers started or
// stopped, and the loops to run. The user's actions come back through the
// model's User... entry points (TControl::UserClick, TForm::UserKeyDown,
// TForm::UserResize, TPageControl::UserSelectPage,
// THeaderControl::UserResizeSection, TEdit::UserEdit, TMenuItem::UserClick,
// ...), and timers through TTimer::Tick.

#include <functional>
#include <string>

namespace vcl {

class TControl;
class TForm;
class TTimer;

class Peer {
  public:
    virtual ~Peer() = default;

    // Dispatches events (user input, timer ticks) until `done` returns true;
    // `done` is asked again after every event. The main loop and every nested
    // modal loop run here; a modal form is shown (formShown, Modal() true)
    // before its loop starts.
    virtual void runLoop(const std::function<bool()>& done) = 0;
    // Dispatches the events that are pending and returns.
    virtual void processEvents() = 0;

    // The form became visible: make or update its widgets, show it at the
    // model's outer geometry (modal when form.Modal()).
    virtual void formShown(TForm& form) = 0;
    virtual void formHidden(TForm& form) = 0;
    // Re-reads the model into the widgets of every shown form.
    virtual void sync() = 0;
    // The control is being destroyed (a form too): forget its widget.
    virtual void controlDestroyed(TControl& control) = 0;

    // A timer was created or its Interval or Enabled changed: (re)start it
    // from now, or stop it. The peer calls TTimer::Tick at every period.
    virtual void timerChanged(TTimer& timer) = 0;
    virtual void timerDestroyed(TTimer& timer) = 0;

    virtual void minimize() = 0;
    // A message box (texts are Shift-JIS); returns when the user closes it.
    virtual void showMessage(const std::string& caption, const std::string& text) = 0;
};

}  // namespace vcl
