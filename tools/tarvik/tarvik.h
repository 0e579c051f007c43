#pragma once
// tarvik: copies a board text into a new time-named board text and inserts a
// generated date line before the first copied line and after every block of
// N lines (with "-m", after the next complete 3 x 3 matrix once N lines have
// passed). The date lines continue the first line of "tarvik.txt".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/texts.h"

namespace tarvik {

inline constexpr std::int32_t DEFAULT_LINE_COUNT = 30;

enum class Usage { none, plain, withComments };

// The settings of one run, from the words after the program name.
struct Settings {
    bool matrixMode = false;                      // "-m"
    bool removeTemporary = true;                  // "-r-" clears it
    bool serialNames = false;                     // "-l"
    std::int32_t lineCount = DEFAULT_LINE_COUNT;  // a word with "-w"
    std::string inputName = WHO_FILE;             // any other word
    Usage usage = Usage::none;                    // "-V", "-VC": nothing else is done
};

// Reads the words left to right, exact comparisons first, then "-w" anywhere
// in the word; "-V" and "-VC" stop the reading.
Settings readWords(const std::vector<std::string>& words);

// The version and usage text on standard error.
void printUsage(bool withComments);

// tarvik's names of temporary files: the outputs of earlier runs of tarvik
// and dorv.
extern const std::vector<std::string> TEMPORARY_PATTERNS;

// Writes "remove_e.txt" from TEMPORARY_PATTERNS; false when it cannot be
// written (the message is then in "error.txt").
bool listTemporaryFiles();

// Lists the temporary files and deletes them, sparing "who.txt",
// "tabulate.txt" and the input file. Nothing is deleted when the list could
// not be written afresh.
void removeTemporaryFiles(const std::string& inputName);

// The matrix test of one run ("-m"), owned by that run: its state carries
// from one tested line to the next, never into another run.
struct MatrixTest {
    // 0 waiting for a first row, 1 for a second, 2 for a third.
    std::int32_t matrixState = 0;

    // True when `line` is the third row of a 3 x 3 matrix whose first two
    // rows were the two lines tested just before it. A row is known by its
    // first number alone.
    bool endsMatrix(std::string_view line);
};

// The whole program; returns the exit status (0 or 1).
int runTarvik(const std::vector<std::string>& words);

}  // namespace tarvik
