#pragma once
// Work spread over the machine's cores.

#include <functional>
#include <vector>

namespace platform {

// Runs every task and returns when all are done: the first on the calling
// thread, each other on a thread of its own (or on the calling thread, in
// turn, when no thread can be made). Tasks must share no data they change.
void runAtOnce(const std::vector<std::function<void()>>& tasks);

}  // namespace platform
