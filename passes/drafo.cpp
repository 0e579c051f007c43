#include "passes/drafo.h"

#include "board/texts.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

constexpr std::size_t BUFFER_SIZE = 384;

constexpr const char* DEFAULT_PAIRS =
    "&#160;, ,\n"
    "&nbsp;, ,\n"
    "a,A,\n"
    "l,L,\n"
    "p,P,\n"
    "q,Q,\n"
    "\\,, ,\n"
    "., ,\n"
    "      , ,\n"
    "     , ,\n"
    "    , ,\n"
    "   , ,\n"
    "  , ,\n"
    " 1 , 01 ,\n"
    " 2 , 02 ,\n"
    " 3 , 03 ,\n"
    " 4 , 04 ,\n"
    " 5 , 05 ,\n"
    " 6 , 06 ,\n"
    " 7 , 07 ,\n"
    " 8 , 08 ,\n"
    " 9 , 09 ,\n"
    "ALLQP,ALL QP,\n"
    "|,/,\n";

Drafo::FullWidthTable makeFullWidthTable() {
    struct Entry {
        unsigned char lead, trail;
        char character;
    };
    static constexpr Entry FULL_WIDTH_ENTRIES[] = {
        {0x81, 0x40, ' '},  // 　
        {0x81, 0x43, ' '},  // ，
        {0x81, 0x41, ' '},  // 、
        {0x81, 0x45, ' '},  // ・
        {0x82, 0x4F, '0'},  // ０
        {0x82, 0x50, '1'},  // １
        {0x82, 0x51, '2'},  // ２
        {0x82, 0x52, '3'},  // ３
        {0x82, 0x53, '4'},  // ４
        {0x82, 0x54, '5'},  // ５
        {0x82, 0x55, '6'},  // ６
        {0x82, 0x56, '7'},  // ７
        {0x82, 0x57, '8'},  // ８
        {0x82, 0x58, '9'},  // ９
        {0x82, 0x81, 'A'},  // ａ
        {0x82, 0x8C, 'L'},  // ｌ
        {0x82, 0x90, 'P'},  // ｐ
        {0x82, 0x91, 'Q'},  // ｑ
        {0x82, 0x60, 'A'},  // Ａ
        {0x82, 0x6B, 'L'},  // Ｌ
        {0x82, 0x6F, 'P'},  // Ｐ
        {0x82, 0x70, 'Q'},  // Ｑ
        {0x81, 0x62, '|'},  // ｜
        {0x81, 0x5E, '/'},  // ／
    };
    Drafo::FullWidthTable table;
    for (const Entry& e : FULL_WIDTH_ENTRIES)
        table.characters[e.lead - 0x81][e.trail] = e.character;
    return table;
}

// The first occurrence of `from` (not empty) in `text` at or after `start`.
std::size_t findText(const std::string& text, const std::string& from, std::size_t start) {
    const std::size_t n = from.size();
    if (start + n > text.size()) return std::string::npos;
    const char* data = text.data();
    const std::size_t last = text.size() - n;  // the last position a match can start
    const char first = from[0];
    for (std::size_t at = start; at <= last; ++at) {
        if (data[at] != first) continue;
        std::size_t k = 1;
        while (k < n && data[at + k] == from[k]) ++k;
        if (k == n) return at;
    }
    return std::string::npos;
}

constexpr unsigned BYTE_BITS = 256;

unsigned pairBit(unsigned previous, unsigned c) {
    return BYTE_BITS + (((previous << 8 | c) * 0x9E3779B1u) >> 23);  // 512 pair bits
}

// A field of the table without its first backslash; "\a" when that is empty.
std::string fieldText(std::string_view field) {
    std::string text(field);
    const std::size_t escape = text.find('\\');
    if (escape != std::string::npos) text.erase(escape, 1);
    if (text.empty()) text = Drafo::EMPTY_FIELD;
    return text;
}

}  // namespace

const Drafo::FullWidthTable Drafo::fullWidthTable = makeFullWidthTable();

void writeDefaultDrafo() {
    if (platform::fileExists(DRAFO_FILE)) return;
    platform::replaceTextFile(DRAFO_FILE, DEFAULT_PAIRS);
}

Drafo::Drafo(const PassOptions& options)
    : PreeditPass(options, userMessage("e17: ofstream saveFile( ")) {
    writeDefaultDrafo();
}

bool Drafo::readPairs() {
    platform::LineReader in;
    if (!in.open(DRAFO_FILE, platform::LineLimit::stop, BUFFER_SIZE)) {
        errorText = std::string(userMessage("e18: ifstream in( ")) + DRAFO_FILE + CLOSE_TEXT;
        return false;
    }
    // One pair a line: the first two unescaped commas end its two fields. A
    // backslash makes the byte after it literal. Each line is read on its own:
    // a line with fewer than two such commas adds no pair, and what follows
    // the second one is not read.
    std::string line;
    while (in.next(line)) {
        bool escape = false;
        bool toState = false;
        std::size_t fieldStart = 0;
        std::string from;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (escape) {
                escape = false;
                continue;
            }
            if (line[i] == '\\') {
                escape = true;
                continue;
            }
            if (line[i] != ',') continue;
            std::string field =
                fieldText(std::string_view(line).substr(fieldStart, i - fieldStart));
            if (!toState) {
                from = std::move(field);
                toState = true;
                fieldStart = i + 1;
                continue;
            }
            std::vector<std::uint16_t> bits;
            for (std::size_t k = 1; k < from.size(); ++k)
                bits.push_back(pairBit(static_cast<unsigned char>(from[k - 1]),
                                       static_cast<unsigned char>(from[k])));
            for (unsigned char c : from) bits.push_back(c);
            fromBits.push_back(std::move(bits));
            toPrints.emplace_back(field);
            fromTexts.push_back(std::move(from));
            toTexts.push_back(std::move(field));
            break;
        }
    }
    return true;
}

