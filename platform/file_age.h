#pragma once
// A file's age as the timers that watch the settings file compare it: its
// last-write time at the finest resolution the file system gives, so two
// saves within one second are two changes.

#include <cstdint>
#include <string>

namespace platform {

// Nanoseconds since the epoch of the last write of `name`; -1 when there is
// no such file or when it is a folder.
std::int64_t fileAge(const std::string& name);

}  // namespace platform
