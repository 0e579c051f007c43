/*
 * Finds the board picks that complete exactly the required number of lines against the draw, and
 * writes each date's winners. takeDateLine records a section's date, anchor and poster lines,
 * takePick collects winning cards in postText, and flushPost writes a section as one compact line
 * or as a full entry. checkPick fills SharedSettings and unbrokenLine for one pick.
 */
#include "passes/dorv_mask.h"

#include "board/settings.h"
#include "board/texts.h"

// Counts outside 1 to 8 fall back to 2, e.g. 0 or 9 gives 2.
DorvMask::DorvMask(std::int32_t requiredLines, const PassOptions& options)
    : WinnerFinder(options, userMessage("e3: ofstream saveFile( ")),
      keepDateLines(options.keepDateLines),
      requiredLines(1 <= requiredLines && requiredLines <= 8 ? requiredLines : 2) {}

bool DorvMask::findWinners(const std::string& whoFile) {
    static constexpr DrawMessages MESSAGES = {
        userMessage("e4: ifstream in( "), userMessage("e6(Line-1): in.getline(c, TO_BUFFER_SIZE) "),
        userMessage("e5(Line-1): strlen(c) <= STANDARD_LINE_LENGTH")};
    if (!readDraw(whoFile, MESSAGES, ".txt")) return false;
    readBody();
    return save(outputFile);
}

void DorvMask::takeDateLine(DateFollowed& date, const std::string& line) {
    posterText = date.posterLine();
    anchorText = date.anchorLine();
    currentDateLine = line;
}

void DorvMask::takePick() {
    // countLines sets card.hit, which completeLineNames reads, so it must run first. With 2
    // required, a card completing 1-2-3 and 4-6 is written as "...//1-2-3, 4-6/".
    if (card.countLines(card.hitMask()) != requiredLines) return;
    postText += card.formatCard(card.completeLineNames());
    postText += LINE_END;
    ++winnerCount;
}

void DorvMask::flushPost() {
    // The head entry is written even when it has no winners.
    if (datePosition == 0) {  // the head entry, before the first date line
        outputText += LINE_END;
        outputText += ANCHOR_MARK;
        outputText += currentDateLine;
        outputText += LINE_END;
        outputText += postText;
        return;
    }
    if (winnerCount == 0) return;
    // Every card in postText ends with its line end (LINE_END_LENGTH bytes).
    const std::string_view cards(postText.data(), postText.size() - LINE_END_LENGTH);
    // One winner without keepDateLines gives a compact line with no line end; compactOpen records
    // that one is owed.
    if (winnerCount == 1 && !keepDateLines) {
        compactOpen = true;
        outputText += anchorText;
        outputText += cards;
        if (allQp) {
            outputText += BingoCard::NUMBER_END;
            outputText += QP_TEXT;
        }
        outputText += posterText;
        return;
    }
    // A full entry after a compact line first ends that line.
    if (compactOpen) {
        outputText += LINE_END;
        compactOpen = false;
    }
    outputText += LINE_END;
    outputText += ANCHOR_MARK;
    outputText += currentDateLine;
    outputText += LINE_END;
    if (allQp) {
        // With all QP, the mark follows only the last card, since cards lacks only the final line
        // end.
        outputText += cards;
        outputText += FULL_WIDTH_BLANK;
        outputText += ALL_QP_TEXT;
        outputText += LINE_END;
    } else {
        outputText += postText;
    }
}

void DorvMask::checkPick(const std::string& pick, const std::string& draw) {
    card.parseCard(draw);
    card.takeDraw();
    for (int cell = 0; cell < BingoCard::CELL_COUNT; ++cell)
        SharedSettings.drawCells[cell] = card.cardCells[cell];
    // The draw cells are copied out first, because parsing the pick makes cardCells view the pick.
    card.parseCard(pick);
    for (int cell = 0; cell < BingoCard::CELL_COUNT; ++cell)
        SharedSettings.pickCells[cell] = card.cardCells[cell];

    unbrokenLine = UnbrokenLine(card.countLines(card.hitMask()));
    // kinds receives the indices of complete lines in mask order, from the hit flags countLines
    // set.
    for (int line = 0; line < BingoCard::LINE_COUNT; ++line)
        if (card.hit[line]) unbrokenLine.kinds[unbrokenLine.kindCount++] = line;
    unbrokenLine.cardText = card.formatCard(card.completeLineNames());
}
