#include "randomboard/gap_id.h"

#include <limits>

#include "board/texts.h"

GapID::GapID() : GapID(std::make_unique<MT>(clockSeed())) {
    for (std::int32_t i = 0; i < DROPPED_OUTPUTS; ++i) generator->next();
}

GapID::GapID(std::unique_ptr<PRNG> source) : codes(), generator(std::move(source)) {}

void GapID::scanLine(const std::string& line) {
    constexpr std::size_t INT32_MOST = std::numeric_limits<std::int32_t>::max();
    std::size_t i = 0;
    while (i < line.size() && codes.size() < INT32_MOST) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (i + 1 >= line.size()) break;  // a lone last character is no code
        const auto first = static_cast<unsigned char>(line[i]);
        // A blank as second character reads as "1" and is used up.
        const auto second = line[i + 1] == ' ' ? static_cast<unsigned char>('1')
                                               : static_cast<unsigned char>(line[i + 1]);
        const std::int32_t value = codeTable[first * 256 + second];
        if (value != NO_CODE) codes.push_back(value);
        i += 2;
    }
}

bool GapID::readIds() {
    // tarvik asks for the file at every ID, so that a change takes effect at
    // the next one; an unchanged file gives the codes it gave before. The
    // stamp is taken before the read: a change during it shows next time.
    platform::FileStamp stamp;
    const bool stamped = platform::fileStamp(ID_CODE_FILE, stamp);
    if (stamped && readStamp == stamp && readLimit == lineLimit) return true;
    readStamp.reset();
    platform::LineReader in;
    if (!in.open(ID_CODE_FILE, lineLimit, ID_BUFFER_SIZE)) {
        errorText = READ_ERROR_TEXT;
        return false;
    }
    codes.clear();
    std::string line;
    while (in.next(line)) scanLine(line);
    codeCount = static_cast<std::int32_t>(codes.size());
    if (stamped && platform::stampSettled(stamp)) {
        readStamp = stamp;
        readLimit = lineLimit;
    }
    return true;
}

std::string GapID::nextId() {
    if (!readIds()) return std::string(EMPTY_TEXT);
    if (codeCount == 0) {
        errorText = NO_CODE_TEXT;
        return std::string(EMPTY_TEXT);
    }
    const std::int32_t r = uniformInteger(generator->next(), 0, codeCount - 1);
    std::int32_t c =
        static_cast<std::int32_t>((static_cast<std::int64_t>(r) + idCount) % codeCount);
    std::string text(ID_TEXT);
    for (std::int32_t i = 0; i < ID_LENGTH; ++i) {
        const std::int32_t v = codes[c];
        text += alphabet[v < 64 ? v : 63];
        c = c + 1 == codeCount ? 0 : c + 1;
    }
    // Wraps instead of overflowing; the start only shifts by the count.
    idCount = idCount == std::numeric_limits<std::int32_t>::max() ? 0 : idCount + 1;
    return text;
}
