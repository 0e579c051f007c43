#include "platform/at_once.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

// Every task runs once and is done when runAtOnce returns: the first on the
// calling thread, the others each on a thread of its own. Each task writes
// only its own slot, so a task still running at the return, or two tasks on
// one thread at once, shows under ThreadSanitizer too.
TEST(RunAtOnceTest, RunsEveryTaskOnceTheFirstOnTheCallingThread) {
    for (std::size_t count : {0, 1, 2, 9}) {
        std::vector<int> runs(count, 0);
        std::vector<std::thread::id> threads(count);
        std::vector<std::function<void()>> tasks;
        for (std::size_t k = 0; k < count; ++k)
            tasks.push_back([&runs, &threads, k] {
                std::this_thread::sleep_for(std::chrono::microseconds(100 * (k % 3)));
                ++runs[k];
                threads[k] = std::this_thread::get_id();
            });
        platform::runAtOnce(tasks);
        EXPECT_EQ(runs, std::vector<int>(count, 1)) << count << " tasks";
        if (count == 0) continue;
        EXPECT_EQ(threads[0], std::this_thread::get_id());
        std::vector<std::thread::id> distinct = threads;
        std::sort(distinct.begin(), distinct.end());
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end())
            << count << " tasks";
    }
}

// How one runInOrder went, as `make` and `take` saw it.
struct InOrderRun {
    std::vector<std::size_t> taken;   // indices in the order taken
    std::vector<int> madeTimes;       // how often each index was made
    std::size_t mostMadeAtOnce = 0;   // `make` calls running together
    std::size_t furthestAhead = 0;    // largest index made less the pieces taken before it
    bool wrongPiece = false;          // `take` got a piece other than its index's
    bool madeOnOtherThreads = false;  // `make` ran off the calling thread
};

// Runs `count` pieces with the spread given, each made after a random delay
// of its own (fixed seed), so that they finish out of order; `take` says
// stop at index `stopAt`. The counters shared by the threads are relaxed
// atomics: they order nothing, so the test adds no synchronisation that
// could hide a race of runInOrder's own from ThreadSanitizer.
InOrderRun runPieces(std::size_t count, const platform::InOrder& spread, std::size_t stopAt) {
    std::mt19937 random(29u);
    std::vector<int> delays(count);
    // Now and then a slow piece, which the others run ahead of.
    for (int& delay : delays) delay = static_cast<int>(random() % 8 == 0 ? 1500 : random() % 100);
    std::vector<std::atomic<int>> madeTimes(count);
    std::atomic<std::size_t> takenCount{0}, running{0}, mostRunning{0}, furthestAhead{0};
    std::atomic<bool> otherThreads{false};
    const std::thread::id caller = std::this_thread::get_id();
    const auto raise = [](std::atomic<std::size_t>& most, std::size_t value) {
        std::size_t seen = most.load(std::memory_order_relaxed);
        while (seen < value &&
               !most.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
        }
    };
    InOrderRun run;
    platform::runInOrder(
        count, spread,
        [&](std::size_t k) {
            const std::size_t taken = takenCount.load(std::memory_order_relaxed);
            raise(furthestAhead, k >= taken ? k - taken : 0);
            raise(mostRunning, running.fetch_add(1, std::memory_order_relaxed) + 1);
            if (std::this_thread::get_id() != caller)
                otherThreads.store(true, std::memory_order_relaxed);
            madeTimes[k].fetch_add(1, std::memory_order_relaxed);
            std::this_thread::sleep_for(std::chrono::microseconds(delays[k]));
            running.fetch_sub(1, std::memory_order_relaxed);
            // Longer than a short string's inner buffer: the bytes are handed
            // over on the heap.
            return std::string(40, static_cast<char>('a' + k % 26)) + std::to_string(k);
        },
        [&](std::size_t k, std::string& piece) {
            if (piece != std::string(40, static_cast<char>('a' + k % 26)) + std::to_string(k))
                run.wrongPiece = true;
            run.taken.push_back(k);
            // Counted before runInOrder counts it: the window seen from make
            // is never narrower than the true one.
            takenCount.store(k + 1, std::memory_order_relaxed);
            return k != stopAt;
        });
    for (const std::atomic<int>& times : madeTimes) run.madeTimes.push_back(times.load());
    run.mostMadeAtOnce = mostRunning.load();
    run.furthestAhead = furthestAhead.load();
    run.madeOnOtherThreads = otherThreads.load();
    return run;
}

// Pieces are taken in index order, one at a time, each made once, with no
// more makers than workers and no piece made `window` or more pieces ahead of
// the next one taken; a `take` that says stop ends the run as a single
// reading ends at a failure: nothing after it is taken, and nothing made
// beyond the window at that moment.
TEST(RunInOrderTest, TakesInOrderWithinTheWindowAndStops) {
    constexpr std::size_t NO_STOP = SIZE_MAX;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    struct Case {
        const char* name;
        std::size_t count;
        platform::InOrder spread;
        std::size_t stopAt;
        std::size_t workers;  // at most this many makers at once
        std::size_t window;   // pieces made ahead of the next one taken
    };
    const Case cases[] = {
        {"zero pieces", 0, {.workers = 4, .window = 3}, NO_STOP, 0, 3},
        {"one worker", 40, {.workers = 1, .window = 4}, NO_STOP, 1, 4},
        {"one worker, window of one", 20, {.workers = 1, .window = 1}, NO_STOP, 1, 1},
        {"more workers than pieces", 3, {.workers = 16, .window = 32}, NO_STOP, 3, 32},
        {"window of one", 60, {.workers = 4, .window = 1}, NO_STOP, 4, 1},
        {"window narrower than the workers", 60, {.workers = 6, .window = 2}, NO_STOP, 6, 2},
        {"window wider than the workers", 80, {.workers = 4, .window = 11}, NO_STOP, 4, 11},
        {"default window: twice the workers", 80, {.workers = 3}, NO_STOP, 3, 6},
        {"default workers: one for each core",
         8 * cores,
         {.window = 4 * cores},
         NO_STOP,
         cores,
         4 * cores},
        {"stop at the first", 50, {.workers = 4, .window = 5}, 0, 4, 5},
        {"stop in the middle", 60, {.workers = 4, .window = 5}, 37, 4, 5},
        {"stop at the last", 30, {.workers = 4, .window = 3}, 29, 4, 3},
        {"stop with one worker", 30, {.workers = 1, .window = 2}, 12, 1, 2},
    };
    for (const Case& c : cases) {
        const InOrderRun run = runPieces(c.count, c.spread, c.stopAt);
        const std::size_t wantedCount =
            std::min(c.count, c.stopAt == NO_STOP ? c.count : c.stopAt + 1);
        std::vector<std::size_t> wanted(wantedCount);
        for (std::size_t k = 0; k < wantedCount; ++k) wanted[k] = k;
        EXPECT_EQ(run.taken, wanted) << c.name;
        EXPECT_FALSE(run.wrongPiece) << c.name;
        EXPECT_LE(run.mostMadeAtOnce, c.workers) << c.name;
        EXPECT_LT(run.furthestAhead, c.window) << c.name;
        for (std::size_t k = 0; k < c.count; ++k) {
            if (k < wantedCount)
                EXPECT_EQ(run.madeTimes[k], 1) << c.name << ", piece " << k;
            else
                EXPECT_LE(run.madeTimes[k], k < c.stopAt + c.window ? 1 : 0)
                    << c.name << ", piece " << k;
        }
        if (c.workers == 1) {
            EXPECT_FALSE(run.madeOnOtherThreads) << c.name;
        }
    }
}

}  // namespace
