/*
 * Decides whether the window can run and runs it. runWindowModule checks the environment first,
 * then tries the candidate paths in order and loads the first one that is a plain file. It then
 * looks up the entry by name and calls it. Each step that fails stops there and leaves its text in
 * `reason`.
 */
#include "platform/window_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files.h"

namespace platform {

namespace {

bool variableSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// The folder of the running program, from the kernel's link to it.
std::string programFolder() {
    // readlink adds no terminating NUL; a result that fills all 4096 bytes may be cut short, so it
    // yields "".
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return "";
    path.resize(static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    // "/usr/bin/dorv" gives "/usr/bin"; "/dorv" gives "/" rather than an empty folder.
    return slash == std::string::npos ? "" : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

bool displayNamed() {
    return variableSet("DISPLAY") || variableSet("WAYLAND_DISPLAY") ||
           variableSet("QT_QPA_PLATFORM");
}

std::vector<std::string> windowModulePaths() {
    const std::string folder = programFolder();
    if (folder.empty()) return {};
    // For folder "/", base is "" so the paths read "/libdorv_window.so" rather than
    // "//libdorv_window.so".
    const std::string base = folder == "/" ? "" : folder;
    return {base + "/" + WINDOW_MODULE_NAME, base + "/../lib/dorv/" + WINDOW_MODULE_NAME};
}

bool runWindowModule(std::string& reason) {
    if (!displayNamed()) {
        reason = "no display";
        return false;
    }
    std::string path;
    for (const std::string& candidate : windowModulePaths())
        if (fileExists(candidate) && !isFolder(candidate)) {
            path = candidate;
            break;
        }
    if (path.empty()) {
        reason =
            std::string(WINDOW_MODULE_NAME) + " not found beside the program or in ../lib/dorv";
        return false;
    }
    // The module stays loaded until the process ends: Qt keeps threads and
    // handlers that outlive the window.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = ::dlerror();
        reason = error != nullptr ? error : "cannot load " + path;
        return false;
    }
    const auto entry = reinterpret_cast<WindowEntry>(::dlsym(module, WINDOW_ENTRY_NAME));
    if (entry == nullptr) {
        reason = path + " has no entry " + WINDOW_ENTRY_NAME;
        return false;
    }
    // Blocks until the main form closes.
    const char* failure = entry();
    if (failure != nullptr) {
        reason = failure;
        return false;
    }
    return true;
}

}  // namespace platform
