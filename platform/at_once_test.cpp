#include "platform/at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Pieces reach `take` in index order whatever order they are made in, never
// more than the window ahead, and none after `take` says stop.
TEST(RunInOrderTest, TakesInOrderWithinTheWindowAndStops) {
    for (std::size_t stopAt : {std::size_t{37}, std::size_t{1000}}) {
        for (std::size_t window : {1, 2, 5}) {
            std::atomic<std::size_t> taken{0};
            std::atomic<bool> aheadOfWindow{false};
            std::string order;
            platform::runInOrder(
                100, {.workers = 4, .window = window},
                [&](std::size_t k) {
                    if (k >= taken + window) aheadOfWindow = true;
                    if (k % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
                    return std::to_string(k) + ",";
                },
                [&](std::size_t k, std::string& piece) {
                    order += piece;
                    taken = k + 1;
                    return k != stopAt;
                });
            std::string want;
            for (std::size_t k = 0; k < 100 && k <= stopAt; ++k) want += std::to_string(k) + ",";
            EXPECT_EQ(order, want) << "window " << window;
            EXPECT_FALSE(aheadOfWindow) << "window " << window;
        }
    }
}

}  // namespace
