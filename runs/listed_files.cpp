/*
 * Reads the list of earlier runs' temporary files line by line and tries to delete each listed
 * file that passes every filter: a bare, non-empty name of a temporary shape, not among the kept
 * names and not the same file as keptFile.
 */
#include "runs/listed_files.h"

#include <algorithm>

#include "board/temporary_files.h"
#include "board/temporary_names.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

constexpr std::size_t LIST_BUFFER_SIZE = 256;

}  // namespace

bool removeListedFiles(const std::vector<std::string>& keptNames, const std::string& keptFile) {
    platform::LineReader list;
    if (!list.open(REMOVE_LIST_FILE, platform::LineLimit::stop, LIST_BUFFER_SIZE)) return false;
    std::string name;
    while (list.next(name)) {
        if (name.empty() || name.find_first_of("/\\") != std::string::npos) continue;
        // Listed or not, only a name the programs write is ever deleted.
        if (!isTemporaryName(name)) continue;
        if (std::find(keptNames.begin(), keptNames.end(), name) != keptNames.end()) continue;
        if (!keptFile.empty() && platform::sameFile(name, keptFile)) continue;
        // A failed delete, or a listed file already gone, is passed over.
        static_cast<void>(platform::deleteFile(name));
    }
    return true;
}

bool removeListedFiles() { return removeListedFiles({KEPT_BOARD_TEXT, KEPT_TABULATE_TEXT}); }
