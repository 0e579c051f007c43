#include "board/temporary_files.h"

#include "board/error_file.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

constexpr std::size_t PATTERN_SLOTS = 8;

}  // namespace

bool listTemporaryFiles() {
    return listTemporaryFiles({"err*.txt", "who*.csv", "who*.txt", "*.new~"});
}

bool listTemporaryFiles(const std::vector<std::string>& patterns) {
    // The list comes first: when it cannot be made, nothing is searched.
    platform::TextWriter out;
    if (!out.open(REMOVE_LIST_FILE)) {
        writeErrorFile(REMOVE_LIST_ERROR);
        return false;
    }
    for (std::size_t slot = 0; slot < patterns.size() && slot < PATTERN_SLOTS; ++slot) {
        if (patterns[slot].empty()) break;
        for (const std::string& name : platform::listMatchingFiles(patterns[slot])) {
            // Such a name would come back from the list as other names.
            if (name.find_first_of("\r\n") != std::string::npos) continue;
            out.writeLine(name);
        }
    }
    if (!out.close()) {
        writeErrorFile(REMOVE_LIST_ERROR);
        return false;
    }
    return true;
}
