#pragma once
// Whether Qt can open its platform before QApplication is made: Qt aborts the
// process when its platform plugin is missing or the display refuses it.

#include <string>

namespace vclqt {

// Empty when Qt's platform can start; else a short reason ("cannot connect
// to X display :0"). `platform` is left empty when Qt's own choice works, and
// names the platform otherwise (Wayland when the X display is missing).
std::string displayProblem(std::string& platform);

}  // namespace vclqt
