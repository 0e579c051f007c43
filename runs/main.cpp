// dorv: the batch run over the board text, then (once there is one) the
// main window.

#include <string>
#include <vector>

#include "runs/batch_driver.h"
#include "runs/command_line.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv, argv + argc);
    BatchDriver driver;
    if (!driver.runCommandLine(joinCommandLine(arguments))) return driver.failed ? 1 : 0;
    // The window is not built yet: the run ends after the batch work, as "-q" does.
    return 0;
}
