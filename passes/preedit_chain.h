#pragma once
// The preedit passes in their order, each reading the file the one before
// wrote: exclusion, notation and, when asked, the Triplet pass. The Count and
// Preedit runs and the automatic edit at start all go through this chain.

#include <string>

#include "passes/pass_options.h"

class PreeditChain {
  public:
    PreeditChain(const std::string& excludeFile, bool tripletPass, const PassOptions& options);

    // True: outputFile names the last pass's output. False: errorText holds
    // the failing pass's message, no later pass ran, and outputFile names the
    // last output written (the board text when the first pass failed).
    bool run(const std::string& whoFile);

    std::string excludeFile;
    bool tripletPass;
    PassOptions options;
    std::string outputFile;
    std::string errorText;

  private:
    // One pass over outputFile: its output becomes outputFile, or its
    // message errorText.
    template <typename Pass>
    bool step(Pass& pass, bool (Pass::*operation)(const std::string&));
};
