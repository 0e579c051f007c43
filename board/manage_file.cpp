#include "board/manage_file.h"

#include "board/names.h"
#include "board/settings.h"
#include "board/to_int.h"
#include "platform/text_file.h"

namespace {

constexpr std::size_t MANAGE_BUFFER_SIZE = 384;
constexpr std::size_t MANAGE_LINE_COUNT = 18;

}  // namespace

ManageLines manageDefaults() {
    ManageLines lines;
    for (std::size_t k = 0; k < lines.size(); ++k) lines[k] = std::string(MANAGE_DEFAULTS[k]);
    return lines;
}

bool readManageLines(const std::string& path, ManageLines& lines) {
    bool whole = false;
    return readManageLines(path, lines, whole);
}

bool readManageLines(const std::string& path, ManageLines& lines, bool& whole) {
    whole = false;
    platform::LineReader in;
    if (!in.open(path, platform::LineLimit::stop, MANAGE_BUFFER_SIZE)) return false;
    std::string line;
    std::size_t k = 1;
    for (; k <= MANAGE_LINE_COUNT && in.next(line); ++k) lines[k] = line;
    whole = k > MANAGE_LINE_COUNT || in.atEnd();
    return true;
}

bool writeManageLines(const std::string& path, const ManageLines& lines) {
    std::string text;
    for (std::size_t k = 1; k <= MANAGE_LINE_COUNT; ++k) {
        text += lines[k];
        text += LINE_END;
    }
    return platform::replaceTextFile(path, text);
}

bool manageFlag(const std::string& line) { return line != OFF_TEXT; }

std::int32_t manageNumber(const std::string& line) { return toInt(line); }

std::string manageFilePath(const std::string& directory) {
    const NAMES names(directory);
    if (directory == names.root) return names.root + MANAGE_FILE_NAME;
    return directory + names.separator + MANAGE_FILE_NAME;
}
