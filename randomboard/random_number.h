#pragma once
// Writes the pick file "kivur.txt": random Bingo-5 picks, one triplet a line,
// until a size cap or a line cap is reached.

#include <cstdint>
#include <memory>
#include <string>

#include "board/texts.h"
#include "randomboard/prng.h"

// The largest size cap in KB whose byte count fits an int32.
inline constexpr std::int32_t MAX_SIZE_KB = 2097151;
inline constexpr std::int32_t GENERATOR_MT = 1;

class RandomNumber {
  public:
    // `seed` 0 takes the clock seed at the first createKivurText; `lineCap`
    // INT32_MAX means no line cap; `generatorKind` 1 is MT, the only kind.
    RandomNumber(std::int32_t sizeKB, std::int32_t seed, std::int32_t idling, std::int32_t lineCap,
                 std::int32_t generatorKind, bool freeAsStars, bool spareFlag);

    // Writes "kivur.txt" in the folder of `path`, which receives the new
    // path. False when the settings are refused or the file cannot be opened
    // or written; the message is then in `errorText` and "error.txt".
    bool createKivurText(std::string& path);
    // Creates the generator (reseeding the program-wide state) and drops
    // `idling` outputs.
    void initGenerator();

    bool pad = false;
    std::string fileName = KIVUR_FILE;
    std::string freeText = "** ";
    std::string firstRowEnd = "/";
    std::string secondRowEnd = "/";
    std::string cardEnd = "//";
    bool freeAsStars;
    bool spareFlag;
    std::string separator = " ";
    std::int32_t idling;
    std::int32_t lineCap;
    std::int32_t generatorKind;
    std::unique_ptr<PRNG> generator;
    std::int32_t sizeKB;
    std::int32_t seed;
    std::string errorText;
};
