/*
 * Runs the virtual clock and the loop limit. Timers fire in time order, and a change made inside a
 * handler counts from that moment. A timer can destroy itself in its own handler. A script that
 * never ends its loop is cut off at maxSteps.
 */
#include "vcl/headless_peer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vcl/application.h"
#include "vcl/timer.h"

namespace {

TEST(HeadlessPeer, TimersFireInTimeOrderAndChangesTakeEffectAtOnce) {
    vcl::HeadlessPeer peer;
    vcl::TTimer a, b;
    a.SetInterval(260);
    b.SetInterval(340);
    auto c = std::make_unique<vcl::TTimer>();
    c->SetInterval(100);
    std::vector<std::string> log;
    a.OnTimer = [&](vcl::TObject*) { log.push_back("a" + std::to_string(peer.now())); };
    b.OnTimer = [&](vcl::TObject*) {
        log.push_back("b" + std::to_string(peer.now()));
        a.SetInterval(1000);  // restarts a's count from now
    };
    c->OnTimer = [&](vcl::TObject*) {
        log.push_back("c" + std::to_string(peer.now()));
        c.reset();  // a timer destroyed by its own handler
    };
    peer.advance(1400);
    EXPECT_EQ(peer.now(), 1400);
    // Each of b's ticks pushes a's next tick to 1000 ms later: 1340, 1680, 2020, 2360. So a fires
    // only at 260, and c only once at 100.
    EXPECT_EQ(log, (std::vector<std::string>{"c100", "a260", "b340", "b680", "b1020", "b1360"}));
}

TEST(HeadlessPeer, ARunawayScriptIsStopped) {
    vcl::HeadlessPeer peer;
    peer.maxSteps = 50;
    int steps = 0;
    peer.script = [&] { ++steps; };
    vcl::TForm dialog;
    // The script never closes the dialog, so the loop stops after 50 steps and ShowModal gives
    // mrCancel.
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
    EXPECT_EQ(steps, 50);
    // No fixture runs here, so Application is reset by hand.
    vcl::Application.Reset();
}

}  // namespace
