/*
 * Runs the Count and Preedit steps over an EditCount: the preedit chain moves settings.whoFile to
 * its last output, then DorvMask reads that file and its output becomes resultFile.
 */
#include "runs/count_runs.h"

#include "passes/dorv_mask.h"
#include "passes/preedit_chain.h"

namespace {

// The working file follows the chain, also up to a failing pass.
bool runPreeditPasses(EditCount& run) {
    PreeditChain chain(run.settings.excludeFile, run.settings.tripletPass,
                       passOptions(run.settings));
    const bool done = chain.run(run.settings.whoFile);
    run.settings.whoFile = chain.outputFile;
    if (!done) run.errorText = chain.errorText;
    return done;
}

}  // namespace

bool runCount(EditCount& editCount) {
    // With preedit off, whoFile is still the board text, so DorvMask reads it unedited.
    if (editCount.settings.preedit && !runPreeditPasses(editCount)) return false;
    DorvMask mask(editCount.settings.countMode, passOptions(editCount.settings));
    if (!mask.findWinners(editCount.settings.whoFile)) {
        editCount.errorText = mask.errorText;
        return false;
    }
    editCount.resultFile = mask.outputFile;
    return true;
}

bool runPreedit(EditCount& editCount) {
    if (!runPreeditPasses(editCount)) return false;
    // whoFile now names the chain's last output, set by runPreeditPasses.
    editCount.resultFile = editCount.settings.whoFile;
    return true;
}
