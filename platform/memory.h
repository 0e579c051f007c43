#pragma once
// How the process holds its memory.

namespace platform {

// Blocks of 64 KiB and more get pages of their own, given back to the system
// when freed: a run that reads on several threads then leaves no large
// freed blocks resident in the threads' heaps, and its peak stays that of
// the data it holds.
void giveBackLargeBlocks();

}  // namespace platform
