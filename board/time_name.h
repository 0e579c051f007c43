#pragma once
// Time names of output files: "who", an optional serial number and "-",
// then minute "-" second and the extension, e.g. who12-34.txt or
// who8765-43-21.csv. The serial number lives across runs in "serial.txt".

#include <cstdint>
#include <string>

#include "board/texts.h"

// The program-wide serial number, shared by every TimeName.
extern std::int32_t serialNumber;

class TimeName {
  public:
    explicit TimeName(const std::string& extension);

    // Sets serialNumber from the first line of "serial.txt"; resets it (and
    // the file) when no line can be read.
    void loadSerial();
    // The next name; with newSerial the serial number advances first.
    std::string makeName(bool newSerial);
    // serialNumber + 1 (from the int32 maximum it wraps to 1), written to
    // "serial.txt"; the stem takes the new number.
    void nextSerial();
    // serialNumber = 0, and "serial.txt" holds "0".
    void resetSerial();

    std::string separator = "-";
    std::string prefix = "who";
    std::string stem;
    std::string extension;
    std::string lastName;

  private:
    std::string buildName(int minute, int second) const;
};
