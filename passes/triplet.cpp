/*
 * Turns a board of three-line number matrices into draw-format lines, and checks whether a board
 * holds any such matrix. readRow takes rows one line at a time, counting them in rowCount and
 * recognising each by its first number against the starts allowed for its place. When a third row
 * is accepted, all three rows are split into rowNumbers, which appendCard writes as a card shaped
 * like "01 06 11 /17 22 /27 32 37 //". convertMatrices collects those cards for each date-line
 * section in postText. detectMatrices reads the body in parts on threads, each part's findMatrix
 * stopping once an earlier part has found a matrix.
 */
#include "passes/triplet.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/texts.h"
#include "board/to_int.h"
#include "platform/at_once.h"

namespace {

// Views, so that a comparison measures no C string.
constexpr std::string_view FIRST_ROW_STARTS[5] = {"01", "02", "03", "04", "05"};
constexpr std::string_view SECOND_ROW_STARTS[5] = {"16", "17", "18", "19", "20"};
constexpr std::string_view THIRD_ROW_STARTS[5] = {"26", "27", "28", "29", "30"};

// SHORTEST_ROW is the length of one card's first row, "01 06 11"; a two-card row such as "01 06 11
// | 04 08 13" is 19 bytes and so above LONGEST_SINGLE.
constexpr std::size_t SHORTEST_ROW = 8;     // shorter lines are no row
constexpr std::size_t LONGEST_SINGLE = 16;  // longer lines may hold two cards
constexpr std::size_t SHORTEST_DRAW = 23;

// True when `number` is not exactly two characters or matches none of the starts, so an empty
// number from a line without digits never fits a row.
bool startsNone(std::string_view number, const std::string_view (&starts)[5]) {
    if (number.size() != 2) return true;  // every start is two digits
    for (std::string_view start : starts)
        if (number[0] == start[0] && number[1] == start[1]) return false;
    return true;
}

// Finds `c` `times` times, each search starting after the one found before.
bool holdsAtLeast(const std::string& text, char c, int times) {
    std::size_t from = 0;
    for (int i = 0; i < times; ++i) {
        const std::size_t at = text.find(c, from);
        if (at == std::string::npos) return false;
        from = at + 1;
    }
    return true;
}

bool holdsAt(const std::string& text, std::size_t position, char c) {
    return position < text.size() && text[position] == c;
}

}  // namespace

Triplet::Triplet(const PassOptions& options)
    : PreeditPass(options, userMessage("e34: ofstream saveFile( ")) {}

// Returns 8 when the slashes sit where one of the accepted layouts puts them, else 3; 4, 10 and 9
// report too few spaces, bytes or slashes, checked in that order. A card from appendCard with
// two-digit numbers, "01 06 11 /17 22 /27 32 36 //", has slashes at 9, 16, 26 and 27 and gives 8.
int Triplet::checkDrawLine(const std::string& text) const {
    if (!holdsAtLeast(text, ' ', 5)) return 4;
    if (text.size() < SHORTEST_DRAW) return 10;
    if (!holdsAtLeast(text, '/', 2)) return 9;
    if (holdsAt(text, 9, '/') && holdsAt(text, 16, '/') && holdsAt(text, 26, '/') &&
        holdsAt(text, 27, '/'))
        return 8;
    if (holdsAt(text, 28, '/') && holdsAt(text, 29, '-')) return 8;
    if (holdsAt(text, 8, '/') && holdsAt(text, 14, '/')) return 8;
    if (holdsAt(text, 23, '/') && holdsAt(text, 24, '-')) return 8;
    return 3;
}

// Each entry of lineNumbers takes the next run of digits; once the line is used up, the rest
// become empty. For example, "17 22 | 17 22" fills four entries and leaves the fifth and sixth
// empty.
void Triplet::splitDigitRuns(const std::string& line) {
    std::size_t i = 0;
    const std::size_t n = line.size();
    for (std::string& number : lineNumbers) {
        while (i < n && !isDigit(line[i])) ++i;
        const std::size_t start = i;
        while (i < n && isDigit(line[i])) ++i;
        number.assign(line, start, i - start);
    }
}

