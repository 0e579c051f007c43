#pragma once
// kivur: writes random Bingo-5 picks to "kivur.txt" or standard output.

#include <cstdint>
#include <string>
#include <vector>

#include "board/texts.h"

enum class KivurUsage { none, plain, withComments };

// The settings of one run, from the words after the program name.
struct KivurSettings {
    bool freeAsStars = false;             // "-c5", "-m", "-t": FREE written as "** "
    bool matrixForm = false;              // "-m", "-t": every pick as a 3 x 3 matrix
    bool standardOutput = false;          // "-r"
    std::int32_t idling = 400;            // "-f" and digits
    std::int32_t lineCount = 10;          // "-L" or "-l" and digits
    std::int32_t seed = 0;                // "-s" and digits; 0 takes the clock
    KivurUsage usage = KivurUsage::none;  // "-V", "-VC": nothing else is done
};

// Reads the words left to right. "-V" and "-VC" stop the reading.
KivurSettings readKivurWords(const std::vector<std::string>& words);

// The version and usage text on standard error.
void printUsage(bool withComments);

// The whole program; returns the exit status.
int runKivur(const std::vector<std::string>& words);
