#include "passes/winner_finder.h"

WinnerFinder::WinnerFinder(const PassOptions& options, const char* saveMessage)
    : BoardPass(options, saveMessage), card(options.freeAsStars) {}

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

bool WinnerFinder::nextLongLine(std::string& line) {
    while (readLine(line)) {
        if (!allQp && line.find(ALL_QP_TEXT) != std::string::npos) allQp = true;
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
    std::string line;
    while (nextLongLine(line)) {
        if (DateFollowed::mayBeDateLine(line)) {
            DateFollowed date(line);
            const std::int32_t position = date.dateLine();
            if (position >= 1) {
                flushPost();
                takeDateLine(date, line);
                startResu(position);
                continue;
            }
        }
        card.parseCard(line);
        takePick();
    }
    closeInput();
    flushPost();
}
