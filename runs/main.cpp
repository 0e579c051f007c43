// dorv: the batch run over the board text, then (once there is one) the
// main window.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/folder_lock.h"
#include "runs/batch_driver.h"

int main(int argc, char* argv[]) {
    BatchDriver driver;
    {
        // One run at a time in a folder: a second start waits for the first.
        const platform::FolderLock lock("dorv");
        driver.runCommandLine(std::vector<std::string>(argv, argv + argc));
    }
    if (driver.failed) {
        // Also when "error.txt" could not be written: a failure is never silent.
        std::fprintf(stderr, "dorv: %s\n", driver.errorText.c_str());
        return 1;
    }
    // The window is not built yet: the run ends after the batch work, as "-q" does.
    return 0;
}
