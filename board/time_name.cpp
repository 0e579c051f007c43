/*
 * Builds time-stamped output names from the local clock and a serial number kept in "serial.txt".
 * Every TimeName shares the global serialNumber. loadSerial reads it; nextSerial advances it,
 * rewrites the file and puts it into the stem. makeName joins stem, minute, second and extension,
 * and takes a new serial when the name would repeat the last one.
 */
#include "board/time_name.h"

#include <limits>

#include "board/to_int.h"
#include "platform/clock.h"
#include "platform/text_file.h"

std::int32_t serialNumber = 0;

namespace {

constexpr std::size_t SERIAL_BUFFER_SIZE = 384;

// A failed write is not reported: the number still changes in memory.
void writeSerialFile(std::int32_t value) {
    platform::writeTextFile(SERIAL_FILE, std::to_string(value) + "\n");
}

}  // namespace

// stem is declared after prefix, so it starts as "who" with no serial.
TimeName::TimeName(const std::string& extension) : stem(prefix), extension(extension) {}

void TimeName::loadSerial() {
    platform::LineReader in(SERIAL_FILE, platform::LineLimit::stop, SERIAL_BUFFER_SIZE);
    std::string line;
    if (!in.next(line)) {
        resetSerial();
        return;
    }
    serialNumber = toInt(line);
}

std::string TimeName::buildName(int minute, int second) const {
    return stem + std::to_string(minute) + separator + std::to_string(second) + extension;
}

std::string TimeName::makeName(bool newSerial) {
    const std::tm now = platform::localTime(platform::currentTime());
    if (newSerial) nextSerial();
    std::string name = buildName(now.tm_min, now.tm_sec);
    // Two calls in the same second with 8764 loaded give "who12-34.txt", then "who8765-12-34.txt".
    if (name == lastName) {
        nextSerial();
        name = buildName(now.tm_min, now.tm_sec);
    }
    lastName = name;
    return name;
}

void TimeName::nextSerial() {
    serialNumber = serialNumber == std::numeric_limits<std::int32_t>::max() ? 1 : serialNumber + 1;
    writeSerialFile(serialNumber);
    stem = prefix + std::to_string(serialNumber) + separator;
}

void TimeName::resetSerial() {
    serialNumber = 0;
    writeSerialFile(0);
}
