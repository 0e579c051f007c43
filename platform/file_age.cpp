/*
 * Gives a file's last-write time in nanoseconds from stat's st_mtim, or -1 for a missing name or a
 * folder.
 */
#include "platform/file_age.h"

#include <sys/stat.h>

namespace platform {

std::int64_t fileAge(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return -1;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

}  // namespace platform
