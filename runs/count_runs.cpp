#include "runs/count_runs.h"

#include "passes/dorv_mask.h"
#include "passes/drafo.h"
#include "passes/exclude_text.h"
#include "passes/triplet.h"

namespace {

// One pass over the working file: on success the working file becomes the
// pass's output, on failure its message becomes the run's.
template <typename Pass, typename Operation>
bool step(EditCount& run, Pass& pass, Operation operation) {
    if (!(pass.*operation)(run.whoFile)) {
        run.errorText = pass.errorText;
        return false;
    }
    run.whoFile = pass.outputFile;
    return true;
}

bool runPreeditPasses(EditCount& run) {
    {
        ExcludeText pass(run.excludeFile, run.keepDrawLine, run.serialNames, run.overwrite);
        if (!step(run, pass, &ExcludeText::excludePosts)) return false;
    }
    {
        Drafo pass(run.drafoFile, run.keepDrawLine, run.serialNames, run.overwrite);
        if (!step(run, pass, &Drafo::normalizeNotation)) return false;
    }
    if (run.tripletPass) {
        Triplet pass(run.keepDrawLine, run.serialNames, run.overwrite);
        if (!step(run, pass, &Triplet::convertMatrices)) return false;
    }
    return true;
}

}  // namespace

bool runCount(EditCount& editCount) {
    if (editCount.preedit && !runPreeditPasses(editCount)) return false;
    DorvMask mask(editCount.countMode, editCount.freeAsStars, editCount.keepDateLines,
                  editCount.serialNames, editCount.overwrite);
    if (!mask.findWinners(editCount.whoFile)) {
        editCount.errorText = mask.errorText;
        return false;
    }
    editCount.resultFile = mask.outputFile;
    return true;
}

bool runPreedit(EditCount& editCount) {
    if (!runPreeditPasses(editCount)) return false;
    editCount.resultFile = editCount.whoFile;
    return true;
}
