// tarvik for the end-to-end tests: the clock stands at the calendar time given
// in TARVIK_FIXED_TIME (when set), so time names and poster IDs repeat.

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tools/tarvik/tarvik.h"

int main(int argc, char** argv) {
    if (const char* fixed = std::getenv("TARVIK_FIXED_TIME"); fixed != nullptr) {
        platform::setFixedClock(static_cast<std::time_t>(std::strtoll(fixed, nullptr, 10)));
    }
    return tarvik::runTarvik(std::vector<std::string>(argv + 1, argv + argc));
}
