#pragma once
// The one QApplication of a test program that drives real widgets (on Qt's
// offscreen platform, which the tests' environment names).

#include <QApplication>

namespace vclqttest {

// Made at the first call and never destroyed: at the program's end Qt's own
// globals go first, and a QApplication destroyed after them crashes.
QApplication& testApplication();

}  // namespace vclqttest