// These test lineNumbers, so they depend on a splitDigitRuns call made before them.
bool Triplet::notFirstRow() const { return startsNone(lineNumbers[0], FIRST_ROW_STARTS); }
bool Triplet::notSecondRow() const { return startsNone(lineNumbers[0], SECOND_ROW_STARTS); }
bool Triplet::notThirdRow() const { return startsNone(lineNumbers[0], THIRD_ROW_STARTS); }

void Triplet::restartRows() {
    rowCount = 0;
    singleCard = false;  // a short row counts only for the matrix it belongs to
}

// rowCount modulo 3 names the row expected (1 first, 2 second, 0 third), stored at rowTexts index
// 0, 1 and 2. A line whose first number does not fit its place resets the count and is dropped,
// not taken as a new first row.
Triplet::Row Triplet::readRow(std::string_view line) {
    std::size_t first = 0;
    while (first < line.size() && !isDigit(line[first])) ++first;
    const std::size_t n = line.size() - first;
    if (n < SHORTEST_ROW) return Row::none;  // remarks and empty lines between rows
    ++rowCount;
    // The first number alone says whether the line is the row expected; most
    // lines are not, and only a row is taken apart.
    std::size_t end = first;
    while (end < line.size() && isDigit(line[end])) ++end;
    const std::string_view number(line.data() + first, end - first);
    const int row = rowCount % 3;
    const bool notRow = startsNone(number, row == 1   ? FIRST_ROW_STARTS
                                           : row == 2 ? SECOND_ROW_STARTS
                                                      : THIRD_ROW_STARTS);
    if (notRow) {
        restartRows();
        return Row::none;
    }
    const int index = row == 0 ? 2 : row - 1;
    std::string& text = rowTexts[index];
    text.assign(line.substr(first));
    // singleCard stays set until restartRows, so one short row among the three keeps card 2 out of
    // the output.
    if (n <= LONGEST_SINGLE) {
        // One card's row: doubled so that it reads like two equal cards.
        text.append(" | ");
        text.append(line.substr(first));
        singleCard = true;
    }
    if (row != 0) return Row::partial;
    // lineNumbers is reused for every split, so each row's numbers are copied out before the next
    // row is split.
    for (int r = 0; r < 3; ++r) {
        splitDigitRuns(rowTexts[r]);
        for (int k = 0; k < 6; ++k) rowNumbers[r][k] = lineNumbers[k];
    }
    return Row::complete;
}

// Card 1 takes numbers 0 to 2 of the first and third rows and 0 to 1 of the second; card 2 takes 3
// to 5 and 2 to 3.
void Triplet::appendCard(std::string& out, int card) const {
    const std::string(&r1)[6] = rowNumbers[0];
    const std::string(&r2)[6] = rowNumbers[1];
    const std::string(&r3)[6] = rowNumbers[2];
    const int a = card == 1 ? 0 : 3;  // first and third rows
    const int b = card == 1 ? 0 : 2;  // second row
    out.append(r1[a]).append(" ").append(r1[a + 1]).append(" ").append(r1[a + 2]);
    out.append(" /").append(r2[b]).append(" ").append(r2[b + 1]);
    out.append(" /").append(r3[a]).append(" ").append(r3[a + 1]).append(" ").append(r3[a + 2]);
    out.append(" //").append(LINE_END);
}

void Triplet::flush() {
    outputText += currentDateLine;
    outputText += LINE_END;
    if (allQp) {
        // The mark takes the place of the empty line after the last matrix.
        if (!postText.empty()) postText.pop_back();
        outputText += postText;
        outputText += ALL_QP_LINE;
        outputText += LINE_END;
    } else {
        outputText += postText;
    }
    postText.clear();
}

