/*
 * Decides whether a file name has exactly one of the shapes the programs leave as temporary
 * output, so only those are removed. isTemporaryName accepts the error file, then any time name
 * over four prefixes and two extensions, then a name ending in the replacing suffix whose rest is
 * one of the replaced files or a "who" time name. isTimeName strips prefix and extension and
 * passes the middle to isTimePart. isTimePart reads from the right: second, minute, then an
 * optional signed serial, each checked by isPlainNumber. Nothing is shared between calls.
 */
#include "board/temporary_names.h"

#include <cstdint>
#include <string_view>

#include "board/texts.h"
#include "platform/text_file.h"

namespace {

constexpr const char* TIME_NAME_PREFIXES[] = {"who", "cmb", "tab", "unq"};
constexpr const char* TIME_NAME_EXTENSIONS[] = {".txt", ".csv"};
// Files that are replaced through a file written beside them.
constexpr const char* REPLACED_FILES[] = {WHO_FILE,   BACKUP_FILE, MANAGE_FILE_NAME,
                                          KIVUR_FILE, DRAFO_FILE,  DEFAULT_EXCLUDE_FILE};

// A number as std::to_string writes it: digits without a leading zero (or
// "0" alone), at most `limit`.
bool isPlainNumber(std::string_view text, std::int64_t limit) {
    // At most 10 digits keeps the sum within int64. A leading zero is refused, so "01" never
    // passes as 1.
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || '9' < c) return false;
        value = value * 10 + (c - '0');
    }
    return value <= limit;
}

// "[serial-]minute-second": the serial may be negative.
bool isTimePart(std::string_view part) {
    const std::size_t secondAt = part.rfind('-');
    if (secondAt == std::string_view::npos) return false;
    if (!isPlainNumber(part.substr(secondAt + 1), 60)) return false;  // 60: a leap second
    part = part.substr(0, secondAt);
    const std::size_t minuteAt = part.rfind('-');
    const std::size_t minuteStart = minuteAt == std::string_view::npos ? 0 : minuteAt + 1;
    if (!isPlainNumber(part.substr(minuteStart), 59)) return false;
    if (minuteAt == std::string_view::npos) return true;
    std::string_view serial = part.substr(0, minuteAt);
    // The serial carries its own sign: "-2-12-34" gives serial "-2". In "-12-34" the serial is the
    // empty text before the minute's '-', which isPlainNumber refuses.
    const bool negative = !serial.empty() && serial[0] == '-';
    if (negative) serial.remove_prefix(1);
    // The negative side allows one more, so 2147483648 passes only after a '-'.
    return isPlainNumber(serial, negative ? 2147483648LL : 2147483647LL);
}

bool isAnyTimeName(const std::string& name, bool whoOnly) {
    for (const char* prefix : TIME_NAME_PREFIXES) {
        for (const char* extension : TIME_NAME_EXTENSIONS) {
            if (isTimeName(name, prefix, extension)) return true;
        }
        // With whoOnly the loop stops after "who", once both extensions are tried.
        if (whoOnly) break;
    }
    return false;
}

}  // namespace

bool isTimeName(const std::string& name, const std::string& prefix, const std::string& extension) {
    if (name.size() <= prefix.size() + extension.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    return isTimePart(std::string_view(name).substr(
        prefix.size(), name.size() - prefix.size() - extension.size()));
}

bool isTemporaryName(const std::string& name) {
    if (name == ERROR_FILE || isAnyTimeName(name, false)) return true;
    const std::string_view suffix = platform::REPLACING_SUFFIX;
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string target = name.substr(0, name.size() - suffix.size());
    for (const char* replaced : REPLACED_FILES) {
        if (target == replaced) return true;
    }
    // Of the time names, only "who" ones count with the suffix, so "tab1-2.txt.new~" stays.
    return isAnyTimeName(target, true);
}
