#include "vcl/qt/testsupport/qt_test_application.h"

namespace vclqttest {

QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "dorv-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace vclqttest
