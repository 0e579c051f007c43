#include "platform/at_once.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

void runAtOnce(const std::vector<std::function<void()>>& tasks) {
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < tasks.size(); ++k) {
        try {
            threads.emplace_back(tasks[k]);
        } catch (const std::system_error&) {
            tasks[k]();  // no thread to be had
        }
    }
    if (!tasks.empty()) tasks[0]();
    for (std::thread& thread : threads) thread.join();
}

void runInOrder(std::size_t count, const InOrder& spread,
                const std::function<std::string(std::size_t)>& make,
                const std::function<bool(std::size_t, std::string&)>& take) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min(count, spread.workers > 0 ? spread.workers : cores);
    const std::size_t window =
        std::max<std::size_t>(1, spread.window > 0 ? spread.window : 2 * workers);
    std::mutex mutex;
    std::condition_variable turn;
    std::size_t nextMade = 0;   // the next piece a worker starts
    std::size_t nextTaken = 0;  // the next piece handed to take
    bool stopped = false;
    bool taking = false;  // a thread is handing pieces to take
    std::map<std::size_t, std::string> made;

    const auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // The piece nextTaken is always being made or waiting, so the
            // worker that waits here is woken when it is taken.
            turn.wait(lock, [&] {
                return stopped || nextMade >= count || nextMade < nextTaken + window;
            });
            if (stopped || nextMade >= count) return;
            const std::size_t index = nextMade++;
            lock.unlock();
            std::string piece = make(index);
            lock.lock();
            made.emplace(index, std::move(piece));
            if (taking) continue;  // the thread taking hands this one on too
            taking = true;
            while (!stopped && !made.empty() && made.begin()->first == nextTaken) {
                std::string next = std::move(made.begin()->second);
                made.erase(made.begin());
                lock.unlock();
                const bool more = take(nextTaken, next);
                next = std::string();
                lock.lock();
                ++nextTaken;
                if (!more) stopped = true;
                turn.notify_all();
            }
            taking = false;
        }
    };
    runAtOnce(std::vector<std::function<void()>>(workers, work));
}

}  // namespace platform
