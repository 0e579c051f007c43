#pragma once
// Work spread over the machine's cores.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Runs every task and returns when all are done: the first on the calling
// thread, each other on a thread of its own (or on the calling thread, in
// turn, when no thread can be made). Tasks must share no data they change.
void runAtOnce(const std::vector<std::function<void()>>& tasks);

// How runInOrder spreads its pieces.
struct InOrder {
    std::size_t workers = 0;  // threads, the calling one among them; 0: one for each core
    std::size_t window = 0;   // pieces made ahead of the next one taken; 0: twice the workers
};

// Makes pieces 0 to count - 1 with `make` on several threads and hands each
// to `take` in index order, one at a time, whatever thread finishes a piece.
// A piece is made only while fewer than `window` pieces wait ahead of the
// next one taken, so that the pieces held stay few however many there are.
// When `take` returns false no later piece is taken (nor made, once that is
// known). `make` runs on several threads at once and must change no data
// but the piece it returns.
void runInOrder(std::size_t count, const InOrder& spread,
                const std::function<std::string(std::size_t)>& make,
                const std::function<bool(std::size_t, std::string&)>& take);

}  // namespace platform
