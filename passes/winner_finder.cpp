#include "passes/winner_finder.h"

#include <functional>
#include <vector>

#include "board/date_line_pretest.h"
#include "platform/at_once.h"

WinnerFinder::WinnerFinder(const PassOptions& options, const char* saveMessage)
    : BoardPass(options, saveMessage), card(options.freeAsStars), options(options) {}

// The same test that readBody applies, so splitBoard cuts the board only where a single reading
// would open a resu.
bool WinnerFinder::startsResu(const std::string& line) {
    return line.size() > STANDARD_LINE_LENGTH && mayBeDateLineQuick(line) &&
           DateFollowed(line).dateLine() >= 1;
}

bool WinnerFinder::readDraw(const std::string& whoFile, const DrawMessages& messages,
                            const std::string& extension) {
    if (!openInput(whoFile, messages.open)) return false;
    std::string line;
    if (!readFirstLine(line, messages.lineOne)) return false;
    if (line.size() <= STANDARD_LINE_LENGTH) {
        errorText = messages.tooShort;
        return false;
    }
    card.parseCard(line);
    card.takeDraw();
    nameOutput(extension);
    return true;
}

// Every line sets allQp, short ones too, before the length test. A date line holding the remark
// sets it just before flushPost, so the remark counts for the resu that the date line closes;
// startResu then clears it.
bool WinnerFinder::nextLongLine(std::string_view& line) {
    while (readLine(line)) {
        if (!allQp && line.find(ALL_QP_TEXT) != std::string_view::npos) allQp = true;
        if (line.size() > STANDARD_LINE_LENGTH) return true;
    }
    return false;
}

void WinnerFinder::startResu(std::int32_t position) {
    postText.clear();
    winnerCount = 0;
    allQp = false;
    datePosition = position;
}

void WinnerFinder::readBody() {
    // Each line is read in place: it is used up before the next read.
    std::string_view line;
    while (nextLongLine(line)) {
        if (mayBeDateLineQuick(line)) {
            const std::string text(line);
            DateFollowed date(text);
            const std::int32_t position = date.dateLine();
            if (position >= 1) {
                flushPost();
                takeDateLine(date, text);
                startResu(position);
                continue;
            }
        }
        card.parseCard(line);
        takePick();
    }
    readFailed = input.readError();
    // partEndLine is the first line of the next part, a date line. Read whole, it would set allQp
    // before this last resu is flushed, so it is looked at here too, unless reading failed.
    if (!readFailed && !allQp && partEndLine.find(ALL_QP_TEXT) != std::string::npos) allQp = true;
    closeInput();
    flushPost();
}

void WinnerFinder::readBodyInParts(const std::string& whoFile) {
    const std::vector<BoardPart> parts = splitBoard(whoFile, input.position(), split, startsResu);
    std::vector<std::unique_ptr<WinnerFinder>> finders;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        std::unique_ptr<WinnerFinder> finder = partFinder();
        if (!finder || !finder->input.openPart(whoFile, parts[k].begin, parts[k].end)) {
            finders.clear();  // read whole by this finder
            break;
        }
        finder->partEndLine = parts[k].nextLine;
        finder->expectPart(parts[k].size);
        finders.push_back(std::move(finder));
    }
    if (!finders.empty()) {
        // Only when the parts run: this finder reads up to the end of part 0.
        input.endAt(parts[0].end);
        partEndLine = parts[0].nextLine;
    }
    expectPart(parts[0].size);
    std::vector<std::function<void()>> reads = {[this] { readBody(); }};
    for (const std::unique_ptr<WinnerFinder>& finder : finders)
        reads.push_back([&part = *finder] { part.readBody(); });
    platform::runAtOnce(reads);
    partEndLine.clear();
    for (const std::unique_ptr<WinnerFinder>& finder : finders) {
        // After a part that ended at a read error, its results are joined and every later part is
        // dropped.
        if (readFailed) break;
        joinPart(*finder);
        readFailed = finder->readFailed;
    }
}
