// dorv: the batch run over the board text, then the main window.

#include <iostream>
#include <string>
#include <vector>

#include "board/settings.h"
#include "platform/window_module.h"
#include "runs/batch_driver.h"
#include "runs/command_line.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv, argv + argc);
    BatchDriver driver;
    if (!driver.runCommandLine(joinCommandLine(arguments))) return driver.failed ? 1 : 0;
    SharedSettings.quitBeforeFinding = false;
    std::string reason;
    if (!platform::runWindowModule(reason))
        std::cerr << "dorv: the window cannot open (" << reason << "); the batch run is done\n";
    return 0;
}