void Drafo::mapFullWidthInto(std::string_view text, std::string& out) const {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Copy a run of bytes that stand for themselves in one piece.
        std::size_t run = i;
        while (run < n) {
            const unsigned char c = static_cast<unsigned char>(text[run]);
            if (c < 0x81 || (0xA6 <= c && c <= 0xDF) || c == 0xA1 || c == 0xA2 || c == 0xA3 ||
                c >= 0xFD)
                ++run;
            else
                break;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i >= n) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xA4 || c == 0xA5) {  // half-width ideographic comma and middle dot
            out += ' ';
            ++i;
            continue;
        }
        // The first byte of a two-byte character; one at the very end is dropped.
        if (i + 1 >= n) break;
        const unsigned char trail = static_cast<unsigned char>(text[i + 1]);
        const char mapped = fullWidthTable.find(c, trail);
        if (mapped != 0) {
            out += mapped;
        } else {
            out += static_cast<char>(c);
            out += static_cast<char>(trail);
        }
        i += 2;
    }
}

std::string Drafo::mapFullWidth(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    mapFullWidthInto(text, out);
    return out;
}

Drafo::Fingerprint::Fingerprint(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        bits[c >> 6] |= std::uint64_t{1} << (c & 63);
        if (i > 0) addPair(static_cast<unsigned char>(text[i - 1]), c);
    }
}

void Drafo::Fingerprint::addPair(unsigned char previous, unsigned char c) {
    const unsigned bit = pairBit(previous, c);
    bits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
}

void Drafo::Fingerprint::add(const Fingerprint& other) {
    for (std::size_t k = 0; k < bits.size(); ++k) bits[k] |= other.bits[k];
}

void Drafo::applyPairs(std::string& text, std::string& scratch) const {
    Fingerprint print(text);
    for (std::size_t i = 0; i < fromTexts.size(); ++i) {
        bool possible = true;
        for (std::uint16_t bit : fromBits[i]) {
            if (!print.holds(bit)) {
                possible = false;
                break;
            }
        }
        if (!possible) continue;
        const std::string& from = fromTexts[i];
        std::size_t at = findText(text, from, 0);
        if (at == std::string::npos) continue;
        // Every occurrence, left to right; what a pair wrote is not searched
        // again by the same pair.
        const std::string& to = toTexts[i];
        const unsigned char toFirst = static_cast<unsigned char>(to.front());
        const unsigned char toLast = static_cast<unsigned char>(to.back());
        scratch.clear();
        std::size_t rest = 0;
        do {
            if (at > rest && rest > 0)
                print.addPair(toLast, static_cast<unsigned char>(text[rest]));
            scratch.append(text, rest, at - rest);
            if (!scratch.empty())
                print.addPair(static_cast<unsigned char>(scratch.back()), toFirst);
            scratch += to;
            rest = at + from.size();
            at = findText(text, from, rest);
        } while (at != std::string::npos);
        if (rest < text.size()) print.addPair(toLast, static_cast<unsigned char>(text[rest]));
        scratch.append(text, rest, std::string::npos);
        text.swap(scratch);
        print.add(toPrints[i]);
    }
}

std::string Drafo::replacePairs(const std::string& text) const {
    std::string result = text;
    std::string scratch;
    applyPairs(result, scratch);
    return result;
}

void Drafo::convertLine(std::string_view line, std::string& out, LineSpace& space) const {
    // The blank in front lets pairs that start with a blank match at the
    // line's start; the first character of the result is dropped again.
    space.line.assign(1, ' ');
    mapFullWidthInto(line, space.line);
    applyPairs(space.line, space.scratch);
    out.append(space.line, 1, std::string::npos);
    out += LINE_END;
}

void Drafo::convertPart(platform::LineReader& in, std::string& out) const {
    // A line is rewritten on its own and a date line goes out as it stands.
    LineSpace space;
    std::string_view line;
    while (in.next(line)) {
        if (isDateLine(line)) {
            out += line;
            out += LINE_END;
        } else {
            convertLine(line, out, space);
        }
    }
}

bool Drafo::normalizeNotation(const std::string& whoFile) {
    std::string line;
    if (!openBoard(whoFile, userMessage("e15: ifstream in( "),
                   userMessage("e16(Line-1): in.getline(c, BUFFER_SIZE) "), line))
        return false;
    readPairs();  // without its table only the full-width map applies; e18 stays in errorText
    nameOutput(".txt");
    return convertBody(whoFile, [this](platform::LineReader& in, std::string& out, bool) {
        convertPart(in, out);
    });
}
