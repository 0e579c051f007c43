#include "vcl/qt/testsupport/qt_test_application.h"

// LeakSanitizer's own hook: what Qt and the font libraries allocate once and
// keep to the program's end is not this program's leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libqoffscreen\n"
           "leak:libfontconfig\nleak:libfreetype\nleak:libglib\n";
}

namespace vclqttest {

QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "dorv-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace vclqttest
