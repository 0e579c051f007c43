#pragma once
// What the two winner finders share: the draw on line 1 and the long lines
// of the body, with the "ALL QP" remark noted on the way.

#include <cstdint>
#include <string>

#include "board/date_followed.h"
#include "passes/bingo_card.h"
#include "passes/board_pass.h"

class WinnerFinder : public BoardPass {
  public:
    BingoCard card;                 // the draw, and the pick of the line being read
    bool allQp = false;             // the resu being collected mentions "ALL QP"
    std::int32_t winnerCount = 0;   // winners collected for the resu
    std::int32_t datePosition = 0;  // the resu's dateLine value; 0 until the first date line
    std::string postText;           // the winners of the resu, waiting for its end

  protected:
    // The messages of a finder's first steps, each complete as it stands
    // but `open`, which the file name and CLOSE_TEXT follow.
    struct DrawMessages {
        const char* open;
        const char* lineOne;
        const char* tooShort;
    };

    WinnerFinder(const PassOptions& options, const char* saveMessage);

    // Opens whoFile, takes the draw from line 1 (which must be longer than
    // STANDARD_LINE_LENGTH) into winningCells and names the output.
    bool readDraw(const std::string& whoFile, const DrawMessages& messages,
                  const std::string& extension);
    // The next body line that may be a date line or a pick: longer than
    // STANDARD_LINE_LENGTH. Every line read first sets allQp when it holds
    // "ALL QP". False at the end of the board text.
    bool nextLongLine(std::string& line);
    // A date line with dateLine value `position` opens a new resu.
    void startResu(std::int32_t position);
    // Reads the body to its end: a date line closes the resu before it
    // (flushPost) and opens the next (takeDateLine); every other long line
    // is parsed as a pick (takePick). The last resu is flushed at the end.
    void readBody();

    // Writes the resu being collected into outputText.
    virtual void flushPost() = 0;
    virtual void takeDateLine(DateFollowed& date, const std::string& line) = 0;
    // The card of the line has just been parsed.
    virtual void takePick() = 0;
};
