/*
 * Runs the exclusion pass, the notation pass and, when tripletPass is set, the Triplet pass in
 * turn, each reading the file the one before named in outputFile. The first failure stops the
 * chain with that pass's message.
 */
#include "passes/preedit_chain.h"

#include "passes/drafo.h"
#include "passes/exclude_text.h"
#include "passes/triplet.h"

PreeditChain::PreeditChain(const std::string& excludeFile, bool tripletPass,
                           const PassOptions& options)
    : excludeFile(excludeFile), tripletPass(tripletPass), options(options) {}

template <typename Pass>
bool PreeditChain::step(Pass& pass, bool (Pass::*operation)(const std::string&)) {
    if (!(pass.*operation)(outputFile)) {
        errorText = pass.errorText;
        return false;
    }
    outputFile = pass.outputFile;
    return true;
}

bool PreeditChain::run(const std::string& whoFile) {
    // The first pass reads the board text itself, so a failure there leaves the board text named
    // in outputFile.
    outputFile = whoFile;
    errorText.clear();
    {
        ExcludeText pass(excludeFile, options);
        if (!step(pass, &ExcludeText::excludePosts)) return false;
    }
    {
        Drafo pass(options);
        if (!step(pass, &Drafo::normalizeNotation)) return false;
    }
    if (tripletPass) {
        Triplet pass(options);
        if (!step(pass, &Triplet::convertMatrices)) return false;
    }
    return true;
}
