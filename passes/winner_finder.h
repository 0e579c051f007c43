#pragma once
// What the two winner finders share: the draw on line 1 and the long lines
// of the body, with the "ALL QP" remark noted on the way.

#include <cstdint>
#include <memory>
#include <string>

#include "board/board_parts.h"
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
    // How the body is cut into parts read at once on the cores.
    BoardSplit split;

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
    bool nextLongLine(std::string_view& line);
    // A date line with dateLine value `position` opens a new resu.
    void startResu(std::int32_t position);
    // Reads the body to its end: a date line closes the resu before it
    // (flushPost) and opens the next (takeDateLine); every other long line
    // is parsed as a pick (takePick). The last resu is flushed at the end.
    void readBody();
    // Reads the body as readBody does, spread over the cores: the board text
    // is cut at date lines (board_parts.h), this finder reads the first part
    // and a finder made by partFinder each further part on a thread of its
    // own; joinPart then takes their results in board order. The parts after
    // one that ended at a read error are dropped, as a single reading stops.
    void readBodyInParts(const std::string& whoFile);
    // A finder like this one, with the same draw and options, for one part;
    // none when the finder is not read in parts.
    virtual std::unique_ptr<WinnerFinder> partFinder() const { return nullptr; }
    virtual void joinPart(WinnerFinder&) {}
    // The finder is about to read a part of `bytes` bytes.
    virtual void expectPart(std::uint64_t) {}

    const PassOptions options;

    // Writes the resu being collected into outputText.
    virtual void flushPost() = 0;
    virtual void takeDateLine(DateFollowed& date, const std::string& line) = 0;
    // The card of the line has just been parsed.
    virtual void takePick() = 0;

  private:
    // True for a line the body reading takes as a date line.
    static bool startsResu(const std::string& line);

    // The first line of the next part: read whole, the board would give it
    // to this part's last resu for its "ALL QP" remark.
    std::string partEndLine;
    bool readFailed = false;  // the body reading ended at a read error
};
