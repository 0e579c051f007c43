/*
 * Deletes leftover output files in two steps. A listing step writes the matching names into
 * REMOVE_LIST_FILE, and a removal step reads that file back and deletes each name that passes the
 * filters. That file is the only state the two steps share. removeTemporaryFiles runs them in
 * order and skips removal when listing fails, so a list left from another run is never used.
 */
#include "board/temporary_files.h"

#include <algorithm>

#include "board/error_file.h"
#include "board/temporary_names.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

// Patterns after the eighth are ignored.
constexpr std::size_t PATTERN_SLOTS = 8;
// Reading uses LineLimit::stop, so a line longer than this buffer ends the reading.
constexpr std::size_t LIST_BUFFER_SIZE = 256;

void removeListedFilesBut(const std::string& keptFile) {
    // The result is dropped: a list that cannot be opened just means nothing is deleted. "who.txt"
    // and "tabulate.txt" are always kept.
    static_cast<void>(removeListedFiles({WHO_FILE, TABULATE_FILE}, keptFile));
}

}  // namespace

bool listTemporaryFiles() {
    return listTemporaryFiles({"err*.txt", "who*.csv", "who*.txt", "*.new~"});
}

bool listTemporaryFiles(const std::vector<std::string>& patterns) {
    // The list comes first: when it cannot be made, nothing is searched.
    platform::TextWriter out;
    // Opening can fail, for example when a folder has the list's name.
    if (!out.open(REMOVE_LIST_FILE)) {
        writeErrorFile(REMOVE_LIST_ERROR);
        return false;
    }
    for (std::size_t slot = 0; slot < patterns.size() && slot < PATTERN_SLOTS; ++slot) {
        // An empty pattern ends the table, and every later pattern is ignored.
        if (patterns[slot].empty()) break;
        for (const std::string& name : platform::listMatchingFiles(patterns[slot])) {
            // Such a name would come back from the list as other names.
            if (name.find_first_of("\r\n") != std::string::npos) continue;
            out.writeLine(name);
        }
    }
    // A failed write, such as on a full device, is first reported here.
    if (!out.close()) {
        writeErrorFile(REMOVE_LIST_ERROR);
        return false;
    }
    return true;
}

bool removeListedFiles(const std::vector<std::string>& keptNames, const std::string& keptFile) {
    platform::LineReader list;
    if (!list.open(REMOVE_LIST_FILE, platform::LineLimit::stop, LIST_BUFFER_SIZE)) return false;
    std::string name;
    while (list.next(name)) {
        // Skips empty lines and any line with a separator, "../x" included.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos) continue;
        // Listed or not, only a name the programs write is ever deleted.
        if (!isTemporaryName(name)) continue;
        if (std::find(keptNames.begin(), keptNames.end(), name) != keptNames.end()) continue;
        // sameFile compares the files themselves, so another spelling of keptFile is still kept.
        if (!keptFile.empty() && platform::sameFile(name, keptFile)) continue;
        // A failed delete is ignored and the rest of the list is still processed.
        static_cast<void>(platform::deleteFile(name));
    }
    return true;
}

void removeTemporaryFiles(const std::string& keptFile) {
    if (listTemporaryFiles()) removeListedFilesBut(keptFile);
}

void removeTemporaryFiles(const std::vector<std::string>& patterns, const std::string& keptFile) {
    if (listTemporaryFiles(patterns)) removeListedFilesBut(keptFile);
}
