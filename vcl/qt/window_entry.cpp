// The window module's entry, which dorv calls after a successful batch run
// that opens the window. Everything but Qt and the peer (the settings record,
// the serial number, the forms) lives in dorv itself and is shared from there.

#include <QApplication>
#include <string>

#include "gui/program_entry.h"
#include "platform/window_module.h"
#include "vcl/qt/display_check.h"
#include "vcl/qt/qt_peer.h"

extern "C" __attribute__((visibility("default"))) const char* dorvOpenWindow() {
    static_assert(std::is_same_v<decltype(&dorvOpenWindow), platform::WindowEntry>);
    // QApplication aborts the process when it finds no display: ask first.
    static std::string problem;
    static std::string platformName;
    problem = vclqt::displayProblem(platformName);
    if (!problem.empty()) return problem.c_str();

    static char program[] = "dorv";
    static char platformOption[] = "-platform";
    char* arguments[] = {program, platformOption, platformName.data(), nullptr};
    int count = platformName.empty() ? 1 : 3;
    QApplication application(count, arguments);
    {
        vclqt::QtPeer peer;
        runDorvWindow();
    }
    return nullptr;
}
