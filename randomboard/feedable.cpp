/*
 * Implements the pick-file writers. openOutput must succeed first. Each feed writes an item and
 * its separator and adds the owner's declared sizes to a total that saturates instead of
 * overflowing. finish pads, ends the line and closes. A failure puts an e1 message into errorText
 * and the error log. After a failed open, finish fails again with that same message and logs
 * nothing more.
 */
#include "randomboard/feedable.h"

#include <cstdint>
#include <limits>

#include "board/error_file.h"
#include "board/settings.h"
#include "board/texts.h"

namespace {
constexpr std::int32_t INT_MAX_TOTAL = std::numeric_limits<std::int32_t>::max();
}

bool Feedable::openOutput() {
    if (file.open(fileName)) return true;
    errorText = std::string(userMessage("e1: file.open( ")) + fileName + CLOSE_TEXT;
    writeErrorFile(errorText);
    return false;
}

void Feedable::writeItem(const std::string& item) {
    file.write(item);
    file.write(separator);
}

bool Feedable::closeOutput() {
    if (!file.isOpen()) {
        // Never opened: keep the message of the failed open.
        if (errorText.empty())
            errorText = std::string(userMessage("e1: file.open( ")) + fileName + CLOSE_TEXT;
        return false;
    }
    if (file.close()) return true;
    errorText = std::string(userMessage("e1: file.write( ")) + fileName + CLOSE_TEXT;
    writeErrorFile(errorText);
    return false;
}

std::int32_t Feedable::addBytes(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits, so the check itself cannot overflow: INT32_MAX - 10 plus 29
    // gives INT32_MAX.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > INT_MAX_TOTAL) return INT_MAX_TOTAL;
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::int32_t FileOutputNewLine::feed(const std::string& item) {
    writeItem(item);
    total = addBytes(total, itemBytes);
    inLine = addBytes(inLine, 1);
    if (inLine >= itemsPerLine) {
        writeLineEnd();
        total = addBytes(total, lineEndBytes);
        inLine = 0;
    }
    return total;
}

bool FileOutputNewLine::finish(bool pad) {
    if (pad) {
        // This is a do-while, so padding writes at least one separator even when inLine is 0 right
        // after a line end. It then fills up to itemsPerLine, and the line end below closes that
        // extra line.
        do {
            file.write(separator);
            inLine = addBytes(inLine, 1);
        } while (inLine < itemsPerLine);
    }
    writeLineEnd();
    return closeOutput();
}

std::int32_t FileOutputNewLineCount::feed(const std::string& item) {
    writeItem(item);
    total = addBytes(total, itemBytes);
    inLine = addBytes(inLine, 1);
    if (inLine < itemsPerLine) return total;
    writeLineEnd();
    lines = addBytes(lines, 1);
    // At the cap, inLine is left full and the total is pinned at INT32_MAX. Later feeds still
    // write and end whole lines but keep returning INT32_MAX, and a padded finish writes nothing
    // more.
    if (lines < lineCap) {
        inLine = 0;
        total = addBytes(total, lineEndBytes);
    } else {
        inLine = itemsPerLine;
        total = INT_MAX_TOTAL;
    }
    return total;
}

bool FileOutputNewLineCount::finish(bool pad) {
    if (pad) {
        for (; inLine < itemsPerLine; ++inLine) file.write(separator);
        if (lines < lineCap) writeLineEnd();
    }
    return closeOutput();
}
