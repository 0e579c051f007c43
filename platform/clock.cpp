/*
 * Gives the current time, or the time a test fixed; setFixedClock and clearFixedClock switch the
 * file-local flag that currentTime checks on every call.
 */
#include "platform/clock.h"

namespace platform {

namespace {
bool fixed = false;
std::time_t fixedTime = 0;
}  // namespace

std::time_t currentTime() { return fixed ? fixedTime : std::time(nullptr); }

std::tm localTime(std::time_t t) {
    std::tm result{};
    // When localtime_r fails, the result is an all-zero tm, never a half-filled one.
    if (::localtime_r(&t, &result) == nullptr) result = std::tm{};
    return result;
}

void setFixedClock(std::time_t t) {
    fixed = true;
    fixedTime = t;
}

void clearFixedClock() { fixed = false; }

}  // namespace platform
