#include "vcl/application.h"

#include <algorithm>
#include <cstdio>

#include "vcl/peer.h"
#include "vcl/timer.h"

namespace vcl {

TApplication Application;
TScreen Screen;

TApplication::~TApplication() { Reset(); }

void TApplication::adoptForm(std::unique_ptr<TForm> form) {
    TForm* raw = form.get();
    owned_.push_back(std::move(form));
    if (!mainForm_) mainForm_ = raw;
}

void TApplication::formCreated(TForm* form) { forms_.push_back(form); }

void TApplication::formDestroyed(TForm* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->Show();
    runLoop([this] { return terminated_ || !mainForm_ || !mainForm_->Visible; });
}

void TApplication::ProcessMessages() {
    if (peer_) peer_->processEvents();
}

void TApplication::runLoop(const std::function<bool()>& done) {
    if (peer_) peer_->runLoop(done);
    // Headless without a peer: nothing can happen, the loop ends at once.
}

void TApplication::Minimize() {
    minimized_ = true;
    if (peer_) peer_->minimize();
}

void TApplication::ShowException(const std::string& message) {
    if (peer_)
        peer_->showMessage(Title, message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

bool TApplication::HelpContext(int context) {
    if (context == 0 || !OnHelp) return false;
    OnHelp(context);
    return true;
}

void TApplication::SetPeer(Peer* peer) {
    peer_ = peer;
    if (peer_)
        for (TTimer* timer : timers_) peer_->timerChanged(*timer);
}

void TApplication::registerTimer(TTimer* timer) {
    timers_.push_back(timer);
    if (peer_) peer_->timerChanged(*timer);
}

void TApplication::unregisterTimer(TTimer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
    if (peer_) peer_->timerDestroyed(*timer);
}

void TApplication::timerChanged(TTimer* timer) {
    if (peer_) peer_->timerChanged(*timer);
}

void TApplication::Reset() {
    // The forms go while the peer still hears of it, so that it lets go of
    // their widgets and timers; a peer that is gone has unset itself.
    // Newest first, as the forms were built on one another.
    while (!owned_.empty()) {
        std::unique_ptr<TForm> form = std::move(owned_.back());
        owned_.pop_back();
        form.reset();
    }
    peer_ = nullptr;
    mainForm_ = nullptr;
    terminated_ = false;
    minimized_ = false;
    OnHelp = nullptr;
}

}  // namespace vcl
