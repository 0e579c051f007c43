#pragma once
// The automatic edit at start: a board text that holds a 3 x 3 matrix is run
// through the exclusion, notation and Triplet passes, the old "who.txt" is
// kept as "to.txt", and the result is copied into "who.txt".

#include <string>

#include "passes/pass_options.h"

class WhoFileEdit {
  public:
    // `whoFile` is the board text to edit.
    explicit WhoFileEdit(const std::string& whoFile);

    // True when there was nothing to edit or every step succeeded; whoFile
    // then names the last pass's output. False, with errorText, when a pass
    // failed or "to.txt" or "who.txt" could not be written: "who.txt" then
    // holds what it held before (or what an overwriting pass put there).
    // False before anything is written when the board text is "to.txt"
    // itself, however it is named (the backup would replace it).
    bool editWhoFile(const std::string& excludeFile, const PassOptions& options);

    // "who.txt" into "to.txt". False with e25 when "who.txt" cannot be opened
    // or "to.txt" cannot be written (then writeFailed is set too).
    bool backupWhoFile();
    // `fileName` into "who.txt". False with e26 when `fileName` cannot be
    // opened or "who.txt" cannot be written (then writeFailed is set too).
    bool copyToWhoFile(const std::string& fileName);

    std::string whoFile;    // the working board text
    std::string errorText;  // the message of the last failure
    bool writeFailed = false;

  private:
    // Copies `from` line by line into `to` and adds one empty last line.
    bool copyLines(const std::string& from, const std::string& to, const char* messageNumber);
};
