/*
 * Each timer registers with Application for its whole lifetime and reports changes of interval and
 * enabled state to it; Tick only decides whether OnTimer runs.
 */
#include "vcl/timer.h"

#include "vcl/application.h"

namespace vcl {

TTimer::TTimer() { Application.registerTimer(this); }

TTimer::~TTimer() { Application.unregisterTimer(this); }

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Application.timerChanged(this);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Application.timerChanged(this);
}

void TTimer::Tick() {
    if (enabled_ && interval_ > 0 && OnTimer) OnTimer(this);
}

}  // namespace vcl
