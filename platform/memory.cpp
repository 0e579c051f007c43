#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void giveBackLargeBlocks() {
    constexpr int LARGE_BLOCK = 64 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);  // also ends glibc's rising threshold
}

}  // namespace platform