bool Triplet::convertMatrices(const std::string& whoFile) {
    if (!openInput(whoFile, userMessage("e27: ifstream in( "))) return false;
    std::string line;
    if (readLine(line)) {  // an empty file is converted to one empty line
        copyDrawLine(line);
        // Only code 8 lets the conversion go on; 10 is the code that falls to the default message.
        switch (checkDrawLine(line)) {
            case 8:
                break;
            case 3:
                errorText = userMessage("e28: ADD THE DRAW TO LINE-1 OF WHO.TXT");
                return false;
            case 4:
                errorText = userMessage("e29: TOO FEW GAPS");
                return false;
            case 9:
                errorText = userMessage("e30: TOO FEW SLASHES");
                return false;
            default:
                errorText = userMessage("e31: TOO SHORT LINE");
                return false;
        }
    }
    restartRows();
    nameOutput(".txt");

    while (readLine(line)) {
        if (isDateLine(line)) {
            startSection(line);
            allQp = false;
            restartRows();
            continue;
        }
        // Date lines are never searched for ALL_QP_TEXT, and a line holding the mark is still
        // offered to readRow.
        if (!allQp && line.find(ALL_QP_TEXT) != std::string::npos) allQp = true;
        if (readRow(line) != Row::complete) continue;
        appendCard(postText, 1);
        if (!singleCard) appendCard(postText, 2);
        postText += LINE_END;
        restartRows();
    }
    return finishOutput();
}

bool Triplet::detectMatrices(const std::string& whoFile) {
    if (!openInput(whoFile, userMessage("e32: ifstream in( "))) return false;
    std::string line;
    if (!readFirstLine(line, userMessage("e33(Line-1): in.getline(c, BUFFER_SIZE) "))) return false;
    nameOutput(".txt");

    // The body is read in parts on the machine's cores: every part after the
    // first starts at a date line, where the rows start afresh anyway. A
    // reading that ends at a read error hides what the later parts found.
    const std::vector<BoardPart> parts = splitBoard(whoFile, input.position(), split, isDateLine);
    // If any part cannot be opened, every detector is dropped, endAt is never called, and this
    // pass reads to the end of the board alone.
    std::vector<std::unique_ptr<Triplet>> detectors;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        auto detector = std::make_unique<Triplet>(PassOptions{});
        if (!detector->input.openPart(whoFile, parts[k].begin, parts[k].end)) {
            detectors.clear();  // read whole by this detector
            break;
        }
        detectors.push_back(std::move(detector));
    }
    if (!detectors.empty()) input.endAt(parts[0].end);
    std::atomic<std::size_t> firstFound = SIZE_MAX;
    // The flags are chars rather than vector<bool>, so each thread writes a byte of its own; index
    // 0 is this pass's part.
    std::vector<char> found(detectors.size() + 1, 0);
    std::vector<char> readFailed(detectors.size() + 1, 0);
    const auto detect = [&](Triplet& detector, std::size_t part) {
        found[part] = detector.findMatrix(part, firstFound);
        readFailed[part] = detector.input.readError();
        detector.closeInput();
    };
    std::vector<std::function<void()>> reads = {[&] { detect(*this, 0); }};
    for (std::size_t k = 0; k < detectors.size(); ++k)
        reads.push_back([&, k] { detect(*detectors[k], k + 1); });
    platform::runAtOnce(reads);
    // Scanning in part order gives the answer of one reading: a match in part k counts only if no
    // earlier part hit a read error.
    for (std::size_t k = 0; k < found.size(); ++k) {
        if (found[k]) return true;
        if (readFailed[k]) return false;
    }
    return false;
}

// The loop ends once firstFound is at or below `part`, because a match in an earlier part already
// decides the answer. Only card 1 is built, and code 8 for it means the numbers fill the draw
// layout.
bool Triplet::findMatrix(std::size_t part, std::atomic<std::size_t>& firstFound) {
    restartRows();
    std::string_view line;
    std::string card;
    while (firstFound.load(std::memory_order_relaxed) > part && readLine(line)) {
        if (isDateLine(line)) {
            restartRows();
            continue;
        }
        if (readRow(line) != Row::complete) continue;
        card.clear();
        appendCard(card, 1);
        restartRows();
        if (checkDrawLine(card) == 8) {
            std::size_t seen = firstFound.load();
            // compare_exchange_weak reloads `seen` on failure, so firstFound only falls, ending at
            // the lowest part that found a matrix.
            while (part < seen && !firstFound.compare_exchange_weak(seen, part)) {
            }
            return true;
        }
    }
    return false;
}
