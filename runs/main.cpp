// dorv: the batch run over the board text, then the main window.

#include <cstdio>
#include <string>
#include <vector>

#include "board/settings.h"
#include "board/texts.h"
#include "platform/folder_lock.h"
#include "platform/window_module.h"
#include "runs/batch_driver.h"

int main(int argc, char* argv[]) {
    BatchDriver driver;
    bool openWindow = false;
    {
        // One run at a time in a folder: a second start waits for the first.
        const platform::FolderLock lock(DORV_PROGRAM);
        openWindow = driver.runCommandLine(std::vector<std::string>(argv, argv + argc));
    }
    if (driver.failed) {
        // Also when "error.txt" could not be written: a failure is never silent.
        std::fprintf(stderr, "dorv: %s\n", driver.errorText.c_str());
        return 1;
    }
    if (!openWindow) return 0;
    SharedSettings.quitBeforeFinding = false;
    std::string reason;
    if (!platform::runWindowModule(reason))
        std::fprintf(stderr, "dorv: the window cannot open (%s); the batch run is done\n",
                     reason.c_str());
    return 0;
}
