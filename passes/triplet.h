#pragma once
// The Triplet pass: rewrites the 3 x 3 matrices of a board text as triplet
// lines (one card a line), keeping only the draw line, the date lines, the
// triplets so made and a " ALL QP" line for each resu that mentions it.

#include <atomic>
#include <cstdint>
#include <string>

#include "board/board_parts.h"
#include "passes/board_pass.h"

class Triplet : public PreeditPass {
  public:
    explicit Triplet(const PassOptions& options);

    // The pass. True: outputFile names the file written. False: errorText
    // holds the message and nothing was written.
    bool convertMatrices(const std::string& whoFile);
    // True when the board text holds a matrix whose first card, written as a
    // triplet, is laid out like a draw line. Writes no file.
    bool detectMatrices(const std::string& whoFile);

    // 8 when the text is laid out like a draw line; else 4 (fewer than 5
    // blanks), 10 (under 23 bytes), 9 (fewer than 2 slashes) or 3 (no layout).
    int checkDrawLine(const std::string& text) const;

    // lineNumbers = the first six digit runs of a line that starts with a digit.
    void splitDigitRuns(const std::string& line);
    bool notFirstRow() const;
    bool notSecondRow() const;
    bool notThirdRow() const;

    static constexpr const char* ALL_QP_LINE = " ALL QP";

    bool allQp = false;  // the resu being collected mentions "ALL QP"
    // How the body is cut into parts read at once on the cores.
    BoardSplit split;
    std::string lineNumbers[6];
    std::string rowNumbers[3][6];

  protected:
    void flush() override;  // with allQp, " ALL QP" takes the last empty line's place

  private:
    // How one body line moved the matrix being read.
    enum class Row { none, partial, complete };
    // Takes a body line as a row of the matrix being read (row count, single
    // card mark, rowNumbers).
    Row readRow(std::string_view line);
    void restartRows();
    // Reads the open input to its end (or until a later part than `part`
    // has found a matrix, noted in `firstFound`); true when a matrix is found.
    bool findMatrix(std::size_t part, std::atomic<std::size_t>& firstFound);
    // Card 1 (or card 2) of the matrix just read, with its line end.
    void appendCard(std::string& out, int card) const;

    int rowCount = 0;
    bool singleCard = false;
    // The rows of the matrix being read, as read (a short row doubled);
    // taken apart into rowNumbers only once the matrix is complete.
    std::string rowTexts[3];
};
