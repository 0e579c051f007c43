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
    if (!(pass.*operation)(run.settings.whoFile)) {
        run.errorText = pass.errorText;
        return false;
    }
    run.settings.whoFile = pass.outputFile;
    return true;
}

bool runPreeditPasses(EditCount& run) {
    {
        ExcludeText pass(run.settings.excludeFile, run.settings.keepDrawLine,
                         run.settings.serialNames, run.settings.overwrite);
        if (!step(run, pass, &ExcludeText::excludePosts)) return false;
    }
    {
        Drafo pass(run.drafoFile, run.settings.keepDrawLine, run.settings.serialNames,
                   run.settings.overwrite);
        if (!step(run, pass, &Drafo::normalizeNotation)) return false;
    }
    if (run.settings.tripletPass) {
        Triplet pass(run.settings.keepDrawLine, run.settings.serialNames, run.settings.overwrite);
        if (!step(run, pass, &Triplet::convertMatrices)) return false;
    }
    return true;
}

}  // namespace

bool runCount(EditCount& editCount) {
    if (editCount.settings.preedit && !runPreeditPasses(editCount)) return false;
    DorvMask mask(editCount.settings.countMode, editCount.settings.freeAsStars,
                  editCount.settings.keepDateLines, editCount.settings.serialNames,
                  editCount.settings.overwrite);
    if (!mask.findWinners(editCount.settings.whoFile)) {
        editCount.errorText = mask.errorText;
        return false;
    }
    editCount.resultFile = mask.outputFile;
    return true;
}

bool runPreedit(EditCount& editCount) {
    if (!runPreeditPasses(editCount)) return false;
    editCount.resultFile = editCount.settings.whoFile;
    return true;
}
