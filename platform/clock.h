#pragma once
// The local clock behind a seam: tests fix the time, the programs read it.

#include <ctime>

namespace platform {

// Seconds since the epoch: the fixed time when one is set, else the system's.
std::time_t currentTime();

// The broken-down local time of `t`.
std::tm localTime(std::time_t t);

// Fixes the clock at `t` until clearFixedClock (tests only).
void setFixedClock(std::time_t t);
void clearFixedClock();

}  // namespace platform
