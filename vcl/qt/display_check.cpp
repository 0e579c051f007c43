/*
 * Decides, before QApplication exists, whether Qt's platform will start, from the environment, the
 * plugin files on disk and, for X, a real connection to the display. When QT_QPA_PLATFORM names a
 * platform, displayProblem follows that first name. Otherwise it checks X first and turns to
 * Wayland only when X fails and WAYLAND_DISPLAY is set. The reason it returns is empty when Qt can
 * start, and `platform` is filled only for that Wayland case.
 */
#include "vcl/qt/display_check.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdlib>

namespace vclqt {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, so callers treat unset and set-to-empty the same way.
    return value != nullptr ? value : "";
}

bool pluginExists(const std::string& platform) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/";
    // Only the file's presence is checked: "wayland" looks for ".../platforms/libqwayland.so".
    return QFileInfo::exists(folder + "libq" + QString::fromStdString(platform) + ".so");
}

// Tries the X display by the client library Qt's own plugin uses; loaded here
// so that the module needs no X development files to build.
bool xDisplayAnswers(const std::string& display) {
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    // Without this library Qt's X plugin could not run either, so the display counts as not
    // answering.
    if (xcb == nullptr) return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
    bool answers = false;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        void* connection = connect(display.c_str(), nullptr);
        answers = connection != nullptr && hasError(connection) == 0;
        // A connection with an error is still disconnected, so the handle is let go either way.
        if (connection != nullptr) disconnect(connection);
    }
    ::dlclose(xcb);
    return answers;
}

std::string xProblem() {
    const std::string display = variable("DISPLAY");
    if (display.empty()) return "no display";
    if (!pluginExists("xcb")) return "no Qt platform plugin for X";
    if (!xDisplayAnswers(display)) return "cannot connect to X display " + display;
    return "";
}

}  // namespace

std::string displayProblem(std::string& platform) {
    platform.clear();
    std::string named = variable("QT_QPA_PLATFORM");
    // "name:options" or a list "name;name": Qt tries the first name first.
    named = named.substr(0, named.find_first_of(":;"));
    if (named == "xcb") return xProblem();
    if (!named.empty()) return pluginExists(named) ? "" : "no Qt platform plugin " + named;
    const std::string x = xProblem();
    // Either X works, or there is no Wayland display to fall back to: X's reason stands.
    if (x.empty() || variable("WAYLAND_DISPLAY").empty()) return x;
    if (!pluginExists("wayland")) return "no Qt platform plugin for Wayland";
    platform = "wayland";
    return "";
}

}  // namespace vclqt
