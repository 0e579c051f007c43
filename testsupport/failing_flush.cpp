// A disk whose flush fails, for the fault suite: preloaded in front of the C
// library, it makes one flush call fail with the error that FAILING_FLUSH
// names ("fsync:EIO", "fdatasync:EINVAL"). Every other call, and every call
// when FAILING_FLUSH is unset, goes to the C library as usual.

#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// True, with errno set, when FAILING_FLUSH says that `call` fails.
bool failing(const char* call) {
    const char* setting = std::getenv("FAILING_FLUSH");
    const std::size_t length = std::strlen(call);
    if (setting == nullptr || std::strncmp(setting, call, length) != 0 || setting[length] != ':')
        return false;
    const char* error = setting + length + 1;
    errno = std::strcmp(error, "EINVAL") == 0 ? EINVAL : EIO;
    return true;
}

using FlushCall = int (*)(int);

int callThrough(const char* call, int descriptor) {
    static_assert(sizeof(void*) == sizeof(FlushCall));
    void* const next = ::dlsym(RTLD_NEXT, call);
    FlushCall flush;
    std::memcpy(&flush, &next, sizeof flush);
    return flush(descriptor);
}

}  // namespace

extern "C" int fsync(int descriptor) {
    return failing("fsync") ? -1 : callThrough("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return failing("fdatasync") ? -1 : callThrough("fdatasync", descriptor);
}
