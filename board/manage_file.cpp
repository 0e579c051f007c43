#include "board/manage_file.h"

#include "board/names.h"
#include "board/settings.h"
#include "board/to_int.h"
#include "platform/text_file.h"

namespace {

// A line of 384 bytes or more is refused by the reader, which ends the reading there.
constexpr std::size_t MANAGE_BUFFER_SIZE = 384;

}  // namespace

ManageLines manageDefaults() {
    ManageLines lines;
    for (std::size_t number = 1; number <= MANAGE_LINE_COUNT; ++number)
        lines.line(number) = std::string(MANAGE_DEFAULTS[number]);
    return lines;
}

ManageFile readManageLines(const std::string& path, const ManageLines& earlier) {
    ManageFile file{.path = path, .lines = earlier};
    platform::LineReader in;
    if (!in.open(path, platform::LineLimit::stop, MANAGE_BUFFER_SIZE)) return file;
    file.opened = true;
    std::string line;
    std::size_t number = 1;
    for (; number <= MANAGE_LINE_COUNT && in.next(line); ++number) file.lines.line(number) = line;
    // Past 18 means the count stopped the loop; otherwise next failed, and atEnd tells a clean end
    // from an over-long line or a read error.
    file.whole = number > MANAGE_LINE_COUNT || in.atEnd();
    return file;
}

bool writeManageLines(const std::string& path, const ManageLines& lines) {
    std::string text;
    for (std::size_t number = 1; number <= MANAGE_LINE_COUNT; ++number) {
        text += lines.line(number);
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
