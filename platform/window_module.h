#pragma once
// The window lives in a module of its own (Qt and the window's peer), loaded
// only when the window opens, so that a start without a window loads no GUI
// library.

#include <string>
#include <vector>

namespace platform {

// The module's file name and its one exported entry.
inline constexpr char WINDOW_MODULE_NAME[] = "libdorv_window.so";
inline constexpr char WINDOW_ENTRY_NAME[] = "dorvOpenWindow";

// The module's entry: opens the window and runs it until the main form
// closes. Returns null then, or, when no window could be opened, a short
// reason (static text) and nothing was shown.
using WindowEntry = const char* (*)();

// Where a session can reach a display: a Wayland or X display is named, or Qt
// is told which platform to use. Empty variables count as unset.
bool displayNamed();

// The places the module is looked for, in order: next to the running program,
// then in ../lib/dorv/ from it (where it is installed). Both come from
// /proc/self/exe, never from the current folder or the environment.
std::vector<std::string> windowModulePaths();

// Loads the module and runs its entry. True when the window ran; false with
// the reason in `reason` when no display is named, the module is missing or
// cannot be loaded, or the entry could not open the window.
bool runWindowModule(std::string& reason);

}  // namespace platform
