#pragma once
// A timer. It runs from creation while Enabled, whether any form is shown or
// not, and keeps running during a modal dialog: the peer (or a test's
// headless loop) calls Tick every Interval milliseconds.

#include "vcl/control.h"

namespace vcl {

class TTimer : public TComponent {
  public:
    TTimer();
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);  // restarts the count
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // One period has passed: OnTimer runs when the timer is enabled, has a
    // positive interval and a handler.
    void Tick();

  private:
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace vcl
