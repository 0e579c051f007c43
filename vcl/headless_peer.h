#pragma once
// A peer without a display, for tests: a virtual clock that fires the timers
// in time order, and a script that plays the user while a loop runs.
//
//   vcl::HeadlessPeer peer;              // installs itself as the peer
//   peer.script = [&] {                  // runs again and again inside loops
//       peer.advance(340);               // timers fire, also during ShowModal
//       dialog.CancelBtn.UserClick();
//   };
//   int result = dialog.ShowModal();
//
// A loop whose script is empty ends at once (ShowModal then gives mrCancel,
// Application.Run returns); a script that never ends its loop is stopped
// after `maxSteps` calls.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vcl/peer.h"

namespace vcl {

class HeadlessPeer : public Peer {
  public:
    // Installs this peer in Application; the destructor removes it again.
    HeadlessPeer();
    ~HeadlessPeer() override;

    std::function<void()> script;
    int maxSteps = 100000;

    // Moves the virtual clock on by `milliseconds`, running every timer's
    // Tick at each of its periods that ends by then, earliest first.
    void advance(std::int64_t milliseconds);
    std::int64_t now() const { return now_; }

    // What the model asked of the peer.
    std::vector<std::string> messages;  // texts of showMessage, in order
    std::vector<TForm*> shown;          // forms shown now, in order of showing
    int minimizeCount = 0;
    int loopDepth = 0;  // loops running now (2 inside a modal dialog of the main loop)
    int syncCount = 0;

    void runLoop(const std::function<bool()>& done) override;
    void processEvents() override {}
    void formShown(TForm& form) override;
    void formHidden(TForm& form) override;
    void sync() override { ++syncCount; }
    void controlDestroyed(TControl& control) override;
    void timerChanged(TTimer& timer) override;
    void timerDestroyed(TTimer& timer) override;
    void minimize() override { ++minimizeCount; }
    void showMessage(const std::string& caption, const std::string& text) override;

  private:
    std::int64_t now_ = 0;
    std::map<TTimer*, std::int64_t> due_;  // next tick of each running timer
};

}  // namespace vcl
