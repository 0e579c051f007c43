/*
 * Gives the headless peer a virtual clock. due_ maps each running timer to its next tick, and
 * timerChanged and timerDestroyed keep it current. advance fires the earliest due timer again and
 * again until none is due by the target time. runLoop calls the script until its loop is done, the
 * script is empty or maxSteps is reached. shown lists the forms shown, each once.
 */
#include "vcl/headless_peer.h"

#include <algorithm>

#include "vcl/application.h"
#include "vcl/timer.h"

namespace vcl {

HeadlessPeer::HeadlessPeer() { Application.SetPeer(this); }

HeadlessPeer::~HeadlessPeer() {
    if (Application.GetPeer() == this) Application.SetPeer(nullptr);
}

void HeadlessPeer::advance(std::int64_t milliseconds) {
    const std::int64_t end = now_ + std::max<std::int64_t>(milliseconds, 0);
    for (;;) {
        TTimer* next = nullptr;
        // Starting above `end` means only ticks due at or before `end` are picked.
        std::int64_t when = end + 1;
        // A strict < keeps the first of equal times in Application's timer order. due_ is looked
        // up afresh each round, so a timer that a Tick destroyed or restarted is handled as it now
        // stands.
        for (TTimer* timer : Application.Timers()) {  // creation order breaks ties
            auto found = due_.find(timer);
            if (found != due_.end() && found->second < when) {
                next = timer;
                when = found->second;
            }
        }
        if (!next) break;
        now_ = when;
        // The next tick is set before Tick runs. A handler that calls SetInterval replaces it
        // through timerChanged, counting from now.
        due_[next] = when + next->Interval();
        next->Tick();  // may create, change or destroy timers
    }
    now_ = end;
}

void HeadlessPeer::runLoop(const std::function<bool()>& done) {
    ++loopDepth;
    for (int step = 0; step < maxSteps && !done() && script; ++step) script();
    --loopDepth;
}

void HeadlessPeer::formShown(TForm& form) {
    // Removing before appending moves a form shown again to the end without a duplicate.
    shown.erase(std::remove(shown.begin(), shown.end(), &form), shown.end());
    shown.push_back(&form);
}

void HeadlessPeer::formHidden(TForm& form) {
    shown.erase(std::remove(shown.begin(), shown.end(), &form), shown.end());
}

void HeadlessPeer::controlDestroyed(TControl& control) {
    shown.erase(std::remove(shown.begin(), shown.end(), &control), shown.end());
}

void HeadlessPeer::timerChanged(TTimer& timer) {
    if (timer.Enabled() && timer.Interval() > 0)
        due_[&timer] = now_ + timer.Interval();
    else
        due_.erase(&timer);
}

void HeadlessPeer::timerDestroyed(TTimer& timer) { due_.erase(&timer); }

void HeadlessPeer::showMessage(const std::string& caption, const std::string& text) {
    (void)caption;
    messages.push_back(text);
}

}  // namespace vcl
