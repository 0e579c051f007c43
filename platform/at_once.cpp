#include "platform/at_once.h"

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

}  // namespace platform
